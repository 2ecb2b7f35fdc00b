/*
 * Builds the free-offer rows once and keeps their countdowns moving while the screen is shown.
 * Setup filters the offers, sizes the list for the rows that remain and stores each row's script
 * in freeCoinsScripts. WillBecomeActive then starts a self-rescheduling call, UpdateWaitLabels,
 * which ticks those stored rows. The updateWaitLabels flag decides whether another call is queued,
 * and OnDisable clears it. Update separately passes the list's height to the shared scroll
 * decoration.
 */
#include "game/store/StoreFreeCoinsManager.hpp"

#include <stdexcept>

#include "game/menus/MainMenuManager.hpp"
#include "game/models/FreeCoinReward.hpp"
#include "game/progression/FreeCoinRewardManager.hpp"
#include "game/store/FreeCoinsTabScript.hpp"
#include "game/store/StoreScrollDecoration.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RawImage.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"

const platform::MethodTable& StoreFreeCoinsManager::Methods() const {
    // UpdateWaitLabels is also scheduled and cancelled by this name below, so the spellings must
    // stay the same.
    static const auto table = platform::MethodTable::Of<StoreFreeCoinsManager>({
        {"Setup", &StoreFreeCoinsManager::Setup},
        {"WillBecomeActive", &StoreFreeCoinsManager::WillBecomeActive},
        {"UpdateWaitLabels", &StoreFreeCoinsManager::UpdateWaitLabels},
        {"StopUpdatingLabels", &StoreFreeCoinsManager::StopUpdatingLabels},
    });
    return table;
}

void StoreFreeCoinsManager::Setup() {
    freeCoinsScripts.clear();
    // Held by reference because each row is handed the address of its offer; a local copy would
    // end with Setup.
    std::vector<Models::FreeCoinReward>& offers =
        FreeCoinRewardManager::GetInstance()->AvailableFreeCoinRewards;
    int shown = 0;
    // The rows are counted before any is made because the height depends on them. This filter must
    // match the one in the building loop.
    for (const Models::FreeCoinReward& offer : offers) {
        shown += offer.Type == FreeCoinType::LIKE ? 0 : 1;
    }
    platform::RectTransform* list = content.Get();
    if (list != nullptr) {
        // Three shown offers give 4 x 195 + 230 = 1010, and the pivot then lies 600 / 1010 of the
        // height below the top.
        const float height = static_cast<float>(1 + shown) * kRowHeight + kContentPadding;
        list->SetSizeWithCurrentAnchors(platform::RectTransform::Axis::Vertical, height);
        // Rows are placed from inicialPosition down, measured from the list's top.
        list->SetPivot({list->pivot().x, 1.0f - static_cast<float>(inicialPosition) / height});
    }
    for (Models::FreeCoinReward& offer : offers) {
        if (offer.Type == FreeCoinType::LIKE) {
            continue;
        }
        // Counts rows built, not offers passed, so a skipped like leaves neither a gap nor a break
        // in the striping. Rows 0, 1 and 2 get y 505, 310 and 115.
        const int i = static_cast<int>(freeCoinsScripts.size());
        platform::GameObject* made =
            Instantiate(rowTemplate, list != nullptr ? list->transform() : transform());
        auto* row = made->GetComponent<FreeCoinsTabScript>();
        if (row == nullptr) {
            throw std::logic_error("StoreFreeCoinsManager: the row template carries a FreeCoinsTabScript");
        }
        row->storeFreeCoins = this;
        const float y =
            static_cast<float>(inicialPosition) - static_cast<float>(i + 1) * kRowHeight + kRowLift;
        row->RearrangeTabs(&offer, list, {0.0f, y, 0.0f}, i % 2 == 0 ? darkerTab : nullptr);
        freeCoinsScripts.emplace_back(row);
    }
    gameObject()->SetActive(false);
    UpdateBadges();
}

void StoreFreeCoinsManager::UpdateBadges() {
    if (BadgeText && BadgeText->transform()->parent() != nullptr) {
        platform::GameObject* badge = BadgeText->transform()->parent()->gameObject();
        const bool ready = FreeCoinRewardManager::GetInstance()->ShouldShowBadge();
        if (badge->activeSelf() != ready) {
            badge->SetActive(ready);
        }
    }
}

void StoreFreeCoinsManager::WillBecomeActive() {
    if (platform::RectTransform* list = content.Get()) {
        list->SetAnchoredPosition({list->anchoredPosition().x, -list->rect().yMax()});
    }
    UpdateBadges();
    // Shown again while still shown: the chain already waiting is the one that goes on.
    CancelInvoke("UpdateWaitLabels");
    // Must be set before the call below, which queues its successor only while the flag is true.
    // Calling directly also refreshes the labels at once instead of a second later.
    updateWaitLabels = true;
    UpdateWaitLabels();
}

void StoreFreeCoinsManager::UpdateWaitLabels() {
    for (const platform::Ref<FreeCoinsTabScript>& row : freeCoinsScripts) {
        if (row) {
            row->Tick();
        }
    }
    // Tested after the rows have ticked, so a stop made during a tick also prevents the next call.
    if (updateWaitLabels) {
        InvokeRealtime("UpdateWaitLabels", kRefreshSeconds);
    }
}

void StoreFreeCoinsManager::StopUpdatingLabels() {
    // Cancelling removes a call already waiting; the flag keeps a pass in progress from queuing
    // another.
    updateWaitLabels = false;
    CancelInvoke("UpdateWaitLabels");
}

void StoreFreeCoinsManager::OnDisable() {
    StopUpdatingLabels();
}

void StoreFreeCoinsManager::Update() {
    if (!content) {
        return;
    }
    StoreScrollDecoration::Follow(content->transform()->localPosition.y, rot, offset, rpmTemp, cog1.Get(),
                                  cog2.Get(), rope.Get(), mainMenu.Get());
}
