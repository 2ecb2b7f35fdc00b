/*
 * Drives single air bubbles through frames of the shared hazard scene and checks how they carry a
 * character, burst, leave the scene, lower the scheduler's count and cue sound. Each test spawns
 * from the scheduler's own template, then either lets the bubble rise into contact or hands a
 * collider straight to its trigger handler. After that it advances game time and reads the
 * bubble's flags, the character's link to its bubble and the recorded sound values.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/art/BubbleArt.hpp"
#include "game/hazards/bubble.hpp"
#include "platform/physics/Collider2D.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "tests/game/hazards/HazardFixture.hpp"

namespace {

using platform::Vector3;

class BubbleTest : public HazardFixture {
  protected:
    // The sound instance must exist before a bubble runs, because BubbleCues reads the values
    // recorded on it.
    void SetUp() override {
        HazardFixture::SetUp();
        env->enemyGen = gen;
        gen->AddUnderwaterSounds();
        Game::gameStage = GameStage::UNDERWATER;
    }

    // A bubble from the scheduler's template, counted as the scheduler counts its spawns.
    bubble& Spawn(Vector3 at) {
        platform::GameObject* root = platform::Object::Instantiate(gen->bubble, at, {});
        // Instantiating the template bypasses spawnBubble, so the count is raised by hand;
        // otherwise the bubbles' own decrements would take it below zero.
        ++gen->bubbleCount;
        return *root->transform()->GetChild(0)->GetComponent<bubble>();
    }

    // The component sits on a child, while position, scale and destruction of the whole bubble go
    // through the parent.
    static platform::Transform& BubbleRoot(const bubble& b) { return *b.transform()->parent(); }
    static platform::Collider2D* ColliderOf(platform::GameObject& object) {
        return object.GetComponent<platform::Collider2D>();
    }

    platform::GameObject& Tagged(const std::string& tag) {
        platform::GameObject* object = scene->CreateGameObject("Toucher");
        object->SetTag(tag);
        object->AddComponent<platform::CircleCollider2D>()->SetIsTrigger(true);
        return *object;
    }

    // Returns the recorded BUBBLE values of the latest instance, or an empty list if there is
    // none, so a missing sound fails the callers' expectations instead of crashing.
    static std::vector<float> BubbleCues() {
        const platform::InstanceRecord* sound =
            platform::AudioSystem::Recording().LastInstanceOf("event:/Gameplay/Enemies/Air Bubbles");
        return sound != nullptr ? sound->Values("BUBBLE") : std::vector<float>();
    }
};

TEST_F(BubbleTest, TheCharacterSwimsIntoARisingBubbleAndItSettlesOverItsHead) {
    RacoonAnim& character = MakeCharacter({0.0f, -2.2f, 0.0f});
    bubble& air = Spawn({0.0f, -5.0f, 0.0f});
    float waited = 0.0f;
    // Contact comes from the frames alone here; the four second limit keeps a miss from looping
    // forever.
    while (!character.isInBubble && waited < 4.0f) {
        Frame();
        waited += kFrame;
    }
    ASSERT_TRUE(character.isInBubble) << "the bubble never reached the character";
    EXPECT_EQ(character.bubl.Get(), &air);
    EXPECT_TRUE(air.stop);
    const std::vector<float> cues = BubbleCues();
    EXPECT_NE(std::find(cues.begin(), cues.end(), 2.0f), cues.end());

    RunSeconds(0.5f);
    const Vector3 body = character.transform()->position();
    // The resting point is 1.2 above the body: a character at y -2.2 has the bubble's root near y
    // -1.0.
    EXPECT_NEAR(Vector3::Distance(BubbleRoot(air).position(), body + Vector3(0.0f, 1.2f, 0.0f)), 0.0f, 0.05f);
    EXPECT_NEAR(BubbleRoot(air).localScale.x, 1.3f, 1e-4f);
    const platform::Color settled = air.GetComponent<platform::SpriteRenderer>()->color;
    EXPECT_NEAR(settled.b, Art::BubbleArt::kTints[2].b, 1e-4f);
    EXPECT_NEAR(settled.a, Art::BubbleArt::kTints[2].a, 1e-4f);
    RunSeconds(1.0f);
    EXPECT_TRUE(character.isInBubble);  // hanging still, it stays in
    EXPECT_FALSE(air.bursting);
}

TEST_F(BubbleTest, ASecondBubbleTouchingACharacterAlreadyInOneBurstsAfterAFifthOfASecond) {
    RacoonAnim& character = MakeCharacter();
    bubble& first = Spawn({0.0f, -8.0f, 0.0f});
    bubble& second = Spawn({1.8f, -8.0f, 0.0f});
    Frame();
    // The order of the two calls matters: the first bubble claims the character, so the second
    // finds it taken.
    first.OnTriggerEnter2D(ColliderOf(HazardFixture::RootOf(character)));
    second.OnTriggerEnter2D(ColliderOf(HazardFixture::RootOf(character)));
    RunSeconds(0.15f);
    EXPECT_FALSE(second.bursting);
    // The checks at 0.15 s and 0.25 s bracket the 0.2 s delay.
    RunSeconds(0.1f);
    EXPECT_TRUE(second.bursting);
    EXPECT_FALSE(first.bursting);
    EXPECT_TRUE(character.isInBubble);
    EXPECT_EQ(character.bubl.Get(), &first);
}

TEST_F(BubbleTest, TheWallsAndTheMagnetNeverBurstABubbleAndAnythingElseDoes) {
    struct Case {
        const char* tag;
        bool bursts;
    };
    const Case cases[] = {
        {"Collision_L", false}, {"Collision_R", false}, {"CoinCatch", false},
        {"rock", true},         {"Shield", true},       {"Untagged", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        // A weak handle is needed because the bursting cases destroy the bubble while the loop
        // still asks about it.
        const platform::Ref<bubble> air = &Spawn({0.0f, -8.0f, 0.0f});
        Frame();
        platform::GameObject& toucher = Tagged(c.tag);
        air->OnTriggerEnter2D(ColliderOf(toucher));
        RunSeconds(0.3f);
        ASSERT_TRUE(air);
        EXPECT_EQ(air->bursting, c.bursts);
        RunSeconds(0.5f);
        EXPECT_EQ(!air, c.bursts);  // a burst ends with the bubble gone
        // Bubbles that overlap pop each other: each case gets the water to itself.
        platform::Object::Destroy(&toucher);
        if (air) {
            platform::Object::Destroy(BubbleRoot(*air).gameObject());
        }
        Frame();
    }
}

TEST_F(BubbleTest, TheForestBurstsEveryBubbleAndEachLowersTheCountOnce) {
    RacoonAnim& character = MakeCharacter();
    bubble& carrying = Spawn({0.0f, -8.0f, 0.0f});
    Spawn({-1.8f, -6.0f, 0.0f});
    Spawn({1.8f, 6.9f, 0.0f});  // reaches the top while it bursts: both ways out, one count
    Frame();
    carrying.OnTriggerEnter2D(ColliderOf(HazardFixture::RootOf(character)));
    ASSERT_EQ(gen->bubbleCount, 3);

    Game::gameStage = GameStage::FOREST;
    // A single frame in the new stage must already release the character, before the bursts have
    // finished.
    Frame();
    EXPECT_FALSE(character.isInBubble);
    RunSeconds(1.0f);
    // Three spawns must give exactly zero; a bubble counted on both ways out would leave -1.
    EXPECT_EQ(gen->bubbleCount, 0);
    for (platform::GameObject* object : scene->AllGameObjects()) {
        EXPECT_EQ(object->GetComponent<bubble>(), nullptr) << object->name();
    }
}

TEST_F(BubbleTest, ABubbleRisingPastTheBottomOfTheViewCuesItsSoundOnce) {
    bubble& air = Spawn({0.0f, -8.0f, 0.0f});
    RunSeconds(0.7f);
    EXPECT_FALSE(air.startSound);
    RunSeconds(2.0f);
    EXPECT_TRUE(air.startSound);
    const std::vector<float> cues = BubbleCues();
    // Only values of 1 are counted, so a cue repeated on later frames would fail here.
    EXPECT_EQ(std::count(cues.begin(), cues.end(), 1.0f), 1);
}

}  // namespace
