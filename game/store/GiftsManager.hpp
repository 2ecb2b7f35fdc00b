#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "game/models/CustomClothInfo.hpp"
#include "game/store/GiftPrize.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Ref.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/engine/Subscription.hpp"
#include "platform/engine/Template.hpp"

namespace platform {
class AdMediation;
class GameObject;
class VirtualItem;
}  // namespace platform
class MainMenuManager;
class PersistentDataManager;
class giftImage;

/// The gift claw machine of the home screen's gift panel. While the panel is open the claw brings the
/// player's unopened gifts one at a time onto the platform (golden ones first); the player taps a gift to
/// open it, and when none is left a video ad offers three more. The badge on the home screen counts the
/// unopened gifts of both kinds. It also holds the prize tables and the cloth pools the draw uses.
///
/// The claw ("StartGift", "ExitGift", "RestartClaw") and the platform ("WaitGift", "GetGiftUp",
/// "GetGiftDown", "RestartBase") call the delivery's steps from events in their clips.
class GiftsManager : public platform::Component {
  public:
    /// The ad placement of the three more gifts.
    static const std::string kGiftsAdTag;
    /// Normal gifts the ad gives.
    static constexpr int kAdGifts = 3;
    /// Game seconds from the ad's reward to the next delivery.
    static constexpr float kAfterAdDelay = 0.5f;
    /// Real seconds the panel waits for an ad's answer before it can be closed again.
    static constexpr float kAdAnswerSeconds = 45.0f;
    /// Real seconds the machine waits after a prize, and after an empty gift.
    static constexpr float kPrizeSeconds = 5.0f;
    static constexpr float kNoPrizeSeconds = 2.0f;

    /// What opened gifts came to in this process, for the run report.
    struct Tally {
        int opened = 0;
        /// Gifts of both kinds given by the ad offer and by gift prizes.
        int granted = 0;
        std::array<int, GiftPrize::kKinds> prizes{};
    };
    static Tally& tally();

    platform::Ref<platform::GameObject> claw;
    platform::Ref<platform::GameObject> giftBase;
    /// The point on the claw that holds a new gift.
    platform::Ref<platform::GameObject> giftSpot;
    platform::Template giftTemplate;
    platform::Ref<platform::GameObject> spawnedGift;
    platform::Ref<PersistentDataManager> persistDataManager;
    platform::Ref<MainMenuManager> mainMenuManager;
    /// The ray backdrop (specialBackground) behind a prize.
    platform::Ref<platform::GameObject> background;
    /// The home-screen badge; child 1 carries its label.
    platform::Ref<platform::GameObject> giftSticker;
    /// The more-gifts button ("moreButtonIn", "moreButtonOut").
    platform::Ref<platform::GameObject> giftAdButton;
    /// The machine's picture and moving parts, switched off while the panel is away.
    platform::Ref<platform::GameObject> machine;
    /// A gift is waiting to be delivered.
    bool start = false;
    /// The panel is open; set and cleared by the menu shell.
    bool inbegin = false;
    /// The panel may be closed now.
    bool giftDismissable = true;
    /// Prize weights by id for a normal and for a golden gift; names of the ids from 11 on.
    std::vector<float> giftItems;
    std::vector<float> goldGiftItems;
    std::vector<std::string> giftNames;
    /// The cloth pools, in catalogue order: every cloth, then by rarity.
    using ClothPool = std::vector<std::pair<std::string, Models::CustomClothInfo>>;
    ClothPool allClothes, common, rare, ultraRare, legendary;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    const platform::MethodTable& Methods() const override;

    /// Gifts of both kinds owned now.
    static int GiftCount();
    /// The badge: hidden at 0, else the count.
    void RefreshGiftsCount();
    /// Builds the cloth pools from the catalogue's six cloth categories; a no-op before the economy runs.
    void BuildClothPools();

    /// Switches the machine's picture and parts on or off.
    void ShowMachine(bool shown);
    /// `start` = any gift owned, then StartClaw.
    void VerifyNewGift();
    /// Delivers a gift when the panel is open, else offers the ad or asks for one.
    void StartClaw();
    /// A fresh gift on the claw, golden while any golden gift is owned.
    void InstantiateNewGift();
    void RaiseBasePlatform();
    /// Lets go of the gift onto the platform.
    void DropGift();
    /// The gift can be tapped and the panel closed.
    void TurnGiftInteractable();
    /// The gift was tapped: the platform lowers and the claw leaves.
    void GetBaseDownClawAway();
    /// The panel closes: the gift stops and the backdrop leaves.
    void StopEverythingGiftRelated();
    /// The panel's closing: an unopened gift goes, and stays in the balance.
    void DestroyUnopenedGift();
    /// The panel's closing: claw and platform back to their start.
    void RestartClawAnim();
    /// The more-gifts button: shows a video for three gifts.
    void MoreGiftsAdButton();
    /// The ad's answer.
    void OnVideoAdFinished(bool success, const std::string& tag);
    /// An ad that never answered no longer keeps the panel locked.
    void AdAnswerTimedOut();

    /// The weighted draw over a table.
    int GenerateRandomGift(const std::vector<float>& probability) const;
    /// The item id of a prize id: "nada" for nothing, a random cloth of the pool for cloth ids, the name
    /// list's entry from 11 on; empty when a pool or the list has none.
    std::string GetNewRandomGift(int gift);
    /// The record of a cloth in the pool of a cloth prize id; an empty record otherwise.
    Models::CustomClothInfo GetClothesInfo(const std::string& cloth, int rarity) const;

    /// After a prize: waits in real time, closes the backdrop and the display, then the next gift. Runs
    /// on the machine, so a gift that is gone before it ends cannot stop the machine.
    platform::Routine AfterPrize(platform::Ref<giftImage> display, int giftId);

  private:
    void OnGiftBalanceChange(const platform::VirtualItem& good, int balance, int added);
    void PlayOn(const platform::Ref<platform::GameObject>& object, const char* state, bool enable = false);
    const ClothPool* PoolOf(int prizeId) const;
    static void FetchVideo(platform::AdMediation& ads);

    platform::Subscription balanceChanged_;
    /// Counts ad requests, so an answer to an older one is told apart.
    int adRequest_ = 0;
    bool waitingForAd_ = false;
};
