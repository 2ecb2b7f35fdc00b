/*
 * Runs the mission-complete screen frame by frame and checks what it leaves behind: the player's
 * level and stars, the economy balances, the mission labels and the prize display. A test usually
 * sets up a star bar with Prepare and lets Play take the sequence from opening to close; the prize
 * tests call SpawnLevelGift directly instead. Game time stays frozen after setup, so the sequence
 * has to advance while the time scale is 0. The player record and the level arrays count from 0,
 * whereas missions use levels 1 to 3 and bring as many stars as their level.
 */
#include "game/models/Constants.hpp"
#include "game/models/Mission.hpp"
#include "game/progression/MissionCompleteManager.hpp"
#include "game/progression/PopulateMissionStars.hpp"
#include "game/savedata/PlayerManager.hpp"
#include "game/scenes/MissionCompleteSceneParts.hpp"
#include "game/scenes/SceneKit.hpp"
#include "game/services/SocialHelper.hpp"
#include "game/store/StoreAssets.hpp"
#include "game/store/giftImage.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Random.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/engine/Time.hpp"
#include "platform/engine/Transform.hpp"
#include "platform/render/Material.hpp"
#include "platform/render/ParticleSystem.hpp"
#include "platform/services/Economy.hpp"
#include "platform/text/Localisation.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"
#include "tests/game/savedata/TempPrefs.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

const std::string kAcorns(Constants::STORE_ACORN_CURRENCY_ID);
const std::string kGifts(Constants::STORE_GIFT_ID);
const std::string kGolden(Constants::STORE_GOLDEN_GIFT_ID);
const std::string kDiamonds(Constants::STORE_DIAMOND_ACORN_CURRENCY_ID);

// The mission already stands at its target, so a label built from it ends in "(3 of 3)". The key
// serves as id and description alike, and the tests expect it back unchanged as text, which shows
// exactly which mission a label was written from.
Models::Mission MissionOf(int level, std::string key) {
    Models::Mission mission;
    mission.itemID = key;
    mission.descriptionKey = key;
    mission.level = level;
    mission.value = 3;
    mission.maxValue = 3;
    return mission;
}

// The screen as the game builds it, with the player record and the economy, in a frozen game.
class MissionCompleteManagerTest : public TempPrefs {
  protected:
    // The economy is opened on a database in the test's own folder before the player and the
    // screen exist. levelUps is static, so without the reset one test's count would carry into the
    // next. One frame runs at normal speed before the time scale drops to 0; after that, anything
    // waiting on scaled time would never finish.
    void SetUp() override {
        TempPrefs::SetUp();
        platform::Time::Reset();
        platform::Localisation::SetLanguage("en-US");
        platform::Economy::Initialize(StoreAssets(), folder / "economy.sqlite");
        platform::Economy::Update();
        SocialHelper::ClearRequests();
        SceneKit::RegisterShared();
        scene = std::make_unique<platform::Scene>("Game");
        player = scene->CreateGameObject("Player")->AddComponent<PlayerManager>();
        player->Setup();
        platform::GameObject* root = scene->CreateGameObject("MissionComplete");
        screen = MissionCompleteSceneParts::AddScreen(*scene, *root);
        MissionCompleteManager::levelUps = 0;
        Frame();
        platform::Time::SetTimeScale(0.0f);
    }
    // The scene goes first, so its objects are destroyed while the economy is still running. The
    // base class comes last, after the database in its folder has been shut down.
    void TearDown() override {
        scene.reset();
        platform::Economy::Shutdown();
        platform::Time::Reset();
        TempPrefs::TearDown();
    }

    // Sixty calls make one second of real time, the same rate that Play's bound is counted in.
    void Frame() { scene->Tick(1.0f / 60.0f); }

