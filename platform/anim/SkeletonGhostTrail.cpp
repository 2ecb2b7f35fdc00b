/*
 * Keeps the copies in a queue, oldest at the front, and draws each with an opacity that falls
 * linearly with its age. Add appends and trims from the front, Step ages the copies and removes
 * those whose Fade has reached 0, and Draw and bounds only read what is left.
 */
#include "platform/anim/SkeletonGhostTrail.hpp"

#include <algorithm>
#include <utility>

#include "platform/anim/SkeletonAttachment.hpp"
#include "platform/render/Material.hpp"
#include "platform/render/RenderContext.hpp"

namespace platform {

void SkeletonGhostTrail::Add(Ghost ghost, int maximum) {
    ghosts_.push_back(std::move(ghost));
    // The limit is at least 1, so with a maximum of 0 or below the copy just added still stays.
    while (static_cast<int>(ghosts_.size()) > std::max(1, maximum)) {
        ghosts_.pop_front();
    }
}

void SkeletonGhostTrail::Step(float seconds) {
    for (Ghost& ghost : ghosts_) {
        ghost.age += std::max(0.0f, seconds);
    }
    std::erase_if(ghosts_, [](const Ghost& ghost) { return Fade(ghost) <= 0.0f; });
}

float SkeletonGhostTrail::Fade(const Ghost& ghost) {
    // Avoids dividing by zero: without a fade time a copy is fully opaque until time passes, then
    // gone.
    if (ghost.fadeTime <= 0.0f) {
        return ghost.age <= 0.0f ? 1.0f : 0.0f;
    }
    // Age 0.1 of 0.25 gives 0.6.
    return std::clamp(1.0f - ghost.age / ghost.fadeTime, 0.0f, 1.0f);
}

Bounds SkeletonGhostTrail::bounds() const {
    bool any = false;
    Bounds box = Renderer::bounds();
    for (const Ghost& ghost : ghosts_) {
        for (const Skeleton::Quad& quad : ghost.quads) {
            for (const Vector3& corner : quad.corners) {
                if (!any) {
                    // The first corner replaces the fallback box, so the result covers the quads
                    // alone.
                    box = Bounds(corner, Vector3::zero());
                    any = true;
                } else {
                    box.Encapsulate(corner);
                }
            }
        }
    }
    return box;
}

void SkeletonGhostTrail::Draw(RenderContext& context) {
    const Material& material = drawMaterial();
    for (const Ghost& ghost : ghosts_) {
        const float fade = Fade(ghost);
        for (const Skeleton::Quad& quad : ghost.quads) {
            const Color color(ghost.color.r, ghost.color.g, ghost.color.b,
                              ghost.color.a * quad.color.a * fade);
            context.DrawQuad(quad.corners, quad.attachment->uv(), color, material,
                             quad.attachment->texture());
        }
    }
}

}  // namespace platform
