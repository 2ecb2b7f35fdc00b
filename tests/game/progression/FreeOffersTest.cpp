/*
 * Exercises the free offers from their stored list to their payment. A stopped clock is moved by
 * hand, so rests can be checked to the second, and a fresh preference store backs each test. The
 * list is created or read on the first call to Offers() after a reset, which is why tests prepare
 * the store and the clock before that call. The payment fixtures add an economy and one-second
 * sandbox ads, then compare balances and count the callback's answers.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/core/Game.hpp"
#include "game/models/Constants.hpp"
#include "game/models/FreeCoinReward.hpp"
#include "game/progression/FreeCoinRewardManager.hpp"
#include "game/progression/GiftManager.hpp"
#include "game/savedata/SecurePlayerPrefs.hpp"
#include "game/services/AdHandler.hpp"
#include "game/services/ServiceDialogs.hpp"
#include "game/services/SocialHelper.hpp"
#include "game/store/StoreAssets.hpp"
#include "platform/engine/Log.hpp"
#include "platform/input/Device.hpp"
#include "platform/process/ProcessState.hpp"
#include "platform/services/Economy.hpp"
#include "platform/services/LocalAdMediation.hpp"
#include "platform/text/Localisation.hpp"
#include "tests/game/savedata/TempPrefs.hpp"
#include "tests/game/services/FakeSocialProfile.hpp"

namespace {

using namespace std::chrono;
using namespace std::chrono_literals;
using Models::FreeCoinReward;
using platform::LocalAdMediation;
using Format = platform::AdMediation::Format;

const local_seconds kStart = local_days{2026y / December / 7} + 9h + 30min;
const std::string kKey(Constants::KEYS_STORE_FREE_COINS_AVAILABLE);
const std::string kAcorn(Constants::STORE_ACORN_CURRENCY_ID);
const std::string kGift(Constants::STORE_GIFT_ID);

// The zone is UTC while a test runs, so stored dates spell a known offset.
class UtcZone {
  public:
    UtcZone() {
        if (const char* zone = std::getenv("TZ")) {
            // Copied into a string before setenv, which may invalidate the pointer that getenv
            // returned.
            saved_ = zone;
        }
        setenv("TZ", "UTC0", 1);
        // The C library reads the variable again only when told to, here and again after the
        // restore.
        tzset();
    }
    ~UtcZone() {
        if (saved_) {
            setenv("TZ", saved_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }

  private:
    std::optional<std::string> saved_;
};

// A fresh process on a fresh preference store, its clock stopped at kStart.
class FreeOffersTest : public TempPrefs {
  protected:
    void SetUp() override {
        TempPrefs::SetUp();
        platform::ResetProcessState();
        Game::ResetForNewProcess();
        At(kStart);
    }
    void TearDown() override {
        // The payment fixture stores a callback here that captures the fixture itself, so it must
        // not outlive the test.
        ServiceDialogs::connectivityDialog = nullptr;
        platform::ResetProcessState();
        Game::ResetForNewProcess();
        TempPrefs::TearDown();
    }

    static void At(local_seconds now) { platform::Device::SetLocalNow(now); }
    // The player starts the game again: the list comes back from the store.
    void Relaunch() {
        // Drops the list held in memory, so the next Offers() has to read what was stored.
        // References taken from Acorns() or Gift() before this must not be used afterwards.
        FreeCoinRewardManager::ResetForNewProcess();
        Reopen();
    }
    static FreeCoinRewardManager& Offers() { return *FreeCoinRewardManager::GetInstance(); }
    // Goes by position and not by kind: in a test that stores its own list, this is simply the
    // first entry. The bounds-checked at() throws if the list is too short.
    static FreeCoinReward& Acorns() { return Offers().AvailableFreeCoinRewards.at(0); }
    static FreeCoinReward& Gift() { return Offers().AvailableFreeCoinRewards.at(1); }
    static void StoreList(const std::string& text) { SecurePlayerPrefs::SetString(kKey, text, 1); }

    // As a member it is built before SetUp and destroyed after TearDown, so both run in the fixed
    // zone as well.
    UtcZone utc;
};

TEST_F(FreeOffersTest, OnAFirstStartBothOffersRestFromNowAndOpenStrictlyAfterTheirPeriods) {
    ASSERT_EQ(Offers().AvailableFreeCoinRewards.size(), 2u);
    EXPECT_FALSE(Acorns().IsAvailable());
    EXPECT_FALSE(Gift().IsAvailable());
    EXPECT_EQ(Acorns().TimeToNextPeriod(), "00:01:00");
    EXPECT_EQ(Gift().TimeToNextPeriod(), "00:02:00");
    EXPECT_FALSE(Offers().ShouldShowBadge());

    // The comparison is strict. At 60 s the countdown already reads zero but the offer is still
    // closed; it opens at 61 s, when the two-minute gift has 59 s left.
    At(kStart + 60s);
    EXPECT_FALSE(Acorns().IsAvailable()) << "a rest that ends exactly now has not ended";
    EXPECT_EQ(Acorns().TimeToNextPeriod(), "00:00:00");
    At(kStart + 61s);
    EXPECT_TRUE(Acorns().IsAvailable());
    EXPECT_TRUE(Offers().ShouldShowBadge());
    EXPECT_FALSE(Gift().IsAvailable());
    EXPECT_EQ(Gift().TimeToNextPeriod(), "00:00:59");
    At(kStart + 121s);
    EXPECT_TRUE(Gift().IsAvailable());
}

TEST_F(FreeOffersTest, TheListIsStoredAsCompactJsonUnderItsProtectedKey) {
    // This call is needed for its side effect: making the defaults also writes them to the store.
    Offers();
    ASSERT_TRUE(SecurePlayerPrefs::VerifyString(kKey, 1));
    EXPECT_EQ(
        SecurePlayerPrefs::GetString(kKey),
        R"([{"Type":"INTERSTITIAL","RewardType":"COIN","RewardAmmount":100,"ActivationPeriod":"00:01:00",)"
        R"("LastTimeUsed":"2026-12-07T09:30:00.0000000+00:00"},)"
        R"({"Type":"VIDEO","RewardType":"GIFT","RewardAmmount":1,"ActivationPeriod":"00:02:00",)"
        R"("LastTimeUsed":"2026-12-07T09:30:00.0000000+00:00"}])");
}

TEST_F(FreeOffersTest, ATakenOffersRestCarriesOverARestart) {
    Offers();
    At(kStart + 5min);
    // Taking the offer must also store its new time, because the relaunch throws the list in
    // memory away. Twenty seconds into the new minute, 40 remain.
    Acorns().Consume();
    EXPECT_EQ(Offers().offersTaken(), 1);

    Relaunch();
    At(kStart + 5min + 20s);
    EXPECT_FALSE(Acorns().IsAvailable());
    EXPECT_EQ(Acorns().TimeToNextPeriod(), "00:00:40");
    EXPECT_TRUE(Gift().IsAvailable()) << "the untouched offer keeps its first-start rest, long over";
    EXPECT_EQ(Offers().offersTaken(), 0) << "counted per process";
    At(kStart + 6min + 1s);
    EXPECT_TRUE(Acorns().IsAvailable());
}

TEST_F(FreeOffersTest, AStoredListIsReadBackAsWritten) {
    // Both entries differ from the defaults in every field, so a fall back to the defaults could
    // not pass.
    StoreList(R"([{"Type":"SHARE","RewardType":"GIFT","RewardAmmount":2,"ActivationPeriod":"1.02:03:04",)"
              R"("LastTimeUsed":"2026-12-07T09:00:00.1234567+05:30"},)"
              R"({"Type":"LIKE","RewardType":"COIN","RewardAmmount":7,"ActivationPeriod":"00:00:30",)"
              R"("LastTimeUsed":"0001-01-01T00:00:00.0000000"}])");
    ASSERT_EQ(Offers().AvailableFreeCoinRewards.size(), 2u);
    const FreeCoinReward& share = Acorns();
    EXPECT_EQ(share.Type, FreeCoinType::SHARE);
    EXPECT_EQ(share.RewardType, FreeCoinRewardType::GIFT);
    EXPECT_EQ(share.RewardAmmount, 2);
    EXPECT_EQ(share.ActivationPeriod, days{1} + 2h + 3min + 4s);
    // The clock reading is kept while the offset and the fraction are dropped: 09:00 at +05:30 is
    // still 09:00 here.
    EXPECT_EQ(share.LastTimeUsed, local_days{2026y / December / 7} + 9h);
    // The rest ends 1 day 02:03:04 after 09:00. At 09:30 that leaves 1 day 01:33:04, of which the
    // day is left out.
    EXPECT_EQ(share.TimeToNextPeriod(), "01:33:04") << "whole days are not shown";
    EXPECT_EQ(Gift().LastTimeUsed, FreeCoinReward::kNever);
    EXPECT_TRUE(Gift().IsAvailable());
}

TEST_F(FreeOffersTest, AMissingAlteredOrUnreadableListRestartsTheDefaultsResting) {
    struct Case {
        const char* name;
        std::function<void()> store;
    };
    // This entry was never used and so would be open at once. Finding the first offer closed shows
    // that the list was not accepted.
    const std::string good =
        R"([{"Type":"INTERSTITIAL","RewardType":"COIN","RewardAmmount":100,)"
        R"("ActivationPeriod":"00:01:00","LastTimeUsed":"0001-01-01T00:00:00.0000000"}])";
    const std::vector<Case> cases = {
        {"missing", [] {}},
        {"altered",
         [good] {
             StoreList(good);
             // Writes past the protected layer. The extra space leaves the JSON valid, so only the
             // mismatch with the protected entry can reject it.
             platform::PlayerPrefs::SetString(kKey, good + " ");
         }},
        {"not json", [] { StoreList("[{"); }},
        {"unknown kind",
         [] {
             StoreList(R"([{"Type":"POKE","RewardType":"COIN","RewardAmmount":1,)"
                       R"("ActivationPeriod":"00:01:00","LastTimeUsed":"0001-01-01T00:00:00"}])");
         }},
        {"bad span",
         [] {
             StoreList(R"([{"Type":"VIDEO","RewardType":"COIN","RewardAmmount":1,)"
                       R"("ActivationPeriod":"00:61:00","LastTimeUsed":"0001-01-01T00:00:00"}])");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::ScopedLogCapture quiet;
        // The manager is dropped and the store emptied before each case writes its text; otherwise
        // the list of the previous case would be found again.
        FreeCoinRewardManager::ResetForNewProcess();
        platform::PlayerPrefs::DeleteAll();
        c.store();
        EXPECT_EQ(Offers().AvailableFreeCoinRewards.size(), 2u);
        EXPECT_FALSE(Acorns().IsAvailable());
        EXPECT_EQ(Acorns().LastTimeUsed, kStart);
        EXPECT_TRUE(SecurePlayerPrefs::VerifyString(kKey, 1)) << "the defaults are stored at once";
    }
}

TEST_F(FreeOffersTest, AnEmptyStoredListBecomesTheDefaultsReadyAtOnce) {
    StoreList("");
    // The clock still stands at kStart, so unlike the cases above these defaults come without a
    // first rest.
    EXPECT_TRUE(Acorns().IsAvailable());
    EXPECT_TRUE(Gift().IsAvailable());
    EXPECT_FALSE(SecurePlayerPrefs::GetString(kKey).empty());
}

TEST_F(FreeOffersTest, AOneShotOfferOnceTakenNeverOpensAgain) {
    FreeCoinReward once;
    // A special period that stands for no reopening, not a long wait: even 5000 days after being
    // taken the offer is closed, and its countdown is empty text.
    once.ActivationPeriod = FreeCoinReward::kOneShot;
    EXPECT_TRUE(once.IsAvailable()) << "never taken";
    once.LastTimeUsed = kStart - days{5000};
    EXPECT_FALSE(once.IsAvailable());
    EXPECT_EQ(once.TimeToNextPeriod(), "");
    // It survives the stored form.
    const std::vector<FreeCoinReward> read = FreeCoinReward::ListFromJson(FreeCoinReward::ListToJson({once}));
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0], once);
}

// Needs no fixture. Reading a date ignores its offset, so the round trip holds in whatever zone
// the machine uses.
TEST(FreeCoinRewardFormsTest, SpansAndDatesReadBackWhatTheyWrite) {
    struct Span {
        FreeCoinReward::Period period;
        const char* text;
    };
    for (const Span& s : {Span{1min, "00:01:00"}, Span{0s, "00:00:00"}, Span{days{2} + 3h + 4s, "2.03:00:04"},
                          Span{FreeCoinReward::kOneShot, "10675199.02:48:05.4775807"}}) {
        EXPECT_EQ(FreeCoinReward::FormatPeriod(s.period), s.text);
        EXPECT_EQ(FreeCoinReward::ParsePeriod(s.text), s.period) << s.text;
    }
    // Fractions of a second are cut off, not rounded, and a span longer than the one-shot period
    // is brought down to it.
    EXPECT_EQ(FreeCoinReward::ParsePeriod("00:00:05.5"), 5s);
    EXPECT_EQ(FreeCoinReward::ParsePeriod("99999999.23:59:59"), FreeCoinReward::kOneShot);
    // Rejected in turn: no text, two fields, 60 minutes, 24 hours, trailing characters, a minus
    // sign, and a day part with no hours.
    for (const char* bad : {"", "1:2", "00:60:00", "24:00:00", "00:01:00x", "-00:01:00", "1.:00:00"}) {
        EXPECT_EQ(FreeCoinReward::ParsePeriod(bad), std::nullopt) << bad;
    }
    const local_seconds noon = local_days{2026y / March / 1} + 12h;
    // Four spellings of one clock reading. Neither the offset, the Z nor the half second changes
    // the result.
    for (const char* text : {"2026-03-01T12:00:00.0000000+01:00", "2026-03-01T12:00:00Z",
                             "2026-03-01T12:00:00", "2026-03-01T12:00:00.5-03:00"}) {
        EXPECT_EQ(FreeCoinReward::ParseDate(text), noon) << text;
    }
    EXPECT_EQ(FreeCoinReward::ParseDate(FreeCoinReward::FormatDate(noon)), noon);
    EXPECT_EQ(FreeCoinReward::FormatDate(FreeCoinReward::kNever), "0001-01-01T00:00:00.0000000");
    EXPECT_EQ(FreeCoinReward::ParseDate("01/03/2026 12:00"), std::nullopt);
}

TEST_F(FreeOffersTest, EachKindHasItsTextsAndIcon) {
    struct Case {
        FreeCoinType type;
        FreeCoinRewardType reward;
        int amount;
        const char* title;
        const char* description;
        const char* caption;
        const char* icon;
    };
    for (const Case& c : {
             Case{FreeCoinType::LIKE, FreeCoinRewardType::COIN, 50, "free_coins_like_title",
                  "free_coins_like_description", "Earn 50 acorns", "Free Icons/like"},
             Case{FreeCoinType::SHARE, FreeCoinRewardType::GIFT, 1, "free_coins_share_title",
                  "free_coins_share_description", "Earn a gift", "Free Icons/share"},
             Case{FreeCoinType::VIDEO, FreeCoinRewardType::GIFT, 3, "free_coins_interstitial_title",
                  "free_coins_interstitial_description", "Earn 3 gifts", "Free Icons/video"},
             Case{FreeCoinType::INTERSTITIAL, FreeCoinRewardType::COIN, 100, "free_coins_interstitial_title",
                  "free_coins_interstitial_description", "Earn 100 acorns", "Free Icons/interstitial"},
         }) {
        Offers();  // its texts are in from the first use
        FreeCoinReward reward;
        reward.Type = c.type;
        reward.RewardType = c.reward;
        reward.RewardAmmount = c.amount;
        SCOPED_TRACE(c.icon);
        EXPECT_EQ(Offers().GetRewardTitle(reward), platform::Localisation::Get(c.title));
        const std::string caption = Offers().GetEarnCaption(reward);
        EXPECT_NE(caption.find(c.caption), std::string::npos) << caption;
        EXPECT_EQ(Offers().GetRewardDescription(reward),
                  platform::Localisation::Get(c.description) + "\n" + caption);
        EXPECT_EQ(Offers().GetRewardIconPath(reward), c.icon);
    }
    for (const char* key : {"free_coins_like_title", "free_coins_interstitial_description", "earn_x_coins",
                            "earn_a_gift", "ad_not_available", "ad_not_description", "okay"}) {
        EXPECT_TRUE(platform::Localisation::HasInEveryLanguage(key)) << key;
    }
}

TEST_F(FreeOffersTest, AKindOutsideTheEnumerationIsAProgrammingError) {
    FreeCoinReward odd;
    // A value outside the enumeration, as a cast can produce. The four entry points must refuse it
    // with the same message, and Show must do so as well instead of answering through its
    // callback.
    odd.Type = static_cast<FreeCoinType>(7);
    for (const auto& call : std::vector<std::function<void()>>{
             [&] { Offers().GetRewardTitle(odd); }, [&] { Offers().GetRewardDescription(odd); },
             [&] { Offers().GetRewardIconPath(odd); }, [&] { Offers().Show(&odd, [](bool) {}); }}) {
        try {
            call();
            // Reached only when the call returns normally. The try block is used because the
            // message is checked, not just the exception type.
            ADD_FAILURE() << "no error";
        } catch (const std::logic_error& error) {
            EXPECT_STREQ(error.what(), "FreeCoinType not implemented: 7");
        }
    }
}

// A handheld with the sandbox ads (one second each) and the store's economy.
class FreeOfferPaymentTest : public FreeOffersTest {
  protected:
    void SetUp() override {
        FreeOffersTest::SetUp();
        platform::Economy::Initialize(StoreAssets(), folder / "economy.sqlite");
        platform::Device::SetDeviceType(platform::DeviceType::Handheld);
        LocalAdMediation::Options options;
        options.adSeconds = 1.0f;
        // Moved into the options here, so a derived fixture has to fill noFill before it calls
        // this SetUp.
        options.noFill = noFill;
        // Ownership passes to Activate; the fixture keeps a plain pointer so that it can drive the
        // ad's clock.
        ads = &static_cast<LocalAdMediation&>(
            platform::AdMediation::Activate(std::make_unique<LocalAdMediation>(std::move(options))));
        AdHandler::Setup();
        ads->Update(0.0f);
        ServiceDialogs::connectivityDialog = [this] { ++connectivityDialogs; };
        // The list must be made while the clock still stands at kStart, since the rests count from
        // then. Moving on an hour afterwards opens both offers.
        Offers();
        At(kStart + 1h);  // both default offers open
    }

    // Shows the offer and plays its ad out; what the callback heard, one entry per call.
    std::vector<bool> Take(FreeCoinReward* reward) {
        std::vector<bool> heard;
        Offers().Show(reward, [&heard](bool success) { heard.push_back(success); });
        // Read before the ad plays out, because there is no current ad to ask afterwards.
        shownFormat = ads->CurrentAd() ? std::optional<Format>(ads->CurrentAd()->format) : std::nullopt;
        // 90 updates of 1/60 s make 1.5 s, enough for the one-second ad to end. The callback
        // writes to a local, so it has to be finished within this loop.
        for (int i = 0; i < 90; ++i) {
            ads->Update(1.0f / 60.0f);
        }
        return heard;
    }
    static int Balance(const std::string& id) { return platform::Economy::GetItemBalance(id); }

    std::set<std::string> noFill;
    LocalAdMediation* ads = nullptr;
    std::optional<Format> shownFormat;
    int connectivityDialogs = 0;
};

TEST_F(FreeOfferPaymentTest, TheAcornOfferPaysItsAmountAfterAnInterstitial) {
    const int before = Balance(kAcorn);
    EXPECT_EQ(Take(&Acorns()), std::vector<bool>{true});
    EXPECT_EQ(shownFormat, Format::Interstitial);
    EXPECT_EQ(Balance(kAcorn), before + 100);
    // Show pays but does not start a new rest. Whoever takes the offer must call Consume.
    EXPECT_TRUE(Acorns().IsAvailable()) << "the taker consumes, not Show";
}

TEST_F(FreeOfferPaymentTest, TheGiftOfferShowsARewardedVideoAndPaysItsAmountOfGifts) {
    const int before = Balance(kGift);
    EXPECT_EQ(Take(&Gift()), std::vector<bool>{true});
    EXPECT_EQ(shownFormat, Format::Incentivized) << "a video offer is a video to watch";
    EXPECT_EQ(Balance(kGift), before + 1);

    Gift().RewardAmmount = 3;
    EXPECT_EQ(Take(&Gift()), std::vector<bool>{true});
    // One gift from the first round and three from the second make four in total.
    EXPECT_EQ(Balance(kGift), before + 4) << "the amount is what the offer pays";
}

TEST_F(FreeOfferPaymentTest, AnOfferThatPaysNothingReportsNoSuccess) {
    struct Case {
        const char* name;
        FreeCoinRewardType reward;
        int amount;
    };
    for (const Case& c : {Case{"no acorns", FreeCoinRewardType::COIN, 0},
                          Case{"negative gifts", FreeCoinRewardType::GIFT, -2},
                          Case{"unknown reward", static_cast<FreeCoinRewardType>(9), 100}}) {
        SCOPED_TRACE(c.name);
        platform::ScopedLogCapture log;
        // A copy, so the stored offer keeps its reward for the other rows.
        FreeCoinReward empty = Acorns();
        empty.RewardType = c.reward;
        empty.RewardAmmount = c.amount;
        const int acorns = Balance(kAcorn);
        const int gifts = Balance(kGift);
        EXPECT_EQ(Take(&empty), std::vector<bool>{false});
        EXPECT_EQ(Balance(kAcorn), acorns);
        EXPECT_EQ(Balance(kGift), gifts);
        // The amount of 100 belongs to the unknown-reward row alone and selects its message; the
        // two rows without a positive amount expect the other one.
        EXPECT_TRUE(log.Contains(c.amount == 100 ? "No free coin with type 9" : "pays nothing"));
    }
}

// The sandbox has no untagged ads at all.
class FreeOfferNoAdTest : public FreeOfferPaymentTest {
  protected:
    void SetUp() override {
        // Has to come before the base set-up, which hands the set to the ad options.
        noFill = {""};
        FreeOfferPaymentTest::SetUp();
    }
};

TEST_F(FreeOfferNoAdTest, NoAdOrNoNetworkPaysNothing) {
    const int before = Balance(kAcorn);
    EXPECT_EQ(Take(&Acorns()), std::vector<bool>{false});
    EXPECT_EQ(Balance(kAcorn), before);

    platform::Device::SetInternetReachability(platform::NetworkReachability::NotReachable);
    EXPECT_EQ(Take(&Acorns()), std::vector<bool>{false});
    // One dialog in total over both calls: each failure is reported through the callback, but only
    // one of them also asks about the connection.
    EXPECT_EQ(connectivityDialogs, 1);
    EXPECT_EQ(Balance(kAcorn), before);
}

TEST_F(FreeOfferPaymentTest, AShareOfferPaysOnceItsStoryIsPostedOnTheLoggedInNetwork) {
    auto& social = static_cast<FakeSocialProfile&>(
        platform::SocialProfile::Activate(std::make_unique<FakeSocialProfile>()));
    SocialHelper::Initialize();
    // A copy with its kind changed, so it keeps the reward of 100 acorns and leaves the list
    // alone.
    FreeCoinReward share = Acorns();
    share.Type = FreeCoinType::SHARE;
    EXPECT_EQ(Take(&share), std::vector<bool>{false}) << "no network logged in: nothing shared";

    social.SetLoggedIn(platform::Provider::TWITTER, true);
    const int before = Balance(kAcorn);
    std::vector<bool> heard;
    // Show is called directly instead of through Take, because the answer waits for a social event
    // and not for an ad to play out.
    Offers().Show(&share, [&heard](bool success) { heard.push_back(success); });
    EXPECT_TRUE(heard.empty()) << "paid when the story is reported posted";
    // Stands in for the network's report. Only now does the callback run, and the acorns are paid
    // with it.
    social.socialActionFinished.Invoke(platform::Provider::TWITTER, platform::SocialActionType::UPDATE_STORY,
                                       SocialHelper::SHARE_APP_PAYLOAD);
    EXPECT_EQ(heard, std::vector<bool>{true});
    EXPECT_EQ(Balance(kAcorn), before + 100);
}

TEST_F(FreeOfferPaymentTest, LikesAndNoRewardPayNothing) {
    FreeCoinReward like = Acorns();
    like.Type = FreeCoinType::LIKE;
    EXPECT_EQ(Take(&like), std::vector<bool>{false});
    // A null reward leaves the callback uncalled, unlike a like, which answers false. Callers
    // cannot count on an answer in this case.
    EXPECT_EQ(Take(nullptr), std::vector<bool>{}) << "no reward: nothing happens";
    EXPECT_FALSE(ads->CurrentAd());
}

}  // namespace
