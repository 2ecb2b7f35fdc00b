#pragma once

#include <string>
#include <vector>

#include "game/models/AcornGroup.hpp"
#include "platform/audio/EventInstance.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Ref.hpp"
#include "platform/engine/Vector3.hpp"

namespace platform {
class Animator;
class GameObject;
class Transform;
}  // namespace platform

class AcornCoin;
class CoinsController;

/// The acorn spawner, one per game scene. Every 2 s (from 5 s after its first frame, for the life of the
/// scene) it may lay one of its patterns above the view while the climb is catching up, from its pools of
/// groups and acorns; it plays the two catch sounds in turn and pulses the counter's acorn icon.
///
/// Its object's children: 0 the groups on screen, 1 the acorn pool (the acorns, made inactive in scene
/// data), 2 the group pool.
class CoinsGen : public platform::Component {
  public:
    static constexpr float kFirstSpawnDelay = 5.0f;
    static constexpr float kSpawnInterval = 2.0f;
    /// Depth of every laid acorn in its group.
    static constexpr float kAcornDepth = 0.07f;

    /// The acorn icon of the run's counter (scene data); plays "acornUI".
    platform::Ref<platform::Animator> acornIcon;
    /// Scroll factor handed to each group.
    float parallax = 1.2f;
    /// The patterns (scene data).
    std::vector<Models::AcornGroup> acornGroups;
    platform::Ref<platform::Transform> activeAcorns;
    platform::Ref<platform::Transform> acornsPool;
    platform::Ref<platform::Transform> groupsPool;
    std::string coinCatch = "event:/Gameplay/General/Coin Acorn";
    std::vector<platform::EventInstance> coinCatchEv;
    /// The next catch sound instance to start.
    int coinNumber = 0;
    int maxCoinSoundNumber = 2;
    /// The power-up dropper's object (scene data); told "CoinCatchSound" when the magnet takes an acorn.
    platform::Ref<platform::GameObject> powerUpGen;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    const platform::MethodTable& Methods() const override;

    /// One spawning attempt; runs only as the delayed call "SpawnGroup" and arms the next.
    void SpawnGroup();
    /// No group is on screen, or the newest has come down to its next height.
    bool CanSpawnNewGroup();
    /// Pulses the counter's acorn icon.
    void CatchEffect();
    void PlayAcornCatchSound();
    /// The magnet's catch blip, on the power-up dropper.
    void MagnetCatchSound();

  private:
    /// Lays the pattern: a pooled (or new) group, filled from the acorn pool while it lasts.
    void Lay(const Models::AcornGroup& pattern);

    platform::Ref<platform::GameObject> coinGroup;
    platform::Ref<CoinsController> tempGroup;
    platform::Ref<AcornCoin> tempCoin;
    platform::Vector3 tempPos{0.0f, 0.0f, kAcornDepth};
    bool valueToReturn = false;
};
