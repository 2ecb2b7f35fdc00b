/*
 * Runs one recolouring session for a cloth. StartColorPicker copies the cloth and its id, lights
 * the spots and takes the stored index as the first choice; ChangeColor then moves that choice and
 * repaints the character's material, and EndAndSetColor hands the last choice to the save data.
 * The open_ flag ties these together, so taps and closing calls outside a session do nothing.
 * Separately, Update turns the panel's height into the gear's angle and the rope's texture offset.
 */
#include "game/store/ColorPick.hpp"

#include "game/core/EnvironmentController.hpp"
#include "game/menus/MainMenuManager.hpp"
#include "game/savedata/PersistentDataManager.hpp"
#include "game/store/CustomClothMainTabScript.hpp"
#include "game/store/MainCustomClothesManager.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/audio/AudioSystem.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Quaternion.hpp"
#include "platform/engine/Transform.hpp"
#include "platform/render/Material.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RawImage.hpp"

#include <algorithm>

namespace {
// A height of 200 units moves the rope's texture offset by 1, and a height of 50 by 0.25.
constexpr float kRopeOffsetPerUnit = 1.0f / 200.0f;

MainMenuManager* MenuOn(const platform::Ref<platform::Animator>& animator) {
    return animator ? animator->GetComponent<MainMenuManager>() : nullptr;
}
}  // namespace

void ColorPick::Start() {
    HideSpots();
}

void ColorPick::HideSpots() {
    for (const platform::Ref<platform::GameObject>& spot : colorPickSpots) {
        if (spot) {
            spot->SetActive(false);
        }
    }
}

// Counts by each spot's own active flag, so it reflects what StartColorPicker lit; empty entries
// are not counted.
int ColorPick::ShownSpots() const {
    return static_cast<int>(std::count_if(
        colorPickSpots.begin(), colorPickSpots.end(),
        [](const platform::Ref<platform::GameObject>& spot) { return spot && spot->activeSelf(); }));
}

// Calling this again before closing replaces the cloth and the choice, so a colour tapped but not
// yet stored is dropped.
void ColorPick::StartColorPicker(const Cloth& pair, CustomClothMainTabScript* tile) {
    // Clears the earlier palette first: after five colours, a cloth with two would otherwise leave
    // spots 2 to 4 lit.
    HideSpots();
    openingTile = tile;
    if (MainMenuManager* menu = MenuOn(storeAnimator)) {
        menu->isColorPickPressed = true;
    }
    cloth = pair.second;
    clothID = pair.first;
    // A palette longer than the spots shows what has a spot.
    const int shown = std::min(cloth.GetColorsCount(), static_cast<int>(colorPickSpots.size()));
    for (int j = 0; j < shown; ++j) {
        platform::GameObject* spot = colorPickSpots[static_cast<std::size_t>(j)].Get();
        // An empty entry still uses up its index, so the later spots keep matching their colour
        // numbers.
        if (spot == nullptr) {
            continue;
        }
        spot->SetActive(true);
        if (spot->transform()->childCount() > 0) {
            if (auto* image = spot->transform()->GetChild(0)->GetComponent<platform::Image>()) {
                image->color = cloth.GetColor(j);
            }
        }
    }
    // -1 on the very first start-up: the dresser draws that as colour 0.
    colorToSet = -1;
    if (const PersistentDataManager* data = persistData.Get()) {
        // Looked up with find, so a cloth without an entry adds none to the map and the choice
        // stays at -1.
        if (const auto stored = data->ClothEquipedColorsMap.find(clothID);
            stored != data->ClothEquipedColorsMap.end()) {
            colorToSet = stored->second;
        }
    }
    open_ = true;
}

void ColorPick::ChangeColor(int index) {
    if (!open_ || !cloth.HasColor()) {
        return;
    }
    // The choice is kept even when no material is found below, so closing still stores it.
    colorToSet = index;
    const platform::Color colour = cloth.GetColor(colorToSet);
    if (openingTile) {
        openingTile->SendColorSmoke(colour);
    }
    const std::string type = cloth.Type.value_or("");
    if (EnvironmentController* env = EnvironmentController::GetInstance()) {
        // No material when the cloth's art could not be put on: nothing to recolour.
        if (const std::shared_ptr<platform::Material> material = env->GetMaterialByType(type)) {
            // The colour goes into the material before SetMaterialByType runs for the same type,
            // so that call already finds the new colour.
            material->SetColor("_Color", colour);
            env->SetMaterialByType(type);
        }
    }
}

void ColorPick::EndAndSetColor() {
    if (!open_) {
        return;
    }
    // Cleared before the rest, so a second call returns at once and the sound, the store and the
    // closing animation happen once per opening.
    open_ = false;
    platform::AudioSystem::PlayOneShot("event:/UI/General/Button click", transform()->position());
    if (persistData) {
        persistData->SetCustomClothColor(clothID, colorToSet);
    }
    if (storeAnimator) {
        storeAnimator->Play("ClothesColorPickOut");
    }
    if (MainMenuManager* menu = MenuOn(storeAnimator)) {
        menu->isColorPickPressed = false;
    }
}

// Depends on openingTile and not on open_: the tile stays set after closing, so the gear and rope
// keep following the panel as it slides out.
void ColorPick::Update() {
    const CustomClothMainTabScript* tile = openingTile.Get();
    if (tile == nullptr || !tile->storeCustomClothesScript || tile->storeCustomClothesScript->inClothes) {
        return;
    }
    const float y = transform()->localPosition.y;
    rot.z = y;
    if (gear) {
        gear->transform()->localRotation = platform::Quaternion::Euler(rot);
    }
    offset.x = y * kRopeOffsetPerUnit;
    if (rope) {
        // The rectangle is read back first and only x is replaced, which keeps the rope's own y,
        // width and height.
        uvTiling = rope->uvRect;
        uvTiling.x = offset.x;
        rope->uvRect = uvTiling;
    }
}

const platform::MethodTable& ColorPick::Methods() const {
    static const auto table = platform::MethodTable::Of<ColorPick>({
        {"ChangeColor", &ColorPick::ChangeColor},
        {"EndAndSetColor", &ColorPick::EndAndSetColor},
    });
    return table;
}
