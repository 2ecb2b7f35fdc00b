#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.hpp"
#include "platform/engine/Ref.hpp"
#include "platform/engine/Subscription.hpp"
#include "platform/engine/Template.hpp"
#include "platform/engine/Vector3.hpp"

namespace platform {
class GameObject;
class Sprite;
}  // namespace platform

/// The help signs that hang beside the climb: two opening signs at the start of a run, then a sign at
/// each distance mark (a random tip for marks set to "help"). At most five live at once; each scrolls
/// down with the displayed height and goes once below the view. Switched by the help-signs setting.
class WarningSigns : public platform::Component {
  public:
    static constexpr int kSlots = 5;
    /// Signs enter at this height and go below kRemoveY (world units).
    static constexpr float kEnterY = 6.5f;
    static constexpr float kRemoveY = -8.0f;

    /// Help signs are on (the setting).
    bool connectedWarnings = true;
    /// World units a sign moves down per displayed meter.
    float parallaxMultiplier = 1.0f;
    /// Sign templates by index: 0, 1 plain (left, right), 3, 4 the opening signs, 8, 9 with a picture
    /// (left, right), 10, 11 the second speech bubble (left, right); marks may name any index.
    std::vector<platform::Template> warningSign;
    /// Pictures for signs, by index.
    std::vector<std::shared_ptr<platform::Sprite>> roundSprite;
    /// Distance marks in meters: pending while above 0, -1 once passed. Parallel to the next three.
    std::vector<int> meters;
    /// Per mark: the text key, or "help" for a random tip.
    std::vector<std::string> Messages;
    /// Per mark: the index of its template in warningSign, which also decides its side.
    std::vector<int> signType;
    /// Per mark: the index of its picture in roundSprite (signs with a picture).
    std::vector<int> image;
    std::array<platform::Ref<platform::GameObject>, kSlots> signsSpawned;
    platform::Vector3 pos;
    /// Displayed height at the last scroll step.
    float tempAnimPoints = 0.0f;
    /// The opening signs were placed in this scene.
    bool isSpawned = false;

    /// Starts the run's signs: the opening pair and the mark check, once per scene; with help signs off,
    /// switches this object off for the scene.
    void StartWarnings();
    /// The settings dialog's switch.
    void activateOptions(bool active);
    /// Reads the help-signs setting.
    void onStoreInitialized();
    /// Places the signs of marks the displayed height has reached; re-arms itself every second.
    void VerifyToSpawn();
    /// Places the sign of mark number in slot index.
    void SpawnSign(int index, int number);
    /// Places a random tip in slot index.
    void HelpGen(int index);
    void RemoveSign(int index);

    /// Checks the marks' scene data: the four arrays of equal length, every template index (the marks' and
    /// the tips' 0 to 11) and picture index (the marks' and the tips' 6 to 14) within its array. Throws
    /// std::logic_error naming the first fault.
    void CheckSceneData() const;
    /// The side a template stands on: x -2 (left) or 2 (right).
    static float SideOf(int type);

    void Start() override;
    void Update() override;
    const platform::MethodTable& Methods() const override;

  private:
    platform::GameObject* Place(int type, float x, float y, int slot);
    platform::Subscription storeReady_;
};
