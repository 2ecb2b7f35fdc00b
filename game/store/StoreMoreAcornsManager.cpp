/*
 * Lists the acorn packs of one economy category and routes purchase outcomes back to the row that
 * began them. The constructor subscribes to success and failure events, Setup builds the rows, and
 * WillBecomeActive scrolls to the top and asks each row for its market price. No list of rows is
 * kept: both the price pass and RowWithPurchase walk the content's children. An outcome is paired
 * with a row by comparing its payload with the row's pendingPayload. Update drives the cogs, rope
 * and scroll sound from the list's height.
 */
#include "game/store/StoreMoreAcornsManager.hpp"

#include <cmath>
#include <stdexcept>

#include "game/menus/MainMenuManager.hpp"
#include "game/store/MoreAcornsTabScript.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Mathf.hpp"
#include "platform/engine/Quaternion.hpp"
#include "platform/services/Economy.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RawImage.hpp"
#include "platform/ui/RectTransform.hpp"

namespace {

// Movement in a single frame, in list units, at which the sound parameter reaches its maximum of
// 1.
constexpr float kFullScrollSpeed = 50.0f;
// List units for each whole step of the rope's texture offset.
constexpr float kRopeUnits = 200.0f;

}  // namespace

StoreMoreAcornsManager::StoreMoreAcornsManager() {
    // Outcomes are matched to the row by the purchase's token; purchases made elsewhere find no row.
    purchased_ = platform::Economy::itemPurchased().Subscribe(
        [this](const platform::VirtualItem& item, const std::string& payload) {
            (void)item;
            // The lookup is a plain equality test, so an empty payload would match a row whose
            // pendingPayload is empty; it is dropped before the search.
            if (MoreAcornsTabScript* row = payload.empty() ? nullptr : RowWithPurchase(payload)) {
                row->PurchaseFinished(true);
            }
        });
    failed_ = platform::Economy::marketPurchaseFailed().Subscribe(
        [this](const platform::VirtualItem& item, const std::string& payload, bool cancelled) {
            (void)item;
            (void)cancelled;
            // A cancelled purchase is reported to the row exactly like a failed one.
            if (MoreAcornsTabScript* row = payload.empty() ? nullptr : RowWithPurchase(payload)) {
                row->PurchaseFinished(false);
            }
        });
}

const platform::MethodTable& StoreMoreAcornsManager::Methods() const {
    static const auto table = platform::MethodTable::Of<StoreMoreAcornsManager>({
        {"Setup", &StoreMoreAcornsManager::Setup},
        {"WillBecomeActive", &StoreMoreAcornsManager::WillBecomeActive},
    });
    return table;
}

void StoreMoreAcornsManager::OnDestroy() {
    // Both handlers capture this, so they must not outlive the component.
    purchased_ = {};
    failed_ = {};
}

void StoreMoreAcornsManager::Setup() {
    // This product only leads to the category; the ids listed there, in their order, become the
    // rows.
    const platform::VirtualItem& box = platform::Economy::GetPurchasableItemWithProductId(kPacksProduct);
    const std::vector<std::string> ids = platform::Economy::GetCategoryForVirtualGood(box.itemId).itemIds;
    platform::RectTransform* list = content.Get();
    if (list != nullptr) {
        // Five packs give 5 x 195 + 100 = 1075. The first row sits at 600 - 95 = 505 and the fifth
        // at 505 - 780 = -275.
        const float height = static_cast<float>(ids.size()) * kRowHeight + kContentPadding;
        list->SetSizeWithCurrentAnchors(platform::RectTransform::Axis::Vertical, height);
        list->SetPivot({list->pivot().x, 1.0f - static_cast<float>(inicialPosition) / height});
    }
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const platform::VirtualItem& pack = platform::Economy::GetItemByItemId(ids[i]);
        platform::GameObject* made =
            Instantiate(rowTemplate, list != nullptr ? list->transform() : transform());
        auto* row = made->GetComponent<MoreAcornsTabScript>();
        if (row == nullptr) {
            throw std::logic_error("StoreMoreAcornsManager: the row template carries a MoreAcornsTabScript");
        }
        row->storeMoreAcorns = this;
        const float y =
            static_cast<float>(inicialPosition) - kFirstRowDrop - kRowHeight * static_cast<float>(i);
        row->RearrangeTabs(pack, list, {0.0f, y, 0.0f}, i % 2 == 0 ? darkerTab : nullptr);
    }
    gameObject()->SetActive(false);
}

void StoreMoreAcornsManager::WillBecomeActive() {
    if (platform::RectTransform* list = content.Get()) {
        list->SetAnchoredPosition({list->anchoredPosition().x, -list->rect().yMax()});
        platform::Transform* rows = list->transform();
        for (int i = 0; i < rows->childCount(); ++i) {
            // Children without the row script are passed over, so the content may hold other
            // objects too.
            if (auto* row = rows->GetChild(i)->GetComponent<MoreAcornsTabScript>()) {
                row->GetRealPrices();
            }
        }
    }
}

// Returns the first match among the content's direct children, so payloads need to differ between
// pending purchases. Null is an ordinary result, which both handlers check for.
MoreAcornsTabScript* StoreMoreAcornsManager::RowWithPurchase(const std::string& payload) const {
    if (!content) {
        return nullptr;
    }
    const platform::Transform* rows = content->transform();
    for (int i = 0; i < rows->childCount(); ++i) {
        auto* row = rows->GetChild(i)->GetComponent<MoreAcornsTabScript>();
        if (row != nullptr && row->pendingPayload == payload) {
            return row;
        }
    }
    return nullptr;
}

void StoreMoreAcornsManager::Update() {
    if (!content) {
        return;
    }
    const float y = content->transform()->localPosition.y;
    // The height is used directly as degrees, so scrolling by 90 units makes a quarter turn.
    rot.z = y;
    const platform::Quaternion turn = platform::Quaternion::Euler(rot.x, rot.y, rot.z);
    for (platform::Image* cog : {cog1.Get(), cog2.Get()}) {
        if (cog != nullptr) {
            cog->transform()->localRotation = turn;
        }
    }
    // A height of 100 gives an offset of 0.5.
    offset.x = y / kRopeUnits;
    if (rope) {
        rope->uvRect.x = offset.x;
    }
    if (mainMenu) {
        // Moving from 100 to 125 in one frame gives 25 / 50 = 0.5; a jump of 80 is clamped to 50
        // and gives 1. Direction does not matter.
        mainMenu->SetScrollSoundEffectParam(
            platform::Mathf::Clamp(std::fabs(y - rpmTemp), 0.0f, kFullScrollSpeed) / kFullScrollSpeed);
    }
    // Stored last, because the speed above needs the previous frame's height.
    rpmTemp = y;
}
