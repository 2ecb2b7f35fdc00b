/*
 * Keeps one material and one atlas region per clothes slot and finds them by slot name through a
 * table of member pointers. SaveMaterialAndAtByType stores the active pair in a slot, and
 * SetMaterialByType later puts the slot's material back on the page of its region. Both ignore an
 * unknown name.
 */
#include "game/core/EnvironmentController.hpp"
#include "platform/anim/SkeletonAtlasRegion.hpp"
#include "platform/render/Material.hpp"

#include <memory>
#include <string_view>

// The clothes slots: the material and atlas region dressed into each.

namespace {

// The clothes slots by the name the wardrobe gives them.
struct ClothSlot {
    std::string_view name;
    // Pointers to members, so one constant table serves whichever controller they are applied to.
    std::shared_ptr<platform::Material> EnvironmentController::*material;
    std::shared_ptr<platform::AtlasRegion> EnvironmentController::*region;
};

// The match is exact and case-sensitive. Chest is the one slot whose members have a different
// name, neck.
constexpr ClothSlot kClothSlots[] = {
    {"Head", &EnvironmentController::CMat_head, &EnvironmentController::At_head},
    {"Eyes", &EnvironmentController::CMat_eyes, &EnvironmentController::At_eyes},
    {"Mouth", &EnvironmentController::CMat_mouth, &EnvironmentController::At_mouth},
    {"Chest", &EnvironmentController::CMat_neck, &EnvironmentController::At_neck},
    {"PawL", &EnvironmentController::CMat_pawL, &EnvironmentController::At_pawl},
    {"PawR", &EnvironmentController::CMat_pawR, &EnvironmentController::At_pawr},
};

const ClothSlot* FindClothSlot(std::string_view name) {
    for (const ClothSlot& slot : kClothSlots) {
        if (slot.name == name) {
            return &slot;
        }
    }
    return nullptr;
}

}  // namespace

// An unknown slot gives the active material, but a known slot that was never saved gives its own
// pointer, which may be null.
std::shared_ptr<platform::Material> EnvironmentController::GetMaterialByType(std::string_view slot) const {
    const ClothSlot* found = FindClothSlot(slot);
    return found != nullptr ? this->*found->material : activeMaterial;
}

std::shared_ptr<platform::Material> EnvironmentController::GetMaterialByType() const {
    return activeMaterial;
}

void EnvironmentController::SaveMaterialAndAtByType(std::string_view slot) {
    if (const ClothSlot* found = FindClothSlot(slot)) {
        this->*found->material = activeMaterial;
        this->*found->region = activeAt;
    }
}

void EnvironmentController::SetMaterialByType(std::string_view slot) {
    const ClothSlot* found = FindClothSlot(slot);
    if (found == nullptr) {
        return;
    }
    const std::shared_ptr<platform::AtlasRegion>& region = this->*found->region;
    if (!region || !region->page) {
        // Nothing was dressed into the slot yet.
        return;
    }
    // The material belongs to the page, so other regions on the same page change with it.
    region->page->rendererObject = this->*found->material;
}
