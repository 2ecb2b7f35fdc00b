#pragma once

#include <deque>
#include <vector>

#include "platform/anim/Skeleton.hpp"
#include "platform/engine/Color.hpp"
#include "platform/render/Renderer.hpp"

namespace platform {

/// Draws the fading copies a SkeletonGhost leaves behind, each where its skeleton stood when it was taken.
/// Lives on an object of its own at the scene root, so the copies stay put while the skeleton moves on.
/// Draws with its sharedMaterial (the default material when none), tinted by each copy's colour.
class SkeletonGhostTrail : public Renderer {
  public:
    /// A copy of the skeleton's picture: its quads (world space), a tint whose alpha is the starting
    /// opacity, and seconds since it was taken out of fadeTime.
    struct Ghost {
        std::vector<Skeleton::Quad> quads;
        Color color;
        float age = 0.0f;
        float fadeTime = 0.0f;
    };

    /// Adds a copy; the oldest go once there are more than maximum (at least 1).
    void Add(Ghost ghost, int maximum);
    /// Ages every copy by seconds and drops those that have faded out.
    void Step(float seconds);
    void Clear() { ghosts_.clear(); }
    int ghostCount() const { return static_cast<int>(ghosts_.size()); }
    /// Oldest first.
    const std::deque<Ghost>& ghosts() const { return ghosts_; }
    /// Opacity factor of a copy now: 1 when taken, 0 once faded.
    static float Fade(const Ghost& ghost);

    Bounds bounds() const override;
    void Draw(RenderContext& context) override;

  private:
    std::deque<Ghost> ghosts_;
};

}  // namespace platform
