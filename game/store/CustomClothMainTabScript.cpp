/*
 * Fills one wardrobe tile from its economy good and then keeps it in step with the screen and the
 * dresser. RearrangeTabs must come first: it reads the cloth record, paints the parts, finds the
 * camera and the enclosing switcher, and leaves the content hidden. From then on Update compares
 * the tile's place on the screen with the wardrobe's limits and shows or hides the content, with
 * active remembering the current state. Icon passes a tap to the dresser, may open the colour
 * picker with this tile as its owner, and has the wardrobe refresh its tabs; the picker calls back
 * into SendColorSmoke.
 */
#include "game/store/CustomClothMainTabScript.hpp"

#include "game/art/SpriteLibrary.hpp"
#include "game/climbing/RacoonAnim.hpp"
#include "game/core/EnvironmentController.hpp"
#include "game/menus/ContentAnimHorizontal.hpp"
#include "game/savedata/PersistentDataManager.hpp"
#include "game/store/ColorPick.hpp"
#include "game/store/CustomClothesManager.hpp"
#include "game/store/MainCustomClothesManager.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Transform.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/Material.hpp"
#include "platform/render/Screen.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/services/Economy.hpp"
#include "platform/text/Localisation.hpp"
#include "platform/text/NumberFormat.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace {

constexpr std::string_view kClothShader = "Sprites/Cloth";

// The type appears twice in the path: type "cap" with PathIndex 3 gives "Custom/cap/3cap", and
// with the prefix "mask" it gives "Custom/cap/mask3cap". A record without a type counts as an
// empty one.
std::string ClothPicture(const Models::CustomClothInfo& cloth, std::string_view prefix) {
    const std::string type = cloth.Type.value_or("");
    return "Custom/" + type + "/" + std::string(prefix) + platform::FormatInt(cloth.PathIndex) + type;
}

// The picture painted under that name, or null when the game has none (the tile then shows no icon).
std::shared_ptr<platform::Sprite> FindPicture(const std::string& path) {
    return Art::SpriteLibrary::Has(path) ? Art::SpriteLibrary::Get(path) : nullptr;
}

// "ccloth_boy_cap" as "BOY CAP", for a name the tables do not have yet.
std::string ReadableName(std::string_view key) {
    constexpr std::string_view kPrefix = "ccloth_";
    if (key.starts_with(kPrefix)) {
        key.remove_prefix(kPrefix.size());
    }
    std::string name(key);
    for (char& c : name) {
        // The cast to unsigned char is needed because toupper is undefined for negative values,
        // which a plain char can hold for non-ASCII bytes.
        c = c == '_' ? ' ' : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return name;
}

}  // namespace

void CustomClothMainTabScript::RearrangeTabs(const std::string& id, platform::Transform* parent,
                                             platform::Vector3 position,
                                             std::shared_ptr<platform::Sprite> tabSprite,
                                             const PersistentDataManager* colours) {
    // The lookup and the parsing come before any change to the tile, so if either throws, the tile
    // keeps its former cloth, id and parent.
    const platform::VirtualItem& good = platform::Economy::GetItemByItemId(id);
    cloth = Models::CustomClothInfo::FromJson(good.description);
    clothId = id;
    transform()->SetParent(parent, false);
    transform()->localPosition = position;

    if (icon) {
        if (auto* image = icon->GetComponent<platform::Image>()) {
            image->sprite = FindPicture(ClothPicture(cloth, ""));
            // Alpha 0 hides the icon when there is no picture, and a later fill that finds one
            // sets it back to 1.
            image->color.a = image->sprite ? 1.0f : 0.0f;
            if (image->sprite == nullptr) {
                platform::Log::Warning("Wardrobe: no picture \"{}\" for {}", ClothPicture(cloth, ""), id);
            }
            const std::shared_ptr<platform::Sprite> mask = FindPicture(ClothPicture(cloth, "mask"));
            // The tinted material needs the picture, a palette and a mask together; if one is
            // lacking, the icon keeps the material it has.
            if (image->sprite && cloth.HasColor() && mask) {
                // Each fill makes a material of its own, so the colour set here does not reach the
                // other tiles.
                auto material = platform::Material::Create(kClothShader);
                material->SetTexture("_TexMask", mask->texture());
                // Every cloth of the six categories has an entry; a missing one is a fault of the map.
                const int index = colours != nullptr ? colours->ClothEquipedColorsMap.at(id) : 0;
                material->SetColor("_Color", cloth.GetColor(index));
                image->material = std::move(material);
            }
        }
    }
    if (title) {
        if (auto* label = title->GetComponent<platform::Text>()) {
            label->text = platform::Localisation::Has(good.name) ? platform::Localisation::Get(good.name)
                                                                 : ReadableName(good.name);
        }
    }
    if (star) {
        if (auto* image = star->GetComponent<platform::Image>()) {
            // The clamp keeps the index inside the four stars: a rarity of 7 shows the last star
            // and -1 the first.
            image->sprite = stars.at(static_cast<std::size_t>(std::clamp(cloth.Rarity, 0, 3)));
        }
    }
    if (tabSprite) {
        SetTabSprite(std::move(tabSprite));
    }
    if (EnvironmentController* env = EnvironmentController::GetInstance()) {
        uiCamera = env->uiCamera;
    }
    // Searched for from the tile upwards, so it has to come after SetParent has put the tile under
    // its new parent.
    switcher_ = GetComponentInParent<ContentAnimHorizontal>();
    // Set together with hiding the content, so the next Update that finds the tile in view sees a
    // change and shows it.
    active = false;
    ShowContent(false);
}

