/*
 * Checks how SecurePlayerPrefs guards each stored value with an MD5 check entry beside it. Tests
 * write through SecurePlayerPrefs, then read the raw entries through platform::PlayerPrefs and
 * recompute the expected names and digests with H and the fixture's keys. Ints, floats and strings
 * take two entries, booleans three. The tamper suite crosses each of those paired kinds with each
 * way of disturbing the pair, and the tests after it cover plain reads, deletion, defaults, failed
 * disk writes and wrong key indexes. The fixture reinstalls the five keys and a new store before
 * every test, so tests may replace keys freely.
 */
#include "game/savedata/SecurePlayerPrefs.hpp"

#include "platform/engine/Log.hpp"
#include "platform/storage/KeyValueStore.hpp"
#include "platform/storage/Md5.hpp"
#include "tests/game/savedata/TempPrefs.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <regex>
#include <stdexcept>
#include <string>

namespace {

// The stored format binds: changing either prefix orphans every value saved so far.
const std::string kCheckPrefix = "zvk#";
// Used for booleans, whose random digest is stored under H("zr#" + key, key 0).
const std::string kRandomPrefix = "zr#";

// The secret goes last, so H("zvk#I", "test-key-three") digests "zvk#Itest-key-three". Entry names
// and entry contents are both built this way.
std::string H(const std::string& text, const std::string& key) {
    return platform::Md5::HexDigest(text + key);
}

// regex_match has to cover the whole text, so an empty string, 31 or 33 digits, or upper-case hex
// all fail.
bool IsDigest(const std::string& text) {
    return std::regex_match(text, std::regex("[0-9a-f]{32}"));
}

using SecurePlayerPrefsTest = TempPrefs;

// For the first case the store must gain "I" holding -42 and an entry named H("zvk#I", key 3)
// whose content is H("-42", key 3). The same key signs both the name and the content.
TEST_F(SecurePlayerPrefsTest, ValueAndCheckEntryFormat) {
    const auto keys = TestKeys();
    struct Case {
        std::function<void()> write;
        std::string key;
        std::string valueText;
        int index;
    };
    // valueText is the exact text the digest covers. Floats use at most seven significant digits
    // here: 0.1f becomes "0.1" and 1234567.9f becomes "1234568". The "G" case passes no index and
    // expects key 0.
    const Case cases[] = {
        {[] { SecurePlayerPrefs::SetInt("I", -42, 3); }, "I", "-42", 3},
        {[] { SecurePlayerPrefs::SetFloat("F", 0.1f, 1); }, "F", "0.1", 1},
        {[] { SecurePlayerPrefs::SetFloat("G", 1234567.9f); }, "G", "1234568", 0},
        {[] { SecurePlayerPrefs::SetString("S", "h\xC3\xA9llo", 4); }, "S", "h\xC3\xA9llo", 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // The cases share one store and each uses a new key, so growth is measured from the count
        // before the write.
        const int before = platform::PlayerPrefs::Store().Count();
        c.write();
        EXPECT_EQ(platform::PlayerPrefs::Store().Count(), before + 2);
        const std::string name = H(kCheckPrefix + c.key, keys[c.index]);
        ASSERT_TRUE(IsDigest(name));
        const std::string content = platform::PlayerPrefs::GetString(name);
        EXPECT_TRUE(IsDigest(content));
        EXPECT_EQ(content, H(c.valueText, keys[c.index]));
    }
    // Value entries keep their native types.
    EXPECT_EQ(platform::PlayerPrefs::Store().GetInt("I"), -42);
    // Exact comparison is intended: the value entry keeps the float itself, not the rounded text
    // that goes into the digest.
    EXPECT_EQ(platform::PlayerPrefs::Store().GetFloat("F"), 0.1f);
    EXPECT_EQ(platform::PlayerPrefs::Store().GetString("S"), "h\xC3\xA9llo");
}

// A boolean takes three entries: the flag as 0 or 1, a random digest, and a check named H("FLAG",
// key 0) without a prefix. The check's content digests the random text followed by "1" or "0". The
// second pass overwrites all three, so the count stays at 3.
TEST_F(SecurePlayerPrefsTest, BooleanEntries) {
    const std::string k0 = TestKeys()[0];
    for (const bool flag : {true, false}) {
        SCOPED_TRACE(flag);
        SecurePlayerPrefs::SetBoolean("FLAG", flag);
        EXPECT_EQ(platform::PlayerPrefs::Store().Count(), 3);
        EXPECT_EQ(platform::PlayerPrefs::Store().GetInt("FLAG"), flag ? 1 : 0);
        EXPECT_EQ(SecurePlayerPrefs::GetBoolean("FLAG"), flag);
        const std::string random = platform::PlayerPrefs::GetString(H(kRandomPrefix + "FLAG", k0));
        EXPECT_TRUE(IsDigest(random));
        EXPECT_EQ(platform::PlayerPrefs::GetString(H("FLAG", k0)), H(random + (flag ? "1" : "0"), k0));
    }
    // The loop ended on false, so the check entry still belongs to 0. A raw 2 must not count as
    // true merely because it is nonzero.
    platform::PlayerPrefs::SetInt("FLAG", 2);
    EXPECT_FALSE(SecurePlayerPrefs::GetBoolean("FLAG"));
}

// Key and flag are the same in both writes, so only a newly drawn random digest can make the entry
// differ.
TEST_F(SecurePlayerPrefsTest, RandomEntryChangesOnEveryWrite) {
    const std::string name = H(kRandomPrefix + "FLAG", TestKeys()[0]);
    SecurePlayerPrefs::SetBoolean("FLAG", true);
    const std::string first = platform::PlayerPrefs::GetString(name);
    SecurePlayerPrefs::SetBoolean("FLAG", true);
    EXPECT_NE(platform::PlayerPrefs::GetString(name), first);
}

// Type-erased operations that let one parameterised test drive ints, floats and strings alike.
// editValue writes to the raw store, which leaves the check entry stale.
struct Kind {
    const char* name;
    std::function<void(int index)> write;
    std::function<bool(int index)> verify;
    std::function<void()> editValue;
};

// Every kind uses the key "K", which the tampers below rely on. Each edit must change the value's
// text form, as 2.5 to 2.75 does, or the old digest would still match.
const Kind kKinds[] = {
    {"Int", [](int i) { SecurePlayerPrefs::SetInt("K", 41, i); },
     [](int i) { return SecurePlayerPrefs::VerifyInt("K", i); },
     [] { platform::PlayerPrefs::SetInt("K", 42); }},
    {"Float", [](int i) { SecurePlayerPrefs::SetFloat("K", 2.5f, i); },
     [](int i) { return SecurePlayerPrefs::VerifyFloat("K", i); },
     [] { platform::PlayerPrefs::SetFloat("K", 2.75f); }},
    {"String", [](int i) { SecurePlayerPrefs::SetString("K", "[\"a\"]", i); },
     [](int i) { return SecurePlayerPrefs::VerifyString("K", i); },
     [] { platform::PlayerPrefs::SetString("K", "[\"b\"]"); }},
};

// One way to make a valid pair fail. apply runs after the value has been written and verified
// once.
struct Tamper {
    const char* name;
    // Returns the index to verify with after tampering with a value written with index 3.
    std::function<int(const Kind&)> apply;
};

const Tamper kTampers[] = {
    {"ChangedValue",
     [](const Kind& kind) {
         kind.editValue();
         return 3;
     }},
    {"MissingCheck",
     [](const Kind&) {
         // Removes only the check half. Its name must be rebuilt with key 3, the index the value
         // was written with.
         platform::PlayerPrefs::DeleteKey(H(kCheckPrefix + "K", TempPrefs::TestKeys()[3]));
         return 3;
     }},
    {"OtherIndex", [](const Kind&) { return 0; }},
    {"OtherKeys",
     [](const Kind&) {
         // Five replacement keys keep index 3 in range, so verification returns false instead of
         // throwing.
         SecurePlayerPrefs::setKeys({"a", "b", "c", "d", "e"});
         return 3;
     }},
    {"DeletedKey",
     [](const Kind&) {
         SecurePlayerPrefs::DeleteSecureKey("K", 3);
         return 3;
     }},
};

// The parameters are positions in kKinds and kTampers, in that order.
class SecurePlayerPrefsTamper : public TempPrefs,
                                public ::testing::WithParamInterface<std::tuple<int, int>> {};

TEST_P(SecurePlayerPrefsTamper, FailsVerification) {
    const Kind& kind = kKinds[std::get<0>(GetParam())];
    const Tamper& tamper = kTampers[std::get<1>(GetParam())];
    kind.write(3);
    // Proves that the untouched pair verifies, so the later failure can only come from the
    // tampering.
    ASSERT_TRUE(kind.verify(3));
    const int index = tamper.apply(kind);
    EXPECT_FALSE(kind.verify(index));
}

INSTANTIATE_TEST_SUITE_P(Cases, SecurePlayerPrefsTamper,
                         ::testing::Combine(::testing::Range(0, static_cast<int>(std::size(kKinds))),
                                            ::testing::Range(0, static_cast<int>(std::size(kTampers)))),
                         [](const auto& testInfo) {
                             // Gives names such as "IntChangedValue". GoogleTest needs them unique
                             // and without spaces or punctuation, which limits the names in both
                             // tables.
                             return std::string(kKinds[std::get<0>(testInfo.param)].name) +
                                    kTampers[std::get<1>(testInfo.param)].name;
                         });

// Reading and verifying are separate steps: GetInt returns the edited 9 without complaint, and
// only VerifyInt reports the mismatch.
TEST_F(SecurePlayerPrefsTest, EditedValueStillReadsPlainly) {
    SecurePlayerPrefs::SetInt("K", 5, 2);
    platform::PlayerPrefs::SetInt("K", 9);
    EXPECT_EQ(SecurePlayerPrefs::GetInt("K"), 9);
    EXPECT_FALSE(SecurePlayerPrefs::VerifyInt("K", 2));
}

// The check entry's name depends on the key, so deletion takes the same index as the write. A
// count of 0 shows that neither half stayed behind.
TEST_F(SecurePlayerPrefsTest, DeleteRemovesBothEntries) {
    SecurePlayerPrefs::SetString("K", "v", 3);
    SecurePlayerPrefs::DeleteSecureKey("K", 3);
    EXPECT_FALSE(platform::PlayerPrefs::HasKey("K"));
    EXPECT_EQ(platform::PlayerPrefs::Store().Count(), 0);
}

// An absent value counts as failed verification, so a caller can't mistake a default for a
// verified value.
TEST_F(SecurePlayerPrefsTest, MissingKeysReadDefaultsAndFail) {
    EXPECT_EQ(SecurePlayerPrefs::GetInt("none"), 0);
    EXPECT_EQ(SecurePlayerPrefs::GetFloat("none"), 0.0f);
    EXPECT_EQ(SecurePlayerPrefs::GetString("none"), "");
    EXPECT_FALSE(SecurePlayerPrefs::GetBoolean("none"));
    EXPECT_FALSE(SecurePlayerPrefs::VerifyInt("none"));
    EXPECT_FALSE(SecurePlayerPrefs::VerifyFloat("none"));
    EXPECT_FALSE(SecurePlayerPrefs::VerifyString("none"));
}

// A value and its check entry are one write: when the second half fails and the process ends before
// saving works again, the next start finds the old pair, never a value without its check.
TEST_F(SecurePlayerPrefsTest, AValueAndItsCheckLandTogetherOrNotAtAll) {
    // before stores the old pair, refused tries to change it while the disk rejects the check
    // half, and expectAfter looks at what a new start would load. All of them must use the key
    // "value", the one key the refusal lets through.
    struct Case {
        const char* name;
        std::function<void()> before;
        std::function<void()> refused;
        std::function<void()> expectAfter;
    };
    const Case cases[] = {
        {"int", [] { SecurePlayerPrefs::SetInt("value", 10, 1); },
         [] { SecurePlayerPrefs::SetInt("value", 20, 1); },
         [] {
             EXPECT_EQ(SecurePlayerPrefs::GetInt("value"), 10);
             EXPECT_TRUE(SecurePlayerPrefs::VerifyInt("value", 1));
         }},
        {"float", [] { SecurePlayerPrefs::SetFloat("value", 1.5f); },
         [] { SecurePlayerPrefs::SetFloat("value", 2.5f); },
         [] {
             EXPECT_EQ(SecurePlayerPrefs::GetFloat("value"), 1.5f);
             EXPECT_TRUE(SecurePlayerPrefs::VerifyFloat("value"));
         }},
        {"text", [] { SecurePlayerPrefs::SetString("value", "old", 4); },
         [] { SecurePlayerPrefs::SetString("value", "new", 4); },
         [] {
             EXPECT_EQ(SecurePlayerPrefs::GetString("value"), "old");
             EXPECT_TRUE(SecurePlayerPrefs::VerifyString("value", 4));
         }},
        {"delete", [] { SecurePlayerPrefs::SetInt("value", 10); },
         [] { SecurePlayerPrefs::DeleteSecureKey("value"); },
         [] {
             EXPECT_EQ(SecurePlayerPrefs::GetInt("value"), 10);
             EXPECT_TRUE(SecurePlayerPrefs::VerifyInt("value"));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::PlayerPrefs::DeleteAll();
        c.before();
        // Comes after c.before(), or the old pair would be refused too. With saving split in two,
        // the int case would now keep 20 beside the check made for 10.
        RefuseWritesExceptTo("value");
        {
            platform::ScopedLogCapture log;
            c.refused();
            EXPECT_TRUE(platform::PlayerPrefs::Store().HasUnsavedChanges());
            // Stands for the process ending: the pending change gets its last chance to be saved,
            // fails and is logged, so the capture has to span this call.
            platform::PlayerPrefs::Close();
            EXPECT_TRUE(log.Contains("could not be saved")) << log.Joined();
        }
        // The refusing triggers live in the database file and outlast Close, so they are dropped
        // before the next case needs to write.
        AcceptWrites();
        platform::PlayerPrefs::Open(PrefsPath());
        c.expectAfter();
    }
}

// Five keys make 0 to 4 valid, so 5 and -1 are the nearest wrong indexes. The count of 0 shows
// that the throw comes before anything is written.
TEST_F(SecurePlayerPrefsTest, BadIndexOrNoKeysIsAProgrammingError) {
    EXPECT_THROW(SecurePlayerPrefs::SetInt("K", 1, 5), std::logic_error);
    EXPECT_THROW(SecurePlayerPrefs::VerifyString("K", -1), std::logic_error);
    EXPECT_EQ(platform::PlayerPrefs::Store().Count(), 0);

    // With no keys even index 0, which booleans use, is out of range.
    SecurePlayerPrefs::setKeys({});
    try {
        SecurePlayerPrefs::SetBoolean("K", true);
        FAIL() << "expected std::logic_error";
    } catch (const std::logic_error&) {
    }
    SecurePlayerPrefs::setKeys({"only-one-secret"});
    try {
        SecurePlayerPrefs::DeleteSecureKey("K", 1);
        FAIL() << "expected std::logic_error";
    } catch (const std::logic_error& error) {
        // An exception's text can end up in a log, so it must not contain the key.
        EXPECT_EQ(std::string(error.what()).find("only-one-secret"), std::string::npos);
    }
}

}  // namespace
