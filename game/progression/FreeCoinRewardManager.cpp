/*
 * Keeps the list of free offers, runs the ad or share behind one and pays its reward. Initialize
 * creates the single instance and fills the list from the protected preference, or from defaults
 * when the stored one cannot be used. Show starts the ad or share and returns; the result arrives
 * later through nested callbacks that call GiveReward and then tell the taker whether it paid.
 * Marking the offer as used is the taker's part, through OfferTaken, which stores the list again.
 * The text and icon getters read a fixed table indexed by offer kind.
 */
#include "game/progression/FreeCoinRewardManager.hpp"

#include <optional>
#include <stdexcept>
#include <utility>

#include "game/menus/BasicModalController.hpp"
#include "game/menus/ModalsManager.hpp"
#include "game/models/Constants.hpp"
#include "game/progression/FreeOfferTexts.hpp"
#include "game/progression/GiftManager.hpp"
#include "game/savedata/SecurePlayerPrefs.hpp"
#include "game/services/AdHandler.hpp"
#include "game/services/SocialHelper.hpp"
#include "platform/engine/Log.hpp"
#include "platform/input/Device.hpp"
#include "platform/services/Economy.hpp"
#include "platform/text/Json.hpp"
#include "platform/text/Localisation.hpp"

namespace {

using Models::FreeCoinReward;

constexpr int kSecureKeyIndex = Constants::SECURE_INDEX_TIMED_REWARDS;

struct KindLook {
    FreeCoinType type;
    const char* title;
    const char* description;
    const char* icon;
};

// The video and interstitial kinds share their title and description keys and differ only in the
// icon. A new offer kind needs a row here as well as a case in Show, or LookOf throws for it.
constexpr KindLook kKinds[] = {
    {FreeCoinType::LIKE, "free_coins_like_title", "free_coins_like_description", "Free Icons/like"},
    {FreeCoinType::SHARE, "free_coins_share_title", "free_coins_share_description", "Free Icons/share"},
    {FreeCoinType::VIDEO, "free_coins_interstitial_title", "free_coins_interstitial_description",
     "Free Icons/video"},
    {FreeCoinType::INTERSTITIAL, "free_coins_interstitial_title", "free_coins_interstitial_description",
     "Free Icons/interstitial"},
};

// A value's member name, or its number when it has none (as read from altered data).
template <class E>
std::string NameOf(E value) {
    for (const auto& [member, name] : platform::EnumNames<E>::table) {
        if (member == value) {
            return std::string(name);
        }
    }
    return std::to_string(static_cast<int>(value));
}

const KindLook& LookOf(FreeCoinType type) {
    for (const KindLook& look : kKinds) {
        if (look.type == type) {
            return look;
        }
    }
    throw std::logic_error("FreeCoinType not implemented: " + NameOf(type));
}

// The localised text with {0} replaced by the amount.
std::string WithAmount(std::string_view key, int amount) {
    std::string text = platform::Localisation::Get(key);
    // Only the first {0} is replaced, and a text without one comes back unchanged. "Earn {0}
    // acorns" with 100 becomes "Earn 100 acorns".
    if (const auto at = text.find("{0}"); at != std::string::npos) {
        text.replace(at, 3, std::to_string(amount));
    }
    return text;
}

}  // namespace

// Holds the owning pointer; Instance is a plain view of the same object and has to be set and
// cleared together with it.
std::unique_ptr<FreeCoinRewardManager>& FreeCoinRewardManager::Owned() {
    static std::unique_ptr<FreeCoinRewardManager> owned;
    return owned;
}

void FreeCoinRewardManager::Initialize() {
    if (Instance != nullptr) {
        return;
    }
    FreeOfferTexts::Load();
    Owned().reset(new FreeCoinRewardManager());
    Instance = Owned().get();
    Instance->Inflate();
}

FreeCoinRewardManager* FreeCoinRewardManager::GetInstance() {
    Initialize();
    return Instance;
}

void FreeCoinRewardManager::ResetForNewProcess() {
    // The view is cleared before the owner frees the object, so Instance does not point at a
    // destroyed manager.
    Instance = nullptr;
    Owned().reset();
}

