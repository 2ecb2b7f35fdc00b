/*
 * Runs a list of particles on the CPU and draws them as one mesh. Update advances the system
 * through Step, which moves and ages particles, drops the dead and spawns new ones; Simulate
 * drives the same Step by hand, and Draw turns the survivors into quads. Three flags steer this:
 * paused_ stops Update, emitting_ lets Step spawn over time, and playing_ outlasts emission until
 * Step finds no particle left. Positions are stored in the space main.simulationSpace names, so
 * changing it while particles live gives their stored numbers a new meaning.
 */
#include "platform/render/ParticleSystem.hpp"

#include <algorithm>
#include <cmath>

#include "platform/engine/Mathf.hpp"
#include "platform/engine/Time.hpp"
#include "platform/engine/Transform.hpp"
#include "platform/render/Material.hpp"
#include "platform/render/RenderContext.hpp"
#include "platform/render/Texture2D.hpp"

namespace platform {
namespace {

constexpr float kGravity = 9.81f;
// The longest slice Simulate hands to Step; Update passes its frame time whole.
constexpr float kMaxStep = 1.0f / 30.0f;

// A soft round dot for particles without a texture.
Texture2D* Dot() {
    // Built on the first call and shared by all systems; the static pointer keeps the texture
    // alive behind the raw one returned.
    static const std::shared_ptr<Texture2D> dot = [] {
        constexpr int size = 32;
        auto texture = Texture2D::Create(size, size);
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                // Maps pixel centres to -1..1 across the texture: x = 0 gives -0.96875 and x = 31
                // gives 0.96875.
                const float dx = (static_cast<float>(x) + 0.5f) / size * 2.0f - 1.0f;
                const float dy = (static_cast<float>(y) + 0.5f) / size * 2.0f - 1.0f;
                const float d = std::sqrt(dx * dx + dy * dy);
                // Opacity falls smoothly from centre to rim: d = 0.5 gives 0.5, and the corners,
                // where d passes 1, are clamped to fully transparent.
                const float a = std::clamp(1.0f - d, 0.0f, 1.0f);
                texture->SetPixel(x, y, {1.0f, 1.0f, 1.0f, a * a * (3.0f - 2.0f * a)});
            }
        }
        texture->name = "ParticleDot";
        return texture;
    }();
    return dot.get();
}

}  // namespace

// Mixing in the instance id gives systems with different ids different seeds, so copies of one
// effect do not move in step.
ParticleSystem::ParticleSystem() : random_(0x51A7C0DEull ^ static_cast<std::uint64_t>(GetInstanceID())) {}

std::vector<ParticleSystem*> ParticleSystem::Family(bool withChildren) {
    if (!withChildren) {
        return {this};
    }
    return gameObject()->GetComponentsInChildren<ParticleSystem>(true);
}

void ParticleSystem::Play(bool withChildren) {
    for (ParticleSystem* system : Family(withChildren)) {
        // Only a system that is not playing starts a new cycle. One that was paused, or stopped
        // with particles still alive, keeps its cycle time and its fraction of a particle.
        if (!system->playing_) {
            system->time_ = 0.0f;
            system->emitCarry_ = 0.0f;
        }
        system->playing_ = true;
        system->emitting_ = true;
        system->paused_ = false;
    }
}

// Without clearing, live particles are left to finish, and playing_ stays set until Step sees the
// last one go. With none alive there is nothing to wait for, so it drops at once.
void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    for (ParticleSystem* system : Family(withChildren)) {
        system->emitting_ = false;
        if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) {
            system->particles_.clear();
            system->playing_ = false;
        } else if (system->particles_.empty()) {
            system->playing_ = false;
        }
    }
}

// Touches only the particles: a system that is emitting goes on emitting.
void ParticleSystem::Clear(bool withChildren) {
    for (ParticleSystem* system : Family(withChildren)) {
        system->particles_.clear();
    }
}

// Particles past main.maxParticles are silently not made. The others move even if the system was
// never played, since Update looks only at paused_.
void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) {
        Spawn();
    }
}

