/*
 * Checks what a tap on a gear or bomb does to the chain in progress, the combo, the points, the
 * mission counts and the time window. A tap with no chain running activates a gear and starts one;
 * a tap across the shaft tries to link; a tap on the same wall moves the chain. The state they
 * share is the field's current gear and countDown, the score's combo and the Game points. Tests
 * that need a fresh activation must first let the window run out with EndChain, or the next tap is
 * taken as part of the old chain. Apart from the last test, which goes through injected touches
 * and the camera, taps are made with the Tap helper or by calling GearTouchManager.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/audio/AudioRecording.hpp"
#include "platform/render/TextLabel.hpp"
#include "tests/game/climbing/GearFieldScene.hpp"

namespace {

class CogGenTapTest : public GearFieldScene {
  protected:
    void SetUp() override {
        GearFieldScene::SetUp();
        // Spawning counts as started, so no gear of the spawn loop joins the ones a test places.
        field->gameStarted = true;
    }

    float Points() const { return Game::points.GetValue(); }

    // The chain window runs out: six frames of a quarter second bring 1.5 s to exactly zero.
    void EndChain() {
        for (int i = 0; i < 6; ++i) {
            Frame(0.25f);
        }
    }

    // Gives -1 when the instance was never recorded. A test that expects one more start then
    // compares -1 with 0 and fails, instead of passing by accident.
    int RopeSoundStarts() const {
        const platform::InstanceRecord* rope = platform::AudioSystem::Recording().Find(field->ropeSpawnEv);
        return rope != nullptr ? rope->Count(platform::LifecycleStep::Started) : -1;
    }
};

TEST_F(CogGenTapTest, AnActivationAndTenLinksScoreCombosOneToTenThenTenAgain) {
    // Eleven gears of one kind, walls alternating, two units apart on each wall so no tap boxes overlap.
    std::vector<CogController*> chain;
    for (int i = 0; i < 11; ++i) {
        const bool left = i % 2 == 0;
        const float y =
            left ? -5.0f + 2.0f * static_cast<float>(i / 2) : -4.0f + 2.0f * static_cast<float>(i / 2);
        chain.push_back(&Place(left ? kLeft : kRight, y, CogType::RED));
    }
    // The combo stops growing at ten, so the eleventh tap pays 10 again.
    const float combos[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10};
    for (int i = 0; i < 11; ++i) {
        // Set to true before each tap, so that the false checked below is this tap's doing and not
        // left over from the one before.
        swipe->canSwipe = true;
        const float before = Points();
        Tap(*chain[i]);
        const float gain = Points() - before;
        EXPECT_FLOAT_EQ(score->combo, combos[i]) << "tap " << i;
        // A tap pays the new combo plus a random extra of 0.01 to 0.1: the fourth one gains
        // between 4.01 and 4.10. The further 0.001 allows for rounding when two float totals are
        // subtracted.
        EXPECT_GE(gain, combos[i] + 0.01f - 1e-3f) << "tap " << i;
        EXPECT_LE(gain, combos[i] + 0.1f + 1e-3f) << "tap " << i;
        EXPECT_EQ(field->GetCogController(), chain[i]) << "tap " << i;
        EXPECT_EQ(chain[i]->comboTxt->text, "+" + std::to_string(static_cast<int>(combos[i])) + "m");
        EXPECT_FLOAT_EQ(field->countDown, 1.5f);
        EXPECT_FALSE(swipe->canSwipe) << "the same touch must not also swipe";
        if (i > 0) {
            EXPECT_EQ(chain[i - 1]->nextCog.Get(), chain[i]);
        }
    }
    // The activation counts as well, and the count goes on past the combo's limit of ten.
    EXPECT_EQ(score->getLinkedGears(), 11);
}

TEST_F(CogGenTapTest, ASameWallTapMovesTheChainAndScoresTheComboAgain) {
    CogController& first = Place(kLeft, -2.0f, CogType::RED);
    CogController& second = Place(kLeft, 2.0f, CogType::GREEN);
    CogController& across = Place(kRight, 0.0f, CogType::GREEN);

    Tap(first);
    const float before = Points();
    // The second gear has another colour and is still accepted: moving along one wall is not a
    // link, so the colour rule does not apply and the combo stays at 1.
    Tap(second);
    EXPECT_EQ(field->GetCogController(), &second);
    EXPECT_FLOAT_EQ(score->combo, 1.0f);
    EXPECT_GE(Points() - before, 1.01f - 1e-3f);
    EXPECT_LE(Points() - before, 1.1f + 1e-3f);
    EXPECT_EQ(second.comboTxt->text, "+1m");

    // Green links here because the chain now sits on the green gear. Had it stayed on the red one,
    // this tap would be refused and the combo would remain 1.
    Tap(across);
    EXPECT_FLOAT_EQ(score->combo, 2.0f);
    EXPECT_EQ(field->GetCogController(), &across);
}

TEST_F(CogGenTapTest, TheWindowEndsTheChainInTheFrameItReachesZero) {
    CogController& first = Place(kLeft, 0.0f, CogType::RED);
    CogController& across = Place(kRight, 0.0f, CogType::RED);
    Tap(first);
    // Quarter-second steps are exact in binary, so 1.5 - 5 * 0.25 leaves exactly 0.25 and the next
    // frame lands on 0 without rounding. Steps of 1/60 s could end slightly to either side and
    // miss the boundary case.
    for (int i = 0; i < 5; ++i) {
        Frame(0.25f);
    }
    EXPECT_EQ(field->GetCogController(), &first) << "0.25 s of the window is left";

    Frame(0.25f);
    EXPECT_EQ(field->GetCogController(), nullptr) << "a countdown landing exactly on 0 ends the chain";
    EXPECT_FLOAT_EQ(score->combo, 0.0f);

    // The next tap starts a chain of its own instead of linking.
    Tap(across);
    // Both gears are red and on opposite walls, so a chain still alive would have linked them. The
    // combo of 1 and the empty nextCog show a new start.
    EXPECT_FLOAT_EQ(score->combo, 1.0f);
    EXPECT_EQ(field->GetCogController(), &across);
    EXPECT_EQ(first.nextCog.Get(), nullptr);
}

TEST_F(CogGenTapTest, DuringAChainTheMiddleStripBelongsToNeitherWall) {
    CogController& start = Place(kLeft, 0.0f, CogType::RED);
    CogController& inStrip = Place(2.2f, 3.0f, CogType::RED);
    Run(0.4f);  // both have slid out of their walls

    Tap(start);
    // Set below the full 1.5 s so that a renewed window would be visible. The taps go straight to
    // GearTouchManager, so no frame passes and the value must stay exactly 1.
    field->countDown = 1.0f;
    // Two taps on bare places right and left of the middle, then one on a gear that stands in the
    // strip. That gear has the chain's colour, so its position is the reason it does not link.
    for (const platform::Vector2 tap :
         {platform::Vector2(2.5f, 0.0f), platform::Vector2(-2.5f, 0.0f), Centre(inStrip)}) {
        field->GearTouchManager(tap);
        EXPECT_EQ(field->GetCogController(), &start) << tap.x;
        EXPECT_FLOAT_EQ(field->countDown, 1.0f) << "nothing renews the window";
    }
    EXPECT_FALSE(inStrip.connectedCog);
    EXPECT_FLOAT_EQ(score->combo, 1.0f);

    // With no chain running the strip is not tested: the same gear takes the tap.
    EndChain();
    Tap(inStrip);
    EXPECT_EQ(field->GetCogController(), &inStrip);
    EXPECT_TRUE(inStrip.connectedCog);
}

TEST_F(CogGenTapTest, ColoursLinkBySameKindSpecialOrTheMultiGearPower) {
    struct Case {
        CogType from;
        CogType to;
        bool multiGear;
        bool links;
    };
    // Without the power, equal colours link and a special gear links with either colour in both
    // directions; red and green refuse each other. The last two cases repeat the refused pairs
    // with the power on.
    const Case cases[] = {
        {CogType::RED, CogType::RED, false, true},       {CogType::GREEN, CogType::GREEN, false, true},
        {CogType::RED, CogType::GREEN, false, false},    {CogType::GREEN, CogType::RED, false, false},
        {CogType::SPECIAL, CogType::GREEN, false, true}, {CogType::GREEN, CogType::SPECIAL, false, true},
        {CogType::SPECIAL, CogType::RED, false, true},   {CogType::RED, CogType::SPECIAL, false, true},
        {CogType::RED, CogType::GREEN, true, true},      {CogType::GREEN, CogType::RED, true, true},
    };
    for (const Case& c : cases) {
        ReturnAll();
        // Set in each case, off as well as on, so that no case depends on the one before.
        field->SetMulticog(c.multiGear);
        CogController& from = Place(kLeft, 0.0f, c.from);
        CogController& to = Place(kRight, 0.0f, c.to);
        Tap(from);
        // Lowered so that the return to 1.5 s proves a renewal. Without it the window would
        // already be full from the first tap.
        field->countDown = 0.5f;
        // Counted after the first tap, so the difference below belongs to the second tap alone.
        const int ropeSounds = RopeSoundStarts();
        const float before = Points();
        Tap(to);
        const auto kinds = std::to_string(static_cast<int>(c.from)) + "->" +
                           std::to_string(static_cast<int>(c.to)) + (c.multiGear ? " multi" : "");
        EXPECT_EQ(to.connectedCog, c.links) << kinds;
        // A refused link leaves the chain on the gear it came from, so the player can still try
        // another one.
        EXPECT_EQ(field->GetCogController(), c.links ? &to : &from) << kinds;
        EXPECT_FLOAT_EQ(score->combo, c.links ? 2.0f : 1.0f) << kinds;
        if (!c.links) {
            EXPECT_FLOAT_EQ(Points(), before) << kinds << ": a refused link scores nothing";
        }
        // Linked or refused, the rope sounds and the window starts again.
        EXPECT_EQ(RopeSoundStarts(), ropeSounds + 1) << kinds;
        EXPECT_FLOAT_EQ(field->countDown, 1.5f) << kinds;
        // Ends the chain so that the first tap of the next case is an activation and its combo
        // starts at 1 again.
        EndChain();
    }
}

TEST_F(CogGenTapTest, ABombTakesHalfThePendingMetersRoundedToEvenAndOnlyOnce) {
    struct Case {
        float pending;
        float taken;
        const char* label;
    };
    // Pending meters are the points not yet shown, points minus animPoints. Halves round to the
    // even number: 3 / 2 = 1.5 gives 2, 5 / 2 = 2.5 also gives 2, and 0.8 / 2 = 0.4 gives 0.
    // Rounding halves up would take 3 in the second case.
    for (const Case c : {Case{3.0f, 2.0f, "-2m"}, Case{5.0f, 2.0f, "-2m"}, Case{0.8f, 0.0f, "-0m"}}) {
        ReturnAll();
        Game::animPoints = SafeFloat(10.0f);
        Game::points = SafeFloat(10.0f + c.pending);
        CogController& bomb = PlaceBomb(kRight, 0.0f);
        Tap(bomb);
        EXPECT_NEAR(Game::points.GetValue(), 10.0f + c.pending - c.taken, 1e-3f) << c.pending;
        EXPECT_EQ(bomb.comboTxt->text, c.label) << c.pending;
        EXPECT_EQ(field->GetCogController(), nullptr);
        EXPECT_FLOAT_EQ(field->countDown, 0.0f);

        // Until it leaves the wall the burst bomb can be tapped again, but it costs nothing more.
        Tap(bomb);
        EXPECT_NEAR(Game::points.GetValue(), 10.0f + c.pending - c.taken, 1e-3f) << c.pending;
    }
}

TEST_F(CogGenTapTest, ABombAcrossTheShaftResetsTheComboAtOnceOneOnTheSameWallLeavesItForTheNextTap) {
    CogController& start = Place(kLeft, 0.0f, CogType::RED);
    CogController& across = PlaceBomb(kRight, 0.0f);
    Tap(start);
    Tap(across);
    EXPECT_EQ(field->GetCogController(), nullptr);
    EXPECT_FLOAT_EQ(field->countDown, 0.0f);
    EXPECT_FLOAT_EQ(score->combo, 0.0f);

    ReturnAll();
    CogController& again = Place(kLeft, 0.0f, CogType::RED);
    CogController& sameWall = PlaceBomb(kLeft, 3.0f);
    Tap(again);
    Tap(sameWall);
    EXPECT_EQ(field->GetCogController(), nullptr);
    EXPECT_FLOAT_EQ(field->countDown, 0.0f);
    // Both bombs end the chain and its window, but here the old combo stays readable. A combo
    // above zero therefore does not prove that a chain is running; GetCogController does.
    EXPECT_FLOAT_EQ(score->combo, 1.0f) << "the reset waits for the next tap on a gear";
}

TEST_F(CogGenTapTest, ActivationsCountByColourLinksCountOnlyFromRedGears) {
    CogController& red = Place(kLeft, -2.0f, CogType::RED);
    CogController& redAcross = Place(kRight, -2.0f, CogType::RED);
    Tap(red);
    Tap(redAcross);
    // Without this the green gear, on the red link's opposite wall, would be tried as a link and
    // refused, and its activation would not be counted.
    EndChain();
    CogController& green = Place(kLeft, 2.0f, CogType::GREEN);
    CogController& greenAcross = Place(kRight, 2.0f, CogType::GREEN);
    Tap(green);
    Tap(greenAcross);
    EndChain();
    Tap(Place(kLeft, 5.0f, CogType::SPECIAL));

    EXPECT_EQ(Reported(MissionType::GEARS_YELLOW), 2) << "the red activation and the link from it";
    EXPECT_EQ(Reported(MissionType::GEARS_GREEN), 1) << "a link from a green gear counts nothing";
    // The special gear's activation. GEARS is not a total, since five gears were tapped in this
    // test.
    EXPECT_EQ(Reported(MissionType::GEARS), 1);
}

TEST_F(CogGenTapTest, ATouchIsReadOnceThroughTheMainCameraAndOnlyDuringARun) {
    CogController& gear = Place(kLeft, 1.0f, CogType::RED);
    CogController& other = Place(kRight, -2.0f, CogType::RED);
    Run(0.4f);

    Game::inGame = false;
    // Touches are injected in screen coordinates, so the gear's world position has to go through
    // the camera first.
    const platform::Vector3 early = camera->WorldToScreenPoint(gear.gearInner->position());
    platform::Input::InjectTouchDown(1, {early.x, early.y});
    Frame();
    EXPECT_FALSE(gear.connectedCog) << "no gear taps outside a run";
    // The finger is lifted before the run begins; the touch that follows is a new one with its own
    // id.
    platform::Input::InjectTouchUp(1, {early.x, early.y});
    Frame();

    Game::inGame = true;
    // Read again, because the gear may have moved in the frames since the first touch.
    const platform::Vector3 world = gear.gearInner->position();
    const platform::Vector3 screen = camera->WorldToScreenPoint(world);
    platform::Input::InjectTouchDown(2, {screen.x, screen.y});
    Frame();
    EXPECT_EQ(field->GetCogController(), &gear);
    // The touch comes back through the camera as a world position; 0.02 allows for the loss on the
    // way to the screen and back.
    EXPECT_NEAR(field->GetTouchPos().x, world.x, 0.02f);
    EXPECT_NEAR(field->GetTouchPos().y, world.y, 0.02f);
    const float afterFirst = Points();
    Frame();  // the finger stays down: not a new tap
    EXPECT_FLOAT_EQ(Points(), afterFirst);
    platform::Input::InjectTouchUp(2, {screen.x, screen.y});
    Frame();
    EXPECT_FALSE(other.connectedCog);
}

}  // namespace
