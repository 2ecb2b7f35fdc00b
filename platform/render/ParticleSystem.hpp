#pragma once

#include <memory>
#include <span>
#include <vector>

#include "platform/engine/Color.hpp"
#include "platform/engine/Random.hpp"
#include "platform/engine/Vector3.hpp"
#include "platform/render/RenderVertex.hpp"
#include "platform/render/Renderer.hpp"

namespace platform {

class Texture2D;

enum class ParticleSystemSimulationSpace { Local, World };
/// Cone: around the object's up axis (spread by angle); Circle: any direction in the xy plane.
enum class ParticleSystemShapeType { Cone, Circle };
enum class ParticleSystemStopBehavior { StopEmitting, StopEmittingAndClear };

/// Simple CPU particles drawn as camera-facing quads (the material's main texture, or a soft dot).
/// Particles move in game time (or real time with main.useUnscaledTime) during Update, fall with
/// gravityModifier x 9.81 units/s², and die after their lifetime. Its random draws come from a stream of its
/// own, so effects never disturb the game's random sequence.
class ParticleSystem : public Renderer {
  public:
    /// A constant, or a range each particle draws from uniformly. Assigning a float sets a constant.
    struct Value {
        float min = 0.0f;
        float max = 0.0f;
        Value(float constant) : min(constant), max(constant) {}
        Value(float lo, float hi) : min(lo), max(hi) {}
        float constant() const { return max; }
    };
    struct MainModule {
        float duration = 5.0f;  ///< seconds of emission per cycle
        bool loop = true;
        Value startLifetime = 5.0f;  ///< seconds
        Value startSpeed = 5.0f;     ///< world units per second
        Value startSize = 1.0f;      ///< world units
        Value startRotation = 0.0f;  ///< degrees
        Color startColor = Color::white();
        float gravityModifier = 0.0f;
        ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
        int maxParticles = 1000;
        bool playOnAwake = true;
        bool useUnscaledTime = false;
    };
    struct EmissionModule {
        bool enabled = true;
        float rateOverTime = 10.0f;  ///< particles per second while playing
    };
    struct ShapeModule {
        ParticleSystemShapeType shapeType = ParticleSystemShapeType::Cone;
        float angle = 25.0f;  ///< degrees either side of up, for Cone
        float radius = 0.1f;  ///< world units: particles start within this distance of the object
    };
    /// Colour and size multiplied from start to end over each particle's life.
    struct OverLifetimeModule {
        bool enabled = false;
        Color startColor = Color::white();
        Color endColor = Color::white();
        float startSize = 1.0f;
        float endSize = 1.0f;
    };
    struct Particle {
        Vector3 position;  ///< world or local, as simulationSpace says
        Vector3 velocity;
        Color color;
        float size = 1.0f;
        float rotation = 0.0f;
        float lifetime = 1.0f;
        float age = 0.0f;
    };

    ParticleSystem();

    MainModule main;
    EmissionModule emission;
    ShapeModule shape;
    OverLifetimeModule overLifetime;

    /// Starts (or resumes) emitting; withChildren also plays particle systems below this object.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    /// Removes every particle.
    void Clear(bool withChildren = true);
    /// Emits count particles now, playing or not.
    void Emit(int count);
    /// Advances by seconds now and pauses the system (Update no longer moves it until Play).
    void Simulate(float seconds, bool withChildren = true, bool restart = false);

    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return emitting_; }
    bool isPaused() const { return paused_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    std::span<const Particle> particles() const { return particles_; }
    /// Playing, or particles still alive.
    bool IsAlive() const { return playing_ || !particles_.empty(); }

    void OnEnable() override;
    void Update() override;
    Bounds bounds() const override;
    void Draw(RenderContext& context) override;

  private:
    void Step(float dt);
    void Spawn();
    std::vector<ParticleSystem*> Family(bool withChildren);
    float SampleValue(const Value& value);

    std::vector<Particle> particles_;
    RandomStream random_;
    float time_ = 0.0f;
    float emitCarry_ = 0.0f;
    bool playing_ = false;
    bool emitting_ = false;
    bool paused_ = false;
    std::vector<RenderVertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace platform