    // Opens the screen for the completed levels (1 to 3) and runs it to its end, calling each frame's
    // hook first; false when it is still up after its bound.
    bool Play(std::vector<int> completedLevels, const std::function<void()>& eachFrame = {}) {
        // Levels count from 1 and the array from 0, so Play({3}) sets done[2]; values outside 1 to
        // 3 are not allowed.
        bool done[3] = {false, false, false};
        for (int level : completedLevels) {
            done[level - 1] = true;
        }
        // The screen receives pointers to these missions, so they are kept in the fixture and
        // outlast the call. For Play({3}) the third pair is L3_DONE and L3_NEXT, while levels 1
        // and 2 get equal copies of their OPEN mission as current and next. The suffix in a label
        // thus tells which one was shown.
        for (int level = 0; level < 3; ++level) {
            current[level] =
                MissionOf(level + 1, "L" + std::to_string(level + 1) + (done[level] ? "_DONE" : "_OPEN"));
            next[level] = done[level] ? MissionOf(level + 1, "L" + std::to_string(level + 1) + "_NEXT")
                                      : current[level];
        }
        screen->MissionCompletedManager(done[0], done[1], done[2], &current[0], &current[1], &current[2],
                                        &next[0], &next[1], &next[2]);
        // The limit is kLongestSeconds at 60 frames a second, so a sequence that hangs makes Play
        // return false instead of blocking the test run.
        for (int frame = 0; frame < static_cast<int>(MissionCompleteManager::kLongestSeconds * 60.0f);
             ++frame) {
            // The stage is noted before the shown check, so the empty stage of the closed screen
            // becomes the last entry. Only changes are stored: a stage lasting 200 frames gives
            // one entry, and one entered again after another stage gives a second, which lets a
            // test count the level-ups.
            const std::string stage = screen->stage();
            if (stages.empty() || stages.back() != stage) {
                stages.push_back(stage);
            }
            if (!screen->IsShown()) {
                return true;
            }
            if (eachFrame) {
                eachFrame();
            }
            Frame();
        }
        return false;
    }

    // Takes a mission level from 1 to 3. The text is found as the third child of the frame, so
    // reordering the frame's children breaks this lookup.
    std::string Label(int level) const {
        platform::GameObject* frames[3] = {screen->mission1Frame.Get(), screen->mission2Frame.Get(),
                                           screen->mission3Frame.Get()};
        return frames[level - 1]
            ->transform()
            ->GetChild(2)
            ->gameObject()
            ->GetComponent<platform::Text>()
            ->text;
    }

    // Child 0 of the prize display holds the heading and child 1 the amount. A prize must have
    // been spawned before the call.
    std::string PrizeText(int child) const {
        return screen->spawnedGiftImage->transform()
            ->GetChild(child)
            ->gameObject()
            ->GetComponent<platform::Text>()
            ->text;
    }

    // Here `level` is the index from 0. `slots` is the number of stars that fills its bar and
    // `stars` how many it holds already, so the level-up comes after slots minus stars more. Only
    // this level's bar is set; a test that crosses into the next level sets that one itself.
    void Prepare(int level, int slots, int stars) {
        screen->levelNumStars[static_cast<std::size_t>(level)] = slots;
        player->SetLevel(level);
        player->SetCurrentLevelStars(stars);
    }

    // Owns the objects behind `player` and `screen`, which are plain pointers and dangle once the
    // scene is reset.
    std::unique_ptr<platform::Scene> scene;
    PlayerManager* player = nullptr;
    MissionCompleteManager* screen = nullptr;
    Models::Mission current[3];
    Models::Mission next[3];
    // Play appends to this list without clearing it, so a second Play in the same test continues
    // it.
    std::vector<std::string> stages;
};

// The 1 star in the bar and the 3 of the level-three mission make 4 of 5, one short of full, so no
// levelUp stage may appear.
TEST_F(MissionCompleteManagerTest, OnlyTheLevelThreeMissionFliesThreeStarsIntoTheBar) {
    Prepare(0, 5, 1);
    ASSERT_TRUE(Play({3}));
    EXPECT_EQ(stages, (std::vector<std::string>{"missions", "levelStars", "ending", ""}));
    EXPECT_EQ(screen->currentStar, 3);
    EXPECT_EQ(player->GetLevel(), 0);
    EXPECT_EQ(player->GetCurrentLevelStars(), 4) << "1 before, 3 landed";
    EXPECT_EQ(screen->levelTemplate->ActiveStars(), 4);
    EXPECT_EQ(Label(3), "L3_NEXT (3 of 3)") << "the replacement is written in";
    EXPECT_EQ(Label(1), "L1_OPEN (3 of 3)") << "an open mission stays";
    EXPECT_EQ(MissionCompleteManager::levelUps, 0);
    EXPECT_FALSE(screen->transform()->GetChild(0)->gameObject()->activeSelf()) << "the panel is hidden";
    for (const auto& star : screen->stars) {
        EXPECT_FALSE(star->activeSelf());
    }
}

