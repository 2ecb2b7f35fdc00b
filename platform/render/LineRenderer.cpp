/*
 * Keeps a line's points and turns them into a ribbon mesh when drawn. Draw converts the points to
 * world space, lets LineStrip::Build make the triangles and hands them to the context. The bounds
 * come from the same WorldPoint conversion, so culling and drawing agree on where the line is.
 * Just positions_ and the public settings last; the other lists are refilled by Draw and keep
 * their memory.
 */
#include "platform/render/LineRenderer.hpp"

#include <stdexcept>
#include <string>

#include "platform/engine/Transform.hpp"
#include "platform/render/LineStrip.hpp"
#include "platform/render/RenderContext.hpp"

namespace platform {
namespace {

[[noreturn]] void OutOfRange(int index, int count) {
    throw std::logic_error("LineRenderer: position " + std::to_string(index) + " is out of range (count " +
                           std::to_string(count) + ")");
}

}  // namespace

// A negative count is taken as zero; shrinking drops points from the end.
void LineRenderer::SetPositionCount(int count) {
    positions_.resize(static_cast<std::size_t>(std::max(0, count)));
}

void LineRenderer::SetPosition(int index, Vector3 position) {
    if (index < 0 || index >= positionCount()) {
        OutOfRange(index, positionCount());
    }
    positions_[index] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) {
        OutOfRange(index, positionCount());
    }
    return positions_[index];
}

void LineRenderer::SetPositions(std::span<const Vector3> positions) {
    positions_.assign(positions.begin(), positions.end());
}

// The index is not checked here, so callers stay within positionCount.
Vector3 LineRenderer::WorldPoint(int index) const {
    return useWorldSpace ? positions_[index] : transform()->TransformPoint(positions_[index]);
}

Bounds LineRenderer::bounds() const {
    if (positions_.empty()) {
        return Bounds(transform()->position(), Vector3::zero());
    }
    // The widest end is used for the whole line: widths 1 and 3 with multiplier 0.5 give 1.5
    // around each point.
    const float grow = std::max(startWidth, endWidth) * widthMultiplier;
    Bounds result(WorldPoint(0), Vector3(grow, grow, 0.0f));
    for (int i = 1; i < positionCount(); ++i) {
        result.Encapsulate(Bounds(WorldPoint(i), Vector3(grow, grow, 0.0f)));
    }
    return result;
}

void LineRenderer::Draw(RenderContext& context) {
    if (positions_.size() < 2) {
        return;
    }
    world_.resize(positions_.size());
    for (int i = 0; i < positionCount(); ++i) {
        world_[i] = WorldPoint(i);
    }
    vertices_.clear();
    indices_.clear();
    LineStrip::Style style;
    // With widths 1 and 3 and multiplier 2, t 0.25 gives 3.
    style.widthAt = [this](float t) { return (startWidth + (endWidth - startWidth) * t) * widthMultiplier; };
    style.colorAt = [this](float t) { return Color::LerpUnclamped(startColor, endColor, t); };
    style.loop = loop;
    style.tile = textureMode == LineTextureMode::Tile;
    LineStrip::Build(world_, style, vertices_, indices_);
    context.DrawMesh(vertices_, indices_, drawMaterial());
}

}  // namespace platform
