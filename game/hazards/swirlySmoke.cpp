/*
 * Keeps a short history of points behind a moving object and draws it as a line. At a fixed
 * interval Update shifts the history one index toward the tail and gives the head a new direction;
 * in every frame it moves all points but the head along their own directions and pins the head to
 * the object. The line grows from its starting count until it reaches numberOfPoints, after which
 * the oldest point is dropped at each shift.
 */
#include "game/hazards/swirlySmoke.hpp"

#include "platform/engine/Random.hpp"
#include "platform/engine/Time.hpp"
#include "platform/render/LineRenderer.hpp"
#include "platform/render/Material.hpp"

using platform::Random;
using platform::Vector3;

platform::Vector3 swirlySmoke::getSmokeVec() {
    smokeVec = Vector3(Random::Range(-1.0f, 1.0f), Random::Range(0.0f, 1.0f), Random::Range(-1.0f, 1.0f));
    smokeVec = smokeVec.Normalized() * spread;
    // Added after the scaling, so with the defaults y lies between 0.45 and 0.65 and each point
    // rises.
    smokeVec.y += riseSpeed;
    return smokeVec;
}

void swirlySmoke::Start() {
    line = GetComponent<platform::LineRenderer>();
    tr = transform();
    if (line) {
        lineMaterial = line->material();
    }
    lineSegment = 1.0f / static_cast<float>(numberOfPoints);
    positions.assign(static_cast<std::size_t>(numberOfPoints), Vector3());
    directions.assign(static_cast<std::size_t>(numberOfPoints), Vector3());
    if (line) {
        line->SetPositionCount(currentNumberOfPoints);
    }
    const Vector3 here = transform()->position();
    for (i = 0; i < currentNumberOfPoints; ++i) {
        const auto k = static_cast<std::size_t>(i);
        directions[k] = getSmokeVec();
        positions[k] = here;
        if (line) {
            line->SetPosition(i, here);
        }
    }
}

void swirlySmoke::Update() {
    if (positions.empty()) {
        return;
    }
    const float dt = platform::Time::deltaTime();
    const Vector3 here = transform()->position();
    // Looked up once: every use of the handle goes through the object registry.
    platform::LineRenderer* const drawn = line.Get();
    timeSinceUpdate += dt;
    if (timeSinceUpdate > updateSpeed) {
        // Subtracting keeps the remainder: at 0.12 s with a 0.1 s interval, 0.02 s carries over to
        // the next point.
        timeSinceUpdate -= updateSpeed;
        if (!allPointsAdded) {
            // Raised before the shift, so the shift fills the new last slot from the old tail.
            // With the defaults the count goes from 2 to 10 in eight steps.
            ++currentNumberOfPoints;
            if (drawn != nullptr) {
                drawn->SetPositionCount(currentNumberOfPoints);
            }
            directions[0] = getSmokeVec();
            positions[0] = here;
            if (drawn != nullptr) {
                drawn->SetPosition(0, here);
            }
            allPointsAdded = currentNumberOfPoints == numberOfPoints;
        }
        // Runs from the tail to the head, because the other order would overwrite each point
        // before it was copied and spread point 0 over the whole line.
        for (i = currentNumberOfPoints - 1; i > 0; --i) {
            const auto k = static_cast<std::size_t>(i);
            positions[k] = positions[k - 1];
            directions[k] = directions[k - 1];
        }
        directions[0] = getSmokeVec();
    }
    for (i = 1; i < currentNumberOfPoints; ++i) {
        const auto k = static_cast<std::size_t>(i);
        positions[k] += directions[k] * dt;
        if (drawn != nullptr) {
            drawn->SetPosition(i, positions[k]);
        }
    }
    positions[0] = here;
    if (drawn != nullptr) {
        drawn->SetPosition(0, here);
    }
    if (allPointsAdded && lineMaterial) {
        // Slides the texture by part of one segment: with 10 points and half the interval gone,
        // 0.1 * 0.5 = 0.05. It drops back when the points shift.
        lineMaterial->mainTextureOffset.x = lineSegment * (timeSinceUpdate / updateSpeed);
    }
}
