/*
 * Runs the claw machine from one gift to the next. VerifyNewGift counts the gifts in the balance,
 * and StartClaw then hangs a new gift on the claw or falls back to the video offer; further steps
 * raise the platform, drop the gift and make it tappable. AfterPrize closes the display and calls
 * VerifyNewGift again, which makes the loop. The steps share spawnedGift, start, inbegin and
 * giftDismissable, and they put up with an economy that is not ready, while a missing gift
 * template throws.
 */
#include "game/store/GiftsManager.hpp"

#include <string>

#include "game/menus/MainMenuManager.hpp"
#include "game/menus/specialBackground.hpp"
#include "game/models/Constants.hpp"
#include "game/services/AdHandler.hpp"
#include "game/store/GiftController.hpp"
#include "game/store/StoreAssets.hpp"
#include "game/store/giftImage.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/audio/AudioSystem.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/MethodTable.hpp"
#include "platform/engine/Quaternion.hpp"
#include "platform/engine/Random.hpp"
#include "platform/engine/Transform.hpp"
#include "platform/engine/WaitInstruction.hpp"
#include "platform/services/AdMediation.hpp"
#include "platform/services/Economy.hpp"
#include "platform/services/VirtualItem.hpp"
#include "platform/text/JsonError.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Text.hpp"

const std::string GiftsManager::kGiftsAdTag(Constants::INCENTIVIZED_EARN_GIFTS);

namespace {

const std::string kGift(Constants::STORE_GIFT_ID);
const std::string kGoldenGift(Constants::STORE_GOLDEN_GIFT_ID);

// An economy that is not ready counts as no gifts, so the machine takes the path for an empty
// balance.
int Balance(const std::string& item) {
    return platform::Economy::IsInitialized() ? platform::Economy::GetItemBalance(item) : 0;
}

}  // namespace

GiftsManager::Tally& GiftsManager::tally() {
    static Tally counts;
    return counts;
}

// Names passed as strings, such as VerifyNewGift in Invoke, must match an entry here, so renaming
// one means changing both the table and the calls.
const platform::MethodTable& GiftsManager::Methods() const {
    using C = GiftsManager;
    static const auto table = platform::MethodTable::Of<C>({
        {"RefreshGiftsCount", &C::RefreshGiftsCount},
        {"VerifyNewGift", &C::VerifyNewGift},
        {"StartClaw", &C::StartClaw},
        {"InstantiateNewGift", &C::InstantiateNewGift},
        {"RaiseBasePlatform", &C::RaiseBasePlatform},
        {"DropGift", &C::DropGift},
        {"TurnGiftInteractable", &C::TurnGiftInteractable},
        {"GetBaseDownClawAway", &C::GetBaseDownClawAway},
        {"StopEverythingGiftRelated", &C::StopEverythingGiftRelated},
        {"DestroyUnopenedGift", &C::DestroyUnopenedGift},
        {"RestartClawAnim", &C::RestartClawAnim},
        {"MoreGiftsAdButton", &C::MoreGiftsAdButton},
        {"AdAnswerTimedOut", &C::AdAnswerTimedOut},
    });
    return table;
}

// The listener holds this, so OnDestroy must drop the subscription before the object goes.
void GiftsManager::Awake() {
    balanceChanged_ = platform::Economy::goodBalanceChanged().Subscribe(
        [this](const platform::VirtualItem& good, int balance, int added) {
            OnGiftBalanceChange(good, balance, added);
        });
}

void GiftsManager::Start() {
    BuildClothPools();
    RefreshGiftsCount();
}

void GiftsManager::OnDestroy() {
    balanceChanged_ = {};
}

void GiftsManager::OnGiftBalanceChange(const platform::VirtualItem& good, int, int) {
    if (good.itemId == kGift || good.itemId == kGoldenGift) {
        RefreshGiftsCount();
    }
}

int GiftsManager::GiftCount() {
    return Balance(kGift) + Balance(kGoldenGift);
}

