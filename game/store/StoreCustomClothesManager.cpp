/*
 * Fills and drives the store's scrolling list of clothes. Setup parses the catalogue into
 * allCloths, makes the rows and picks the first category. After that TypeButton changes the
 * category flags, and RespawnTabs re-places or parks the existing rows according to IsListed,
 * which combines the flags, the balance and one barred id. A purchase only refreshes what the rows
 * show. Update derives the cogs, the rope and the scroll sound from the content's position, with
 * rpmTemp carrying that position from frame to frame.
 */
#include "game/store/StoreCustomClothesManager.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "game/menus/MainMenuManager.hpp"
#include "game/models/Constants.hpp"
#include "game/savedata/PersistentDataManager.hpp"
#include "game/store/CustomClothTabScript.hpp"
#include "game/store/StoreAssets.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/audio/AudioSystem.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Mathf.hpp"
#include "platform/engine/Quaternion.hpp"
#include "platform/services/Economy.hpp"
#include "platform/text/Localisation.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RawImage.hpp"
#include "platform/ui/RectTransform.hpp"

namespace {

// How far the content moves in a frame for the scroll sound to run at full speed, canvas units.
constexpr float kFullScrollSpeed = 50.0f;
// Content units per full turn of the rope's texture.
constexpr float kRopeUnits = 200.0f;

}  // namespace

StoreCustomClothesManager::StoreCustomClothesManager() {
    // The handler captures this, so the subscription must not outlive the screen; purchased_ owns
    // it and OnDestroy drops it.
    purchased_ = platform::Economy::itemPurchased().Subscribe(
        [this](const platform::VirtualItem& item, const std::string& payload) {
            OnClothBought(item, payload);
        });
}

const platform::MethodTable& StoreCustomClothesManager::Methods() const {
    static const auto table = platform::MethodTable::Of<StoreCustomClothesManager>({
        {"Setup", &StoreCustomClothesManager::Setup},
        {"TypeButton", &StoreCustomClothesManager::TypeButton},
        {"WillBecomeActive", &StoreCustomClothesManager::WillBecomeActive},
        {"PlayButtonAnim", &StoreCustomClothesManager::PlayButtonAnim},
        {"UpdateTabsContent", &StoreCustomClothesManager::UpdateTabsContent},
    });
    return table;
}

void StoreCustomClothesManager::OnDestroy() {
    purchased_ = {};
}

std::string StoreCustomClothesManager::getBuyText(const std::string& clothId) {
    // Equipped is tested first because the balance cannot tell a worn cloth from one merely owned.
    // For a cloth not worn, balance 0 gives "buy" and 1 gives "equip".
    if (platform::Economy::IsVirtualGoodEquipped(clothId)) {
        return platform::Localisation::Get("unequip");
    }
    return platform::Localisation::Get(platform::Economy::GetItemBalance(clothId) < 1 ? "buy" : "equip");
}

bool StoreCustomClothesManager::getShowPrice(const std::string& clothId) {
    return platform::Economy::GetItemBalance(clothId) <= 0;
}

bool StoreCustomClothesManager::VerifyIfTypeIsValid(const std::string& type) const {
    // Bounded by both lists, so a name without a flag counts as not selected instead of reading
    // past the end.
    for (std::size_t i = 0; i < buttonTypeName.size() && i < buttonTypeValid.size(); ++i) {
        if (buttonTypeValid[i] && buttonTypeName[i] == type) {
            return true;
        }
    }
    return false;
}

bool StoreCustomClothesManager::IsListed(const std::string& clothId,
                                         const Models::CustomClothInfo& cloth) const {
    // The free hair comes only from the wall-hit surprise, never from the store.
    return clothId != Constants::STORE_CLOTH_VEXLEYETE && VerifyIfTypeIsValid(cloth.Type.value_or("")) &&
           platform::Economy::GetItemBalance(clothId) <= clothsValue;
}

std::vector<CustomClothTabScript*> StoreCustomClothesManager::Rows() const {
    std::vector<CustomClothTabScript*> rows;
    if (!content) {
        return rows;
    }
    const platform::Transform* holder = content->transform();
    for (int i = 0; i < holder->childCount(); ++i) {
        if (auto* row = holder->GetChild(i)->GetComponent<CustomClothTabScript>()) {
            rows.push_back(row);
        }
    }
    return rows;
}

