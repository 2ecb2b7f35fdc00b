/*
 * Puts the clothes the economy holds as equipped onto the live character's skeleton and takes them
 * off again. Equip and Unequip update the economy when it runs and then pass on to SetCustom and
 * UnsetCustom, which do the visible work; Setup starts from the economy's answers and only
 * redresses. Nothing about the character is cached: LiveCharacter finds it anew for each change.
 * The slot material and region travel through the EnvironmentController's activeMaterial and
 * activeAt, which must be filled before they are saved under the cloth's type.
 */
#include "game/store/CustomClothesManager.hpp"

#include "game/art/SpriteLibrary.hpp"
#include "game/climbing/RacoonAnim.hpp"
#include "game/climbing/RopeGen.hpp"
#include "game/core/EnvironmentController.hpp"
#include "game/savedata/PersistentDataManager.hpp"
#include "game/services/GPSConstants.hpp"
#include "game/services/SocialHelper.hpp"
#include "game/store/StoreAssets.hpp"
#include "platform/anim/Skeleton.hpp"
#include "platform/anim/SkeletonAnimation.hpp"
#include "platform/anim/SkeletonAttachment.hpp"
#include "platform/engine/Log.hpp"
#include "platform/render/Material.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/services/Economy.hpp"
#include "platform/services/InsufficientFundsException.hpp"
#include "platform/services/VirtualItemNotFoundException.hpp"
#include "platform/text/NumberFormat.hpp"

#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <vector>

// Not an owner: Awake points it at the component and OnDestroy resets it.
CustomClothesManager* CustomClothesManager::instance = nullptr;

namespace {

// The cloth shader is the one given a mask texture and a colour; clothes without a colour use the
// plain sprite shader.
constexpr std::string_view kClothShader = "Sprites/Cloth";
constexpr std::string_view kSpriteShader = "Sprites/Default";

// "Custom/<Type>/<prefix><PathIndex><Type>".
std::string ClothResource(const std::string& type, std::string_view prefix, int pathIndex) {
    // Type "Head" with PathIndex 3 gives "Custom/Head/3Head", and with the prefix "mask" it gives
    // "Custom/Head/mask3Head".
    return "Custom/" + type + "/" + std::string(prefix) + platform::FormatInt(pathIndex) + type;
}

// The sprite painted under that name, or null (logged) when the game has no such art.
std::shared_ptr<platform::Sprite> FindArt(const std::string& path, const std::string& itemId) {
    // Asking Has first turns missing art into a null result that SetCustom can back out on, for
    // the picture and the mask alike.
    if (!Art::SpriteLibrary::Has(path)) {
        platform::Log::Warning("CustomClothesManager: no art \"{}\" for {}; the slot stays as it is", path,
                               itemId);
        return nullptr;
    }
    return Art::SpriteLibrary::Get(path);
}

// A slot the skeleton does not have counts as empty, so callers can pass the result of FindSlot
// straight in.
bool ShowsSomething(const platform::Slot* slot) {
    return slot != nullptr && slot->attachment() != nullptr;
}

void Clear(platform::Slot* slot) {
    if (slot != nullptr) {
        slot->SetAttachment(nullptr);
    }
}

void BackToSetupPose(platform::Slot* slot) {
    if (slot != nullptr) {
        slot->SetToSetupPose();
    }
}

// A body part the cloth hides while worn, or brings back when the cloth does not hide it and it is gone.
void HideOrRestore(platform::Skeleton& skeleton, bool hide, std::initializer_list<std::string_view> parts) {
    // Clearing is repeatable: dressing the same cloth twice leaves the parts hidden.
    if (hide) {
        for (std::string_view part : parts) {
            Clear(skeleton.FindSlot(part));
        }
    } else if (!ShowsSomething(skeleton.FindSlot(*parts.begin()))) {
        // Only the first part is tested and it speaks for the whole list, so the parts of one list
        // must be hidden and restored together. This matters when one hat directly replaces
        // another: SetCustom runs without an UnsetCustom for the old hat, and ears it had hidden
        // come back here if the new one does not hide them.
        for (std::string_view part : parts) {
            BackToSetupPose(skeleton.FindSlot(part));
        }
    }
}

}  // namespace

void CustomClothesManager::Awake() {
    instance = this;
}

void CustomClothesManager::OnDestroy() {
    // A newer manager may already have registered itself when the old one is destroyed; clearing
    // without this test would wipe out the new registration.
    if (instance == this) {
        instance = nullptr;
    }
}