// The three missions send 1 + 2 + 3 = 6 stars. Level 0 holds 2 of 4 and takes two of them; the
// other four go to level 1, whose 5 slots keep a second level-up away.
TEST_F(MissionCompleteManagerTest, SixStarsOverAFullingBarLevelUpAndLandTheRestInTheNextLevel) {
    Prepare(0, 4, 2);
    screen->levelNumStars[1] = 5;
    const int acorns = platform::Economy::GetItemBalance(kAcorns);
    bool levelSignalled = false;
    // The flag is sampled every frame and remembered, so it counts even if it is lowered again
    // before the sequence ends.
    ASSERT_TRUE(Play({1, 2, 3}, [&] { levelSignalled = levelSignalled || screen->levelContinue; }));
    EXPECT_TRUE(levelSignalled) << "the new level's animation says the prize has been seen";
    EXPECT_EQ(std::count(stages.begin(), stages.end(), "levelUp"), 1);
    EXPECT_EQ(player->GetLevel(), 1);
    EXPECT_EQ(player->GetCurrentLevelStars(), 4) << "two filled level 0, four landed in level 1";
    EXPECT_EQ(MissionCompleteManager::levelUps, 1);
    // The prize belongs to the level just filled, index 0, not to the one entered.
    EXPECT_EQ(platform::Economy::GetItemBalance(kAcorns), acorns + screen->levelPrizeNumber[0]);
    EXPECT_EQ(screen->levelTemplate->levelText->text, "LEVEL 2");
}

// Every sparkle of the prize display that is switched on.
std::vector<std::string> ShownSparkles(const giftImage& display) {
    // The members are visited in a fixed order, and the expected lists must follow it: Acorns
    // before AcornsBurst. An unset member is skipped before its object is touched.
    std::vector<std::string> shown;
    for (const auto* sparkle : {&display.stars, &display.starsBurst, &display.starsL, &display.starsBurstL,
                                &display.acornsD, &display.acornsBurstD, &display.acornsG,
                                &display.acornsBurstG, &display.gifts, &display.giftsBurst}) {
        if (*sparkle && (*sparkle)->gameObject()->activeSelf()) {
            shown.push_back((*sparkle)->gameObject()->name());
        }
    }
    return shown;
}