void GiftsManager::RefreshGiftsCount() {
    if (!giftSticker) {
        return;
    }
    const int count = GiftCount();
    if (count <= 0) {
        giftSticker->SetActive(false);
        return;
    }
    giftSticker->SetActive(true);
    platform::Transform* sticker = giftSticker->transform();
    if (sticker->childCount() > 1) {
        if (auto* label = sticker->GetChild(1)->GetComponent<platform::Text>()) {
            label->text = std::to_string(count);
        }
    }
}

// A non-empty allClothes ends later calls, so no cloth is added again by a second build. While the
// economy is not ready nothing is filled, and GetNewRandomGift tries again when a cloth is drawn.
void GiftsManager::BuildClothPools() {
    if (!allClothes.empty() || !platform::Economy::IsInitialized()) {
        return;
    }
    for (const platform::VirtualCategory* category :
         {&StoreAssets::CC_CHEST_CATEGORY, &StoreAssets::CC_EYES_CATEGORY, &StoreAssets::CC_HEAD_CATEGORY,
          &StoreAssets::CC_MOUTH_CATEGORY, &StoreAssets::CC_PAW_L_CATEGORY,
          &StoreAssets::CC_PAW_R_CATEGORY}) {
        for (const std::string& id : category->itemIds) {
            // Caught per cloth, so an unreadable record costs that cloth alone.
            try {
                allClothes.emplace_back(id, Models::CustomClothInfo::FromJson(
                                                platform::Economy::GetItemByItemId(id).description));
            } catch (const platform::JsonError& error) {
                platform::Log::Warning("GiftsManager: the cloth {} has no readable record: {}", id,
                                       error.what());
            }
        }
    }
    for (const auto& entry : allClothes) {
        ClothPool* pools[] = {&common, &rare, &ultraRare, &legendary};
        const int rarity = entry.second.Rarity;
        // A cloth with a rarity outside 0 to 3 stays in allClothes but can't be drawn, as no pool
        // holds it.
        if (rarity >= 0 && rarity < 4) {
            pools[rarity]->push_back(entry);
        }
    }
}

const GiftsManager::ClothPool* GiftsManager::PoolOf(int prizeId) const {
    switch (GiftPrize::ClothRarity(prizeId)) {
        case 0:
            return &common;
        case 1:
            return &rare;
        case 2:
            return &ultraRare;
        case 3:
            return &legendary;
        default:
            return nullptr;
    }
}

int GiftsManager::GenerateRandomGift(const std::vector<float>& probability) const {
    return GiftPrize::GenerateRandomGift(probability);
}

std::string GiftsManager::GetNewRandomGift(int gift) {
    if (gift == GiftPrize::kNothing) {
        return "nada";
    }
    if (const ClothPool* pool = PoolOf(gift)) {
        // The pool pointer leads to a member that is filled in place, so it stays valid across
        // this call, which makes up for an economy that was not ready at Start.
        BuildClothPools();
        if (pool->empty()) {
            platform::Log::Warning("GiftsManager: no cloth to give for prize {}", gift);
            return {};
        }
        // The index relies on the integer Range leaving out its upper bound: with 5 clothes it
        // must give 0 to 4.
        return (*pool)[static_cast<std::size_t>(platform::Random::Range(0, static_cast<int>(pool->size())))]
            .first;
    }
    if (gift >= GiftPrize::kKinds) {
        // The id itself is the index, so the names for 11 and above sit behind eleven earlier
        // entries; an id past the end gives an empty name.
        return static_cast<std::size_t>(gift) < giftNames.size() ? giftNames[static_cast<std::size_t>(gift)]
                                                                 : std::string();
    }
    return GiftPrize::ItemOf(gift);
}

// The rarity argument goes to PoolOf and so is a prize id: 5, 6, 8 or 10. Any other value, or a
// cloth outside that pool, returns a default record.
Models::CustomClothInfo GiftsManager::GetClothesInfo(const std::string& cloth, int rarity) const {
    if (const ClothPool* pool = PoolOf(rarity)) {
        for (const auto& [id, info] : *pool) {
            if (id == cloth) {
                return info;
            }
        }
    }
    return {};
}

// Passing enable matters for the claw, whose animator DestroyUnopenedGift switches off; both
// states that set the claw going again pass it.
void GiftsManager::PlayOn(const platform::Ref<platform::GameObject>& object, const char* state, bool enable) {
    if (!object) {
        return;
    }
    if (auto* animator = object->GetComponent<platform::Animator>()) {
        if (enable) {
            animator->SetEnabled(true);
        }
        animator->Play(state);
    }
}

