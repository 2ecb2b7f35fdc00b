#pragma once

#include <vector>

#include "platform/engine/Component.hpp"
#include "platform/engine/Ref.hpp"
#include "platform/engine/Vector3.hpp"

namespace platform {
class LineRenderer;
}  // namespace platform

/// One lightning bolt of the teleport power, from a wall to the character. Its children are the bolt's
/// points (the first at the wall, the last at the character), drawn by the line renderer beside it. The
/// start rides with the scrolling wall and drifts; the inner points jump about, more often and wider the
/// longer the bolt; every 0.1 to 2 s, or when the start drifts too low, the bolt starts anew.
class teleportElectricity : public platform::Component {
  public:
    /// Start points stand just inside a wall, between these heights.
    static constexpr float kWallX = 3.1f;
    static constexpr float kStartMinY = -4.5f;
    static constexpr float kStartMaxY = 1.0f;
    static constexpr float kRestartBelowY = -7.5f;

    std::vector<platform::Ref<platform::Transform>> rayTransforms;
    /// Where the end goes while no character is known (scene data).
    platform::Vector3 endPosition;
    /// Scene data: the jump odds of a short bolt, and the widest jump of a long one.
    float maxProbability = 60.0f;
    float maxDisplacement = 0.6f;
    /// The character's root.
    platform::Ref<platform::GameObject> raccoon;
    /// The left wall's gear holder, which scrolls with the walls.
    platform::Ref<platform::Transform> cogGenSide;
    float probability = 0.0f;
    float displacement = 0.0f;
    float t = 0.0f;
    float alpha = 0.0f;
    float disp = 0.0f;
    float lastY = 0.0f;
    float targetTime = 0.0f;
    float currentTime = 0.0f;
    platform::Vector3 tempPos;
    bool changePos = false;
    /// The start drifts up when set, down otherwise.
    bool direction = false;
    bool started = false;
    /// Two reference points (scene data), normally the starts of the two bolts: their sides decide
    /// which wall a new start goes to.
    platform::Ref<platform::Transform> electric1;
    platform::Ref<platform::Transform> electric2;

    void Update() override;
    const platform::MethodTable& Methods() const override;

    /// A new bolt for the live character; the manager calls it when the power starts.
    void Setup();
    /// A new start and fresh inner points.
    void GetNewPosition();

  private:
    platform::Transform* Point(std::size_t index) const;
    platform::LineRenderer* Line() const;
    float Spread() const;
    float WallHeight() const;
    void CopyToLine(std::size_t index);
};