TEST_F(MissionCompleteManagerTest, EachPrizeKindIsGivenAndShownByTheGiftsPrizeDisplay) {
    struct Case {
        std::string name;
        int amount;
        std::string item;  // empty: nothing counted
        int prizeId;
        std::string amountText;
        std::vector<std::string> sparkles;
    };
    // Gifts appear with amounts 1 and 3 because the text changes from "gift" to "gifts". The
    // braces stand for the balance after the prize, which is known only when the case runs. The
    // last case still spawns a display, with id 0 and no sparkles.
    const std::vector<Case> cases = {
        {"goldAcorn",
         150,
         kAcorns,
         1,
         "+150 gold acorns\nYou now have {} in total",
         {"Acorns", "AcornsBurst"}},
        {"gift", 1, kGifts, 4, "+1 gift\nYou now have {} in total", {"Gifts", "GiftsBurst"}},
        {"gift", 3, kGifts, 4, "+3 gifts\nYou now have {} in total", {"Gifts", "GiftsBurst"}},
        {"specialGift", 2, kGolden, 7, "+2 gifts\nYou now have {} in total", {"Gifts", "GiftsBurst"}},
        {"diamondAcorn",
         2,
         kDiamonds,
         9,
         "+2 diamond acorns\nYou now have {} in total",
         {"Diamonds", "DiamondsBurst"}},
        {"nothing", 5, "", 0, "", {}},
    };
    // Each case rewrites slot 3 of the prize table and puts the player on that level, so that
    // SpawnLevelGift picks the slot up.
    for (const Case& c : cases) {
        screen->levelPrizeName[3] = c.name;
        screen->levelPrizeNumber[3] = c.amount;
        player->SetLevel(3);
        // Balances carry over between cases, so the starting point is read each time: the case of
        // three gifts builds on the single gift given just before it.
        const int before = c.item.empty() ? 0 : platform::Economy::GetItemBalance(c.item);
        screen->SpawnLevelGift();
        Frame();  // the display of the prize before is gone, this one grows in
        EXPECT_EQ(screen->spawnedPrizeId, c.prizeId) << c.name;
        ASSERT_TRUE(screen->spawnedGiftImage) << c.name;
        const auto* display = screen->spawnedGiftImage->GetComponent<giftImage>();
        ASSERT_NE(display, nullptr) << c.name;
        EXPECT_EQ(display->id, c.prizeId) << c.name;
        EXPECT_EQ(ShownSparkles(*display), c.sparkles) << c.name;
        if (c.item.empty()) {
            continue;
        }
        EXPECT_EQ(platform::Economy::GetItemBalance(c.item), before + c.amount) << c.name;
        std::string expected = c.amountText;
        expected.replace(expected.find("{}"), 2, std::to_string(before + c.amount));
        EXPECT_EQ(PrizeText(1), expected) << c.name;
        // A backward search from position 0 can match only at the start, so this checks the prefix
        // and leaves the rest of the heading open.
        EXPECT_EQ(PrizeText(0).rfind("LEVEL PRIZE!\n", 0), 0u) << PrizeText(0);
        const auto* picture =
            screen->spawnedGiftImage->transform()->GetChild(2)->gameObject()->GetComponent<platform::Image>();
        EXPECT_EQ(picture->sprite, giftImage::PictureOf(c.prizeId)) << c.name << ": the gifts' own picture";
        const auto* animator = screen->spawnedGiftImage->GetComponent<platform::Animator>();
        EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("ShowImage")) << c.name;
    }
}

TEST_F(MissionCompleteManagerTest, AClothPrizeIsRareBelowEightySixAndNeverGivenTwice) {
    ASSERT_FALSE(screen->rare.empty());
    ASSERT_FALSE(screen->ultraRare.empty());
    screen->levelPrizeName[4] = "clothes";
    player->SetLevel(4);
    int seen[2] = {0, 0};
    int coloured = 0;
    for (int seed = 0; seed < 40; ++seed) {
        // The seed is set twice: once to learn the draw in advance, then again so that the screen
        // makes the same draw itself. This works only while that draw is the first random number
        // SpawnLevelGift takes. Prize id 6 then means the rare group and 8 the ultra-rare one.
        platform::Random::InitState(seed);
        const int draw = platform::Random::Range(0, 100);
        platform::Random::InitState(seed);
        screen->SpawnLevelGift();
        ASSERT_EQ(screen->spawnedPrizeId, draw < MissionCompleteManager::kRareBelow ? 6 : 8)
            << "draw " << draw;
        ++seen[screen->spawnedPrizeId == 6 ? 0 : 1];
        // A cloth that takes colours is shown in its first colour (no colour is stored for it here).
        const auto& group = screen->spawnedPrizeId == 6 ? screen->rare : screen->ultraRare;
        // The lookup throws if the cloth is not in the group its prize id stands for, so a mix-up
        // of the groups fails here.
        const Models::CustomClothInfo& info = group.at(screen->spawnedCloth);
        const auto* picture =
            screen->spawnedGiftImage->transform()->GetChild(2)->gameObject()->GetComponent<platform::Image>();
        if (info.HasColor()) {
            ASSERT_NE(picture->material, nullptr) << screen->spawnedCloth;
            EXPECT_EQ(picture->material->GetColor("_Color"), info.GetColor(0)) << screen->spawnedCloth;
            ++coloured;
        }
    }
    EXPECT_GT(seen[0], 0);
    EXPECT_GT(coloured, 0) << "some drawn cloth takes colours";
    // Every cloth handed out is owned once, however often it was drawn.
    for (const auto* group : {&screen->rare, &screen->ultraRare}) {
        for (const auto& [id, info] : *group) {
            EXPECT_LE(platform::Economy::GetItemBalance(id), 1) << id;
        }
    }
}

