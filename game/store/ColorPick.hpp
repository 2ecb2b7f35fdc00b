#pragma once

#include "game/models/CustomClothInfo.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Rect.hpp"
#include "platform/engine/Ref.hpp"
#include "platform/engine/Vector2.hpp"
#include "platform/engine/Vector3.hpp"

#include <string>
#include <utility>
#include <vector>

namespace platform {
class Animator;
class RawImage;
}  // namespace platform
class CustomClothMainTabScript;
class PersistentDataManager;

/// The colour picker over the wardrobe: one spot per colour of the cloth just put on. A spot's tap
/// recolours the cloth on the character at once with a puff in that colour; closing stores the colour
/// chosen last. While it is up a gear and a rope follow the panel's height.
class ColorPick : public platform::Component {
  public:
    using Cloth = std::pair<std::string, Models::CustomClothInfo>;

    /// The spots in order; each one's first child shows its colour and its button calls ChangeColor with
    /// the spot's index.
    std::vector<platform::Ref<platform::GameObject>> colorPickSpots;
    /// The cloth colour map and its write-back.
    platform::Ref<PersistentDataManager> persistData;
    /// The home screen's animator; the menu shell sits on its object.
    platform::Ref<platform::Animator> storeAnimator;
    Models::CustomClothInfo cloth;
    std::string clothID;
    /// The colour index chosen so far.
    int colorToSet = 0;
    /// The tile that opened the picker; none until the first opening.
    platform::Ref<CustomClothMainTabScript> openingTile;
    /// Decoration.
    platform::Ref<platform::GameObject> gear;
    platform::Ref<platform::RawImage> rope;
    platform::Vector3 rot;
    platform::Vector2 offset;
    platform::Rect uvTiling{0.0f, 0.0f, 1.0f, 1.0f};

    /// Opens on the cloth: its colours on the first spots (only as many as there are spots), the index
    /// stored for it read as the choice so far.
    void StartColorPicker(const Cloth& pair, CustomClothMainTabScript* tile);
    /// A spot's tap: the cloth on the character takes that colour; nothing is stored yet. Nothing before
    /// the picker has opened.
    void ChangeColor(int index);
    /// Stores the colour chosen last (or the one read at opening) and closes the picker.
    void EndAndSetColor();
    /// The spots whose colours show now.
    int ShownSpots() const;

    void Start() override;
    void Update() override;
    const platform::MethodTable& Methods() const override;

  private:
    void HideSpots();
    /// The picker is open: from StartColorPicker to EndAndSetColor.
    bool open_ = false;
};
