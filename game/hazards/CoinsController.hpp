#pragma once

#include "platform/engine/Component.hpp"
#include "platform/engine/Vector3.hpp"

/// One laid acorn pattern: scrolls down with the displayed height, counts its caught acorns (the last one
/// reports a whole group) and goes back to the spawner's group pool when it falls out of view or is
/// emptied. Its acorns are its children while they wait to be caught.
class CoinsController : public platform::Component {
  public:
    platform::Vector3 pos;
    /// Displayed height when the group last moved.
    float tempAnimPoints = 0.0f;
    float parallaxMultiplier = 0.0f;
    float startPos = 0.0f;
    float endPos = 0.0f;
    float nextPos = 0.0f;
    /// Set while pooled: the group does nothing.
    bool disable = true;
    /// Acorns of the pattern not yet caught. Starts at the pattern's length even when the acorn pool could
    /// not fill every place, so such a group never counts as whole.
    int acornNumber = 0;

    void Update() override;

    /// Arms the group at world (0, sPos, 1) with number acorns to catch.
    void InitializeGroup(float parallax, float sPos, float ePos, float nPos, int number);
    /// One of its acorns was caught; the last one reports a whole group and puts the group away.
    void RemoveAcornVerifyIfAnyLeft();
    /// Back to the group pool (the spawner's third child), its remaining acorns first to theirs when
    /// hasAcorns is set.
    void Disable(bool hasAcorns);
};
