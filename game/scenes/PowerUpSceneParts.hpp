#pragma once

#include "platform/engine/Template.hpp"

namespace platform {
class GameObject;
class Scene;
}  // namespace platform

class EnvironmentController;
class PersistentDataManager;
class PowerUpsGen;

/// The power-ups' part of the game scene: the power-up manager with its banner and teleport bolts, the
/// capsule and the power looks (shield, magnet catcher and glow, slow-motion and multi-gear overlays), and
/// the character's own power particles.
class PowerUpSceneParts {
  public:
    PowerUpSceneParts() = delete;

    /// Physics layers: capsules meet only the character (and its shield); the magnet's catcher meets
    /// neither the character, the hazards nor the capsules.
    static constexpr int kLayerCapsules = 20;
    static constexpr int kLayerCatcher = 21;
    /// Points of each teleport bolt.
    static constexpr int kBoltPoints = 9;

    /// Adds the manager and hands it to the run controller, the gear field and the saved data's set-up.
    /// Build it after the gear field and the score tally.
    static PowerUpsGen& Build(platform::Scene& scene, EnvironmentController& controller,
                              PersistentDataManager* savedData);
    /// The manager alone, with its templates, banner and bolts.
    static PowerUpsGen& BuildManager(platform::Scene& scene);
    static void SetUpLayers(platform::Scene& scene);

    /// The character's particle children that two powers switch on: the teleport glow (the gold-acorn
    /// sparkles are the acorns' part).
    static void AddCharacterEffects(platform::GameObject& root);

    static platform::Template CapsuleTemplate();
    static platform::Template ShieldTemplate();
    static platform::Template CatcherTemplate();
    static platform::Template MagnetEffectTemplate();
    static platform::Template SlowEffectTemplate();
    static platform::Template MultiEffectTemplate();

    /// The power-ups' art, texts and the fields their clips animate. Safe to call more than once.
    static void RegisterShared();
};