void CustomClothesManager::Setup() {
    if (!platform::Economy::IsInitialized()) {
        return;
    }
    for (const platform::VirtualCategory* category :
         {&StoreAssets::CC_CHEST_CATEGORY, &StoreAssets::CC_EYES_CATEGORY, &StoreAssets::CC_HEAD_CATEGORY,
          &StoreAssets::CC_MOUTH_CATEGORY, &StoreAssets::CC_PAW_L_CATEGORY,
          &StoreAssets::CC_PAW_R_CATEGORY}) {
        for (const std::string& id : category->itemIds) {
            bool equipped = false;
            // The try covers this query alone. An exception from GetClothByID below ends the walk
            // and reaches the caller.
            try {
                equipped = platform::Economy::IsVirtualGoodEquipped(id);
            } catch (const platform::VirtualItemNotFoundException&) {
                // A catalogue without this cloth cannot have it equipped.
                continue;
            }
            if (equipped) {
                // SetCustom and not Equip, because the economy already holds the cloth as
                // equipped.
                SetCustom({id, GetClothByID(id)});
            }
        }
    }
}

void CustomClothesManager::ReequipCustomClothes() {
    // The plain walk is enough for a new character, since SetCustom looks the character up through
    // ropeGen each time and keeps no pointer to the previous one.
    Setup();
}

bool CustomClothesManager::IsCustomClothEquiped(const std::string& itemId) const {
    return platform::Economy::IsInitialized() && platform::Economy::IsVirtualGoodEquipped(itemId);
}

bool CustomClothesManager::Buy(const std::string& itemId) {
    try {
        platform::Economy::BuyItem(itemId);
    } catch (const platform::InsufficientFundsException&) {
        return false;
    }
    return true;
}

// Follows ropeGen to the character, its SkeletonAnimation and the skeleton, giving up at the first
// null. The two results go together: a non-null character comes with a non-null skeleton, so
// callers need to test only the character.
RacoonAnim* CustomClothesManager::LiveCharacter(platform::Skeleton*& skeleton) const {
    RacoonAnim* character = ropeGen ? ropeGen->raccoonRef.Get() : nullptr;
    platform::SkeletonAnimation* animation =
        character != nullptr ? character->GetComponent<platform::SkeletonAnimation>() : nullptr;
    skeleton = animation != nullptr ? animation->skeleton() : nullptr;
    return skeleton != nullptr ? character : nullptr;
}

// The economy is updated before the dressing, and a dressing that stops early (no art, no live
// character) does not undo it. The cloth then stays equipped there, and a later Setup tries to
// show it again.
void CustomClothesManager::Equip(const Cloth& cloth) {
    if (platform::Economy::IsInitialized()) {
        platform::Economy::EquipVirtualGood(cloth.first);
    } else {
        platform::Log::Warning("CustomClothesManager: the economy is not running; {} is worn but not kept",
                               cloth.first);
    }
    SetCustom(cloth);
}

void CustomClothesManager::Unequip(const Cloth& cloth) {
    if (platform::Economy::IsInitialized()) {
        platform::Economy::UnEquipVirtualGood(cloth.first);
    } else {
        platform::Log::Warning(
            "CustomClothesManager: the economy is not running; {} is taken off but not kept", cloth.first);
    }
    UnsetCustom(cloth);
}