void GiftsManager::ShowMachine(bool shown) {
    if (machine) {
        machine->SetActive(shown);
    }
}

void GiftsManager::VerifyNewGift() {
    start = GiftCount() > 0;
    StartClaw();
}

void GiftsManager::StartClaw() {
    platform::AdMediation* ads = platform::AdMediation::Active();
    if (start && inbegin) {
        InstantiateNewGift();
        if (giftAdButton) {
            giftAdButton->SetActive(false);
        }
        PlayOn(claw, "StartGift", true);
        // Cleared once used, so another launch needs a fresh count from VerifyNewGift. Dismissal
        // is blocked from here until the gift can be tapped, when TurnGiftInteractable allows it
        // again.
        start = false;
        giftDismissable = false;
        return;
    }
    giftDismissable = true;
    // The offer needs no gift waiting, inbegin set and an ad ready. In the other cases the ads are
    // just fetched, for a later call to find.
    if (!start && inbegin && ads != nullptr &&
        ads->IsAvailable(platform::AdMediation::Format::Incentivized, kGiftsAdTag)) {
        if (giftAdButton) {
            giftAdButton->SetActive(true);
            PlayOn(giftAdButton, "moreButtonIn");
        }
        FetchVideo(*ads);
        return;
    }
    if (ads != nullptr) {
        ads->Fetch(platform::AdMediation::Format::Incentivized, kGiftsAdTag);
        FetchVideo(*ads);
    }
}

void GiftsManager::FetchVideo(platform::AdMediation& ads) {
    // The offer shows through the video format, which the start-up fetches do not cover for this tag.
    if (!ads.IsAvailable(platform::AdMediation::Format::Video, kGiftsAdTag)) {
        ads.Fetch(platform::AdMediation::Format::Video, kGiftsAdTag);
    }
}

void GiftsManager::InstantiateNewGift() {
    if (spawnedGift) {
        Destroy(spawnedGift.Get());
        spawnedGift = nullptr;
    }
    if (!giftTemplate) {
        throw std::logic_error("GiftsManager: the machine has no gift template");
    }
    platform::Transform* spot = giftSpot ? giftSpot->transform() : transform();
    platform::GameObject* gift = Instantiate(giftTemplate, spot);
    gift->transform()->localPosition = {};
    gift->transform()->localScale = platform::Vector3::one();
    if (auto* controller = gift->GetComponent<GiftController>()) {
        controller->giftsManager = this;
        controller->mainMenuManager = mainMenuManager;
        // Golden gifts go first: with 4 normal and 1 golden in the balance, this one is golden.
        controller->goldGift = Balance(kGoldenGift) > 0;
    }
    spawnedGift = gift;
}

void GiftsManager::RaiseBasePlatform() {
    PlayOn(giftBase, "WaitGift");
}

void GiftsManager::DropGift() {
    if (!spawnedGift) {
        return;
    }
    // The gift leaves the claw where it is, just over the raised platform.
    platform::Transform* base = giftBase ? giftBase->transform() : transform();
    spawnedGift->transform()->SetParent(base->parent() != nullptr ? base->parent() : base, true);
    PlayOn(giftBase, "GetGiftUp");
}

void GiftsManager::TurnGiftInteractable() {
    if (!spawnedGift) {
        return;
    }
    if (auto* controller = spawnedGift->GetComponent<GiftController>()) {
        controller->SetTappable(true);
    }
    giftDismissable = true;
}

void GiftsManager::GetBaseDownClawAway() {
    PlayOn(claw, "ExitGift");
    PlayOn(giftBase, "GetGiftDown");
}

// Taps go off so that a waiting gift can't be opened from here on. An inactive backdrop is
// skipped, which also keeps its exit sound from playing.
void GiftsManager::StopEverythingGiftRelated() {
    if (spawnedGift) {
        if (auto* controller = spawnedGift->GetComponent<GiftController>()) {
            controller->SetTappable(false);
        }
    }
    if (background && background->activeSelf()) {
        if (auto* backdrop = background->GetComponent<specialBackground>()) {
            backdrop->CloseBackground();
        }
        platform::AudioSystem::PlayOneShot("event:/UI/Gifts/BGExit");
    }
}