// Resizes the content and moves its pivot so that the top edge stays inicialPosition above it,
// whatever the height. With 600 and a height of 1075 the pivot is 1 - 600/1075, about 0.44, and
// the top edge lies 0.56 * 1075 = 600 above. The height must not be zero; RespawnTabs passes at
// least kContentPadding.
void StoreCustomClothesManager::SetContentHeight(float height) {
    platform::RectTransform* list = content.Get();
    if (list == nullptr) {
        return;
    }
    list->SetSizeWithCurrentAnchors(platform::RectTransform::Axis::Vertical, height);
    // The rows' y count down from inicialPosition at the content's top edge.
    list->SetPivot({list->pivot().x, 1.0f - static_cast<float>(inicialPosition) / height});
}

void StoreCustomClothesManager::Setup() {
    if (!rowTemplate) {
        throw std::logic_error("StoreCustomClothesManager needs its row template");
    }
    // Must precede the row loop, since IsListed compares balances with it: at 0 a cloth owned once
    // is left out, at 1 it stays.
    clothsValue = hideBoughtCloths ? 0 : 1;
    allCloths.clear();
    for (const platform::VirtualCategory* category :
         {&StoreAssets::CC_CHEST_CATEGORY, &StoreAssets::CC_EYES_CATEGORY, &StoreAssets::CC_HEAD_CATEGORY,
          &StoreAssets::CC_MOUTH_CATEGORY, &StoreAssets::CC_PAW_L_CATEGORY,
          &StoreAssets::CC_PAW_R_CATEGORY}) {
        for (const std::string& id : category->itemIds) {
            allCloths.emplace_back(
                id, Models::CustomClothInfo::FromJson(platform::Economy::GetItemByItemId(id).description));
        }
    }
    int w = 0;
    for (const Cloth& entry : allCloths) {
        // A cloth not listed under the starting flags never gets a row.
        if (IsListed(entry.first, entry.second)) {
            MakeRow(entry, w);
            ++w;
        }
    }
    // The starting flags have done their work in choosing the rows. They are cleared because
    // TypeButton returns early for a category already flagged, which would leave the rows without
    // their first layout.
    std::fill(buttonTypeValid.begin(), buttonTypeValid.end(), false);
    TypeButton("Eyes");
    sound = true;
    if (buttonLayer) {
        buttonLayer->SetActive(false);
    }
    gameObject()->SetActive(false);
}

void StoreCustomClothesManager::MakeRow(const Cloth& entry, int position) {
    platform::Transform* holder = content ? content->transform() : transform();
    platform::GameObject* made = Instantiate(rowTemplate, holder);
    auto* row = made->GetComponent<CustomClothTabScript>();
    if (row == nullptr) {
        throw std::logic_error("StoreCustomClothesManager: a row carries a CustomClothTabScript");
    }
    row->storeCustomClothesScript = this;
    // With inicialPosition 600, positions 0, 1 and 2 give 505, 310 and 115. RespawnTabs uses the
    // same formula, so change both together.
    const float y =
        static_cast<float>(inicialPosition) - kRowHeight * static_cast<float>(position) - kFirstRowDrop;
    row->RearrangeTabs(entry.first, holder, {0.0f, y, 0.0f}, position % 2 == 0 ? redishTab : nullptr,
                       persistentDataManager.Get());
    row->colorPickObj = colorPickObj;
    row->StoreAnimator = storeAnimator;
}

void StoreCustomClothesManager::TypeButton(const std::string& category) {
    if (sound) {
        platform::AudioSystem::PlayOneShot("event:/UI/General/Change_category", transform()->position());
    }
    if (category == "PawL") {
        // Runs before any flag changes, so a throw leaves the selection as it was. With "PawL" at
        // index 4 there must be at least 6 flags, because the loop below also writes index 5.
        const auto pawL = std::find(buttonTypeName.begin(), buttonTypeName.end(), "PawL");
        if (pawL != buttonTypeName.end() &&
            static_cast<std::size_t>(pawL - buttonTypeName.begin()) + 1 >= buttonTypeValid.size()) {
            throw std::logic_error(
                "StoreCustomClothesManager: one flag per category name, and one after \"PawL\"");
        }
    }
    if (buttonTypeValid.size() < buttonTypeName.size()) {
        throw std::logic_error("StoreCustomClothesManager: one flag per category name");
    }
    for (std::size_t i = 0; i < buttonTypeName.size(); ++i) {
        const std::string& name = buttonTypeName[i];
        if (category != "PawL") {
            if (name == category) {
                if (buttonTypeValid[i]) {
                    // Already shown, so the rows are not laid out again and the list keeps its
                    // scroll position.
                    return;
                }
                buttonTypeValid[i] = true;
            } else {
                buttonTypeValid[i] = false;
            }
        } else if (name == "PawL") {
            if (buttonTypeValid[i]) {
                return;
            }
            buttonTypeValid[i] = true;
            buttonTypeValid[i + 1] = true;
        } else if (name != "PawR") {
            // "PawR" is kept out of this branch; clearing it would undo the flag set one step
            // earlier with "PawL".
            buttonTypeValid[i] = false;
        }
    }
    RespawnTabs();
    ChangeButtonColors();
}

