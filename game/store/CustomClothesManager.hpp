#pragma once

#include "game/models/CustomClothInfo.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Ref.hpp"

#include <string>
#include <string_view>
#include <utility>

class PersistentDataManager;
class RacoonAnim;
namespace platform {
class Skeleton;
}
class RopeGen;

/// Dresses the player character: turns the clothes the economy has equipped into sprites on the skeleton's
/// cloth slots, each drawn with a slot material that carries the chosen colour, hiding ears or a paw when
/// the cloth asks for it, and keeps the character's count of worn clothes.
class CustomClothesManager : public platform::Component {
  public:
    /// A cloth's item id with its record.
    using Cloth = std::pair<std::string, Models::CustomClothInfo>;

    /// Set at creation; each load of the game scene replaces it.
    static CustomClothesManager* instance;
    /// The value of the cloth colour map's set-up marker.
    static constexpr std::string_view ClothesSetupCode = "setup";

    /// Scene data: its ClothEquipedColorsMap gives each cloth's chosen colour.
    platform::Ref<PersistentDataManager> persistDataManager;
    /// Scene data: its raccoonRef is the live character.
    platform::Ref<RopeGen> ropeGen;

    /// The registered component; null before its creation.
    static CustomClothesManager* GetInstance() { return instance; }

    void Awake() override;
    void OnDestroy() override;

    /// Dresses the live character with every cloth the economy reports equipped (chest, eyes, head, mouth,
    /// left paw, right paw, each category in catalogue order): once the economy is ready, at every load of
    /// the game scene. Nothing while the economy is not running.
    void Setup();
    /// The same walk as Setup, for the new character a revive has built.
    void ReequipCustomClothes();
    /// Whether the economy has the cloth equipped; false while the economy is not running. Throws
    /// VirtualItemNotFoundException for an id the catalogue does not hold.
    bool IsCustomClothEquiped(const std::string& itemId) const;
    /// Equips the good in the economy (which unequips its category's previous one), then dresses it.
    void Equip(const Cloth& cloth);
    /// Unequips the good in the economy, then undresses it.
    void Unequip(const Cloth& cloth);
    /// Dresses the live character's slot for the cloth. A cloth whose art is missing is logged and leaves
    /// the slot as it was.
    void SetCustom(const Cloth& cloth);
    /// Empties the live character's slot for the cloth and forgets the slot's material, bringing back the
    /// ears or paw the cloth hid. The worn count drops only for a slot that showed a cloth.
    void UnsetCustom(const Cloth& cloth);
    /// Buys the cloth with its price in acorns or diamond acorns; false, with nothing changed, when the
    /// player cannot pay. Buying does not equip. Other failures of the economy pass to the caller.
    bool Buy(const std::string& itemId);
    /// The record in the good's description. Throws what the economy and the record's reader throw.
    Models::CustomClothInfo GetClothByID(const std::string& itemId) const;

  private:
    // The live character and its skeleton, or null when there is no character with a skeleton.
    RacoonAnim* LiveCharacter(platform::Skeleton*& skeleton) const;
};
