/*
 * Checks how the time since the last visit becomes day events. A visit reads the stored date,
 * raises events for the whole days passed and stores the current time in its place. The fixture
 * fixes the device's clock, clears the once-per-process flag to act out a new start, and records
 * what is raised. A missing, malformed or unverified date counts as a first visit: a warning, no
 * events, and a fresh date.
 */
#include "game/models/Constants.hpp"
#include "game/progression/TemporalManager.hpp"
#include "game/savedata/SecurePlayerPrefs.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Subscription.hpp"
#include "platform/input/Device.hpp"
#include "tests/game/savedata/TempPrefs.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <clocale>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace std::chrono;
using namespace std::chrono_literals;

// A local time without a zone, matching the stored text "2026-12-07T09:30:00".
const local_seconds kMonday = local_days{2026y / December / 7} + 9h + 30min;

// Records every day event as "name:value", in the order raised.
class TemporalManagerTest : public TempPrefs {
  protected:
    void SetUp() override {
        TempPrefs::SetUp();
        // The flag is static and would carry over from an earlier test, making Initialize do
        // nothing.
        TemporalManager::setup = false;
        Listen(TemporalManager::OnPassed1Day(), "1");
        Listen(TemporalManager::OnPassed3Days(), "3");
        Listen(TemporalManager::OnPassed5Days(), "5");
        Listen(TemporalManager::OnPassed7Days(), "7");
        Listen(TemporalManager::OnPassedDays(), "any");
    }
    void TearDown() override {
        platform::Device::SetLocalNow(std::nullopt);
        TemporalManager::setup = false;
        TempPrefs::TearDown();
    }

    // The lambda outlives this call, so it copies the name. The token is kept in the fixture to
    // hold the subscription for the length of the test.
    void Listen(TemporalManager::DayEvent& event, std::string name) {
        tokens.push_back(event.Subscribe([this, name](const IntEventArgs& args) {
            raised.push_back(name + ":" + std::to_string(args.value));
        }));
    }

    // One process's visit step at the given local time.
    void VisitAt(local_seconds now) {
        // Without this reset, Initialize would act on the first visit of a test and ignore the
        // others.
        TemporalManager::setup = false;
        platform::Device::SetLocalNow(now);
        TemporalManager::Initialize();
    }

    std::string Stored() const { return SecurePlayerPrefs::GetString(Constants::KEYS_TEMPORAL_CONTROL); }

    std::vector<platform::Subscription> tokens;
    std::vector<std::string> raised;
};

TEST_F(TemporalManagerTest, FirstStartWarnsRaisesNothingAndStoresTheTime) {
    platform::ScopedLogCapture log;
    VisitAt(kMonday);
    EXPECT_TRUE(log.Contains("No info about last visit"));
    EXPECT_TRUE(raised.empty());
    EXPECT_EQ(Stored(), "2026-12-07T09:30:00");
    // Visits are stored under secure key 1, so the tests that plant a value use the same key
    // unless the check itself is meant to fail.
    EXPECT_TRUE(SecurePlayerPrefs::VerifyString(Constants::KEYS_TEMPORAL_CONTROL, 1));
}

// Whole days count, so 26 h is 1 day and 7 days 23 h 59 min is still 7. Days 1, 3, 5 and 7 raise
// their own event before the general one; 2 and 8 raise the general one alone. For -26 h the
// result is -1, where rounding down would give -2.
TEST_F(TemporalManagerTest, DayEventsByTimeSinceTheLastVisit) {
    struct Case {
        seconds later;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {3h, {"any:0"}},
        {26h, {"1:1", "any:1"}},
        {days{2} + 23h, {"any:2"}},
        {days{3}, {"3:3", "any:3"}},
        {days{5} + 1min, {"5:5", "any:5"}},
        {days{7} + 23h + 59min, {"7:7", "any:7"}},
        {days{8}, {"any:8"}},
        {-days{1} - 2h, {"any:-1"}},  // the clock was set back: truncated toward zero
    };
    for (const Case& c : cases) {
        VisitAt(kMonday);
        // The first visit of a later case still finds the date left by the case before it and may
        // raise events, which are dropped here.
        raised.clear();
        VisitAt(kMonday + c.later);
        EXPECT_EQ(raised, c.expected) << (c.later.count() / 3600) << " hours later";
        EXPECT_EQ(Stored(), TemporalManager::FormatDate(kMonday + c.later)) << "now replaces the last visit";
    }
}

