// The whole climb, end to end: the demo player plays each of the five stages until that stage's own
// hazards have come at it, and a head start carries the climb on to the next stage, as the head-start
// offer does, so the test does not wait for a long run to get there.
#include "app/AutoPlayer.hpp"
#include "app/GameHarness.hpp"
#include "game/climbing/RacoonAnim.hpp"
#include "game/core/EnvironmentController.hpp"
#include "game/core/Game.hpp"
#include "game/core/ScoreController.hpp"
#include "game/hazards/EnemyGen.hpp"
#include "game/models/Constants.hpp"
#include "game/models/GameStage.hpp"
#include "platform/engine/Time.hpp"
#include "platform/input/Input.hpp"
#include "platform/services/Economy.hpp"
#include "platform/text/EnumNames.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// How fast a head start carries the display (the smoothing's top speed, in half metres a second).
constexpr float kHeadStartSpeed = 10.0f;
constexpr float kShortfall = 0.1f;
constexpr int kHeadStartAttempts = 3;

std::string Names(const std::set<std::string>& kinds) {
    std::string names;
    for (const std::string& kind : kinds) {
        names += (names.empty() ? "" : ", ") + kind;
    }
    return names.empty() ? "nothing" : names;
}

class WholeClimb {
  public:
    explicit WholeClimb(app::GameHarness& game) : game_(game) { Hands(true); }
    ~WholeClimb() { Hands(false); }
    WholeClimb(const WholeClimb&) = delete;
    WholeClimb& operator=(const WholeClimb&) = delete;

    // Frames until `done` holds or `seconds` of game time have passed; each frame, the hazards that spawned
    // in it are met in the stage of that frame.
    bool PlayUntil(const std::function<bool()>& done, float seconds) {
        const float end = platform::Time::time() + seconds;
        // Time stands still while a panel is up between runs: count frames as well.
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0f * 3.0f); ++frame) {
            if (done()) {
                return true;
            }
            if (platform::Time::time() > end) {
                return false;
            }
            game_.RunFrames(1);
            Watch();
        }
        return done();
    }

    // A head start to `meters` from where the climb is now, once a run is under way. A fall on the way
    // costs the meters not yet shown, so the climb gets another head start from where it then is.
    bool HeadStartTo(float meters) {
        for (int attempt = 0; attempt < kHeadStartAttempts; ++attempt) {
            if (!PlayUntil([] { return Game::inGame && !Game::headStart && !Falling(); }, 30.0f)) {
                continue;
            }
            ScoreController& score = *EnvironmentController::GetInstance()->scoreCtrl;
            // The gears are left alone while it carries the climb, as at the start of a run: gears linked on
            // the way would add their own meters and carry it past the stage.
            player_->HoldGears(true);
            Game::headStart = true;
            score.addHeadStartPoints(meters - Game::points.GetValue(), kHeadStartSpeed);
            // The head start ends of itself once the display has slowed down past half its meters; the
            // height is a sum of masked floats, a little short of the exact figure.
            const auto arrived = [&] { return Game::animPoints.GetValue() >= meters - kShortfall; };
            PlayUntil([&] { return (arrived() && !Game::headStart) || Falling(); }, 60.0f);
            player_->HoldGears(false);
            if (Falling()) {
                ++falls_;
                Game::headStart = false;  // the rush stopped with the character
            }
            if (arrived() && !Game::headStart) {
                return true;
            }
        }
        return false;
    }

    int falls() const { return falls_; }

    bool Met(GameStage stage, const std::vector<std::string>& kinds) const {
        const auto found = met_.find(stage);
        for (const std::string& kind : kinds) {
            if (found == met_.end() || found->second.count(kind) == 0) {
                return false;
            }
        }
        return true;
    }

    std::set<std::string> MetIn(GameStage stage) const {
        const auto found = met_.find(stage);
        return found == met_.end() ? std::set<std::string>{} : found->second;
    }

  private:
    static bool Falling() {
        const EnvironmentController* env = EnvironmentController::GetInstance();
        return env == nullptr || !env->raccoonScript || env->raccoonScript->getDead();
    }

    // The demo player, who plays each stage and takes the revives a fall offers.
    void Hands(bool on) {
        if (on && player_ == nullptr) {
            player_ = &platform::Input::AddBackend(std::make_unique<app::AutoPlayer>(++hands_));
        } else if (!on && player_ != nullptr) {
            platform::Input::RemoveBackend(player_);
            player_ = nullptr;
        }
    }

    void Watch() {
        EnvironmentController* env = EnvironmentController::GetInstance();
        if (env == nullptr || !env->enemyGen) {
            return;
        }
        if (env != controller_) {
            controller_ = env;  // a new scene counts from nothing
            counts_.clear();
        }
        for (const auto& [kind, count] : env->enemyGen->spawned) {
            if (count > counts_[kind]) {
                met_[Game::gameStage].insert(kind);
            }
            counts_[kind] = count;
        }
    }

    app::GameHarness& game_;
    app::AutoPlayer* player_ = nullptr;
    std::uint64_t hands_ = 0;
    int falls_ = 0;
    const EnvironmentController* controller_ = nullptr;
    std::map<std::string, int> counts_;
    std::map<GameStage, std::set<std::string>> met_;
};

