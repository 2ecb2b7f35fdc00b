#pragma once

#include <array>
#include <vector>

#include "game/models/Mission.hpp"
#include "game/models/MissionType.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Ref.hpp"
#include "platform/engine/Routine.hpp"

class PersistentDataManager;

namespace platform {
class GameObject;
class Text;
}  // namespace platform

/// The scene's mission service, on the mission-complete object. It registers only in the economy-ready
/// set-up (Setup), so it is none before the economy service is ready; the run's reports then advance the
/// active missions of the three levels. The level lists point into the saved-data owner's
/// AvailableMissions, which is never resized while the scene lives.
class MissionManager : public platform::Component {
  public:
    /// One report of the run, in the order it came.
    struct Report {
        MissionType type;
        /// The amount added; 0 for a reset.
        int amount;
        bool reset;
    };

    /// Game seconds each completion toast has to itself.
    static constexpr float kToastSeconds = 2.5f;

    /// Set by Setup; each load of the game scene replaces it.
    static MissionManager* instance;
    static MissionManager* GetInstance() { return instance; }

    /// The owner of the missions and of their storage.
    platform::Ref<PersistentDataManager> persistentDataManager;
    /// The missions of levels 1 to 3, in the order of AvailableMissions; the same objects, not copies.
    std::vector<Models::Mission*> missionsLevel1;
    std::vector<Models::Mission*> missionsLevel2;
    std::vector<Models::Mission*> missionsLevel3;
    /// The active mission of each level as of the last validation; null before it or for a level that
    /// has none.
    Models::Mission* activeMission1 = nullptr;
    Models::Mission* activeMission2 = nullptr;
    Models::Mission* activeMission3 = nullptr;
    /// The home screen's mission rows, level 1 to 3; child 0 of each holds its progress image.
    std::array<platform::Ref<platform::GameObject>, 3> mainMenuMissions;
    std::array<platform::Ref<platform::Text>, 3> mainMenuMissionText;
    /// The in-run toast: child 2 is the mission's label, child 3 holds one star per level.
    platform::Ref<platform::GameObject> missionComplete;
    /// A toast was already started for level 1, 2 or 3 in this scene.
    std::array<bool, 3> mComplete{};
    /// Toasts waiting or showing.
    int completeCount = 0;
    /// Every report of this scene, for the end-of-run figures.
    std::vector<Report> reports;

    /// The amounts this scene reported for a type (resets count nothing).
    int ReportedAmount(MissionType type) const;

    void OnDestroy() override;

    /// The economy-ready set-up: registers, splits AvailableMissions into the level lists and validates
    /// with no last missions.
    void Setup();

    /// Each level without an active mission gets one drawn at random, preferring kinds not active in the
    /// other levels, and stored at once; the last missions (each may be null) are the ones just retired.
    /// Then draws the home rows and caches the three active missions. A level that yields no mission
    /// stays without one.
    void ValidateActiveMissions(const Models::Mission* lastMission1, const Models::Mission* lastMission2,
                                const Models::Mission* lastMission3);
    /// A mission of the list that is not completed, preferring kinds not in notAvailableTypes. When every
    /// mission is completed the list starts again (all but lastMission, stored). Null when nothing can
    /// be given, an empty list included.
    Models::Mission* RandMission(std::vector<Models::Mission*>& missions,
                                 const std::vector<MissionType>& notAvailableTypes,
                                 const Models::Mission* lastMission);

    /// For each level whose cached active mission has the type, that level's first active mission of
    /// the type gains the amount.
    void IncrementMission(MissionType type, int amount);
    /// One level of IncrementMission: progress, storage of a persistent mission as it completes, toast.
    void IncrementMissionPerLevel(MissionType type, std::vector<Models::Mission*>& missions, int amount);
    /// The toast of a completed mission after `delay` game seconds; it then holds its slot for
    /// kToastSeconds.
    platform::Routine MissionComplete(Models::Mission mission, float delay);

    /// In each level, the first active resettable mission of the type goes back to 0 unless completed.
    void ResetMission(MissionType type);
    void ResetMissionPerLevel(MissionType type, std::vector<Models::Mission*>& missions);

    /// Level 1, 2, or (any other value) 3: the level's first active mission, or null.
    Models::Mission* GetActiveMissionByLevel(int level);
    /// Stores the persistent active missions; called once per game over.
    void PersistActiveMissions();
    /// Whether the cached active mission of level 1, 2 or 3 has the type; false for other levels.
    bool VerifyIfMissionTypeIsActive(MissionType type, int level) const;
    /// False when a type occurs twice.
    static bool TypesAreDifferent(const std::vector<MissionType>& types);

    /// Fills a mission row: "{description} ({value} {of} {maxValue})" in the label, and the alpha of the
    /// image on the row's child 0 from mtl1 to mtl2 by the progress (clamped to 0..1). Either may be null.
    static void ConfigureMissionGameObject(platform::Text* text, platform::GameObject* color,
                                           const Models::Mission* mission, float mtl1, float mtl2);
    /// The label text of a mission row.
    static std::string MissionRowText(const Models::Mission& mission);

  private:
    std::vector<Models::Mission*>& Level(int level);
    void Store(const Models::Mission& mission);
    void DrawHomeRow(int level, const Models::Mission* mission);
};