// Splits the time into slices so that a long jump integrates and emits much as ordinary frames
// would: 0.05 s becomes one step of 1/30 and one of about 0.017. Without restart, a system that is
// not emitting only moves and ages the particles it has.
void ParticleSystem::Simulate(float seconds, bool withChildren, bool restart) {
    for (ParticleSystem* system : Family(withChildren)) {
        if (restart) {
            system->particles_.clear();
            system->time_ = 0.0f;
            system->emitCarry_ = 0.0f;
            system->playing_ = true;
            system->emitting_ = true;
        }
        system->paused_ = true;
        for (float left = seconds; left > 0.0f; left -= kMaxStep) {
            system->Step(std::min(left, kMaxStep));
        }
    }
}

void ParticleSystem::OnEnable() {
    if (main.playOnAwake) {
        // Makes Play treat this as a fresh start and reset the cycle, even if the system was still
        // playing when it was disabled.
        playing_ = false;
        Play(false);
    }
}

void ParticleSystem::Update() {
    if (paused_) {
        return;
    }
    Step(main.useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

// A constant takes nothing from the random stream, so turning one into a range shifts the draws
// that follow it.
float ParticleSystem::SampleValue(const Value& value) {
    return value.min == value.max ? value.min : random_.Range(value.min, value.max);
}

// At the limit the new particle is dropped and the old ones stay.
void ParticleSystem::Spawn() {
    if (static_cast<int>(particles_.size()) >= main.maxParticles) {
        return;
    }
    Particle p;
    const float angle = random_.Range(0.0f, 2.0f * Mathf::PI);
    // The square root spreads starts evenly over the disc's area; a plain uniform radius would
    // crowd the centre. A draw of 0.25 lands at half the radius, which encloses a quarter of the
    // area.
    const float radius = shape.radius * std::sqrt(random_.Value());
    Vector3 offset(std::cos(angle) * radius, std::sin(angle) * radius, 0.0f);
    Vector3 direction;
    if (shape.shapeType == ParticleSystemShapeType::Circle) {
        const float a = random_.Range(0.0f, 2.0f * Mathf::PI);
        direction = {std::cos(a), std::sin(a), 0.0f};
    } else {
        // Turns the up axis by the spread: 0 gives (0, 1), and a positive angle leans towards
        // negative x.
        const float spread = random_.Range(-shape.angle, shape.angle) * Mathf::Deg2Rad;
        direction = {-std::sin(spread), std::cos(spread), 0.0f};
    }
    const float speed = SampleValue(main.startSpeed);
    // World particles are placed through the transform once, here, and do not follow the object
    // afterwards. Local ones stay relative to it and are transformed when drawn.
    if (main.simulationSpace == ParticleSystemSimulationSpace::World) {
        const Transform* t = transform();
        p.position = t->TransformPoint(offset);
        p.velocity = t->TransformDirection(direction) * speed;
    } else {
        p.position = offset;
        p.velocity = direction * speed;
    }
    p.color = main.startColor;
    p.size = SampleValue(main.startSize);
    p.rotation = SampleValue(main.startRotation);
    // The floor keeps the age / lifetime division in Draw away from zero.
    p.lifetime = std::max(1e-3f, SampleValue(main.startLifetime));
    particles_.push_back(p);
}

// Moves and removes before spawning, so a new particle is first drawn at its start position with
// age 0, and the slots of dead particles are free for new ones in the same step.
void ParticleSystem::Step(float dt) {
    if (dt <= 0.0f) {
        return;
    }
    // Gravity pulls down the world; in local space that is down as the object sees it.
    Vector3 gravity(0.0f, -kGravity * main.gravityModifier, 0.0f);
    if (main.simulationSpace == ParticleSystemSimulationSpace::Local) {
        gravity = Quaternion::Inverse(transform()->rotation()) * gravity;
    }
    for (Particle& p : particles_) {
        p.age += dt;
        // Velocity changes before position, so a step already moves with the updated speed.
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
    }
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                    [](const Particle& p) { return p.age >= p.lifetime; }),
                     particles_.end());
    if (emitting_) {
        time_ += dt;
        if (emission.enabled && emission.rateOverTime > 0.0f) {
            // Carries fractions of a particle between steps, so the rate holds at any frame rate:
            // 10 per second over 0.25 s adds 2.5, spawning 2 and keeping 0.5. The carry is spent
            // even when Spawn refuses at the limit, so no backlog bursts out later.
            emitCarry_ += emission.rateOverTime * dt;
            while (emitCarry_ >= 1.0f) {
                Spawn();
                emitCarry_ -= 1.0f;
            }
        }
        if (!main.loop && time_ >= main.duration) {
            emitting_ = false;
        } else if (main.loop && time_ >= main.duration) {
            // Keeps the overshoot, so with a duration of 5 a time of 5.02 continues at 0.02. The
            // minimum avoids fmod by zero, which gives NaN.
            time_ = std::fmod(time_, std::max(main.duration, 1e-3f));
        }
    }
    if (!emitting_ && particles_.empty()) {
        playing_ = false;
    }
}

