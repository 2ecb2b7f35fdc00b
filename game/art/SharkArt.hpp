#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/engine/Vector2.hpp"
#include "platform/render/Texture2D.hpp"

namespace platform {
class SkeletonData;
}

namespace Art {

/// The underwater shark: a counter-shaded grey-blue shark facing -x, in parts for its skeleton (body with
/// the head, eye, gills, fins and upper teeth; the lower jaw; the red throat that shows when the jaw drops;
/// the crescent tail), its skeleton, and its material "Gorvane/Shark" ("_Color" tints it, "_Color2" is a
/// rim light weighted by its alpha).
///
/// Skeleton space is the shark object's: one world unit per unit, the snout at about (-1.2, 0), the tail
/// tip at (2.4, 0.7), the jaw's hinge at kHinge. Animations: kSwim (looping tail beat, meant for track 1)
/// and kEat (the jaw drops and snaps shut; events "openMouth" and "closeMouth").
class SharkArt {
  public:
    static constexpr std::string_view kSwim = "swim";
    static constexpr std::string_view kEat = "eat";
    /// Where the jaw hinges and the throat begins.
    static constexpr platform::Vector2 kHinge{-0.3f, -0.13f};
    /// The mouth's catching circle, skeleton space.
    static constexpr platform::Vector2 kMouthCentre{-0.72f, -0.08f};
    static constexpr float kMouthRadius = 0.3f;

    /// Registers the sprites ("shark_body", "shark_jaw", "shark_mouth", "shark_tail") and the material's
    /// shader; later calls do nothing.
    static void Register();

    /// Built once per process (it needs the painted parts) and shared by every shark.
    static std::shared_ptr<const platform::SkeletonData> Skeleton();
    /// The solid body behind the head, dorsal fin included, skeleton space.
    static std::vector<platform::Vector2> BodyOutline();

    static std::shared_ptr<platform::Texture2D> PaintBody();
    static std::shared_ptr<platform::Texture2D> PaintJaw();
    static std::shared_ptr<platform::Texture2D> PaintMouth();
    static std::shared_ptr<platform::Texture2D> PaintTail();
};

}  // namespace Art