void CustomClothesManager::SetCustom(const Cloth& cloth) {
    const std::string& id = cloth.first;
    const Models::CustomClothInfo& info = cloth.second;
    const std::string type = info.Type.value_or("");

    if (type == "Tail") {
        // The tail's skeletons are not part of the game's art.
        platform::Log::Warning("CustomClothesManager: no tail skeleton \"{}\" for {}",
                               ClothResource(type, "", info.PathIndex), id);
        return;
    }

    EnvironmentController* env = EnvironmentController::GetInstance();
    platform::Skeleton* skeleton = nullptr;
    RacoonAnim* character = LiveCharacter(skeleton);
    if (env == nullptr || character == nullptr) {
        platform::Log::Warning("CustomClothesManager: no run controller or live character to dress with {}",
                               id);
        return;
    }

    // Picture and mask are both looked up before the skeleton or the controller is touched; that
    // is what lets missing art leave the old look whole.
    const std::shared_ptr<platform::Sprite> sprite = FindArt(ClothResource(type, "", info.PathIndex), id);
    if (sprite == nullptr) {
        return;
    }
    std::shared_ptr<platform::Material> material;
    if (info.HasColor()) {
        const std::shared_ptr<platform::Sprite> mask =
            FindArt(ClothResource(type, "mask", info.PathIndex), id);
        if (mask == nullptr) {
            return;
        }
        if (!persistDataManager) {
            throw std::logic_error("CustomClothesManager needs its persistDataManager to colour " + id);
        }
        // Every cloth of the six categories has an entry; a missing one is a fault of the colour map.
        const int colorIndex = persistDataManager->ClothEquipedColorsMap.at(id);
        material = platform::Material::Create(kClothShader);
        material->SetTexture("_TexMask", mask->texture());
        material->SetColor("_Color", info.GetColor(colorIndex));
    } else {
        material = platform::Material::Create(kSpriteShader);
    }
    material->SetMainTexture(sprite->texture());
    env->activeMaterial = material;

    const std::string slotName = type + "Custom";
    // Must be read before AttachSprite fills the slot. Read afterwards, the slot would show the
    // new cloth and never count as empty.
    const bool slotWasEmpty = !ShowsSomething(skeleton->FindSlot(slotName));
    const std::shared_ptr<const platform::Attachment> attachment = skeleton->AttachSprite(slotName, sprite);
    if (attachment == nullptr) {
        // Not a cloth slot of this skeleton (logged by the skeleton).
        return;
    }
    // The region the slot draws from is the one whose page takes the slot material.
    env->activeAt = attachment->region();
    // Both calls get only the type, so activeMaterial and activeAt have to be set by now.
    env->SaveMaterialAndAtByType(type);
    env->SetMaterialByType(type);

    // Only the head and the paws have body parts to hide; for other types RemoveParts has no
    // effect here.
    if (type == "Head") {
        HideOrRestore(*skeleton, info.RemoveParts, {"Ear_L", "Ear_R"});
    } else if (type == "PawL") {
        HideOrRestore(*skeleton, info.RemoveParts, {"Paw_L"});
    } else if (type == "PawR") {
        HideOrRestore(*skeleton, info.RemoveParts, {"Paw_R"});
    }

    // Reached on every successful dressing, Setup's walk included, and not only when the player
    // equips something.
    SocialHelper::UnlockAchievement(GPSConstants::achievement_much_style, "Achievement: MUCH_STYLE");
    if (info.Rarity == 3) {
        SocialHelper::UnlockAchievement(GPSConstants::achievement_legendary, "Achievement: LEGENDARY");
    }

    // Replacing a cloth keeps the count: with two clothes worn, a new hat over the old one leaves
    // 2, while a first mouth piece makes it 3.
    if (slotWasEmpty) {
        character->numberOfEquipedItems += 1;
    }
}

void CustomClothesManager::UnsetCustom(const Cloth& cloth) {
    const std::string& id = cloth.first;
    const Models::CustomClothInfo& info = cloth.second;
    const std::string type = info.Type.value_or("");
    if (type == "Tail") {
        // The tail is not a cloth slot: nothing is shown there and nothing was counted.
        return;
    }

    platform::Skeleton* skeleton = nullptr;
    // Unlike SetCustom, undressing needs only the character. Without a controller the slot is
    // still emptied and just the material step is skipped.
    RacoonAnim* character = LiveCharacter(skeleton);
    if (character == nullptr) {
        platform::Log::Warning("CustomClothesManager: no live character to undress of {}", id);
        return;
    }

    platform::Slot* slot = skeleton->FindSlot(type + "Custom");
    // Read before Clear, which would make every slot look empty and stop the count from ever
    // dropping.
    const bool slotShowedCloth = ShowsSomething(slot);
    Clear(slot);
    if (EnvironmentController* env = EnvironmentController::GetInstance()) {
        // Saving the null pair under the type is what overwrites the material and region kept for
        // this slot, so both are reset before the save.
        env->activeMaterial = nullptr;
        env->activeAt = nullptr;
        env->SaveMaterialAndAtByType(type);
    }
    // The record of the cloth being taken off decides: a cloth that hid nothing leaves the ears
    // and paws as they are.
    if (info.RemoveParts) {
        if (type == "Head") {
            BackToSetupPose(skeleton->FindSlot("Ear_L"));
            BackToSetupPose(skeleton->FindSlot("Ear_R"));
        } else if (type == "PawL") {
            BackToSetupPose(skeleton->FindSlot("Paw_L"));
        } else if (type == "PawR") {
            BackToSetupPose(skeleton->FindSlot("Paw_R"));
        }
    }
    // Undressing a slot that showed nothing (its art was missing, or it was undressed already) must not
    // take the count below the clothes really shown.
    if (slotShowedCloth && character->numberOfEquipedItems > 0) {
        character->numberOfEquipedItems -= 1;
    }
}

Models::CustomClothInfo CustomClothesManager::GetClothByID(const std::string& itemId) const {
    // The good's description text holds the record as JSON. It is parsed again on each call, so a
    // caller that needs it repeatedly should keep the result.
    return Models::CustomClothInfo::FromJson(platform::Economy::GetItemByItemId(itemId).description);
}