// With one slot in each of the last two levels, the first star lifts the player from index 13 to
// 14 and the second from 14 back to 0, where the bar starts empty. Both count as level-ups, but
// only the first may unlock the achievement.
TEST_F(MissionCompleteManagerTest, TheLastLevelsUnlockOnceAndWrapToTheFirst) {
    Prepare(13, 1, 0);
    screen->levelNumStars[14] = 1;
    screen->levelNumStars[0] = 3;
    ASSERT_TRUE(Play({2}));  // two stars: one fills 13, one fills 14
    EXPECT_EQ(player->GetLevel(), 0);
    EXPECT_EQ(player->GetCurrentLevelStars(), 0);
    EXPECT_EQ(MissionCompleteManager::levelUps, 2);
    int unlocks = 0;
    for (const auto& request : SocialHelper::Requests()) {
        unlocks += request.label == "Achievement: GODLIKE" ? 1 : 0;
    }
    EXPECT_EQ(unlocks, 1) << "reaching level 15 only";
}

// The two continue signals are raised on time, not at all, too early or in reverse order, and the
// result must be the same. Of the six stars, one completes level 0 at 3 of 3 and five land in
// level 1, whose 9 slots leave room.
TEST_F(MissionCompleteManagerTest, TheScreenEndsWhateverOrderItsSignalsComeIn) {
    struct Case {
        std::string name;
        std::function<void(MissionCompleteManager&)> eachFrame;
        bool withFrameAnimations;
    };
    const std::vector<Case> cases = {
        {"as the animations raise them", [](MissionCompleteManager&) {}, true},
        {"never: no animation events at all", [](MissionCompleteManager&) {}, false},
        {"every frame, long before they are waited for",
         [](MissionCompleteManager& s) {
             s.SetContinue();
             s.SetLevelContinue();
         },
         false},
        {"the level signal first and the mission signal only once late",
         [n = 0](MissionCompleteManager& s) mutable {
             s.SetLevelContinue();
             // The counter lives inside the stored function, so it survives from call to call and
             // the mission signal comes exactly once, on the 600th frame, ten seconds in.
             if (++n == 600) {
                 s.SetContinue();
             }
         },
         true},
    };
    for (const Case& c : cases) {
        // Each case needs a new screen and player record. The first TearDown closes the SetUp that
        // the test framework ran, and the framework's own TearDown closes that of the last case,
        // so the calls stay paired.
        TearDown();
        SetUp();
        for (platform::GameObject* frame :
             {screen->mission1Frame.Get(), screen->mission2Frame.Get(), screen->mission3Frame.Get()}) {
            // An animator without a controller plays no clip and so raises no event, which leaves
            // the hook as the only source of the mission signal.
            if (!c.withFrameAnimations) {
                frame->GetComponent<platform::Animator>()->controller = nullptr;
            }
        }
        Prepare(0, 3, 2);
        screen->levelNumStars[1] = 9;
        ASSERT_TRUE(Play({1, 2, 3}, [&] { c.eachFrame(*screen); })) << c.name;
        EXPECT_EQ(player->GetLevel(), 1) << c.name;
        EXPECT_EQ(player->GetCurrentLevelStars(), 5) << c.name;
        EXPECT_EQ(Label(3), "L3_NEXT (3 of 3)") << c.name;
    }
}

// The bar has a single slot, so even one stray star would show up as a level-up.
TEST_F(MissionCompleteManagerTest, AnEarlyHandOverStopsTheSequenceWhereItIs) {
    Prepare(0, 1, 0);
    int frames = 0;
    ASSERT_TRUE(Play({3}, [&] {
        // Play notices the closed screen at the top of its next round, before calling the hook
        // again, so the count stops at 60.
        if (++frames == 60) {
            screen->GetGameOverPanel();  // as an animation event may
        }
    }));
    EXPECT_EQ(frames, 60);
    // Another 1800 frames, or 30 seconds, give a sequence that was still running time to land its
    // stars.
    for (int i = 0; i < 60 * 30; ++i) {
        Frame();
    }
    EXPECT_EQ(player->GetLevel(), 0) << "no star lands after the hand-over";
    EXPECT_EQ(player->GetCurrentLevelStars(), 0);
    EXPECT_EQ(MissionCompleteManager::levelUps, 0);
    EXPECT_FALSE(screen->transform()->GetChild(0)->gameObject()->activeSelf());
}

}  // namespace
