/*
 * Fills and runs one row of the clothes store, from the economy's good to the purchase.
 * RearrangeTabs reads the record, places the row, writes its texts and price, and leaves the
 * content hidden with the icon not yet painted. Update asks the row view whether visibility has
 * changed, and the first show paints the icon. The owned state, the button colour and the visible
 * price are worked out afresh by updateTab from the economy, while IconPush sends a purchase
 * through the dresser and plays its success or refusal.
 */
#include "game/store/CustomClothTabScript.hpp"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "game/art/SpriteLibrary.hpp"
#include "game/core/EnvironmentController.hpp"
#include "game/menus/ContentAnim.hpp"
#include "game/models/Constants.hpp"
#include "game/savedata/PersistentDataManager.hpp"
#include "game/store/CustomClothesManager.hpp"
#include "game/store/StoreCustomClothesManager.hpp"
#include "game/store/UpgradesTabScript.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/audio/AudioSystem.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/Material.hpp"
#include "platform/render/ParticleSystem.hpp"
#include "platform/render/Screen.hpp"
#include "platform/services/Economy.hpp"
#include "platform/text/Localisation.hpp"
#include "platform/text/NumberFormat.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"

namespace {

constexpr std::string_view kClothShader = "Sprites/Cloth";
constexpr int kSparks = 50;

// Type "hat" with PathIndex 2 gives "Custom/hat/2hat" for the picture and "Custom/hat/mask2hat"
// for its mask.
std::string ClothPicture(const Models::CustomClothInfo& cloth, std::string_view prefix) {
    const std::string type = cloth.Type.value_or("");
    return "Custom/" + type + "/" + std::string(prefix) + platform::FormatInt(cloth.PathIndex) + type;
}

// "ccloth_boy_cap" as "BOY CAP", for a name the tables do not have yet.
std::string ReadableName(std::string_view key) {
    constexpr std::string_view kPrefix = "ccloth_";
    if (key.starts_with(kPrefix)) {
        key.remove_prefix(kPrefix.size());
    }
    std::string name(key);
    for (char& c : name) {
        // toupper is undefined for negative values, so each byte goes through unsigned char first.
        c = c == '_' ? ' ' : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return name;
}

// The fallback decides what a missing text looks like: the title passes a readable name, the
// description an empty string, and the rarity its own key.
std::string Localised(std::string_view key, std::string_view fallback) {
    return platform::Localisation::Has(key) ? platform::Localisation::Get(key) : std::string(fallback);
}

void SetShown(platform::GameObject* object, bool shown) {
    // Compares with the object's own flag first, so repeated refreshes make no needless SetActive
    // calls.
    if (object != nullptr && object->activeSelf() != shown) {
        object->SetActive(shown);
    }
}

template <class T>
void SetShown(const platform::Ref<T>& part, bool shown) {
    // A GameObject is switched directly, any other component through the object it sits on. With
    // if constexpr the unused branch is not instantiated, so a GameObject needs no gameObject() of
    // its own. Empty references are skipped.
    if constexpr (std::is_same_v<T, platform::GameObject>) {
        SetShown(part.Get(), shown);
    } else if (part) {
        SetShown(part->gameObject(), shown);
    }
}

void SetText(const platform::Ref<platform::Text>& label, std::string text) {
    if (label) {
        label->text = std::move(text);
    }
}

}  // namespace

const platform::MethodTable& CustomClothTabScript::Methods() const {
    static const auto table = platform::MethodTable::Of<CustomClothTabScript>({
        {"IconPush", &CustomClothTabScript::IconPush},
        {"updateTab", &CustomClothTabScript::updateTab},
    });
    return table;
}

void CustomClothTabScript::RearrangeTabs(const std::string& id, platform::Transform* parent,
                                         platform::Vector3 position,
                                         const std::shared_ptr<platform::Sprite>& tabSprite,
                                         const PersistentDataManager* colours) {
    // Both calls that can throw on a bad good come before the row is touched, so a failure here
    // leaves its former cloth and id in place.
    const platform::VirtualItem& good = platform::Economy::GetItemByItemId(id);
    cloth = Models::CustomClothInfo::FromJson(good.description);
    clothId = id;
    // A null parent leaves the row where it hangs, and the position then counts against its
    // present parent.
    if (parent != nullptr) {
        transform()->SetParent(parent, false);
    }
    transform()->localScale = {1.0f, 1.0f, 1.0f};
    // Must follow SetParent, since PlaceAt works from the parent's rectangle.
    PlaceAt(position);
    // Only a cloth with colours is looked up, so one without needs no entry. An index left from an
    // earlier fill does no harm, as PaintIcon reads it only for cloths with colours.
    if (cloth.HasColor()) {
        // Every cloth of the six categories has an entry; a missing one is a fault of the map.
        colourIndex_ = colours != nullptr ? colours->ClothEquipedColorsMap.at(id) : 0;
    }
    // Makes the next show paint again, so a row filled anew does not keep the former cloth's
    // picture.
    iconPainted_ = false;

    SetText(upgrade, StoreCustomClothesManager::getBuyText(id));
    // Set before updateTab runs below, because that method picks the pair of price parts by this
    // currency.
    currencyType = good.purchase.currencyItemId;
    if (StoreCustomClothesManager::getShowPrice(id)) {
        const std::string price = platform::Economy::PriceText(id);
        // The other currency's label and symbol are hidden here because updateTab switches only
        // the pair that belongs to the row's own currency.
        if (currencyType == Constants::STORE_ACORN_CURRENCY_ID) {
            SetShown(cost2, false);
            SetShown(diamond, false);
            SetText(cost, price);
        } else {
            SetShown(cost, false);
            SetShown(acorn, false);
            SetText(cost2, price);
        }
    } else {
        SetShown(cost, false);
        SetShown(acorn, false);
        SetShown(cost2, false);
        SetShown(diamond, false);
    }
    SetText(title, Localised(good.name, ReadableName(good.name)));
    SetText(description, Localised(cloth.DescriptionKey.value_or(""), ""));
    const std::string rarityKey = "ccloth_rarity_" + platform::FormatInt(cloth.Rarity);
    SetText(rarity, Localised(rarityKey, rarityKey));
    if (star) {
        // Only the star is clamped: a rarity of 5 shows the last star, while the text above still
        // asks for "ccloth_rarity_5".
        star->sprite = stars.at(static_cast<std::size_t>(std::clamp(cloth.Rarity, 0, 3)));
    }
    if (tabSprite) {
        SetTabSprite(tabSprite);
    }
    updateTab();
    if (EnvironmentController* env = EnvironmentController::GetInstance()) {
        uiCamera = env->uiCamera;
        mainCamera = env->mainCamera;
    }
    active = false;
    ShowContent(false);
}

void CustomClothTabScript::SetTabSprite(const std::shared_ptr<platform::Sprite>& sprite) {
    if (tab && sprite) {
        tab->sprite = sprite;
    }
}

void CustomClothTabScript::PlaceAt(platform::Vector3 position) {
    auto* rect = GetComponent<platform::RectTransform>();
    const platform::Transform* parent = transform()->parent();
    const auto* parentRect = parent != nullptr ? parent->GetComponent<platform::RectTransform>() : nullptr;
    // The conversion below needs a single anchor point. A row without a layout rectangle, under a
    // parent without one, or with stretched anchors takes the position directly.
    if (rect == nullptr || parentRect == nullptr || rect->anchorMin() != rect->anchorMax()) {
        transform()->localPosition = position;
        return;
    }
    // The anchor point in the parent's space as the parent is laid out now.
    const platform::Rect area = parentRect->rect();
    // The anchor is a fraction of the parent's rectangle. With area.y -300, height 600 and an
    // anchor of 1, the anchor lies at 300, so a wanted y of 150 becomes an anchored offset of
    // -150.
    const platform::Vector2 anchor(area.x + rect->anchorMin().x * area.width,
                                   area.y + rect->anchorMin().y * area.height);
    rect->SetAnchoredPosition({position.x - anchor.x, position.y - anchor.y});
    // The anchored position covers only x and y, so the depth is set separately.
    transform()->localPosition.z = position.z;
}

void CustomClothTabScript::PaintIcon() {
    // Set before the early returns, so a missing icon or picture is tried once per fill and the
    // warning is not logged again at each show.
    iconPainted_ = true;
    if (!icon) {
        return;
    }
    const std::string path = ClothPicture(cloth, "");
    if (!Art::SpriteLibrary::Has(path)) {
        platform::Log::Warning("Clothes store: no picture \"{}\" for {}", path, clothId);
        icon->color.a = 0.0f;
        return;
    }
    icon->sprite = Art::SpriteLibrary::Get(path);
    icon->color.a = 1.0f;
    const std::string maskPath = ClothPicture(cloth, "mask");
    // Without a mask the picture is still shown, just with the material the icon already has.
    if (cloth.HasColor() && Art::SpriteLibrary::Has(maskPath)) {
        // A new material for this row keeps its colour apart from the other rows.
        auto material = platform::Material::Create(kClothShader);
        material->SetTexture("_TexMask", Art::SpriteLibrary::Get(maskPath)->texture());
        material->SetColor("_Color", cloth.GetColor(colourIndex_));
        icon->material = std::move(material);
    }
}

void CustomClothTabScript::updateTab() {
    // A row that has not been filled has no good to ask the economy about.
    if (clothId.empty()) {
        return;
    }
    const bool owned = platform::Economy::GetItemBalance(clothId) > 0;
    // Stays null when the button, its first child or the image is missing; the label and prices
    // are still updated then.
    platform::Image* face = nullptr;
    if (button && button->transform()->childCount() > 0) {
        face = button->transform()->GetChild(0)->GetComponent<platform::Image>();
    }
    if (owned) {
        SetShown(upgrade, false);
        if (face != nullptr) {
            face->color = kOwned;
        }
    } else {
        SetShown(upgrade, true);
        if (face != nullptr) {
            // Affordability is asked only for a cloth not yet owned, so yellow wins over green and
            // red whatever the balance of the currency.
            face->color = platform::Economy::CanAfford(clothId) ? kAffordable : kUnaffordable;
        }
    }
    SetText(upgrade, StoreCustomClothesManager::getBuyText(clothId));
    const bool show = StoreCustomClothesManager::getShowPrice(clothId);
    if (currencyType == Constants::STORE_ACORN_CURRENCY_ID) {
        SetShown(cost, show);
        SetShown(acorn, show);
    } else {
        SetShown(cost2, show);
        SetShown(diamond, show);
    }
}

void CustomClothTabScript::IconPush() {
    const platform::Vector3 at = transform()->position();
    CustomClothesManager* dresser = CustomClothesManager::GetInstance();
    const bool owned = platform::Economy::GetItemBalance(clothId) > 0;
    // The tests run from left to right, so an owned cloth never reaches Buy. An owned cloth, a
    // missing dresser and a failed purchase all fall through to the refusal below.
    if (!owned && dresser != nullptr && dresser->Buy(clothId)) {
        platform::AudioSystem::PlayOneShot(UpgradesTabScript::kPurchaseValid, at);
        if (sparks) {
            const platform::Camera* main = mainCamera ? mainCamera.Get() : platform::Camera::main();
            // Scales the sparks with the camera's view: a size of 5, also used when there is no
            // camera, gives particles of 0.25 and a start speed of 0.165.
            const float size = (main != nullptr ? main->orthographicSize : 5.0f) * 0.05f;
            sparks->main.startSize = size;
            sparks->main.startSpeed = size * 0.66f;
            sparks->Emit(kSparks);
        }
        if (anim) {
            anim->Play(UpgradesTabScript::kPurchaseState);
        }
        // Leaves before the refusal, so a successful purchase does not play both sounds and
        // animations.
        return;
    }
    platform::AudioSystem::PlayOneShot(UpgradesTabScript::kPurchaseInvalid, at);
    if (anim) {
        anim->Play(UpgradesTabScript::kRefusalState);
    }
}

void CustomClothTabScript::ShowContent(bool shown) {
    // Painted before the content is switched on, so it does not appear with a stale icon. Later
    // shows reuse the painted icon until RearrangeTabs clears the flag.
    if (shown && !iconPainted_) {
        PaintIcon();
    }
    ScrollRowView::ShowContents(*transform(), shown);
    active = shown;
}

void CustomClothTabScript::Update() {
    const StoreCustomClothesManager* screen = storeCustomClothesScript.Get();
    if (screen == nullptr) {
        return;
    }
    // An empty result means the visibility stays as it is; otherwise the value is the new state.
    // Passing active in lets the view compare with what is shown now, and a parked row is passed
    // as not listed.
    if (const auto change =
            view_.Change(*this, uiCamera.Get(), screen->bottomLimit, screen->topLimit, active, !outOfView)) {
        ShowContent(*change);
    }
}