void StoreCustomClothesManager::ChangeButtonColors() {
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        platform::GameObject* button = buttons[i].Get();
        if (button == nullptr || button->transform()->childCount() == 0) {
            continue;
        }
        if (auto* face = button->transform()->GetChild(0)->GetComponent<platform::Image>()) {
            // A button beyond the end of the flags is painted as unselected.
            const bool selected = i < buttonTypeValid.size() && buttonTypeValid[i];
            face->color = buttonColors[selected ? 0 : 1];
        }
    }
}

void StoreCustomClothesManager::RespawnTabs() {
    WillBecomeActive();
    int listed = 0;
    for (const Cloth& entry : allCloths) {
        listed += IsListed(entry.first, entry.second) ? 1 : 0;
    }
    // Five listed clothes give 195 * 5 + 100 = 1075. The height has to be set before the list is
    // moved to its top, which depends on the new rectangle.
    SetContentHeight(kRowHeight * static_cast<float>(listed) + kContentPadding);
    int k = 0;
    for (CustomClothTabScript* row : Rows()) {
        if (IsListed(row->clothId, row->cloth)) {
            row->PlaceAt(
                {0.0f,
                 static_cast<float>(inicialPosition) - kRowHeight * static_cast<float>(k) - kFirstRowDrop,
                 0.0f});
            row->SetTabSprite(k % 2 == 0 ? redishTab : normalTab);
            row->outOfView = false;
            // Advances for listed rows only, so they close up without gaps and the two tab sprites
            // keep alternating.
            ++k;
        } else {
            row->PlaceAt(kParked);
            row->outOfView = true;
        }
    }
    // Back at the top, now that the height is the new one.
    if (platform::RectTransform* list = content.Get()) {
        list->SetAnchoredPosition({list->anchoredPosition().x, -list->rect().yMax()});
        rpmTemp = list->transform()->localPosition.y;
    }
}

void StoreCustomClothesManager::UpdateTabsContent() {
    for (CustomClothTabScript* row : Rows()) {
        row->updateTab();
    }
}

void StoreCustomClothesManager::WillBecomeActive() {
    UpdateTabsContent();
    if (platform::RectTransform* list = content.Get()) {
        list->SetAnchoredPosition({list->anchoredPosition().x, -list->rect().yMax()});
        // Without this the next Update would take the jump to the top for a fast scroll and sound
        // it.
        rpmTemp = list->transform()->localPosition.y;
    }
}

void StoreCustomClothesManager::OnClothBought(const platform::VirtualItem& item, const std::string& payload) {
    (void)payload;
    // Purchases of other goods, such as currency packs, are ignored, and so is everything before
    // Setup, while allCloths is empty.
    const bool ours = std::any_of(allCloths.begin(), allCloths.end(),
                                  [&item](const Cloth& entry) { return entry.first == item.itemId; });
    if (ours) {
        UpdateTabsContent();
    }
}

void StoreCustomClothesManager::PlayButtonAnim(const std::string& state) {
    if (storeAnimator) {
        storeAnimator->Play(state);
    }
}

void StoreCustomClothesManager::Update() {
    if (!content) {
        return;
    }
    const float y = content->transform()->localPosition.y;
    // One content unit is one degree, so the cogs turn fully every 360 units.
    rot.z = y;
    const platform::Quaternion turn = platform::Quaternion::Euler(rot.x, rot.y, rot.z);
    for (platform::Image* cog : {cog1.Get(), cog2.Get()}) {
        if (cog != nullptr) {
            cog->transform()->localRotation = turn;
        }
    }
    // Scrolling 300 units gives 1.5, one and a half lengths of the rope's texture.
    offset.x = y / kRopeUnits;
    if (rope) {
        rope->uvRect.x = offset.x;
    }
    if (mainMenu) {
        // The level depends on distance per frame in either direction: 25 units give 0.5, and 50
        // or more give 1.
        mainMenu->SetScrollSoundEffectParam(
            platform::Mathf::Clamp(std::fabs(y - rpmTemp), 0.0f, kFullScrollSpeed) / kFullScrollSpeed);
    }
    rpmTemp = y;
}