std::vector<FreeCoinReward> FreeCoinRewardManager::CreateFreeCoinRewards() {
    using namespace std::chrono_literals;
    FreeCoinReward acorns;
    acorns.Type = FreeCoinType::INTERSTITIAL;
    acorns.RewardType = FreeCoinRewardType::COIN;
    acorns.RewardAmmount = 100;
    acorns.ActivationPeriod = 1min;
    FreeCoinReward gift;
    gift.Type = FreeCoinType::VIDEO;
    gift.RewardType = FreeCoinRewardType::GIFT;
    // One gift: the amount is what the offer pays, and the row promises "a gift".
    gift.RewardAmmount = 1;
    gift.ActivationPeriod = 2min;
    return {acorns, gift};
}

void FreeCoinRewardManager::Inflate() {
    const std::string_view key = Constants::KEYS_STORE_FREE_COINS_AVAILABLE;
    // Verification comes before reading. A list that fails it is not parsed at all, and control
    // drops to the resting defaults at the bottom.
    if (SecurePlayerPrefs::VerifyString(key, kSecureKeyIndex)) {
        const std::string stored = SecurePlayerPrefs::GetString(key);
        // A verified but empty value leaves LastTimeUsed as CreateFreeCoinRewards made it, unlike
        // the path below, which stamps it with the present time.
        if (stored.empty()) {
            AvailableFreeCoinRewards = CreateFreeCoinRewards();
            Persist();
            return;
        }
        // Only a JSON error is caught here; it is logged and treated like altered data, while
        // another kind of exception would leave Initialize.
        try {
            AvailableFreeCoinRewards = FreeCoinReward::ListFromJson(stored);
            return;
        } catch (const platform::JsonError& error) {
            platform::Log::Warning("Free offers: the stored list does not read ({}); starting afresh",
                                   error.what());
        }
    }
    // First start, or altered data: the offers begin resting, so they cannot be farmed by wiping the key.
    AvailableFreeCoinRewards = CreateFreeCoinRewards();
    const FreeCoinReward::Date now = platform::Device::LocalNow();
    for (FreeCoinReward& reward : AvailableFreeCoinRewards) {
        reward.LastTimeUsed = now;
    }
    Persist();
}

// Signs with the same key index that Inflate verifies with. If the two differed, the stored list
// would be refused at the next start and the rests would begin again.
void FreeCoinRewardManager::Persist() const {
    SecurePlayerPrefs::SetString(Constants::KEYS_STORE_FREE_COINS_AVAILABLE,
                                 FreeCoinReward::ListToJson(AvailableFreeCoinRewards), kSecureKeyIndex);
}

void FreeCoinRewardManager::OfferTaken() {
    // LastTimeUsed must be set before this call, because Persist writes the list as it stands now.
    ++offersTaken_;
    Persist();
}

bool FreeCoinRewardManager::ShouldShowBadge() const {
    for (const FreeCoinReward& reward : AvailableFreeCoinRewards) {
        if (reward.IsAvailable()) {
            return true;
        }
    }
    return false;
}

