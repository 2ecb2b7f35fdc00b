/*
 * Checks the service that keeps one active mission per level, counts progress towards it, queues a
 * toast when it completes and fills the home rows. The service and the saved-data owner work on
 * the same Mission objects in AvailableMissions, so a change made through one is seen by the
 * other. Tests put a known mission in place with Activate, move it with IncrementMission or
 * ResetMission, and use Stored or a second LoadScene to see what reached storage rather than
 * memory. Random seeds are fixed, so picks repeat from run to run.
 */
#include "game/progression/MissionManager.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "game/progression/MissionTexts.hpp"
#include "game/savedata/PersistentDataManager.hpp"
#include "game/savedata/SecurePlayerPrefs.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Random.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/engine/Time.hpp"
#include "platform/engine/Transform.hpp"
#include "platform/render/TextLabel.hpp"
#include "platform/storage/KeyValueStore.hpp"
#include "platform/text/Json.hpp"
#include "platform/text/Localisation.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"
#include "tests/game/savedata/SaveDataScene.hpp"

namespace {

// Real time per tick. Game time is this step multiplied by the time scale, so ticks at scale 0
// pass without using up a toast's time.
constexpr float kFrame = 1.0f / 60.0f;

// The saved-data owner of a fresh store and the mission service beside it, with the three home rows and
// a toast shaped as the scene builds them.
class MissionManagerTest : public SaveDataScene {
  protected:
    // Seed, texts and language come before LoadScene, because the Setup call in there already
    // picks missions and writes their texts into the rows.
    void SetUp() override {
        SaveDataScene::SetUp();
        platform::Time::Reset();
        platform::Random::InitState(11);
        MissionTexts::Load();
        platform::Localisation::SetLanguage("en-US");
        LoadScene();
    }

    // Restores the time scale so that a test which ends while frozen cannot freeze the ones after
    // it.
    void TearDown() override {
        platform::Time::SetTimeScale(1.0f);
        SaveDataScene::TearDown();
    }

    // A new load of the game scene, set up as the economy-ready chain does.
    void LoadScene() {
        // Storage is not cleared here, so a second call acts as a restart that reads back what was
        // saved. The fixture's pointers move to the new objects; mission pointers taken before the
        // call must not be used after it.
        data = &Load();
        platform::GameObject* object = scene->CreateGameObject("MissionComplete");
        missions = object->AddComponent<MissionManager>();
        missions->persistentDataManager = data;
        for (std::size_t level = 0; level < 3; ++level) {
            platform::GameObject* row = scene->CreateGameObject("Mission" + std::to_string(level + 1));
            // Progress is created before Text so that it becomes child 0, where the tests look for
            // the image. Its alpha starts at 0.5, so a row that was never filled in cannot pass
            // for one showing no progress.
            platform::GameObject* progress = scene->CreateGameObject("Progress", row->transform());
            progress->AddComponent<platform::Image>()->color = platform::Color(0.2f, 0.8f, 0.3f, 0.5f);
            missions->mainMenuMissions[level] = row;
            missions->mainMenuMissionText[level] =
                scene->CreateGameObject("Text", row->transform())->AddComponent<platform::Text>();
        }
        // Creation order fixes the child positions: plate 0, title 1, text 2, stars 3. StarsShown
        // depends on the last of these.
        platform::GameObject* toast = scene->CreateGameObject("Toast");
        scene->CreateGameObject("Plate", toast->transform());
        scene->CreateGameObject("Title", toast->transform());
        toastLabel = scene->CreateGameObject("Text", toast->transform())->AddComponent<platform::TextLabel>();
        platform::GameObject* stars = scene->CreateGameObject("Stars", toast->transform());
        for (int i = 0; i < 3; ++i) {
            scene->CreateGameObject("Star", stars->transform());
        }
        toast->SetActive(false);
        missions->missionComplete = toast;
        // Comes last, once the data owner, the rows and the toast are linked, since it needs them
        // to fill in the picks.
        missions->Setup();
    }

    // Returns a reference into AvailableMissions, so edits through it change the real mission and
    // not a copy. An unknown id throws, which fails the test with the id in the message.
    Models::Mission& Catalogue(const std::string& id) {
        auto found = std::find_if(data->AvailableMissions.begin(), data->AvailableMissions.end(),
                                  [&](const Models::Mission& m) { return m.itemID == id; });
        if (found == data->AvailableMissions.end()) {
            throw std::logic_error("no mission " + id);
        }
        return *found;
    }

