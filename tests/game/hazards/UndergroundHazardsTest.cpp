/*
 * Spawns underground boulders, geysers and their warning marks, steps the scene frame by frame and
 * checks what each has become. The spawn helpers cancel the generator's pending follow-up call, so
 * no unasked hazard joins a test. Time moves only through Frame and RunSeconds, so every moment
 * checked is the sum of those calls. Hazards remove themselves, so tests hold them through Ref
 * handles, which read false once the object is gone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/hazards/lavaEnemie.hpp"
#include "game/hazards/lavaParticles.hpp"
#include "game/hazards/rock.hpp"
#include "game/hazards/rockPiece.hpp"
#include "game/hazards/swirlySmoke.hpp"
#include "game/hazards/warningPoint.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/physics/CircleCollider2D.hpp"
#include "platform/physics/Collision2D.hpp"
#include "platform/physics/PolygonCollider2D.hpp"
#include "platform/render/ParticleSystem.hpp"
#include "tests/game/hazards/HazardFixture.hpp"

namespace {

constexpr const char* kRocks = "event:/Gameplay/Enemies/Rocks";
constexpr const char* kFire = "event:/Gameplay/Enemies/FIRE";
constexpr const char* kWarning = "event:/Gameplay/Enemies/Warning";

class UndergroundHazardsTest : public HazardFixture {
  protected:
    // Takes the new boulder as the generator's last child, so it has to be looked up before
    // anything else is parented there; a started boulder's mark, for one, moves to the generator.
    rock& SpawnBoulder() {
        gen->AddUndergroundSounds();
        gen->spawnRock();
        gen->CancelInvoke("spawnRock");
        platform::Transform* made = gen->transform()->GetChild(gen->transform()->childCount() - 1);
        return *made->GetComponent<rock>();
    }
    // A geyser is a root object and not a child of the generator, so it is found by scanning the
    // roots. Taking the last match relies on new roots being listed last.
    lavaEnemie& SpawnGeyser() {
        gen->AddUndergroundSounds();
        gen->spawnLava();
        gen->CancelInvoke("spawnLava");
        return *Geysers().back();
    }
    std::vector<lavaEnemie*> Geysers() const {
        std::vector<lavaEnemie*> found;
        for (platform::GameObject* root : scene->GetRootGameObjects()) {
            if (auto* geyser = root->GetComponent<lavaEnemie>()) {
                found.push_back(geyser);
            }
        }
        return found;
    }
    // Counts roots alone: a fragment still parented to its boulder is left out, so the result
    // tells how many have broken free.
    int RootsTagged(std::string_view tag) const {
        int count = 0;
        for (platform::GameObject* root : scene->GetRootGameObjects()) {
            count += root->CompareTag(tag) ? 1 : 0;
        }
        return count;
    }
    // Finds the mark only while it is below the boulder, so call it before the fall starts: from
    // then on its parent is the generator.
    static warningPoint* MarkOf(const rock& boulder) {
        return boulder.GetComponentInChildren<warningPoint>();
    }
};

TEST_F(UndergroundHazardsTest, ABoulderHangsStillUntilItsMarkStartsItThenTheMarkStaysBehind) {
    rock& boulder = SpawnBoulder();
    auto* body = boulder.GetComponent<platform::Rigidbody2D>();
    warningPoint* mark = MarkOf(boulder);
    ASSERT_NE(mark, nullptr);
    EXPECT_TRUE(body->isKinematic());
    EXPECT_FALSE(boulder.GetComponent<platform::PolygonCollider2D>()->enabled());
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(boulder.transform()->GetChild(i)->gameObject()->activeSelf());
    }

    RunSeconds(0.3f);
    EXPECT_EQ(platform::AudioSystem::Recording().OneShotsOf(kWarning).size(), 1u);
    // Now at 0.9 s, just short of the start, so the boulder must still be at its spawn height.
    RunSeconds(0.6f);
    EXPECT_TRUE(body->isKinematic());
    EXPECT_FLOAT_EQ(boulder.transform()->position().y, 6.15f);

    // The mark's animation starts the fall at 1 s.
    RunSeconds(0.2f);
    EXPECT_FALSE(body->isKinematic());
    EXPECT_TRUE(boulder.GetComponent<platform::PolygonCollider2D>()->enabled());
    EXPECT_EQ(mark->transform()->parent(), gen->transform());
    EXPECT_TRUE(platform::AudioSystem::Recording().InstancesOf(kRocks)[0]->WasStarted());  // its slot, 0
    const float markY = mark->transform()->position().y;
    RunSeconds(0.1f);
    EXPECT_FLOAT_EQ(mark->transform()->position().y, markY);
    EXPECT_LT(boulder.transform()->position().y, 6.15f);

    // And removes the mark at its end.
    const platform::Ref<warningPoint> markRef = mark;
    RunSeconds(0.3f);
    EXPECT_FALSE(markRef);
}

TEST_F(UndergroundHazardsTest, AFallingBouldersGravityFollowsTheClimbSpeed) {
    struct Case {
        float q;
        float gravity;
    };
    // Gravity is 0.25 + 0.75 * q with q capped at 1: 0.5 gives 0.25 + 0.375 = 0.625, and 2 gives
    // the same 1 as q = 1.
    const Case cases[] = {{0.0f, 0.25f}, {0.5f, 0.625f}, {1.0f, 1.0f}, {2.0f, 1.0f}};
    rock& boulder = SpawnBoulder();
    boulder.rockStart();
    auto* body = boulder.GetComponent<platform::Rigidbody2D>();
    for (const Case& c : cases) {
        SetSpeedFactor(c.q);
        Frame();
        EXPECT_FLOAT_EQ(body->gravityScale(), c.gravity) << "q " << c.q;
    }
    // The speed factor is still 2 from the last case, which gives an ordinary boulder gravity 1;
    // the practice boulder must get 0.4 instead.
    rock& practice = SpawnBoulder();
    practice.tut = true;
    practice.rockStart();
    Frame();
    EXPECT_FLOAT_EQ(practice.GetComponent<platform::Rigidbody2D>()->gravityScale(), 0.4f);
}

TEST_F(UndergroundHazardsTest, ABoulderThatFallsOntoTheCharacterKillsItAndShatters) {
    RacoonAnim& character = MakeCharacter({0.0f, -2.2f, 0.0f});
    rock& boulder = SpawnBoulder();
    boulder.transform()->SetPosition({0.0f, 0.5f, 0.0f});
    boulder.rockStart();
    auto* body = boulder.GetComponent<platform::Rigidbody2D>();
    // At 4 units per second the 2.7 units down to the character take less than 0.7 s. Zero spin
    // removes any turn the start gave the boulder.
    body->SetVelocity({0.0f, -4.0f});
    body->SetAngularVelocity(0.0f);
    const platform::Ref<rock> ref = &boulder;
    for (int frame = 0; frame < 120 && ref; ++frame) {
        Frame();
    }
    EXPECT_FALSE(ref);
    EXPECT_TRUE(character.getDead());
    EXPECT_FLOAT_EQ(Deaths(), 1.0f);
    EXPECT_FALSE(JointEnabled(character));
    EXPECT_EQ(LastSound(kRocks, "IMPACT"), 1.0f);
    EXPECT_EQ(RootsTagged("rockPiece"), 3);

    // The first fragment carries the thinned smoke trail away.
    Frame();
    // Without this flag the test would pass when no trail exists, because the checks inside the
    // loops would not run.
    bool trailFound = false;
    for (platform::GameObject* root : scene->GetRootGameObjects()) {
        if (!root->CompareTag("rockPiece")) {
            continue;
        }
        for (platform::Transform* child : root->transform()->children()) {
            if (child->name() != "SmokeTrail") {
                continue;
            }
            trailFound = true;
            EXPECT_FLOAT_EQ(child->GetComponent<platform::ParticleSystem>()->emission.rateOverTime, 5.0f);
            EXPECT_FLOAT_EQ(child->GetChild(0)->GetComponent<swirlySmoke>()->updateSpeed, 0.05f);
        }
    }
    EXPECT_TRUE(trailFound);
}

TEST_F(UndergroundHazardsTest, ABoulderThatFallsPastEverythingIsRemovedBelowMinusTwentyFive) {
    rock& boulder = SpawnBoulder();
    boulder.rockStart();
    // Begins just above the limit: at 3 units per second the missing 0.01 is covered in about 3
    // ms, well within the 0.2 s run.
    boulder.transform()->SetPosition({0.0f, -24.99f, 0.0f});
    boulder.GetComponent<platform::Rigidbody2D>()->SetVelocity({0.0f, -3.0f});
    const platform::Ref<rock> ref = &boulder;
    RunSeconds(0.2f);
    EXPECT_FALSE(ref);
}

TEST_F(UndergroundHazardsTest, TheNearMissRingExistsOnlyForAnActiveMissionAndCountsOnce) {
    RacoonAnim& character = MakeCharacter();
    auto* collider = RootOf(character).GetComponent<platform::Collider2D>();
    {
        rock& boulder = SpawnBoulder();
        boulder.rockStart();
        EXPECT_FALSE(boulder.GetComponent<platform::CircleCollider2D>()->enabled());
    }
    MissionManager& missions = MakeMissions(MissionType::NEARMISS_ROCK);
    rock& boulder = SpawnBoulder();
    boulder.rockStart();
    EXPECT_TRUE(boulder.GetComponent<platform::CircleCollider2D>()->enabled());
    // The second exit is a character crossing the ring again. It must add neither a report nor
    // another burst: 30 particles, not 60.
    boulder.OnTriggerExit2D(collider);
    boulder.OnTriggerExit2D(collider);
    EXPECT_EQ(Reports(missions, MissionType::NEARMISS_ROCK), 1);
    EXPECT_TRUE(boulder.missed);
    EXPECT_EQ(boulder.GetComponent<platform::ParticleSystem>()->particleCount(), 30);
}

TEST_F(UndergroundHazardsTest, APracticeBoulderIsCountedAvoidedOnceBelowMinusSeven) {
    rock& boulder = SpawnBoulder();
    boulder.tut = true;
    boulder.rockStart();
    // Still above the limit of -7, and one frame of falling is too short to cover the remaining
    // 0.1.
    boulder.transform()->SetPosition({0.0f, -6.9f, 0.0f});
    Frame();
    EXPECT_FALSE(boulder.hit);
    boulder.transform()->SetPosition({0.0f, -7.5f, 0.0f});
    Frame();
    EXPECT_TRUE(boulder.hit);
}

TEST_F(UndergroundHazardsTest, AGeyserScrollsDownWarnsEruptsForAWhileAndGoes) {
    SetSpeedFactor(0.5f);  // 1.5 units per second
    lavaEnemie& geyser = SpawnGeyser();
    const platform::Ref<lavaEnemie> ref = &geyser;
    platform::GameObject* jet = geyser.transform()->GetChild(2)->gameObject();
    const float startY = geyser.transform()->position().y;
    EXPECT_FALSE(jet->activeSelf());

    RunSeconds(0.5f);
    EXPECT_EQ(platform::AudioSystem::Recording().OneShotsOf(kWarning).size(), 1u);
    EXPECT_NEAR(geyser.transform()->position().y, startY - 1.5f * 0.5f, 0.05f);

    // The eruption comes 1 to 3 s after its creation.
    float erupted = 0.5f;
    // The count began at the 0.5 s already run, so it measures from creation. The limit of 4 s
    // lies past the latest eruption and ends the loop if the jet never opens.
    while (!jet->activeSelf() && erupted < 4.0f) {
        Frame();
        erupted += kFrame;
    }
    EXPECT_GE(erupted, 1.0f - kFrame);
    EXPECT_LE(erupted, 3.0f + 2.0f * kFrame);
    EXPECT_EQ(LastSound(kFire, "OFFON"), 1.0f);
    EXPECT_TRUE(platform::AudioSystem::Recording().LastInstanceOf(kFire)->WasStarted());
    RunSeconds(0.3f);
    EXPECT_GT(geyser.lavaAnimValue, 0.8f);

    // It lasts 0.5 to 2 s, then the jet's closing animation removes the geyser.
    float burning = 0.3f;
    while (LastSound(kFire, "OFFON") == 1.0f && burning < 3.0f) {
        Frame();
        burning += kFrame;
    }
    EXPECT_GE(burning, 0.5f - kFrame);
    EXPECT_LE(burning, 2.0f + 2.0f * kFrame);
    EXPECT_TRUE(ref);
    RunSeconds(0.5f);
    EXPECT_FALSE(ref);

    // Its sparks outlive it in the world until their last particle.
    platform::GameObject* sparks = nullptr;
    for (platform::GameObject* root : scene->GetRootGameObjects()) {
        if (root->GetComponent<lavaParticles>() != nullptr) {
            sparks = root;
        }
    }
    ASSERT_NE(sparks, nullptr);
    EXPECT_FALSE(sparks->GetComponent<platform::ParticleSystem>()->main.loop);
    const platform::Ref<platform::GameObject> sparksRef = sparks;
    RunSeconds(8.0f);
    EXPECT_FALSE(sparksRef);
}

TEST_F(UndergroundHazardsTest, ATutorialGeyserWaitsToBeTriggeredAndBurnsForOneSecond) {
    platform::GameObject* made =
        platform::Object::Instantiate(HazardSceneParts::GeyserTemplate(true), {0.0f, -4.6f, -2.3f}, {});
    auto* geyser = made->GetComponent<lavaEnemie>();
    geyser->enemyGen = gen->gameObject();
    gen->AddUndergroundSounds();
    platform::GameObject* jet = made->transform()->GetChild(2)->gameObject();
    // Longer than the 3 s an ordinary geyser waits at most, so staying closed shows it does not
    // erupt by itself.
    RunSeconds(4.0f);
    EXPECT_FALSE(jet->activeSelf());
    // Its glow's animation held it.
    EXPECT_FLOAT_EQ(geyser->glowAnim->speed, 0.0f);
    EXPECT_FLOAT_EQ(geyser->lava1Anim->speed, 0.0f);

    geyser->InvokeSpawnLava();
    EXPECT_FLOAT_EQ(geyser->glowAnim->speed, 1.0f);
    // About half a second of warning follows the trigger: the jet is closed at 0.45 s and open at
    // 0.55 s. The fire still burns at 1.4 s and is off at 1.6 s, which brackets the one second of
    // burning.
    RunSeconds(0.45f);
    EXPECT_FALSE(jet->activeSelf());
    RunSeconds(0.1f);
    EXPECT_TRUE(jet->activeSelf());
    RunSeconds(0.85f);
    EXPECT_EQ(LastSound(kFire, "OFFON"), 1.0f);
    RunSeconds(0.2f);
    EXPECT_EQ(LastSound(kFire, "OFFON"), 0.0f);
}

TEST_F(UndergroundHazardsTest, AMarkWithoutABoulderOnlyAnimatesAndGoes) {
    rock& boulder = SpawnBoulder();
    warningPoint* mark = MarkOf(boulder);
    // Cuts the link before the mark's animation reaches its start point at 1 s. The mark must cope
    // with null there and still remove itself, while the boulder is never told to fall.
    mark->rockScript = nullptr;
    const platform::Ref<warningPoint> markRef = mark;
    RunSeconds(1.6f);
    EXPECT_FALSE(markRef);
    EXPECT_TRUE(boulder.GetComponent<platform::Rigidbody2D>()->isKinematic());
}

TEST_F(UndergroundHazardsTest, BouldersFallThroughTheDefaultLayerWhileTheirFragmentsLandOnIt) {
    // A ledge on the default layer, where the ropes, walls, gears and the clean-up zone are.
    platform::GameObject* ledge = scene->CreateGameObject("Ledge");
    ledge->transform()->localPosition = {0.0f, -1.0f, 0.0f};
    // The ledge spans y -1.2 to -0.8. Falling from 0.5 at 4 units per second, the boulder would
    // reach -2.7 in 0.8 s even without gravity, so a height below -2 shows it went through.
    ledge->AddComponent<platform::BoxCollider2D>()->SetSize({8.0f, 0.4f});
    rock& boulder = SpawnBoulder();
    boulder.transform()->SetPosition({0.0f, 0.5f, 0.0f});
    boulder.rockStart();
    boulder.GetComponent<platform::Rigidbody2D>()->SetVelocity({0.0f, -4.0f});
    RunSeconds(0.8f);
    ASSERT_TRUE(platform::Ref<rock>(&boulder));
    EXPECT_LT(boulder.transform()->position().y, -2.0f);

    // Break it in the air: its fragments come down on the ledge (two contacts there remove one).
    std::vector<platform::Ref<rockPiece>> pieces;
    // Collected while they are still children of the boulder, since the break detaches them and
    // removes it.
    for (int i = 0; i < 3; ++i) {
        pieces.emplace_back(boulder.transform()->GetChild(i)->GetComponent<rockPiece>());
    }
    boulder.transform()->SetPosition({0.0f, 0.0f, 0.0f});
    boulder.OnCollisionEnter2D(platform::Collision2D{});
    RunSeconds(1.0f);
    int landed = 0;
    for (const platform::Ref<rockPiece>& piece : pieces) {
        // A fragment that is gone counts as landed, and testing that first keeps hitCount from
        // being read through an empty Ref.
        landed += !piece || piece->hitCount > 0 ? 1 : 0;
    }
    EXPECT_GT(landed, 0);
}

}  // namespace
