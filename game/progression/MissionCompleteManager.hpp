#pragma once

#include "game/models/CustomClothInfo.hpp"
#include "game/models/Mission.hpp"
#include "platform/engine/Color.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Ref.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/engine/Template.hpp"
#include "platform/engine/Vector2.hpp"

#include <array>
#include <map>
#include <optional>
#include <string>

namespace platform {
class GameObject;
class ParticleSystem;
}  // namespace platform

class PopulateMissionStars;

/// The screen after a run that completed missions: it shows the run's three missions, flies one to three
/// stars out of each completed one (as many as its level), writes the replacement mission into its frame,
/// then flies the earned stars one by one into the level bar, raising the player's level and handing out
/// the level's prize each time the bar fills, and at the end hands over to the game-over panel.
///
/// The game is frozen behind it, so every wait is in real time. Each routine waits on a signal of its
/// own, and every wait for an animation's signal gives up after a bound: a missing or early event can
/// slow the screen down, never keep it (and the frozen game) up.
class MissionCompleteManager : public platform::Component {
  public:
    /// Real seconds a wait for an animation's signal lasts at most.
    static constexpr float kSignalSeconds = 2.5f;
    /// Real seconds the whole screen can last at most (every wait at its bound, every star, level-ups).
    static constexpr float kLongestSeconds = 75.0f;
    /// Draws of [0, 100) below this give a rare cloth, the rest an ultra-rare one.
    static constexpr int kRareBelow = 86;

    /// Where the level prize shows, from the screen's centre (canvas units): over the missions.
    static constexpr platform::Vector2 kPrizePosition{0.0f, 100.0f};

    /// Level changes in this process, for the run report.
    static inline int levelUps = 0;

    // Scene data. The panel is child 0 of this object; this object's animator plays the screen's states.
    /// Frames of the level-1, -2 and -3 missions: child 0 the progress image, child 2 the label; each
    /// frame's animator is enabled once its stars have flown (its animation raises missionContinue).
    platform::Ref<platform::GameObject> mission1Frame, mission2Frame, mission3Frame;
    /// The star images of each frame: 1, 2 and 3 children.
    platform::Ref<platform::GameObject> mission1Stars, mission2Stars, mission3Stars;
    /// Flying stars: 0 for the level-1 mission, 1 and 2 for level 2, 3 to 5 for level 3.
    std::array<platform::Ref<platform::GameObject>, 6> stars{};
    platform::Ref<platform::ParticleSystem> starPart;
    /// Stars flown out of the frames so far.
    int currentStar = 0;
    /// Raised by a mission frame's animation (missionAnim) for the step that writes the new mission in.
    bool missionContinue = false;
    /// Raised after a level change, when the prize has been seen.
    bool levelContinue = false;
    /// The screen's level bar; its child 0 is the bar image.
    platform::Ref<PopulateMissionStars> levelTemplate;
    platform::Color barColor = platform::Color::white();
    bool changeBarColor = false;
    float colorT = 0.0f;
    float startBarColor = 0.0f;
    float endBarColor = 0.0f;
    /// Per player level (0 to 14): the star slots of its bar, the kind of its prize ("goldAcorn", "gift",
    /// "specialGift", "diamondAcorn" or "clothes") and the prize's amount.
    std::array<int, 15> levelNumStars{};
    std::array<std::string, 15> levelPrizeName{};
    std::array<int, 15> levelPrizeNumber{};
    /// The prize display (a giftImage, as the gifts show theirs): child 0 the caption, child 1 the amount,
    /// child 2 the picture.
    platform::Template giftImage;
    platform::Ref<platform::GameObject> spawnedGiftImage;
    /// The prize id of the prize last shown (1 acorns, 4 gifts, 6 rare cloth, 7 golden gifts, 8 ultra-rare
    /// cloth, 9 diamond acorns, 0 nothing).
    int spawnedPrizeId = 0;
    /// The cloth of the last cloth prize ("" for other prizes).
    std::string spawnedCloth;
    /// The ray backdrop (with its specialBackground).
    platform::Ref<platform::GameObject> background;
    /// Every cloth by item id, and those of rarity 1 and 2.
    std::map<std::string, Models::CustomClothInfo> allClothes, rare, ultraRare;

    void Start() override;
    void Update() override;
    const platform::MethodTable& Methods() const override;

    /// Opens the screen. missionN: whether the level's mission was completed in this run; current: the
    /// retired mission of a completed level, else the level's active one; new: the active missions after
    /// the replacement. Any mission may be null.
    void MissionCompletedManager(bool mission1, bool mission2, bool mission3,
                                 const Models::Mission* currentObjective1,
                                 const Models::Mission* currentObjective2,
                                 const Models::Mission* currentObjective3,
                                 const Models::Mission* newObjective1, const Models::Mission* newObjective2,
                                 const Models::Mission* newObjective3);
    /// Shows the panel, redraws the bar, writes the current missions into the frames.
    void StartMissionComplete(const Models::Mission* current1, const Models::Mission* current2,
                              const Models::Mission* current3);
    platform::Routine CompleteMissions(std::array<bool, 3> completed,
                                       std::array<std::optional<Models::Mission>, 3> next);
    platform::Routine CompleteMission(platform::Ref<platform::GameObject> missionTemplate,
                                      std::optional<Models::Mission> newObjective, int numberOfStars);
    platform::Routine GiveLevelStars();
    platform::Routine WaitForRealSeconds(float delay);
    /// Ends when the flag is raised (and clears it) or after kSignalSeconds of real time.
    platform::Routine WaitForSignal(bool& flag);
    /// "{description} ({value} {of} {maxValue})" on the frame's label, progress as the image's alpha.
    void SetNewMissionValues(platform::GameObject* missionTemplate, const Models::Mission* missionValues);

    /// Gives and shows the prize of the player's level.
    void SpawnLevelGift();
    /// A random cloth of the group of the prize id (8 ultra rare, 6 rare); "" for any other id.
    std::string GetNewRandomGift(int gift) const;
    /// The cloth's record in the group of the prize id, or an empty record.
    Models::CustomClothInfo GetClothesInfo(const std::string& cloth, int rarity) const;

    void SetContinue() { missionContinue = true; }
    void SetLevelContinue() { levelContinue = true; }
    /// The prize of the finished level, the next level (14 goes back to 0), stars 0, the bar redrawn.
    void ChangeLevel();
    void CloseBackground();
    /// Ends the screen: stores the bar's lit slots as the level's stars, hides the panel and opens the
    /// game-over panel. Once per showing.
    void GetGameOverPanel();

    void LevelEnterSound();
    void LevelExitSound();
    void MissionsSlideSound();
    void LevelUpSound();
    void StarScoreSound();
    void StarJumpSound();

    /// The screen is up.
    bool IsShown() const { return shown_; }
    /// Which stage the sequence is in, for tests and the tour: "", "missions", "levelStars", "levelUp",
    /// "ending".
    const std::string& stage() const { return stage_; }

  private:
    platform::GameObject* Panel() const;
    platform::GameObject* StarsOf(int level) const;
    platform::GameObject* FrameOf(int level) const;
    void PlayState(const char* state);
    void StartBarFade();
    void PrepareClothes();
    void HandOver(bool stopRoutines);

    bool shown_ = false;
    bool clothesReady_ = false;
    std::string stage_;
};