    // Makes `id` the active mission of its level at `value`, in memory and in storage, as if validation
    // had chosen it.
    Models::Mission& Activate(const std::string& id, int value = 0) {
        // The chosen mission may already be the active one; it is then switched off and on again,
        // and the later write is the one that stays in storage.
        Models::Mission& chosen = Catalogue(id);
        for (Models::Mission& mission : data->AvailableMissions) {
            if (mission.level == chosen.level && mission.isActive) {
                mission.isActive = false;
                data->UpdateMissions(mission);
            }
        }
        chosen.isActive = true;
        chosen.value = value;
        data->UpdateMissions(chosen);
        // Nothing is being retired, hence the three nulls. The call makes the manager take up the
        // new active mission in its own pointers. It keeps missions that are already active even
        // when two levels share a kind, which the acorn tests below depend on.
        missions->ValidateActiveMissions(nullptr, nullptr, nullptr);
        return chosen;
    }

    // Parses the text under the mission's own storage key into a separate copy, so it shows the
    // last write and none of the changes made in memory since.
    static Models::Mission Stored(const std::string& id) {
        Models::Mission mission;
        platform::ParseJson(SecurePlayerPrefs::GetString(id)).get_to(mission);
        return mission;
    }

    // Gives one mark per star in child order: a toast with the first two lit reads "*", "*", ".".
    static std::vector<std::string> StarsShown(const platform::GameObject& toast) {
        std::vector<std::string> shown;
        platform::Transform* stars = toast.transform()->GetChild(3);
        for (int i = 0; i < stars->childCount(); ++i) {
            shown.push_back(stars->GetChild(i)->gameObject()->activeSelf() ? "*" : ".");
        }
        return shown;
    }

    // The small tolerance absorbs the rounding that builds up when frame times are added, so 0.2
    // seconds stays at 12 ticks instead of gaining a 13th when the sum ends just below the target.
    // Under a frozen time scale the same ticks run, but no game time passes.
    void RunGameSeconds(float seconds) {
        for (float t = 0.0f; t < seconds - 1e-4f; t += kFrame) {
            scene->Tick(kFrame);
        }
    }