// The claw's animator is switched off first and stays off until a state is played with enable set.
// While inbegin holds, the gift itself is kept.
void GiftsManager::DestroyUnopenedGift() {
    if (claw) {
        if (auto* animator = claw->GetComponent<platform::Animator>()) {
            animator->SetEnabled(false);
        }
    }
    if (!inbegin && spawnedGift) {
        if (auto* controller = spawnedGift->GetComponent<GiftController>()) {
            controller->DestroyGift();
        } else {
            Destroy(spawnedGift.Get());
        }
        // Cleared so that DropGift and TurnGiftInteractable return early if they are still called.
        spawnedGift = nullptr;
    }
}

void GiftsManager::RestartClawAnim() {
    if (inbegin) {
        return;
    }
    PlayOn(claw, "RestartClaw", true);
    PlayOn(giftBase, "RestartBase");
}

void GiftsManager::MoreGiftsAdButton() {
    giftDismissable = false;
    waitingForAd_ = true;
    // Numbers the request so that a stale answer can be told apart: if request 1 times out,
    // AdAnswerTimedOut moves the counter to 2 and an answer carrying 1 no longer matches; the next
    // tap is request 3.
    const int request = ++adRequest_;
    // The ad bridge answers every show, but a service that dies mid-ad never reports: the panel is
    // released after a while all the same.
    CancelInvoke("AdAnswerTimedOut");
    InvokeRealtime("AdAnswerTimedOut", kAdAnswerSeconds);
    const platform::Ref<GiftsManager> self = this;
    AdHandler::ShowVideoAd(kGiftsAdTag, [self, request](bool success, const std::string& tag) {
        if (self && request == self->adRequest_) {
            self->OnVideoAdFinished(success, tag);
        }
    });
}

void GiftsManager::OnVideoAdFinished(bool success, const std::string&) {
    // An answer stops the timer and lets the panel close, whatever the result. A failed video ends
    // there: no gifts are given and the offer button stays as it is.
    CancelInvoke("AdAnswerTimedOut");
    waitingForAd_ = false;
    giftDismissable = true;
    if (!success) {
        return;
    }
    if (platform::Economy::IsInitialized()) {
        platform::Economy::GiveItem(kGift, kAdGifts);
        tally().granted += kAdGifts;
    }
    PlayOn(giftAdButton, "moreButtonOut");
    Invoke("VerifyNewGift", kAfterAdDelay);
}

void GiftsManager::AdAnswerTimedOut() {
    // A timer that fires after the answer finds the flag already false and changes nothing.
    if (!waitingForAd_) {
        return;
    }
    platform::Log::Warning("GiftsManager: the gift video never answered; the panel can close again");
    waitingForAd_ = false;
    // A late answer to this request is dropped: the player may have left the panel by then.
    ++adRequest_;
    giftDismissable = true;
}

// Both parameters are taken by value because the coroutine goes on after the caller's arguments
// are gone.
platform::Routine GiftsManager::AfterPrize(platform::Ref<giftImage> display, int giftId) {
    // Counted in real time, so a changed time scale does not stretch the wait.
    co_await platform::WaitForSecondsRealtime(giftId != GiftPrize::kNothing ? kPrizeSeconds
                                                                            : kNoPrizeSeconds);
    if (background && background->activeSelf()) {
        if (auto* backdrop = background->GetComponent<specialBackground>()) {
            backdrop->CloseBackground();
        }
        platform::AudioSystem::PlayOneShot("event:/UI/Gifts/BGExit");
    }
    // The display may be gone after the wait, so it is tested here and not before. Without an
    // Animator there is no closing state to play, and the object is destroyed directly.
    if (giftId >= 1 && display) {
        if (auto* animator = display->GetComponent<platform::Animator>()) {
            animator->Play("CloseImage");
        } else {
            Destroy(display->gameObject());
        }
    }
    // Comes last, so the backdrop and the display are told to close before the next gift or the
    // video offer appears.
    VerifyNewGift();
}
