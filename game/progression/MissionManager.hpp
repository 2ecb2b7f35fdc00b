#pragma once

#include <vector>

#include "game/models/Mission.hpp"
#include "game/models/MissionType.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Ref.hpp"

class PersistentDataManager;

/// The scene's mission service, on the mission-complete object. It registers only in the economy-ready
/// set-up (Setup), so it is none before the economy service is ready; the run's reports then advance the
/// active missions of the three levels.
class MissionManager : public platform::Component {
  public:
    /// One report of the run, in the order it came.
    struct Report {
        MissionType type;
        /// The amount added; 0 for a reset.
        int amount;
        bool reset;
    };

    /// Set by Setup; each load of the game scene replaces it.
    static MissionManager* instance;
    static MissionManager* GetInstance() { return instance; }

    /// The missions of levels 1 to 3; the first active one of a list is its level's active mission.
    std::vector<Models::Mission> missionsLevel1;
    std::vector<Models::Mission> missionsLevel2;
    std::vector<Models::Mission> missionsLevel3;
    /// The active mission of each level as of the last validation; null before it. Point into the lists.
    Models::Mission* activeMission1 = nullptr;
    Models::Mission* activeMission2 = nullptr;
    Models::Mission* activeMission3 = nullptr;
    /// Where a completed persistent mission is saved at once; may be absent.
    platform::Ref<PersistentDataManager> persistentDataManager;
    /// Every report of this scene, for the end-of-run screens.
    std::vector<Report> reports;

    /// The amounts this scene reported for a type (resets count nothing).
    int ReportedAmount(MissionType type) const;

    void OnDestroy() override;

    /// The economy-ready set-up's registration.
    void Setup();

    /// For each level whose active mission has the type, the first active mission of that type gains the
    /// amount while below its maximum.
    void IncrementMission(MissionType type, int amount);
    /// In each level, the first active resettable mission of the type goes back to 0 unless completed.
    void ResetMission(MissionType type);
    /// Level 1, 2, or (any other value) 3: the level's first active mission, or null.
    Models::Mission* GetActiveMissionByLevel(int level);
    /// Each level without an active mission gets one, drawn at random, preferring kinds not active in the
    /// other levels; the retired missions (each may be null) are not drawn again before their level runs
    /// out. The three active missions are cached.
    void ValidateActiveMissions(const Models::Mission* lastMission1, const Models::Mission* lastMission2,
                                const Models::Mission* lastMission3);
    /// A mission of the list for a missing level; resets the list when every mission in it is completed.
    Models::Mission& RandMission(std::vector<Models::Mission>& missions,
                                 const std::vector<MissionType>& notAvailableTypes,
                                 const Models::Mission* lastMission);

  private:
    std::vector<Models::Mission>& Level(int level);
};