void CustomClothMainTabScript::SetTabSprite(std::shared_ptr<platform::Sprite> sprite) {
    if (!tab) {
        return;
    }
    if (auto* image = tab->GetComponent<platform::Image>()) {
        image->sprite = std::move(sprite);
    }
}

// Switches the first child and not the tile's own object, and leaves active alone; callers set
// that flag beside each call.
void CustomClothMainTabScript::ShowContent(bool shown) {
    if (transform()->childCount() > 0) {
        transform()->GetChild(0)->gameObject()->SetActive(shown);
    }
}

void CustomClothMainTabScript::updateTab() {
    if (!tab || tab->transform()->childCount() == 0) {
        return;
    }
    auto* highlight = tab->transform()->GetChild(0)->GetComponent<platform::Image>();
    if (highlight == nullptr) {
        return;
    }
    const CustomClothesManager* dresser = CustomClothesManager::GetInstance();
    // Without a dresser the cloth counts as not worn, so the highlight falls back to black.
    const bool worn = dresser != nullptr && dresser->IsCustomClothEquiped(clothId);
    highlight->color = worn ? kWornHighlight : kNotWornHighlight;
}

void CustomClothMainTabScript::Icon() {
    // A swallowed tap ends here: the cloth, the puff and the highlights stay as they are.
    if (!canClickIcon) {
        canClickIcon = true;
        return;
    }
    CustomClothesManager* dresser = CustomClothesManager::GetInstance();
    if (dresser == nullptr) {
        platform::Log::Warning("Wardrobe: no dresser to put {} on", clothId);
        return;
    }
    const CustomClothesManager::Cloth pair{clothId, cloth};
    if (dresser->IsCustomClothEquiped(clothId)) {
        dresser->Unequip(pair);
    } else {
        // Equip comes before the picker opens, because the picker recolours the material of the
        // cloth on the character.
        dresser->Equip(pair);
        // With a single colour there is nothing to choose, so the picker stays closed.
        if (cloth.HasColor() && cloth.GetColorsCount() >= 2) {
            if (ColorPick* picker = colorPickObj ? colorPickObj->GetComponent<ColorPick>() : nullptr) {
                picker->StartColorPicker(pair, this);
                // The opening animation plays only when a picker was found and started, so the
                // panel does not slide in without a session behind it.
                if (Animator) {
                    Animator->Play("ClothesColorPickIn");
                }
            }
        }
    }
    // Reached after putting on and after taking off alike; the all-zero colour asks for the normal
    // puff instead of a tinted one.
    SendColorSmoke(platform::Color(0.0f, 0.0f, 0.0f, 0.0f));
    if (storeCustomClothesScript) {
        storeCustomClothesScript->UpdateTabs();
    }
}

void CustomClothMainTabScript::SendColorSmoke(platform::Color colour) {
    EnvironmentController* env = EnvironmentController::GetInstance();
    if (env == nullptr || !env->raccoonScript) {
        return;
    }
    env->raccoonScript->ClothSmoke(cloth.Type.value_or(""), colour);
}

void CustomClothMainTabScript::Update() {
    const MainCustomClothesManager* wardrobe = storeCustomClothesScript.Get();
    if (wardrobe == nullptr) {
        return;
    }
    bool inView = !outOfView;
    // Without a camera the band is not tested, and a tile that is not parked counts as in view.
    if (inView && uiCamera) {
        const float s = uiCamera->WorldToScreenPoint(transform()->position()).x;
        const auto width = static_cast<float>(platform::Screen::width());
        // The limits are fractions of the screen's width, despite their names: with 0.1 and 0.9 on
        // a screen 1000 wide, the tile is in view for s above 100 and below 900. A tile exactly on
        // a limit is out.
        inView = s > wardrobe->bottomLimit * width && s < wardrobe->topLimit * width;
    }
    if (inView && !active) {
        // Only once the wardrobe frame has slid in.
        if (switcher_ && switcher_->active) {
            active = true;
            ShowContent(true);
        }
    } else if (!inView && active) {
        active = false;
        ShowContent(false);
    }
}
