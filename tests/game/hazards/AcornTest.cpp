/*
 * Follows acorns from being laid in groups, through catch and flight to the counter, back to their
 * pools. The spawner keeps active groups, spare acorns and spare groups under three children, and
 * the tests read an object's state from where it hangs. Two heights control everything: while the
 * target is ahead of the displayed height, groups are laid and scroll, and when the two are equal
 * the world stands still. Most tests lay one group of a known pattern, call the acorn's contact
 * handler directly and let time run to see what is credited.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/core/ScoreController.hpp"
#include "game/hazards/AcornCoin.hpp"
#include "game/hazards/CoinsController.hpp"
#include "game/hazards/CoinsGen.hpp"
#include "game/scenes/AcornSceneParts.hpp"
#include "platform/anim/AnimationClip.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/anim/AnimatorController.hpp"
#include "platform/physics/Collider2D.hpp"
#include "platform/render/ParticleSystem.hpp"
#include "tests/game/hazards/HazardFixture.hpp"

namespace {

using platform::Vector2;
using platform::Vector3;

// The acorn spawner from its scene part, with a tally that only counts (its own frame step off, so the
// displayed height stays where a test puts it), the mission service and a character from the hazards'
// fixture.
class AcornTest : public HazardFixture {
  protected:
    void SetUp() override {
        HazardFixture::SetUp();
        platform::GameObject* tallyObject = scene->CreateGameObject("Tally");
        tally = tallyObject->AddComponent<ScoreController>();
        tally->SetEnabled(false);
        env->scoreCtrl = tally;
        missions = &MakeMissions(std::nullopt);
        // Displayed and target height start out equal, so nothing scrolls or is laid until a test
        // pulls them apart.
        SetHeight(50.0f);
        Game::points.SetValue(50.0f);
    }

    // A column of count acorns, laid at height startPos, put away below endPos.
    static Models::AcornGroup Column(int count, float startPos = 7.5f, float endPos = -9.0f,
                                     float nextPos = 2.0f) {
        Models::AcornGroup group;
        for (int i = 0; i < count; ++i) {
            // The acorns stack upwards 0.7 apart: a column of three has them at 0, 0.7 and 1.4.
            group.acornsPositions.push_back({0.0f, 0.7f * static_cast<float>(i)});
        }
        group.startPos = startPos;
        group.endPos = endPos;
        group.nextPos = nextPos;
        return group;
    }

    CoinsGen& Spawner(int poolSize, Models::AcornGroup pattern) {
        // With a single pattern on offer, the spawner's choice is fixed and a test knows which
        // group it gets.
        coins = &AcornSceneParts::BuildSpawner(*scene, poolSize, {pattern});
        Frame();
        return *coins;
    }

    // The three holders are told apart by child index alone, so their order in the spawner's scene
    // part must not change.
    platform::Transform& Active() const { return *coins->transform()->GetChild(0); }
    platform::Transform& AcornPool() const { return *coins->transform()->GetChild(1); }
    platform::Transform& GroupPool() const { return *coins->transform()->GetChild(2); }

    // Lays the spawner's pattern as it would while the climb catches up; the world then stands still.
    CoinsController& Lay() {
        // Needed to tell a new group from those already on screen.
        const int before = Active().childCount();
        // Five metres of lead get past the rule that groups are laid only while the climb catches
        // up.
        Game::points.SetValue(Game::animPoints.GetValue() + 5.0f);
        // An attempt lays a group about every other time, so forty misses in a row practically
        // never happen. The loop stops at the first success, which keeps it to one group.
        for (int attempt = 0; attempt < 40 && Active().childCount() == before; ++attempt) {
            coins->SpawnGroup();
        }
        // Taking the lead away again stops the scrolling, so the group stays where it was laid
        // while acorns fly.
        Game::points.SetValue(Game::animPoints.GetValue());
        EXPECT_EQ(Active().childCount(), before + 1) << "no group was laid";
        // The newest group is the last child of the active holder.
        return *Active().GetChild(Active().childCount() - 1)->GetComponent<CoinsController>();
    }

    // Returns a list of its own, so a caller can touch the acorns in a loop even though catching
    // and pooling them changes the group's children.
    static std::vector<AcornCoin*> AcornsOf(const CoinsController& group) {
        std::vector<AcornCoin*> acorns;
        for (platform::Transform* child : group.transform()->children()) {
            acorns.push_back(child->GetComponent<AcornCoin>());
        }
        return acorns;
    }

    static platform::Collider2D* ColliderOf(platform::GameObject& object) {
        return object.GetComponent<platform::Collider2D>();
    }

    // Calls the handler without physics, so a catch needs no overlap and happens at an exact
    // moment.
    void Touch(AcornCoin& acorn, platform::GameObject& by) { acorn.OnTriggerEnter2D(ColliderOf(by)); }

    platform::GameObject& Stranger(const std::string& tag, platform::Transform* parent = nullptr) {
        platform::GameObject* object = scene->CreateGameObject("Toucher", parent);
        object->SetTag(tag);
        // A trigger reports contacts without pushing, so the added object cannot shove the
        // character or the acorns.
        object->AddComponent<platform::CircleCollider2D>()->SetIsTrigger(true);
        return *object;
    }

    int Credited() const { return tally->getRowAcorns(); }

    ScoreController* tally = nullptr;
    MissionManager* missions = nullptr;
    CoinsGen* coins = nullptr;
};

TEST_F(AcornTest, ACaughtAcornIsCreditedWhenItReachesTheCounterAndThenGoesBackToThePool) {
    RacoonAnim& character = MakeCharacter();
    Spawner(5, Column(3));
    AcornCoin& acorn = *AcornsOf(Lay())[0];
    Touch(acorn, RootOf(character));
    // The catch counts for the mission at once, for the tally only on arrival, about 0.87 s later.
    EXPECT_EQ(Reports(*missions, MissionType::ACORNS), 1);
    // Stops just short of the arrival at about 0.87 s; the next 0.1 s carries the acorn past it.
    RunSeconds(0.8f);
    EXPECT_EQ(Credited(), 0);
    EXPECT_TRUE(acorn.gameObject()->activeSelf());
    RunSeconds(0.1f);
    EXPECT_EQ(Credited(), 1);
    // It flew to the counter and faded out on the way.
    EXPECT_NEAR(acorn.transform()->position().x, acorn.endPos.x, 0.05f);
    EXPECT_NEAR(acorn.transform()->position().y, acorn.endPos.y, 0.05f);
    // Now 1.45 s after the catch. The acorn has been credited but must stay out, and by 1.6 s it
    // has to be back in the pool.
    RunSeconds(0.55f);
    EXPECT_TRUE(acorn.gameObject()->activeSelf()) << "back in the pool too soon";
    RunSeconds(0.15f);
    EXPECT_FALSE(acorn.gameObject()->activeSelf());
    EXPECT_EQ(acorn.transform()->parent(), &AcornPool());
    EXPECT_EQ(Credited(), 1) << "credited once";
}

TEST_F(AcornTest, TheCounterIconPulsesAsTheAcornArrives) {
    RacoonAnim& character = MakeCharacter();
    Spawner(5, Column(1));
    platform::Animator* icon = scene->CreateGameObject("Icon")->AddComponent<platform::Animator>();
    auto states = std::make_shared<platform::AnimatorController>();
    states->AddState("Idle", nullptr);
    // The clip lasts five seconds, so the icon is still in this state when it is checked shortly
    // after the arrival.
    states->AddState("acornUI", std::make_shared<platform::AnimationClip>("acornUI", 5.0f));
    icon->controller = states;
    // The spawner holds the icon for its acorns, so it is set before the catch.
    coins->acornIcon = icon;
    Touch(*AcornsOf(Lay())[0], RootOf(character));
    RunSeconds(0.8f);
    EXPECT_FALSE(icon->GetCurrentAnimatorStateInfo(0).IsName("acornUI"));
    RunSeconds(0.1f);
    EXPECT_TRUE(icon->GetCurrentAnimatorStateInfo(0).IsName("acornUI"));
}

// The two switches are separate so that the power can start or end while the acorn is in flight.
// The credit follows goldAtCatch in all four cases.
struct GoldCase {
    const char* name;
    bool goldAtCatch;
    bool goldAfterCatch;  // switched right after the catch, before the acorn arrives
    int credited;
};

class AcornGoldTest : public AcornTest, public ::testing::WithParamInterface<GoldCase> {};

TEST_P(AcornGoldTest, AnAcornCountsDoubleExactlyWhenGoldAcornsRanAtItsCatch) {
    const GoldCase& c = GetParam();
    RacoonAnim& character = MakeCharacter();
    Spawner(5, Column(1));
    AcornCoin& acorn = *AcornsOf(Lay())[0];
    tally->setDoubleAcorn(c.goldAtCatch);
    // The acorn picks up the power from the tally in its own frame step, so the look can be
    // checked only after a frame.
    Frame();
    // A laid acorn shows the gold look with its sparkle while the power runs.
    EXPECT_EQ(acorn.doubleColor, c.goldAtCatch);
    EXPECT_EQ(acorn.sparkle->emission.enabled, c.goldAtCatch);
    Touch(acorn, RootOf(character));
    // Changes the power in mid-flight. A value read on arrival instead of at the catch would fail
    // the last two cases.
    tally->setDoubleAcorn(c.goldAfterCatch);
    RunSeconds(1.0f);
    EXPECT_EQ(Credited(), c.credited);
}

INSTANTIATE_TEST_SUITE_P(Cases, AcornGoldTest,
                         ::testing::Values(GoldCase{"Plain", false, false, 1},
                                           GoldCase{"Gold", true, true, 2},
                                           GoldCase{"GoldEndsInFlight", true, false, 2},
                                           GoldCase{"GoldStartsInFlight", false, true, 1}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(AcornTest, TheGoldLookGoesWhenThePowerEndsAndAPutAwayAcornComesBackPlain) {
    MakeCharacter();
    // The end height of 6.0 lies close below the start at 7.5, so a short climb is enough to
    // scroll the group out.
    Spawner(5, Column(1, 7.5f, 6.0f));
    CoinsController& group = Lay();
    AcornCoin& acorn = *AcornsOf(group)[0];
    tally->setDoubleAcorn(true);
    Frame();
    ASSERT_TRUE(acorn.doubleColor);
    // Scrolled out while gold: it is pooled with neither the gold look nor the sparkle.
    SetHeight(Game::animPoints.GetValue() + 2.0f);
    // The displayed height went up by 2, which moves the group 2 x 1.2 = 2.4 down to 5.1, below
    // its end at 6.0. The target must stay ahead of it or the group would not move at all.
    Game::points.SetValue(Game::animPoints.GetValue() + 1.0f);
    Frame();
    ASSERT_FALSE(acorn.gameObject()->activeSelf());
    // The power is still on here, so the plain look comes from being put away and not from the
    // power ending.
    EXPECT_FALSE(acorn.doubleColor);
    EXPECT_FALSE(acorn.sparkle->emission.enabled);
    tally->setDoubleAcorn(false);
}

TEST_F(AcornTest, TheMagnetPullsAnAcornToTheCharacterWhereItIsCaughtAndCountedForTheMagnet) {
    RacoonAnim& character = MakeCharacter({0.0f, -2.2f, 0.0f});
    platform::GameObject& root = RootOf(character);
    // The magnet's catcher hangs below the character root, and the acorn has to find that root
    // through it.
    platform::GameObject& catcher = Stranger("CoinCatch", root.transform());
    Spawner(5, Column(1, 1.0f));
    AcornCoin& acorn = *AcornsOf(Lay())[0];
    // Touching the catcher only starts the pull. The catch itself must come later, from contact
    // with the body.
    Touch(acorn, catcher);
    ASSERT_TRUE(acorn.follow);
    EXPECT_EQ(acorn.raccoon.Get(), &root) << "it follows the catcher's holder, the character root";
    const Vector3 start = acorn.transform()->position();
    Frame();
    const Vector3 step = acorn.transform()->position() - start;
    // Measured in the plane, since the pull leaves depth alone. The step is the same length
    // however far away the character is.
    EXPECT_NEAR(std::sqrt(step.x * step.x + step.y * step.y), AcornCoin::kPullStep, 1e-3f);
    EXPECT_NEAR(step.z, 0.0f, 1e-6f) << "it keeps its own depth";
    // 3.2 units away at 0.2 a frame: it reaches the body through the physics and is caught.
    RunSeconds(0.4f);
    EXPECT_TRUE(acorn.gotcha);
    RunSeconds(1.0f);
    EXPECT_EQ(Credited(), 1);
    // A magnet catch goes into the normal tally and also into a separate count, which this call
    // empties as it reads it.
    EXPECT_EQ(tally->GetAndResetMagnetAcorns(), 1);
}

struct ToucherCase {
    const char* name;
    const char* tag;
    bool ownRoot;  // the character's root itself, or a part below it
    bool dead;
    bool caught;
};

class AcornToucherTest : public AcornTest, public ::testing::WithParamInterface<ToucherCase> {};

// The cases cross the tag with life and with the place of the collider. Death overrules even the
// shield, and a living object with another tag catches nothing.
TEST_P(AcornToucherTest, OnlyTheLivingCharacterOrItsShieldCatchesAnAcorn) {
    const ToucherCase& c = GetParam();
    RacoonAnim& character = MakeCharacter();
    platform::GameObject& root = RootOf(character);
    // When a part does the touching, the root keeps its usual tag and the part alone carries the
    // tag under test.
    root.SetTag(c.ownRoot ? c.tag : "Player");
    // A limp body's bone: a collider on an object below the character's skeleton.
    platform::GameObject& toucher = c.ownRoot ? root : Stranger(c.tag, character.transform());
    // Set before the touch, as the acorn looks at it at the moment of contact.
    character.isDead = c.dead;
    Spawner(5, Column(1));
    AcornCoin& acorn = *AcornsOf(Lay())[0];
    Touch(acorn, toucher);
    EXPECT_EQ(acorn.gotcha, c.caught);
    // The mission report is checked apart from the credit, because it is made at the catch and
    // must be missing too when the catch is refused.
    EXPECT_EQ(Reports(*missions, MissionType::ACORNS), c.caught ? 1 : 0);
    RunSeconds(1.0f);
    EXPECT_EQ(Credited(), c.caught ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, AcornToucherTest,
                         ::testing::Values(ToucherCase{"Body", "Player", true, false, true},
                                           ToucherCase{"Shield", "Shield", true, false, true},
                                           ToucherCase{"DeadBody", "Player", true, true, false},
                                           ToucherCase{"DeadShieldedBody", "Shield", true, true, false},
                                           ToucherCase{"TaggedPartOfDeadBody", "Player", false, true, false},
                                           ToucherCase{"Ragdoll", "Untagged", false, true, false},
                                           ToucherCase{"Boulder", "rock", true, false, false}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(AcornTest, AWholeGroupReportsOnceAndItsObjectIsReused) {
    RacoonAnim& character = MakeCharacter();
    // Six acorns for a group of three, so a shortage in the pool can play no part here.
    Spawner(6, Column(3));
    CoinsController& group = Lay();
    for (AcornCoin* acorn : AcornsOf(group)) {
        Touch(*acorn, RootOf(character));
        Touch(*acorn, RootOf(character));  // a second contact of the same acorn counts for nothing
    }
    EXPECT_EQ(Reports(*missions, MissionType::ACORNS), 3);
    EXPECT_EQ(Reports(*missions, MissionType::ACORN_GROUP), 1);
    // The group is put away with its last catch, while its acorns are still flying. They must
    // arrive all the same, which the tally of 3 confirms two seconds later.
    EXPECT_FALSE(group.gameObject()->activeSelf());
    EXPECT_EQ(group.transform()->parent(), &GroupPool());
    RunSeconds(2.0f);
    EXPECT_EQ(Reports(*missions, MissionType::ACORN_GROUP), 1);
    EXPECT_EQ(Credited(), 3);
    // The next group takes the pooled object instead of a new one.
    EXPECT_EQ(&Lay(), &group);
    EXPECT_EQ(GroupPool().childCount(), 0);
    // The reused group is filled afresh with three acorns, so nothing of its first use is left in
    // it.
    EXPECT_EQ(AcornsOf(group).size(), 3u);
}

class AcornDryPoolTest : public AcornTest, public ::testing::WithParamInterface<int> {};

// With pools of 0 and 2 acorns for a pattern of 3, the group is laid with whatever there is.
TEST_P(AcornDryPoolTest, AGroupLaidShortOfAcornsNeverCountsAsWholeAndLeavesBelowItsEnd) {
    const int pool = GetParam();
    RacoonAnim& character = MakeCharacter();
    Spawner(pool, Column(3, 7.5f, 6.0f));
    CoinsController& group = Lay();
    ASSERT_EQ(static_cast<int>(AcornsOf(group).size()), pool);
    // The group remembers the size of the pattern, not the number it received. Two catches out of
    // three therefore never complete it, and an empty group is not complete from the start.
    EXPECT_EQ(group.acornNumber, 3);
    for (AcornCoin* acorn : AcornsOf(group)) {
        Touch(*acorn, RootOf(character));
    }
    EXPECT_EQ(Reports(*missions, MissionType::ACORN_GROUP), 0);
    EXPECT_TRUE(group.gameObject()->activeSelf()) << "it scrolls on, emptied";
    RunSeconds(2.0f);
    // Caught acorns return on their own, without waiting for the group, which is still on screen.
    EXPECT_EQ(AcornPool().childCount(), pool) << "the caught acorns are back";
    SetHeight(Game::animPoints.GetValue() + 2.0f);
    // As before, a climb of 2 takes the group from 7.5 to 5.1, below its end at 6.0, and the
    // target stays ahead so that it moves.
    Game::points.SetValue(Game::animPoints.GetValue() + 1.0f);
    Frame();
    EXPECT_FALSE(group.gameObject()->activeSelf());
    EXPECT_EQ(group.transform()->parent(), &GroupPool());
    // Leaving the screen puts the group away without a report; only catching it whole earns one.
    EXPECT_EQ(Reports(*missions, MissionType::ACORN_GROUP), 0);
}

INSTANTIATE_TEST_SUITE_P(Pools, AcornDryPoolTest, ::testing::Values(0, 2),
                         [](const auto& p) { return "Pool" + std::to_string(p.param); });

TEST_F(AcornTest, AGroupScrollsWithTheDisplayedHeightAndPutsItsAcornsAwayBelowItsEnd) {
    Spawner(5, Column(2, 7.5f, 4.0f));
    CoinsController& group = Lay();
    // The group starts at the pattern's startPos, at a depth of 1.
    EXPECT_EQ(group.transform()->position(), Vector3(0.0f, 7.5f, 1.0f));
    // Standing still it stays, even when the height is nudged while the target equals it.
    SetHeight(51.0f);
    Game::points.SetValue(51.0f);
    Frame();
    EXPECT_FLOAT_EQ(group.transform()->position().y, 7.5f);
    // Catching up: it moves by the whole change since it last moved, times its parallax.
    Game::points.SetValue(60.0f);
    // The target goes far ahead first, so that the coming frames count as catching up.
    SetHeight(52.0f);
    Frame();
    // The height rose from 50 to 52 since the group last moved, although the step at 51 was
    // skipped. Counting from 51 would give 6.3 instead of the expected 5.1.
    EXPECT_NEAR(group.transform()->position().y, 7.5f - 2.0f * 1.2f, 1e-4f);
    // Another 2 metres bring the group to 5.1 - 2.4 = 2.7, below its end at 4.0.
    SetHeight(54.0f);
    Frame();
    EXPECT_LT(group.transform()->position().y, 4.0f);
    EXPECT_FALSE(group.gameObject()->activeSelf());
    // The three acorns never used and the two just put away make up the full pool of five.
    EXPECT_EQ(AcornPool().childCount(), 5);
    for (platform::Transform* acorn : AcornPool().children()) {
        EXPECT_FALSE(acorn->gameObject()->activeSelf());
    }
}

// Each case but the first breaks one condition for laying a group and leaves the others met.
struct SpawnCase {
    const char* name;
    float behind;  // target height minus displayed height
    bool headStart;
    bool newestHigh;  // a group on screen has not come down to its next height
    bool lays;
};

class AcornSpawnTest : public AcornTest, public ::testing::WithParamInterface<SpawnCase> {};

TEST_P(AcornSpawnTest, GroupsAreLaidOnlyWhileTheClimbCatchesUpWithRoomAbove) {
    const SpawnCase& c = GetParam();
    // A group laid at 7.5 has to sink to 3.0 before the next may come. Since it cannot scroll in
    // this test, it keeps blocking.
    Spawner(20, Column(2, 7.5f, -9.0f, 3.0f));
    if (c.newestHigh) {
        Lay();
    }
    const int before = Active().childCount();
    Game::headStart = c.headStart;
    // Set after Lay, which ends by making both heights equal. A lead of 0.9 is still too small and
    // 5 is enough.
    Game::points.SetValue(Game::animPoints.GetValue() + c.behind);
    // Twenty attempts: one in two lays when everything else allows it.
    for (int i = 0; i < 20; ++i) {
        coins->SpawnGroup();
        if (Active().childCount() > before) {
            break;
        }
    }
    // Where a group is allowed, twenty misses in a row have a chance of about one in a million.
    // Where it is not, all twenty attempts must fail.
    EXPECT_EQ(Active().childCount() > before, c.lays);
    // The flag is static and would keep later tests from laying groups.
    Game::headStart = false;
}

INSTANTIATE_TEST_SUITE_P(Cases, AcornSpawnTest,
                         ::testing::Values(SpawnCase{"CatchingUp", 5.0f, false, false, true},
                                           SpawnCase{"WithinAMeter", 0.9f, false, false, false},
                                           SpawnCase{"HeadStart", 5.0f, true, false, false},
                                           SpawnCase{"NewestStillHigh", 5.0f, false, true, false}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(AcornTest, TheFirstAttemptComesFiveSecondsInAndTheNextEveryTwo) {
    // The next height equals the start height, so a group just laid leaves room for another at
    // once and only the timer and chance decide.
    Spawner(20, Column(1, 7.5f, -9.0f, 7.5f));
    Game::points.SetValue(Game::animPoints.GetValue() + 5.0f);
    RunSeconds(4.9f);
    EXPECT_EQ(Active().childCount(), 0);
    // With room for every group, about one attempt in two lays one.
    RunSeconds(40.1f);
    // By 45 s there have been about twenty attempts, at 5 s, 7 s and so on. Around ten groups are
    // expected, and the wide limits allow for chance while still catching a wrong interval.
    EXPECT_GE(Active().childCount(), 5);
    EXPECT_LE(Active().childCount(), 16);
}

TEST_F(AcornTest, QuickCatchesUseTheTwoCatchSoundsInTurn) {
    RacoonAnim& character = MakeCharacter();
    Spawner(5, Column(3));
    // Both sounds are ready before the first catch, and the catches below merely start them.
    ASSERT_EQ(coins->coinCatchEv.size(), 2u);
    for (AcornCoin* acorn : AcornsOf(Lay())) {
        Touch(*acorn, RootOf(character));
    }
    const auto instances =
        platform::AudioSystem::Recording().InstancesOf("event:/Gameplay/General/Coin Acorn");
    ASSERT_EQ(instances.size(), 2u);
    // Three catches in turn use the first sound, the second and the first again, hence two starts
    // and one. With a single sound, a quick second catch would cut off the first.
    EXPECT_EQ(instances[0]->Count(platform::LifecycleStep::Started), 2);
    EXPECT_EQ(instances[1]->Count(platform::LifecycleStep::Started), 1);
}

}  // namespace