TEST_F(TemporalManagerTest, ActsOncePerProcess) {
    VisitAt(kMonday);
    // Moves the clock without VisitAt, which would clear the flag. The 26 hours would otherwise
    // raise the one-day events.
    platform::Device::SetLocalNow(kMonday + 26h);
    TemporalManager::Initialize();  // a later scene load in the same process
    EXPECT_TRUE(raised.empty());
    EXPECT_EQ(Stored(), "2026-12-07T09:30:00");
}

TEST_F(TemporalManagerTest, TheStoredTextDoesNotDependOnTheMachineLocale) {
    // A process in another locale writes, this one reads: the ISO form parses the same in both.
    const char* previous = std::setlocale(LC_ALL, nullptr);
    // Copied at once, because the text setlocale returns may be overwritten by its next call.
    const std::string saved = previous != nullptr ? previous : "C";
    // The German locale may not be installed on the machine; the test then goes on with a plain
    // UTF-8 one.
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) {
        std::setlocale(LC_ALL, "C.UTF-8");
    }
    VisitAt(kMonday);
    // Restored before the checks, so a failure cannot leave the other tests in a foreign locale.
    std::setlocale(LC_ALL, saved.c_str());
    raised.clear();
    VisitAt(kMonday + 26h);
    EXPECT_EQ(raised, (std::vector<std::string>{"1:1", "any:1"}));
}

TEST_F(TemporalManagerTest, AnOldOrDamagedValueReadsAsNoVisit) {
    const std::vector<std::string> texts = {
        "12/07/2026 09:30:00",  // a culture's own text from an older build
        "07.12.2026 09:30:00",  // the same in another culture
        "2026-13-07T09:30:00",  // no such month
        "2026-02-30T09:30:00",  // no such day
        "2026-12-07T24:00:00",  // no such hour
        "2026-12-07T09:30:00Zjunk", "",
    };
    for (const std::string& text : texts) {
        // Written under the right secure key, so the value passes its check and the format alone
        // is what gets it refused.
        SecurePlayerPrefs::SetString(Constants::KEYS_TEMPORAL_CONTROL, text, 1);
        platform::ScopedLogCapture log;
        raised.clear();
        VisitAt(kMonday);
        EXPECT_TRUE(log.Contains("No info about last visit")) << text;
        EXPECT_TRUE(raised.empty()) << text;
        EXPECT_EQ(Stored(), "2026-12-07T09:30:00") << "the new time replaces " << text;
    }
}

// The planted date is one day back. Had it been accepted, the visit would have raised "1:1" and
// "any:1", so an empty list shows it was ignored.
TEST_F(TemporalManagerTest, AValueFailingItsCheckReadsAsNoVisit) {
    VisitAt(kMonday);
    // Written under another secure key: the value is readable but its check fails.
    SecurePlayerPrefs::SetString(Constants::KEYS_TEMPORAL_CONTROL, "2026-12-06T09:30:00", 2);
    raised.clear();
    platform::ScopedLogCapture log;
    VisitAt(kMonday);
    EXPECT_TRUE(log.Contains("No info about last visit"));
    EXPECT_TRUE(raised.empty());
}

// A fraction of a second is accepted and dropped, while a dot with no digits after it makes the
// whole text invalid. The leap day makes sure 29 February is taken in a year that has one.
TEST_F(TemporalManagerTest, DateRoundTripAndFraction) {
    const local_seconds leap = local_days{2028y / February / 29} + 23h + 59min + 59s;
    EXPECT_EQ(TemporalManager::ParseDate(TemporalManager::FormatDate(leap)), leap);
    EXPECT_EQ(TemporalManager::ParseDate("2028-02-29T23:59:59.1234567"), leap);
    EXPECT_EQ(TemporalManager::ParseDate("2028-02-29T23:59:59."), std::nullopt);
}

TEST_F(TemporalManagerTest, IsDateInPastIsStrict) {
    platform::Device::SetLocalNow(kMonday);
    EXPECT_TRUE(TemporalManager::IsDateInPast(kMonday - 1s));
    EXPECT_FALSE(TemporalManager::IsDateInPast(kMonday));
    EXPECT_FALSE(TemporalManager::IsDateInPast(kMonday + 1s));
}

}  // namespace