void FreeCoinRewardManager::Show(FreeCoinReward* reward, ShowCallback callback) {
    if (reward == nullptr) {
        return;
    }
    // Pays on success; the callback hears whether the offer paid.
    auto settle = [this, reward, callback](bool success) {
        // GiveReward runs only after success. The lambda holds the caller's raw pointer until the
        // ad or share ends, so the offer must stay alive and in place that long; an entry of the
        // list does, as the list is not resized.
        const bool paid = success && GiveReward(*reward);
        if (callback) {
            callback(paid);
        }
    };
    auto adResult = [this, settle](bool success, const std::string&) {
        // Offline, the ad bridge has shown the connectivity dialog already: one dialog is enough.
        if (!success &&
            platform::Device::internetReachability() != platform::NetworkReachability::NotReachable) {
            ShowAlertModal();
        }
        // Runs on failure too, after the dialog, so the taker hears false instead of waiting for
        // an answer.
        settle(success);
    };
    switch (reward->Type) {
        // This kind has nothing to run and pays nothing, so the callback hears false at once and
        // the offer is not consumed.
        case FreeCoinType::LIKE:
            if (callback) {
                callback(false);
            }
            return;
        case FreeCoinType::SHARE:
            // A share passes settle directly: a failed one reports false without the dialog about
            // missing ads.
            SocialHelper::ShareWithReward(SocialHelper::GetActiveProvider(), settle);
            return;
        case FreeCoinType::VIDEO:
            // The untagged placement of the rewarded format: a video offer is a video the player watches.
            AdHandler::ShowIncentivizedAd("", adResult);
            return;
        case FreeCoinType::INTERSTITIAL:
            AdHandler::ShowInterstitialAd(std::nullopt, adResult);
            return;
    }
    // Each case above returns, so only a kind that none of them handles gets here.
    throw std::logic_error("FreeCoinType not implemented: " + NameOf(reward->Type));
}

bool FreeCoinRewardManager::GiveReward(const FreeCoinReward& reward) {
    // Both checks come before anything is given, so a refused offer pays no part of its reward.
    if (reward.RewardType != FreeCoinRewardType::COIN && reward.RewardType != FreeCoinRewardType::GIFT) {
        platform::Log::Error("No free coin with type " + NameOf(reward.RewardType));
        return false;
    }
    if (reward.RewardAmmount < 1) {
        platform::Log::Error("Free offer {} pays nothing", reward.ToString());
        return false;
    }
    if (reward.RewardType == FreeCoinRewardType::GIFT) {
        // A probability of 1 grants on each draw, since the draw does not exceed 1. An amount of 3
        // therefore makes three separate draws and three gifts.
        for (int i = 0; i < reward.RewardAmmount; ++i) {
            GiftManager::GetInstance()->GiveRandomGift(1.0f);
        }
        return true;
    }
    if (!platform::Economy::IsInitialized()) {
        platform::Log::Warning("Free offer: acorns paid before the economy was ready are lost");
        return false;
    }
    platform::Economy::GiveItem(std::string(Constants::STORE_ACORN_CURRENCY_ID), reward.RewardAmmount);
    return true;
}

void FreeCoinRewardManager::ShowAlertModal() {
    ModalsManager* registry = ModalsManager::GetInstance();
    BasicModalController* modal = nullptr;
    // Without a registry or that modal the method returns quietly, and the offer's callback still
    // runs in Show.
    if (registry == nullptr || !registry->TryGetModal("BasicModal", modal)) {
        return;
    }
    modal->Create(platform::Localisation::Get("ad_not_available"),
                  platform::Localisation::Get("ad_not_description"), platform::Localisation::Get("okay"), "",
                  nullptr, nullptr);
}

std::string FreeCoinRewardManager::GetRewardTitle(const FreeCoinReward& reward) const {
    return platform::Localisation::Get(LookOf(reward.Type).title);
}

std::string FreeCoinRewardManager::GetRewardDescription(const FreeCoinReward& reward) const {
    return platform::Localisation::Get(LookOf(reward.Type).description) + "\n" + GetEarnCaption(reward);
}

std::string FreeCoinRewardManager::GetEarnCaption(const FreeCoinReward& reward) const {
    // An unknown reward kind gives an empty caption here, where an unknown offer kind makes LookOf
    // throw.
    switch (reward.RewardType) {
        case FreeCoinRewardType::COIN:
            return WithAmount("earn_x_coins", reward.RewardAmmount);
        case FreeCoinRewardType::GIFT:
            // One gift has its own text because the counted one is worded in the plural: 1 reads
            // "Earn a gift", 3 reads "Earn 3 gifts".
            return reward.RewardAmmount == 1 ? platform::Localisation::Get("earn_a_gift")
                                             : WithAmount("earn_x_gifts", reward.RewardAmmount);
    }
    return {};
}

std::string FreeCoinRewardManager::GetRewardIconPath(const FreeCoinReward& reward) const {
    return LookOf(reward.Type).icon;
}