TEST(WholeClimbTest, TheClimbGoesThroughAllFiveStagesAndMeetsEachStagesOwnHazards) {
    app::GameHarness game(5);
    game.Start();
    game.RunRealSeconds(6.0f);  // loader, the long door, the home screen
    ASSERT_NE(EnvironmentController::GetInstance(), nullptr);
    // Acorns for the revives a fall may need.
    platform::Economy::GiveItem(std::string(Constants::STORE_ACORN_CURRENCY_ID), 5000);
    WholeClimb climb(game);

    const EnemyGen& gen = *EnvironmentController::GetInstance()->enemyGen;
    struct Leg {
        GameStage stage;
        // Where the stage's hazards begin (m), and the kinds that must then spawn in it.
        float from;
        std::vector<std::string> kinds;
    };
    // The geyser is rare: it is named when met but not waited for.
    const std::vector<Leg> legs{
        {GameStage::UNDERGROUND, gen.startDificultyMeters, {"rock"}},
        {GameStage::UNDERWATER, gen.underwaterStartMeters, {"shark", "bubble"}},
        {GameStage::FOREST, gen.forestStartMeters, {"log", "plant"}},
        {GameStage::SKY, gen.skyStartMeters, {"bird", "wind"}},
        {GameStage::SPACE, gen.spaceStartMeters, {"ovni", "robot"}},
        // Meteorites fall only deep in space.
        {GameStage::SPACE, gen.space2StartMeters, {"meteorite"}},
    };
    for (const Leg& leg : legs) {
        const std::string stage(platform::EnumToText(leg.stage));
        if (Game::animPoints.GetValue() < leg.from) {
            ASSERT_TRUE(climb.HeadStartTo(leg.from + 2.0f))
                << "no head start to " << leg.from << " m in " << climb.falls() << " falls";
        }
        EXPECT_EQ(Game::gameStage, leg.stage) << "at " << Game::animPoints.GetValue() << " m";
        EXPECT_TRUE(climb.PlayUntil([&] { return climb.Met(leg.stage, leg.kinds); }, 45.0f))
            << stage << " met only " << Names(climb.MetIn(leg.stage));
    }

    // Each stage's hazards are its own: none of another stage's kinds spawns in it.
    const std::map<GameStage, std::set<std::string>> own{
        {GameStage::UNDERGROUND, {"rock", "lava"}},
        {GameStage::UNDERWATER, {"shark", "bubble"}},
        {GameStage::FOREST, {"log", "plant"}},
        {GameStage::SKY, {"bird", "wind"}},
        {GameStage::SPACE, {"ovni", "robot", "meteorite"}},
    };
    for (const auto& [stage, kinds] : own) {
        const std::string name(platform::EnumToText(stage));
        const std::set<std::string> met = climb.MetIn(stage);
        ::testing::Test::RecordProperty(name, Names(met));
        std::printf("%s met %s\n", name.c_str(), Names(met).c_str());
        for (const std::string& kind : met) {
            EXPECT_TRUE(kinds.count(kind) != 0) << "a " << kind << " spawned in " << name;
        }
    }
}

}  // namespace
