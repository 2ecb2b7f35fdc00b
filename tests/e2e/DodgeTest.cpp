// The demo player sees a boulder coming down on the character and swings it out of the way, a moment
// after it sees it and before the boulder gets there; one that falls wide of the character it lets fall.
#include "app/AutoPlayer.hpp"
#include "app/GameHarness.hpp"
#include "game/climbing/RacoonAnim.hpp"
#include "game/core/EnvironmentController.hpp"
#include "game/core/Game.hpp"
#include "game/hazards/EnemyGen.hpp"
#include "game/hazards/rock.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Quaternion.hpp"
#include "platform/engine/Transform.hpp"
#include "platform/input/Input.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/render/Screen.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

struct Case {
    const char* name;
    // Where the boulder falls, sideways from the character (m).
    float offset;
    // -1: a swipe to the left is expected, +1 to the right, 0: no swipe at all.
    int side;
};

class DodgeTest : public ::testing::TestWithParam<Case> {};

struct Press {
    int downFrame = 0;
    float downX = 0;
    int upFrame = -1;
    float upX = 0;
};

TEST_P(DodgeTest, TheDemoPlayerSwipesAwayFromABoulderFallingOnTheCharacterInTime) {
    const Case c = GetParam();
    app::GameHarness game(3);
    game.Start();
    game.RunRealSeconds(6.0f);
    game.TapScreen({platform::Screen::width() * 0.5f, platform::Screen::height() * 0.3f});
    ASSERT_TRUE(game.RunGameSeconds(3.0f));
    ASSERT_TRUE(Game::inGame);
    EnvironmentController& env = *EnvironmentController::GetInstance();
    // No climb yet, so no boulder of the schedule's: the only one is the test's.
    const platform::Vector3 start = env.raccoon->transform()->position();
    EnemyGen& gen = *env.enemyGen;
    platform::GameObject* object = platform::Object::Instantiate(
        gen.rocks.at(0), platform::Vector3(start.x + c.offset, 5.5f, 0.0f), platform::Quaternion::identity());
    rock& boulder = *object->GetComponent<rock>();
    boulder.enemyGen = &gen;
    boulder.rockStart();
    game.RunFrames(1);  // its push and spin are taken at the physics step
    auto* body = object->GetComponent<platform::Rigidbody2D>();
    body->SetPosition({start.x + c.offset, 5.5f});
    // Straight down, without the random sideways push and spin.
    body->SetVelocity({0.0f, 0.0f});
    body->SetAngularVelocity(0.0f);
    body->SetConstraints(platform::RigidbodyConstraints2D::FreezePositionX |
                         platform::RigidbodyConstraints2D::FreezeRotation);
    const platform::Ref<platform::GameObject> watched = object;

    auto& player = platform::Input::AddBackend(std::make_unique<app::AutoPlayer>(7));
    std::vector<Press> presses;
    std::optional<int> arrival;  // the frame the boulder came down to the character's height
    for (int frame = 0; frame < 60 * 4; ++frame) {
        game.RunFrames(1);
        if (platform::Input::GetMouseButtonDown(0)) {
            presses.push_back({frame, platform::Input::mousePosition().x});
        }
        if (platform::Input::GetMouseButtonUp(0) && !presses.empty()) {
            presses.back().upFrame = frame;
            presses.back().upX = platform::Input::mousePosition().x;
        }
        if (!arrival && (!watched || watched->transform()->position().y < start.y + 0.5f)) {
            arrival = frame;
        }
    }
    platform::Input::RemoveBackend(&player);
    ASSERT_TRUE(arrival.has_value()) << "the boulder never came down";

    std::vector<Press> swipes;
    for (const Press& p : presses) {
        if (p.upFrame >= 0 && std::abs(p.upX - p.downX) > 10.0f) {
            swipes.push_back(p);
        }
    }
    if (c.side == 0) {
        EXPECT_TRUE(swipes.empty()) << "a swipe at a boulder that falls wide, at frame "
                                    << swipes[0].downFrame;
        EXPECT_FALSE(env.raccoonScript->getDead());
        return;
    }
    ASSERT_FALSE(swipes.empty()) << "no swipe before the boulder came down at frame " << *arrival;
    const Press& first = swipes.front();
    // A person's hands follow their eyes a quarter of a second later at the soonest, and a swipe after the
    // boulder arrives is too late.
    EXPECT_GE(first.downFrame, 15);
    EXPECT_LT(first.upFrame, *arrival);
    EXPECT_EQ(first.upX > first.downX ? 1 : -1, c.side) << "swiped toward the boulder";
    EXPECT_FALSE(env.raccoonScript->getDead()) << "the swing did not take the character clear";
}

INSTANTIATE_TEST_SUITE_P(Boulders, DodgeTest,
                         ::testing::Values(Case{"JustRightOfTheCharacter", 0.3f, -1},
                                           Case{"JustLeftOfTheCharacter", -0.3f, 1},
                                           Case{"FarToTheSide", 2.0f, 0}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
