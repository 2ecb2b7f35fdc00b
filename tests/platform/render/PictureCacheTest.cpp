/*
 * Checks a cache that keeps sprites as files, one per key, in a folder it makes when needed.
 * Stores and loads are run over a real temporary folder, and the tests then damage, swap or race
 * on the files to show that a load gives back either the whole sprite or null. A failed load is
 * never an error to the caller, who is expected to store again, and that store has to repair the
 * entry. The final test covers the choice of the default folder, which depends on two environment
 * variables.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/render/PictureCache.hpp"
#include "platform/render/Texture2D.hpp"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Gives each test a folder name of its own with a random suffix, so runs side by side do not meet.
// The folder is not created here, which leaves that to the cache under test.
class PictureCacheTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_ =
            fs::temp_directory_path() / ("gorvane-picture-cache-" + std::to_string(std::random_device{}()));
    }
    void TearDown() override {
        // The overload with an error code does not throw on a file system error, so a failed
        // clean-up cannot fail a test.
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }

    // A picture with a different value in every channel of every pixel, placed unlike the defaults.
    static std::shared_ptr<Sprite> Sample() {
        // The sides differ, so a mix-up of width and height would show.
        auto texture = Texture2D::Create(7, 5);
        auto pixels = texture->MutablePixels();
        for (std::size_t i = 0; i < pixels.size(); ++i) {
            // There are 35 pixels, so v runs from 0 to 34 * 7 = 238 and even v + 2 stays within a
            // byte. No two pixels are alike.
            const auto v = static_cast<std::uint8_t>(i * 7);
            pixels[i] = Color32(v, static_cast<std::uint8_t>(v + 1), static_cast<std::uint8_t>(v + 2),
                                static_cast<std::uint8_t>(255 - v));
        }
        texture->name = "sample picture";
        texture->SetFilterMode(FilterMode::Point);
        texture->wrapMode = TextureWrapMode::Repeat;
        return Sprite::Create(texture, Rect(1.0f, 0.0f, 5.0f, 4.0f), {0.25f, 0.75f}, 64.0f,
                              {1.0f, 0.5f, 2.0f, 1.5f});
    }

    // A cast to a reference throws on a texture of another type, so callers get no null to check.
    static const Texture2D& PictureOf(const Sprite& sprite) {
        return dynamic_cast<const Texture2D&>(*sprite.texture());
    }

    static void ExpectSame(const Sprite& a, const Sprite& b) {
        const Texture2D& pa = PictureOf(a);
        const Texture2D& pb = PictureOf(b);
        // The sizes must be settled first: the comparison below reads as many pixels from b as a
        // has and would run past the end of a smaller picture. A failed ASSERT leaves only this
        // helper, not the test that called it.
        ASSERT_EQ(pa.width(), pb.width());
        ASSERT_EQ(pa.height(), pb.height());
        EXPECT_TRUE(std::equal(pa.pixels().begin(), pa.pixels().end(), pb.pixels().begin()));
        EXPECT_EQ(pa.name, pb.name);
        EXPECT_EQ(pa.filterMode(), pb.filterMode());
        EXPECT_EQ(pa.wrapMode, pb.wrapMode);
        EXPECT_EQ(a.rect(), b.rect());
        EXPECT_EQ(a.normalizedPivot(), b.normalizedPivot());
        EXPECT_EQ(a.pixelsPerUnit(), b.pixelsPerUnit());
        EXPECT_EQ(a.border(), b.border());
    }

    // A file that cannot be opened reads as no bytes at all.
    static std::vector<char> Bytes(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static void Write(const fs::path& path, const std::vector<char>& bytes) {
        // Truncating matters when the new content is shorter, as the tail of the old entry would
        // otherwise remain.
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }

    fs::path folder_;
};

TEST_F(PictureCacheTest, AStoredSpriteLoadsBackWithItsPixelsAndPlacement) {
    // Neither the folder nor its parent exists, so the first store has to make both levels.
    PictureCache cache(folder_ / "nested", 3);
    EXPECT_EQ(cache.Load("sample"), nullptr);  // nothing stored yet, and the folder does not exist
    const auto sprite = Sample();
    std::string error;
    ASSERT_TRUE(cache.Store("sample", *sprite, &error)) << error;
    const auto loaded = cache.Load("sample");
    ASSERT_NE(loaded, nullptr);
    EXPECT_NE(loaded->texture(), sprite->texture());  // a picture of its own
    ExpectSame(*loaded, *sprite);
    EXPECT_EQ(cache.Load("other"), nullptr);
}

// Each case starts from an entry proven to load, damages it, expects null, then stores again and
// compares everything. Without the first load a case could pass merely because nothing had been
// stored. All cases use the same folder, one after another.
TEST_F(PictureCacheTest, DamagedStaleOrForeignEntriesReadAsMissingAndAreReplacedByTheNextStore) {
    struct Case {
        const char* name;
        std::function<void(PictureCache&, const fs::path&)> damage;
    };
    const Case cases[] = {
        {"empty file", [](PictureCache&, const fs::path& p) { Write(p, {}); }},
        {"cut short by a byte",
         [](PictureCache&, const fs::path& p) {
             auto bytes = Bytes(p);
             bytes.pop_back();
             Write(p, bytes);
         }},
        {"a byte too many",
         [](PictureCache&, const fs::path& p) {
             auto bytes = Bytes(p);
             bytes.push_back(0);
             Write(p, bytes);
         }},
        {"one pixel changed",
         [](PictureCache&, const fs::path& p) {
             auto bytes = Bytes(p);
             // One bit flips and the length stays the same, so a check of the file size alone
             // would miss it.
             bytes[bytes.size() - 20] ^= 0x01;
             Write(p, bytes);
         }},
        {"header size changed",
         [](PictureCache&, const fs::path& p) {
             auto bytes = Bytes(p);
             bytes[20] ^= 0x02;  // the width
             Write(p, bytes);
         }},
        {"another version",
         [](PictureCache& cache, const fs::path&) {
             // Version 10 writes over the entry of version 9 in the same folder. For the load to
             // miss, both versions must use the same path and the entry itself must tell them
             // apart.
             PictureCache older(cache.folder(), cache.version() + 1);
             ASSERT_TRUE(older.Store("sample", *Sample()));
         }},
        {"another key's entry",
         [](PictureCache& cache, const fs::path& p) {
             ASSERT_TRUE(cache.Store("elsewhere", *Sample()));
             // The copied file is a sound entry in its own right; only a key recorded inside it
             // can show that it is in the wrong place.
             fs::copy_file(cache.PathOf("elsewhere"), p, fs::copy_options::overwrite_existing);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PictureCache cache(folder_, 9);
        ASSERT_TRUE(cache.Store("sample", *Sample()));
        ASSERT_NE(cache.Load("sample"), nullptr);
        c.damage(cache, cache.PathOf("sample"));
        EXPECT_EQ(cache.Load("sample"), nullptr);
        ASSERT_TRUE(cache.Store("sample", *Sample()));
        const auto again = cache.Load("sample");
        ASSERT_NE(again, nullptr);
        ExpectSame(*again, *Sample());
    }
}

TEST_F(PictureCacheTest, AFolderThatCannotBeMadeFailsWithAReasonAndIsNotTriedAgain) {
    fs::create_directories(folder_);
    // An ordinary file stands where a directory is needed, so creation fails whatever rights the
    // user running the test has.
    Write(folder_ / "a-file", {'x'});
    PictureCache cache(folder_ / "a-file" / "pictures", 1);
    std::string error;
    EXPECT_FALSE(cache.Store("sample", *Sample(), &error));
    EXPECT_NE(error.find("a-file"), std::string::npos) << error;
    // The first failure turns the cache read-only: the next store fails too, and a load still just
    // reports a miss.
    EXPECT_FALSE(cache.writable());
    EXPECT_FALSE(cache.Store("sample", *Sample(), &error));
    EXPECT_EQ(cache.Load("sample"), nullptr);
}

TEST_F(PictureCacheTest, WritersSharingAFolderNeverLeaveAPartEntryOrTemporaryFiles) {
    // Several processes start at once on one cache: a reader sees a whole entry or none.
    PictureCache cache(folder_, 1);
    auto big = Texture2D::Create(256, 256);
    auto pixels = big->MutablePixels();
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        // The low byte of i is the column and the next byte the row, so all 65536 pixels differ
        // and a shifted or partly written picture cannot match.
        pixels[i] = Color32(static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i >> 8), 7, 255);
    }
    const auto sprite = Sprite::Create(big);
    // Stored before the threads start, so a null load inside them is a fault and not just an early
    // reader.
    ASSERT_TRUE(cache.Store("shared", *sprite));
    // Once an entry exists, a reader finds it whole while others rewrite it.
    std::atomic<int> unreadable{0};
    std::atomic<int> torn{0};
    std::atomic<int> failedWrites{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 6; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < 30; ++i) {
                // Threads 0, 2 and 4 write while 1, 3 and 5 read, 30 rounds each: 90 stores
                // against 90 loads. They only count what goes wrong, and the checks follow after
                // the join.
                if (t % 2 == 0) {
                    if (!cache.Store("shared", *sprite)) {
                        ++failedWrites;
                    }
                } else if (const auto loaded = cache.Load("shared")) {
                    const auto got = PictureOf(*loaded).pixels();
                    if (!std::equal(got.begin(), got.end(), big->pixels().begin())) {
                        ++torn;
                    }
                } else {
                    ++unreadable;
                }
            }
        });
    }
    // All writers must be done before the folder is listed, since a store still running could have
    // its temporary file there.
    for (std::thread& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(unreadable.load(), 0);
    EXPECT_EQ(torn.load(), 0);
    EXPECT_EQ(failedWrites.load(), 0);
    int files = 0;
    for (const auto& item : fs::directory_iterator(folder_)) {
        EXPECT_EQ(item.path().string().find(".tmp."), std::string::npos) << item.path();
        ++files;
    }
    EXPECT_EQ(files, 1);
    ASSERT_NE(cache.Load("shared"), nullptr);
}

TEST_F(PictureCacheTest, KeysThatCleanUpAlikeStillHaveFilesOfTheirOwn) {
    PictureCache cache(folder_, 1);
    // Both keys would become the same name if the slash were simply replaced by an underscore, and
    // one entry would then overwrite the other.
    EXPECT_NE(cache.PathOf("a/b"), cache.PathOf("a_b"));
    // A key with parent steps in it must not lead out of the cache folder.
    EXPECT_EQ(cache.PathOf("../up").parent_path(), folder_);
}

// Remembers an environment variable and puts it back when it goes out of scope. The name is kept
// as a bare pointer and must outlive the object, as a string literal does. The environment belongs
// to the whole process, so other threads see the changes too.
class ScopedEnvironment {
  public:
    explicit ScopedEnvironment(const char* name) : name_(name) {
        // A variable that is unset leaves saved_ empty, which differs from one set to an empty
        // string; the destructor restores either state exactly.
        if (const char* value = std::getenv(name)) {
            saved_ = value;
        }
    }
    ~ScopedEnvironment() {
        if (saved_) {
            ::setenv(name_, saved_->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }
    // Null removes the variable, while an empty string sets it to nothing.
    void Set(const char* value) {
        if (value) {
            ::setenv(name_, value, 1);
        } else {
            ::unsetenv(name_);
        }
    }

  private:
    const char* name_;
    std::optional<std::string> saved_;
};

TEST(PictureCacheFolderTest, TheDefaultFolderFollowsTheBaseDirectoryRules) {
    struct Case {
        const char* cacheHome;
        const char* home;
        std::optional<fs::path> expected;
    };
    // An absolute cache home is used directly. If it is unset, empty or relative, the home
    // directory with .cache is used instead, and if that is not absolute either there is no
    // default folder.
    const Case cases[] = {
        {"/x/cache", "/home/p", fs::path("/x/cache/gorvane")},
        {nullptr, "/home/p", fs::path("/home/p/.cache/gorvane")},
        {"", "/home/p", fs::path("/home/p/.cache/gorvane")},
        {"relative/cache", "/home/p", fs::path("/home/p/.cache/gorvane")},
        {nullptr, nullptr, std::nullopt},
        {nullptr, "relative", std::nullopt},
    };
    // Both originals return at the end of the test, even when an expectation in the loop fails.
    ScopedEnvironment cacheHome("XDG_CACHE_HOME");
    ScopedEnvironment home("HOME");
    for (const Case& c : cases) {
        cacheHome.Set(c.cacheHome);
        home.Set(c.home);
        EXPECT_EQ(PictureCache::DefaultFolder(), c.expected)
            << (c.cacheHome ? c.cacheHome : "(unset)") << " / " << (c.home ? c.home : "(unset)");
    }
}

}  // namespace
}  // namespace platform
