/*
 * Checks the electric bolt of the teleport power, a line from a side wall to the character. The
 * first entry of rayTransforms is its start on the wall and the last is its end at the character;
 * the LineRenderer draws through all of them. One test calls GetNewPosition many times to see
 * which wall is chosen for given reference points. The other uses the power for real and moves the
 * start by hand to see it renewed.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/hazards/teleportElectricity.hpp"
#include "platform/render/LineRenderer.hpp"
#include "tests/game/hazards/PowerUpFixture.hpp"

namespace {

class TeleportBoltTest : public PowerUpFixture {
  protected:
    // The bolt is the first child of the manager's teleport object, so the tests use the one the
    // manager itself works with.
    teleportElectricity& Bolt() {
        return *gen->teleportElectricity->transform()->GetChild(0)->GetComponent<teleportElectricity>();
    }
    platform::Transform* Reference(float x) {
        platform::GameObject* point = scene->CreateGameObject("Reference");
        point->transform()->localPosition = {x, 0.0f, 0.0f};
        return point->transform();
    }
};

TEST_F(TeleportBoltTest, ANewStartGoesToTheWallTheReferencePointsLeave) {
    teleportElectricity& bolt = Bolt();
    bolt.Setup();
    struct Case {
        float a;
        float b;
        float rightShare;  // of new starts at x = 3.1
    };
    // Two references on the left send the start to the right wall, two on the right send it to the
    // left, and one on each side leaves it to chance, with 0.49 for the right.
    for (const Case c : {Case{-1.0f, -2.0f, 1.0f}, Case{1.0f, 2.0f, 0.0f}, Case{-1.0f, 1.0f, 0.49f}}) {
        bolt.electric1 = Reference(c.a);
        bolt.electric2 = Reference(c.b);
        int right = 0;
        // With 2000 starts the share of an even choice scatters by about 0.011, so the tolerance
        // of 0.03 leaves room for chance and still tells the three cases apart.
        constexpr int kStarts = 2000;
        for (int i = 0; i < kStarts; ++i) {
            bolt.GetNewPosition();
            const platform::Vector3 start = bolt.rayTransforms.front()->position();
            ASSERT_FLOAT_EQ(std::abs(start.x), teleportElectricity::kWallX);
            ASSERT_GE(start.y, teleportElectricity::kStartMinY);
            ASSERT_LE(start.y, teleportElectricity::kStartMaxY);
            right += start.x > 0.0f ? 1 : 0;
        }
        EXPECT_NEAR(static_cast<float>(right) / kStarts, c.rightShare, 0.03f) << c.a << ", " << c.b;
    }
    // A reference on the middle line keeps the previous wall.
    const float before = bolt.rayTransforms.front()->position().x;
    // One reference at exactly 0 is enough. Fifty repeats make sure the wall is kept by rule,
    // since a random choice would hardly hit the same side each time.
    bolt.electric1 = Reference(0.0f);
    for (int i = 0; i < 50; ++i) {
        bolt.GetNewPosition();
        EXPECT_FLOAT_EQ(bolt.rayTransforms.front()->position().x, before);
    }
}

TEST_F(TeleportBoltTest, TheBoltJoinsAWallToTheCharacterAndStartsAnewWhenItDriftsTooLow) {
    RacoonAnim& character = MakeCharacter({0.5f, -2.0f, 0.0f});
    gen->usePowerUp(kTeleport, RootOf(character).transform());
    teleportElectricity& bolt = Bolt();
    Frame();
    // The end must sit on the character after a single frame.
    const platform::Vector3 end = bolt.rayTransforms.back()->position();
    EXPECT_FLOAT_EQ(end.x, 0.5f);
    EXPECT_FLOAT_EQ(end.y, -2.0f);
    auto* line = bolt.GetComponent<platform::LineRenderer>();
    ASSERT_EQ(line->positionCount(), static_cast<int>(bolt.rayTransforms.size()));
    EXPECT_EQ(line->GetPosition(0), bolt.rayTransforms.front()->position());

    platform::Vector3 start = bolt.rayTransforms.front()->position();
    start.y = -7.6f;
    bolt.rayTransforms.front()->SetPosition(start);
    // A large targetTime keeps the timer from being the reason for a new start, so the low height
    // of -7.6 has to be what brings it.
    bolt.targetTime = 100.0f;
    Frame();
    EXPECT_GE(bolt.rayTransforms.front()->position().y, teleportElectricity::kStartMinY);
}

}  // namespace