Bounds ParticleSystem::bounds() const {
    const Transform* t = transform();
    // With no particles the box has no size and sits at the object.
    if (particles_.empty()) {
        return Bounds(t->position(), Vector3::zero());
    }
    const bool local = main.simulationSpace == ParticleSystemSimulationSpace::Local;
    Bounds result;
    bool first = true;
    for (const Particle& p : particles_) {
        const Vector3 at = local ? t->TransformPoint(p.position) : p.position;
        const Bounds box(at, Vector3(p.size, p.size, 0.0f) * 1.5f);
        // The first box replaces the default-made Bounds, which would otherwise be merged into the
        // result.
        if (first) {
            result = box;
            first = false;
        } else {
            result.Encapsulate(box);
        }
    }
    return result;
}

void ParticleSystem::Draw(RenderContext& context) {
    if (particles_.empty()) {
        return;
    }
    const Material& material = drawMaterial();
    Texture* texture = material.mainTexture().get();
    if (texture == nullptr) {
        texture = Dot();
    }
    const Transform* t = transform();
    const bool local = main.simulationSpace == ParticleSystemSimulationSpace::Local;
    // World particles ignore the object's scale; local ones take their size from its x scale
    // alone.
    const Vector3 scale = local ? t->lossyScale() : Vector3::one();
    // Clearing keeps the capacity, so later frames can reuse the memory.
    vertices_.clear();
    indices_.clear();
    for (const Particle& p : particles_) {
        const float life = Mathf::Clamp01(p.age / p.lifetime);
        Color color = p.color;
        float size = p.size * std::abs(scale.x);
        if (overLifetime.enabled) {
            // Multiplies the particle's own colour, so a white start and end leave it unchanged.
            color = color * Color::LerpUnclamped(overLifetime.startColor, overLifetime.endColor, life);
            size *= overLifetime.startSize + (overLifetime.endSize - overLifetime.startSize) * life;
        }
        const Vector3 center = local ? t->TransformPoint(p.position) : p.position;
        const float half = size * 0.5f;
        // Cosine and sine already scaled by half the side, so each corner is a sum of the two.
        // With size 2 and no rotation, c = 1 and s = 0 put the first corner at (-1, -1); at 90
        // degrees it moves to (1, -1). Offsets are in world x and y, so the object's own rotation
        // does not turn the quad.
        const float c = std::cos(p.rotation * Mathf::Deg2Rad) * half;
        const float s = std::sin(p.rotation * Mathf::Deg2Rad) * half;
        const int base = static_cast<int>(vertices_.size());
        vertices_.push_back({center + Vector3(-c + s, -s - c, 0.0f), {0.0f, 0.0f}, color});
        vertices_.push_back({center + Vector3(c + s, s - c, 0.0f), {1.0f, 0.0f}, color});
        vertices_.push_back({center + Vector3(c - s, s + c, 0.0f), {1.0f, 1.0f}, color});
        vertices_.push_back({center + Vector3(-c - s, -s + c, 0.0f), {0.0f, 1.0f}, color});
        // Two triangles share the diagonal from the first corner to the third; base shifts the
        // indices past the quads already added.
        indices_.insert(indices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    context.DrawMesh(vertices_, indices_, material, texture);
}

}  // namespace platform
