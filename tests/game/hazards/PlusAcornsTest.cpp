/*
 * Checks a reward panel that counts up its acorns, pulses the counter's icon and credits the
 * amount. The fixture builds the panel, the icon and a switched-off spawner over a fresh economy.
 * Tests then set start and t by hand, as no panel animation runs here, and tick the scene.
 * Counting and giving are separate paths: start drives the label and the pulse, while GiveStars
 * drives the burst and the balance.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/hazards/CoinsGen.hpp"
#include "game/hazards/PlusAcorns.hpp"
#include "game/models/Constants.hpp"
#include "game/store/StoreAssets.hpp"
#include "platform/anim/AnimationClip.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/anim/AnimatorController.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/engine/Time.hpp"
#include "platform/engine/Transform.hpp"
#include "platform/process/ProcessState.hpp"
#include "platform/render/ParticleSystem.hpp"
#include "platform/services/Economy.hpp"
#include "platform/ui/Text.hpp"
#include "tests/game/store/EconomyFolder.hpp"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
const std::string kAcorns{Constants::STORE_ACORN_CURRENCY_ID};

// A reward panel's display as a panel carries it: the label, a spare child, the burst; and the run's acorn
// counter whose icon it pulses.
class PlusAcornsTest : public EconomyFolder {
  protected:
    void SetUp() override {
        platform::ResetProcessState();
        platform::Economy::Initialize(StoreAssets(), folder / "economy.sqlite");
        scene = std::make_unique<platform::Scene>("Game");
        icon = scene->CreateGameObject("Icon")->AddComponent<platform::Animator>();
        auto states = std::make_shared<platform::AnimatorController>();
        states->AddState("Idle", nullptr);
        // The clip lasts 5 seconds, so the state is still playing when a test looks for it some
        // frames after the pulse.
        states->AddState("acornUI", std::make_shared<platform::AnimationClip>("acornUI", 5.0f));
        icon->controller = states;
        platform::GameObject* spawner = scene->CreateGameObject("Coins");
        for (const char* child : {"Active", "Pool", "Groups"}) {
            scene->CreateGameObject(child, spawner->transform());
        }
        spawner->SetActive(false);  // only its counter's pulse is wanted here, not its spawning
        coins = spawner->AddComponent<CoinsGen>();
        coins->acornIcon = icon;

        platform::GameObject* panel = scene->CreateGameObject("Reward");
        label = scene->CreateGameObject("Count", panel->transform())->AddComponent<platform::Text>();
        scene->CreateGameObject("Glow", panel->transform());
        burst =
            scene->CreateGameObject("Burst", panel->transform())->AddComponent<platform::ParticleSystem>();
        // With no loop and no rate, the particles counted come from the give alone. The fixed
        // lifetime of one second keeps them alive for the frames a test runs before counting.
        burst->main.loop = false;
        burst->main.startLifetime = {1.0f, 1.0f};
        burst->emission.rateOverTime = 0.0f;
        reward = panel->AddComponent<PlusAcorns>();
        reward->acornsAmount = 25;
        reward->coinsGen = coins;
        // Gives the new components their first frame, so that tests start from a settled scene
        // with start still off.
        scene->Tick(kFrame);
    }

    void TearDown() override {
        // The scene goes first, while the process state its objects use still exists; the folder
        // that holds the economy file goes last.
        scene.reset();
        platform::ResetProcessState();
        EconomyFolder::TearDown();
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            scene->Tick(kFrame);
        }
    }

    // Stays true while the clip plays on, so it can show the first pulse but not a second one soon
    // after; for that a test reads the accumulator c.
    bool Pulsed() const { return icon->GetCurrentAnimatorStateInfo(0).IsName("acornUI"); }

    std::unique_ptr<platform::Scene> scene;
    platform::Animator* icon = nullptr;
    CoinsGen* coins = nullptr;
    platform::Text* label = nullptr;
    platform::ParticleSystem* burst = nullptr;
    PlusAcorns* reward = nullptr;
};

struct CountCase {
    float t;
    int amount;
    const char* shown;
};

class PlusAcornsCountTest : public PlusAcornsTest, public ::testing::WithParamInterface<CountCase> {};

// The label shows t * amount rounded to a whole number. For 0.3 of 25 that is about 7.5, shown as
// +8.
TEST_P(PlusAcornsCountTest, TheCountShowsItsShareOfTheAmountWithAPlus) {
    const CountCase& c = GetParam();
    reward->acornsAmount = c.amount;
    reward->t = c.t;
    reward->start = true;
    Frames(1);
    EXPECT_EQ(label->text, c.shown);
}

// A half goes to the even neighbour: 2.5 shows 2, 3.5 shows 4.
INSTANTIATE_TEST_SUITE_P(Progress, PlusAcornsCountTest,
                         ::testing::Values(CountCase{0.0f, 25, "+0"}, CountCase{1.0f, 25, "+25"},
                                           CountCase{0.5f, 5, "+2"}, CountCase{0.5f, 7, "+4"},
                                           CountCase{0.3f, 25, "+8"}));

TEST_F(PlusAcornsTest, NothingCountsOrPulsesUntilTheAnimationStartsIt) {
    label->text = "";
    // The progress is already full, so a count that ignored start would show +25.
    reward->t = 1.0f;
    Frames(60);
    EXPECT_EQ(label->text, "");
    EXPECT_FALSE(Pulsed());
    EXPECT_EQ(reward->c, 0.0f);
}

TEST_F(PlusAcornsTest, WhileCountingTheCounterPulsesEveryHalfSecond) {
    reward->start = true;
    Frames(28);
    EXPECT_FALSE(Pulsed()) << "pulsed before half a second";
    // Half a second of frames, give or take the last frame's rounding.
    Frames(3);
    EXPECT_TRUE(Pulsed());
    // What one frame adds to c. A pulse is due after about 30 of these steps, so 28 frames stay
    // short of it and 31 are past it.
    const float step = kFrame * PlusAcorns::kPulseRate;
    EXPECT_LT(reward->c, 1.5f * step) << "the accumulator starts again at the pulse";
    // The next pulse comes another half second later.
    const float after = reward->c;
    // 27 more steps do not reach the next pulse, so c only grows. Four more do, and c falls back
    // to a few steps instead of standing above 30.
    Frames(27);
    EXPECT_NEAR(reward->c, after + 27 * step, 1e-3f);
    Frames(4);
    EXPECT_LT(reward->c, 3.5f * step);
}

TEST_F(PlusAcornsTest, AFrozenGameHoldsThePulse) {
    reward->start = true;
    // Ten frames bring c above 0 first, so the check can tell a held accumulator from one that was
    // reset.
    Frames(10);
    const float before = reward->c;
    platform::Time::SetTimeScale(0.0f);
    Frames(60);
    EXPECT_EQ(reward->c, before);
    EXPECT_FALSE(Pulsed());
    platform::Time::SetTimeScale(1.0f);
}

TEST_F(PlusAcornsTest, TheGiveBurstsAndCreditsTheAmountOnce) {
    const int before = platform::Economy::GetItemBalance(kAcorns);
    // Invoke runs the method in a coming frame and not at once, hence the frames before the
    // balance is read.
    reward->Invoke("GiveStars", 0.0f);  // as the panel's animation event calls it, by name
    Frames(2);
    EXPECT_EQ(platform::Economy::GetItemBalance(kAcorns), before + 25);
    EXPECT_EQ(burst->particleCount(), PlusAcorns::kGiveParticles);
    Frames(2);
    EXPECT_EQ(platform::Economy::GetItemBalance(kAcorns), before + 25) << "given again without the event";
}

TEST_F(PlusAcornsTest, APanelWithoutItsLabelOrBurstIsAnError) {
    platform::GameObject* bare = scene->CreateGameObject("Bare");
    auto* lone = bare->AddComponent<PlusAcorns>();
    EXPECT_THROW(lone->GiveStars(), std::logic_error);
    lone->start = true;
    // Update is called directly so that the exception reaches the check, and start must be on
    // because Update otherwise has nothing to show.
    EXPECT_THROW(lone->Update(), std::logic_error);
}

}  // namespace