    PersistentDataManager* data = nullptr;
    MissionManager* missions = nullptr;
    platform::TextLabel* toastLabel = nullptr;
};

TEST_F(MissionManagerTest, FirstValidationPicksThreeActivesOfDistinctKindsAndStoresEach) {
    // Clearing the store makes each round a first launch, and the new seed changes the draws. The
    // seed is set right before LoadScene because the picking happens inside it.
    for (const unsigned seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
        platform::PlayerPrefs::DeleteAll();
        platform::Random::InitState(seed);
        LoadScene();
        Models::Mission* active[3] = {missions->activeMission1, missions->activeMission2,
                                      missions->activeMission3};
        std::set<MissionType> kinds;
        for (int level = 1; level <= 3; ++level) {
            Models::Mission* mission = active[level - 1];
            ASSERT_NE(mission, nullptr) << "seed " << seed << " level " << level;
            EXPECT_EQ(mission->level, level);
            EXPECT_EQ(mission, missions->GetActiveMissionByLevel(level)) << "the cache is the list's active";
            EXPECT_EQ(mission, &Catalogue(mission->itemID)) << "the saved-data owner's own object";
            kinds.insert(mission->type);
            EXPECT_TRUE(Stored(mission->itemID).isActive) << mission->itemID << " is stored as active";
            const auto count = std::count_if(data->AvailableMissions.begin(), data->AvailableMissions.end(),
                                             [&](const auto& m) { return m.level == level && m.isActive; });
            EXPECT_EQ(count, 1) << "one active mission per level";
            // Each home row shows its mission at 0 with an empty progress image.
            const auto slot = static_cast<std::size_t>(level - 1);
            EXPECT_EQ(missions->mainMenuMissionText[slot]->text,
                      platform::Localisation::Get(mission->descriptionKey) + " (0 of " +
                          std::to_string(mission->maxValue) + ")");
            EXPECT_EQ(missions->mainMenuMissions[slot]
                          ->transform()
                          ->GetChild(0)
                          ->GetComponent<platform::Image>()
                          ->color.a,
                      0.0f);
        }
        EXPECT_EQ(kinds.size(), 3u) << "seed " << seed << ": three different kinds";
    }
}

// Levels 1 and 2 both count acorns here, so seven single steps bring both to 7 in memory. After
// the reload only the persistent one still has its 7, while the run mission is back at 0.
TEST_F(MissionManagerTest, AReloadKeepsTheStoredActivesAndTheProgressOfPersistentMissions) {
    Activate("ZIBBET_MISSIONS_IDS_125_ACORNS_TOTAL");
    Activate("ZIBBET_MISSIONS_IDS_30_ACORNS");
    Activate("ZIBBET_MISSIONS_IDS_15_GAMES");
    for (int i = 0; i < 7; ++i) {
        missions->IncrementMission(MissionType::ACORNS, 1);
    }
    // Needed before the reload, because progress short of the target is not written while it is
    // being counted.
    missions->PersistActiveMissions();

    LoadScene();
    ASSERT_NE(missions->activeMission1, nullptr);
    EXPECT_EQ(missions->activeMission1->itemID, "ZIBBET_MISSIONS_IDS_125_ACORNS_TOTAL");
    EXPECT_EQ(missions->activeMission1->value, 7) << "a persistent mission carries its progress";
    ASSERT_NE(missions->activeMission2, nullptr);
    EXPECT_EQ(missions->activeMission2->itemID, "ZIBBET_MISSIONS_IDS_30_ACORNS");
    EXPECT_EQ(missions->activeMission2->value, 0) << "a run mission starts again with each run";
    EXPECT_EQ(missions->activeMission3->itemID, "ZIBBET_MISSIONS_IDS_15_GAMES");
}

// The mission is completed, made inactive and passed in the argument of its level, the second for
// level 2. Validation must choose another one; each round retires the previous pick, so the
// candidates keep changing.
TEST_F(MissionManagerTest, ARetiredMissionIsNotPickedAgainAtOnce) {
    for (int round = 0; round < 12; ++round) {
        Models::Mission* retired = missions->activeMission2;
        ASSERT_NE(retired, nullptr);
        retired->value = retired->maxValue;
        retired->isCompleted = true;
        retired->isActive = false;
        missions->ValidateActiveMissions(nullptr, retired, nullptr);
        ASSERT_NE(missions->activeMission2, nullptr);
        EXPECT_NE(missions->activeMission2, retired) << "round " << round;
        EXPECT_FALSE(missions->activeMission2->isCompleted);
        EXPECT_TRUE(retired->isCompleted) << "the retired mission keeps its completion";
    }
}

// With each mission of level 3 completed, none is open to pick. Validation then has to set the
// level back to value 0 and not completed, in memory and in storage, but leave out the one just
// retired, which could otherwise be drawn again at once.
TEST_F(MissionManagerTest, RetiringTheLastOpenMissionOfALevelStartsTheLevelAgainWithoutIt) {
    for (Models::Mission* mission : missions->missionsLevel3) {
        mission->value = mission->maxValue;
        mission->isCompleted = true;
    }
    Models::Mission* retired = missions->activeMission3;
    retired->isActive = false;
    // Stores the retired mission as completed before validation, so the storage check further down
    // also shows that the reset did not overwrite it.
    data->UpdateMissions(*retired);
    missions->ValidateActiveMissions(nullptr, nullptr, retired);

    ASSERT_NE(missions->activeMission3, nullptr);
    EXPECT_NE(missions->activeMission3, retired);
    EXPECT_TRUE(retired->isCompleted);
    EXPECT_TRUE(Stored(retired->itemID).isCompleted);
    for (Models::Mission* mission : missions->missionsLevel3) {
        if (mission == retired) {
            continue;
        }
        EXPECT_FALSE(mission->isCompleted) << mission->itemID;
        EXPECT_EQ(mission->value, 0) << mission->itemID;
        EXPECT_FALSE(Stored(mission->itemID).isCompleted) << mission->itemID << " is stored reset";
    }
}

TEST_F(MissionManagerTest, ProgressCountsOnlyForTheActiveMissionOfTheKindAndKeepsTheOvershoot) {
    // Adding 5 to 48 passes the target, and the sum of 53 is kept rather than cut back to the
    // target. From then on the mission is completed and takes nothing more, so the second 5 leaves
    // it at 53.
    Models::Mission& walls = Activate("ZIBBET_MISSIONS_IDS_45_HIT_WALL", 48);
    Models::Mission& idle = Catalogue("ZIBBET_MISSIONS_IDS_20_HIT_WALL");  // level 1, another kind active
    missions->IncrementMission(MissionType::HIT_WALL, 5);
    EXPECT_EQ(walls.value, 53);
    EXPECT_TRUE(walls.isCompleted);
    missions->IncrementMission(MissionType::HIT_WALL, 5);
    EXPECT_EQ(walls.value, 53) << "a completed mission takes no more";
    // Level 1 got its mission from a random pick, which could be this very one; it would then have
    // counted as well, so the check applies only while it is inactive.
    if (!idle.isActive) {
        EXPECT_EQ(idle.value, 0);
    }
    Models::Mission& distance = Activate("ZIBBET_MISSIONS_IDS_2000_CLIMB_TOTAL_DISTANCE", 10);
    missions->IncrementMission(MissionType::DISTANCE_TOTAL, 7);  // a tap at combo 7
    EXPECT_EQ(distance.value, 17);
}

TEST_F(MissionManagerTest, ACompletedPersistentMissionIsStoredOnceWhenItCompletes) {
    // Starts two short of the target of 10. The first step makes 9 in memory while storage still
    // holds the 8 written by Activate; the second reaches 10 and is written at once.
    Models::Mission& gears = Activate("ZIBBET_MISSIONS_IDS_10_CONNECT_SPECIAL_GEAR", 8);
    missions->IncrementMission(MissionType::GEARS, 1);
    EXPECT_EQ(Stored(gears.itemID).value, 8) << "progress short of the target waits for the game over";
    missions->IncrementMission(MissionType::GEARS, 1);
    EXPECT_TRUE(Stored(gears.itemID).isCompleted) << "stored the moment it completes";

    // Any later write would replace this marker.
    platform::PlayerPrefs::SetString(gears.itemID, "marker");
    for (int i = 0; i < 3; ++i) {
        missions->IncrementMission(MissionType::GEARS, 1);
    }
    EXPECT_EQ(platform::PlayerPrefs::GetString(gears.itemID), "marker");
    EXPECT_EQ(gears.value, 10);
}

TEST_F(MissionManagerTest, ABrokenComboClearsAnOpenComboMissionButNotACompletedOne) {
    struct Case {
        int value;
        int expected;
    };
    // The target is 6, so a value of 4 is still open and falls to 0, while 6 is complete and
    // stays.
    for (const Case c : {Case{4, 0}, Case{6, 6}}) {
        Models::Mission& combo = Activate("ZIBBET_MISSIONS_IDS_5X_COMBOS", c.value);
        // Activate sets the value but leaves the completed flag alone, so the flag is brought into
        // line with the value before the reset.
        combo.isCompleted = c.value >= combo.maxValue;
        missions->ResetMission(MissionType::COMBOS);
        EXPECT_EQ(combo.value, c.expected) << c.value << " of 6";
    }
    Models::Mission& acorns = Activate("ZIBBET_MISSIONS_IDS_10_ACORNS", 4);
    missions->ResetMission(MissionType::ACORNS);
    EXPECT_EQ(acorns.value, 4) << "only resettable missions are cleared";
}

TEST_F(MissionManagerTest, TwoLevelsCompletingTogetherShowTheirToastsOneAfterTheOtherInGameTime) {
    // Both acorn missions are one short, so a single acorn completes levels 2 and 3 in the same
    // call. Level 1 gets a mission about games, because a randomly picked acorn mission there
    // would also advance and might join the queue.
    Models::Mission& second = Activate("ZIBBET_MISSIONS_IDS_30_ACORNS", 29);
    Models::Mission& third = Activate("ZIBBET_MISSIONS_IDS_60_ACORNS", 59);
    Activate("ZIBBET_MISSIONS_IDS_5_GAMES");
    platform::GameObject& toast = *missions->missionComplete.Get();
    missions->IncrementMission(MissionType::ACORNS, 1);
    EXPECT_EQ(missions->completeCount, 2);
    // The toast is raised on the tick after the completion. It lights as many stars as the level's
    // number, two here and three for the next.
    scene->Tick(kFrame);
    EXPECT_TRUE(toast.activeSelf());
    EXPECT_EQ(toastLabel->text, platform::Localisation::Get(second.descriptionKey));
    EXPECT_EQ(StarsShown(toast), (std::vector<std::string>{"*", "*", "."}));

    // Frozen: nothing moves on, however long the freeze lasts.
    platform::Time::SetTimeScale(0.0f);
    RunGameSeconds(6.0f);
    EXPECT_EQ(toastLabel->text, platform::Localisation::Get(second.descriptionKey));
    EXPECT_EQ(missions->completeCount, 2);
    platform::Time::SetTimeScale(1.0f);

    // Stops 0.1 seconds before the change, and the 0.2 seconds that follow cross it. The margin
    // also covers the one tick that ran before the freeze.
    RunGameSeconds(MissionManager::kToastSeconds - 0.1f);
    EXPECT_EQ(toastLabel->text, platform::Localisation::Get(second.descriptionKey)) << "still the first";
    RunGameSeconds(0.2f);
    EXPECT_EQ(toastLabel->text, platform::Localisation::Get(third.descriptionKey));
    EXPECT_EQ(StarsShown(toast), (std::vector<std::string>{"*", "*", "*"}));
    // The count includes the toast on display: 2 while the first is up, 1 during the second and 0
    // when that one has ended.
    EXPECT_EQ(missions->completeCount, 1);

    missions->IncrementMission(MissionType::ACORNS, 1);
    EXPECT_EQ(missions->completeCount, 1) << "one toast per level per scene";
    RunGameSeconds(MissionManager::kToastSeconds);
    EXPECT_EQ(missions->completeCount, 0);
}

TEST_F(MissionManagerTest, TheRowFormatterShowsProgressAsTextAndAsTheImagesAlpha) {
    struct Case {
        int value;
        int maxValue;
        std::string text;
        float alpha;
    };
    // Alpha is value divided by maxValue, held between 0 and 1: 15 / 30 gives 0.5, 35 / 30 is cut
    // to 1 and -4 / 30 is raised to 0. The text has no such limits and prints 35 and -4 as they
    // are.
    const std::vector<Case> cases = {
        {0, 30, "Play 5 games (0 of 30)", 0.0f},
        {15, 30, "Play 5 games (15 of 30)", 0.5f},
        {35, 30, "Play 5 games (35 of 30)", 1.0f},
        {-4, 30, "Play 5 games (-4 of 30)", 0.0f},
    };
    platform::GameObject* row = missions->mainMenuMissions[0].Get();
    platform::Text* text = missions->mainMenuMissionText[0].Get();
    platform::Image* image = row->transform()->GetChild(0)->GetComponent<platform::Image>();
    for (const Case& c : cases) {
        Models::Mission mission;
        mission.descriptionKey = "mission_5_games";
        mission.value = c.value;
        mission.maxValue = c.maxValue;
        MissionManager::ConfigureMissionGameObject(text, row, &mission, 0.0f, 1.0f);
        EXPECT_EQ(text->text, c.text);
        EXPECT_FLOAT_EQ(image->color.a, c.alpha) << c.value;
        EXPECT_FLOAT_EQ(image->color.g, 0.8f) << "the colour itself is kept";
    }
    Models::Mission half;
    half.descriptionKey = "mission_5_games";
    half.value = 1;
    half.maxValue = 2;
    // The last two arguments are the alpha at no progress and at the target, so half way gives 0.4
    // + (0.8 - 0.4) * 0.5 = 0.6.
    MissionManager::ConfigureMissionGameObject(text, row, &half, 0.4f, 0.8f);
    EXPECT_FLOAT_EQ(image->color.a, 0.6f) << "interpolated between the two ends";

    // The texts are looked up at each call, so the new language shows without a reload, both in
    // the description and in the word between the two numbers.
    platform::Localisation::SetLanguage("pt");
    MissionManager::ConfigureMissionGameObject(text, row, &half, 0.0f, 1.0f);
    EXPECT_EQ(text->text, "Joga 5 partidas (1 de 2)");
    platform::Localisation::SetLanguage("en-US");
}

TEST_F(MissionManagerTest, EveryCatalogueDescriptionHasATextInEveryLanguage) {
    // The size is asserted first because an empty catalogue would let the loop pass without
    // checking anything. Adding or removing a mission means changing this number.
    ASSERT_EQ(data->AvailableMissions.size(), 52u);
    for (const Models::Mission& mission : data->AvailableMissions) {
        EXPECT_TRUE(MissionTexts::HasEveryLanguage(mission.descriptionKey)) << mission.descriptionKey;
    }
    // The word that joins value and target in a row is a text key of its own, outside the
    // catalogue.
    EXPECT_TRUE(MissionTexts::HasEveryLanguage("of"));
}

// Levels are not range-checked: 1 and 2 have their own lists and the other values tried here, even
// 0 and -1, fall through to the third.
TEST_F(MissionManagerTest, AnyLevelButOneAndTwoReadsTheThirdList) {
    for (const int level : {0, 3, 4, -1}) {
        EXPECT_EQ(missions->GetActiveMissionByLevel(level), missions->activeMission3) << level;
    }
    EXPECT_EQ(missions->GetActiveMissionByLevel(1), missions->activeMission1);
    EXPECT_EQ(missions->GetActiveMissionByLevel(2), missions->activeMission2);
    EXPECT_TRUE(missions->VerifyIfMissionTypeIsActive(missions->activeMission2->type, 2));
    // Level 4 reads the mission of level 3, whose kind differs from that of level 2 because the
    // first picks on a fresh store are all of different kinds.
    EXPECT_FALSE(missions->VerifyIfMissionTypeIsActive(missions->activeMission2->type, 4));
    EXPECT_TRUE(MissionManager::TypesAreDifferent({MissionType::ACORNS, MissionType::COMBOS}));
    // The two equal kinds are not next to each other, so comparing neighbours alone would miss
    // them.
    EXPECT_FALSE(
        MissionManager::TypesAreDifferent({MissionType::ACORNS, MissionType::COMBOS, MissionType::ACORNS}));
}

TEST_F(MissionManagerTest, ALevelWithNothingToGiveIsLeftWithoutAMissionAndLogged) {
    // The first argument is the list to draw from and the last the mission just retired. An empty
    // list must give null rather than an index into nothing.
    std::vector<Models::Mission*> empty;
    EXPECT_EQ(missions->RandMission(empty, {}, nullptr), nullptr);

    // A level whose only mission is the one just retired has nothing to give, even after its reset.
    Models::Mission& only = Catalogue("ZIBBET_MISSIONS_IDS_5_GAMES");
    only.value = only.maxValue;
    only.isCompleted = true;
    only.isActive = false;
    std::vector<Models::Mission*> single = {&only};
    EXPECT_EQ(missions->RandMission(single, {}, &only), nullptr);

    // Narrowing the manager's own list to the retired mission brings the same dead end about
    // through full validation, where the pointer, the row text and the log can be checked too.
    missions->missionsLevel1 = single;
    // Created before validation so that the message logged during the call is caught.
    platform::ScopedLogCapture log;
    missions->ValidateActiveMissions(&only, nullptr, nullptr);
    EXPECT_EQ(missions->activeMission1, nullptr);
    EXPECT_NE(missions->activeMission2, nullptr) << "the other levels are untouched";
    EXPECT_EQ(missions->mainMenuMissionText[0]->text, "") << "the row does not show a stale mission";
    EXPECT_TRUE(log.Contains("No mission to give at level 1")) << log.Joined();
    missions->IncrementMission(MissionType::PLAY_GAMES, 1);  // no active mission: nothing to advance
    EXPECT_EQ(only.value, only.maxValue);
}

TEST_F(MissionManagerTest, RegistersAtSetUpAndLeavesWithItsScene) {
    EXPECT_EQ(MissionManager::GetInstance(), missions);
    // Destroying the scene destroys the manager, which has to take itself out of the static
    // instance; otherwise GetInstance would hand out a dangling pointer. The fixture's own
    // `missions` must not be dereferenced after this.
    scene.reset();
    EXPECT_EQ(MissionManager::GetInstance(), nullptr);
}

}  // namespace
