/*
 * Builds the upgrade rows from two catalogue categories and keeps their buttons in step with the
 * economy. Setup creates the rows as children of the content, and UpdateButtons later finds them
 * again by walking those children. That refresh has two triggers: the purchase event subscribed to
 * in the constructor, and WillBecomeActive just before the screen is shown. Update hands the
 * list's height and this screen's own scroll fields to the shared decoration.
 */
#include "game/store/StoreUpgradesManager.hpp"

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/menus/MainMenuManager.hpp"
#include "game/store/StoreAssets.hpp"
#include "game/store/StoreScrollDecoration.hpp"
#include "game/store/UpgradesTabScript.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Mathf.hpp"
#include "platform/engine/Quaternion.hpp"
#include "platform/services/Economy.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RawImage.hpp"
#include "platform/ui/RectTransform.hpp"

StoreUpgradesManager::StoreUpgradesManager() {
    // The handler captures this, so the subscription is held in purchased_ and released in
    // OnDestroy.
    purchased_ = platform::Economy::itemPurchased().Subscribe(
        [this](const platform::VirtualItem& item, const std::string& payload) {
            OnUpgradeBought(item, payload);
        });
}

const platform::MethodTable& StoreUpgradesManager::Methods() const {
    static const auto table = platform::MethodTable::Of<StoreUpgradesManager>({
        {"Setup", &StoreUpgradesManager::Setup},
        {"WillBecomeActive", &StoreUpgradesManager::WillBecomeActive},
        {"UpdateButtons", &StoreUpgradesManager::UpdateButtons},
    });
    return table;
}

void StoreUpgradesManager::OnDestroy() {
    purchased_ = {};
}

void StoreUpgradesManager::Setup() {
    // Copied because the second category is appended to it; the shared catalogue list must stay as
    // it is.
    std::vector<std::string> ids = StoreAssets::UPGRADES_CATEGORY.itemIds;
    const std::vector<std::string>& more = StoreAssets::UPGRADES_NC_CATEGORY.itemIds;
    ids.insert(ids.end(), more.begin(), more.end());

    platform::RectTransform* list = content.Get();
    if (list != nullptr) {
        // Nine ids give 9 x 195 + 100 = 1855, with the pivot 600 / 1855 of the height below the
        // top. Rows then run from y 505 down to 505 - 8 x 195 = -1055.
        const float height = static_cast<float>(ids.size()) * kRowHeight + kContentPadding;
        list->SetSizeWithCurrentAnchors(platform::RectTransform::Axis::Vertical, height);
        // The rows' y count down from inicialPosition at the content's top edge.
        list->SetPivot({list->pivot().x, 1.0f - static_cast<float>(inicialPosition) / height});
    }
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const platform::VirtualItem& good = platform::Economy::GetItemByItemId(ids[i]);
        platform::GameObject* row =
            Instantiate(rowTemplate, list != nullptr ? list->transform() : transform());
        auto* script = row->GetComponent<UpgradesTabScript>();
        if (script == nullptr) {
            throw std::logic_error("StoreUpgradesManager: the row template carries an UpgradesTabScript");
        }
        const float y =
            static_cast<float>(inicialPosition) - kFirstRowDrop - kRowHeight * static_cast<float>(i);
        // Even rows receive the tinted sprite and odd rows null. The row's storeUpgrade is still
        // unset during this call, so the layout cannot rely on it.
        script->RearrangeTabs(good, list, {0.0f, y, 0.0f}, i % 2 == 0 ? redishTab : nullptr);
        script->storeUpgrade = this;
    }
}

// Looks only at direct children of the content, so a row moved deeper into the hierarchy would no
// longer be refreshed.
void StoreUpgradesManager::UpdateButtons() {
    if (!content) {
        return;
    }
    platform::Transform* rows = content->transform();
    for (int i = 0; i < rows->childCount(); ++i) {
        if (auto* row = rows->GetChild(i)->gameObject()->GetComponent<UpgradesTabScript>()) {
            row->UpdateButton();
        }
    }
}

void StoreUpgradesManager::WillBecomeActive() {
    // Refreshed here as well, since the economy may have changed by other means than a purchase
    // event.
    UpdateButtons();
    if (platform::RectTransform* list = content.Get()) {
        // Back at the top: the content's top edge on the viewport's.
        list->SetAnchoredPosition({list->anchoredPosition().x, -list->rect().yMax()});
    }
}

void StoreUpgradesManager::OnUpgradeBought(const platform::VirtualItem& item, const std::string& payload) {
    (void)item;
    (void)payload;
    // A purchase can change the balance as well as one good's level, so no single row is picked
    // out.
    UpdateButtons();
}

void StoreUpgradesManager::Update() {
    if (!content) {
        return;
    }
    // The decoration writes to rot, offset and rpmTemp by reference; rpmTemp carries the height
    // over to the next frame.
    StoreScrollDecoration::Follow(content->transform()->localPosition.y, rot, offset, rpmTemp, cog1.Get(),
                                  cog2.Get(), rope.Get(), mainMenu.Get());
}
