/*
 * Records where a moving object has been and draws a ribbon through those points. LateUpdate drops
 * expired points and adds the current position; Draw turns the rest into a mesh through LineStrip.
 * New points go to the back of points_, so the oldest is in front, which lets Expire pop from
 * there and Draw stop at the first point that is too old. The other vectors are scratch space
 * refilled by Draw.
 */
#include "platform/render/TrailRenderer.hpp"

#include <algorithm>
#include <stdexcept>

#include "platform/engine/Time.hpp"
#include "platform/engine/Transform.hpp"
#include "platform/render/LineStrip.hpp"
#include "platform/render/RenderContext.hpp"

namespace platform {

void TrailRenderer::Clear() {
    points_.clear();
}

Vector3 TrailRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) {
        throw std::logic_error("TrailRenderer: position index out of range");
    }
    return points_[index].position;
}

void TrailRenderer::OnEnable() {
    points_.clear();
}

void TrailRenderer::Expire(float now) {
    while (!points_.empty() && now - points_.front().birth > time) {
        points_.pop_front();
    }
}

void TrailRenderer::LateUpdate() {
    const float now = Time::time();
    Expire(now);
    if (!emitting) {
        return;
    }
    const Vector3 here = transform()->position();
    // An object at rest adds nothing, so its trail runs out as the old points expire.
    if (points_.empty() || Vector3::Distance(points_.back().position, here) >= minVertexDistance) {
        points_.push_back({here, now});
    }
}

Bounds TrailRenderer::bounds() const {
    // The wider end is used for every point, because a point's width changes with its age.
    const float grow = std::max(startWidth, endWidth) * widthMultiplier;
    Bounds result(transform()->position(), Vector3(grow, grow, 0.0f));
    for (const Point& p : points_) {
        result.Encapsulate(Bounds(p.position, Vector3(grow, grow, 0.0f)));
    }
    return result;
}

void TrailRenderer::Draw(RenderContext& context) {
    const float now = Time::time();
    // Keeps the division below valid when time is 0.
    const float life = std::max(time, 1e-4f);
    // Newest first: the ribbon starts at the object.
    line_.clear();
    ages_.clear();
    if (emitting) {
        line_.push_back(transform()->position());
        ages_.push_back(0.0f);
    }
    for (auto it = points_.rbegin(); it != points_.rend(); ++it) {
        const float age = now - it->birth;
        if (age > life) {
            break;
        }
        line_.push_back(it->position);
        // Age as a share of life: 2 seconds out of 5 gives 0.4, so widths from 1 to 0 give 0.6
        // there.
        ages_.push_back(age / life);
    }
    if (line_.size() < 2) {
        return;
    }
    // Width and colour follow each point's age, so the ribbon thins and fades as its points get old.
    vertices_.clear();
    indices_.clear();
    LineStrip::Style style;
    style.widthAt = [this](float age) {
        return (startWidth + (endWidth - startWidth) * age) * widthMultiplier;
    };
    style.colorAt = [this](float age) { return Color::LerpUnclamped(startColor, endColor, age); };
    LineStrip::Build(line_, style, vertices_, indices_, ages_);
    context.DrawMesh(vertices_, indices_, drawMaterial());
}

}  // namespace platform
