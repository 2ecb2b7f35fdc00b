/*
 * Hands boulders, practice boulders, fragments and geyser jets a contact directly and checks what
 * becomes of the character: death, deaths sound, ragdoll gravity, rope joint, stun and flames. The
 * makers build each hazard from the game's own templates, and the tests then call its contact
 * handler themselves instead of waiting for physics, so the effects can be checked before another
 * frame runs. One table crosses hazards with character states. The remaining tests cover the death
 * descriptions, the fragments mission, a fragment's contact count and hazards whose character is
 * destroyed or was never set.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/hazards/LavaAnimDestroy.hpp"
#include "game/hazards/fire.hpp"
#include "game/hazards/lavaEnemie.hpp"
#include "game/hazards/rock.hpp"
#include "game/hazards/rockPiece.hpp"
#include "platform/physics/Collider2D.hpp"
#include "platform/physics/Collision2D.hpp"
#include "tests/game/hazards/HazardFixture.hpp"

namespace {

enum class Hazard { Boulder, PracticeBoulder, Fragment, Jet };
enum class State { Alive, Dead, Shielded };

const char* Name(Hazard hazard) {
    switch (hazard) {
        case Hazard::Boulder:
            return "boulder";
        case Hazard::PracticeBoulder:
            return "practice boulder";
        case Hazard::Fragment:
            return "fragment";
        default:
            return "jet";
    }
}
const char* Name(State state) {
    return state == State::Alive ? "alive" : state == State::Dead ? "dead" : "shielded";
}

// Builds the collision that physics would pass. The contact point lies 0.4 above the other
// object's position, which for the fixture's character is the top of its 0.4 radius circle, with
// the normal pointing up. Bare objects such as "Ground" have no collider to put in it.
platform::Collision2D ContactWith(platform::GameObject& other) {
    platform::Collision2D collision;
    collision.gameObject = &other;
    collision.transform = other.transform();
    collision.collider = other.GetComponent<platform::Collider2D>();
    collision.contacts.push_back(
        {{other.transform()->position().x, other.transform()->position().y + 0.4f}, {0.0f, 1.0f}, 0.0f});
    return collision;
}

class HazardOutcomeTest : public HazardFixture {
  protected:
    // The boulder hangs under the scheduler and gets its enemyGen link by hand, because it is
    // instantiated here directly and not through the scheduler's own spawning.
    rock& MakeBoulder(platform::Vector3 at = {0.0f, 0.0f, 0.0f}) {
        gen->AddUndergroundSounds();
        platform::GameObject* made =
            platform::Object::Instantiate(HazardSceneParts::BoulderTemplate(0), at, {}, gen->transform());
        rock* boulder = made->GetComponent<rock>();
        boulder->enemyGen = gen;
        return *boulder;
    }
    // A fragment freed by a boulder that broke on something that is not the character.
    rockPiece& MakeFragment(float x = 0.0f) {
        rock& boulder = MakeBoulder({x, 3.0f, 0.0f});
        platform::GameObject* ground = scene->CreateGameObject("Ground");
        boulder.OnCollisionEnter2D(ContactWith(*ground));
        // Fragments are searched for among the scene's roots, so this relies on the break having
        // detached them from the boulder.
        for (platform::GameObject* root : scene->GetRootGameObjects()) {
            if (root->CompareTag("rockPiece")) {
                return *root->GetComponent<rockPiece>();
            }
        }
        // The function returns a reference, so it cannot use a fatal ASSERT; the exception fails
        // the test instead.
        throw std::logic_error("no fragment was freed");
    }
    LavaAnimDestroy& MakeJet(float x = 0.0f) {
        platform::GameObject* made =
            platform::Object::Instantiate(HazardSceneParts::GeyserTemplate(false), {x, -4.6f, -2.3f}, {});
        // Child 2 of the geyser is the part that carries LavaAnimDestroy. It is switched on by
        // hand so that the jet can be touched without playing the geyser's sequence.
        platform::GameObject* jet = made->transform()->GetChild(2)->gameObject();
        jet->SetActive(true);
        return *jet->GetComponent<LavaAnimDestroy>();
    }
    // Looks at direct children of the body only, which is where a burn is expected to attach its
    // flame.
    static int FiresOn(const platform::GameObject& body) {
        int count = 0;
        for (platform::Transform* child : body.transform()->children()) {
            count += child->GetComponent<fire>() != nullptr ? 1 : 0;
        }
        return count;
    }
};

// What one row expects right after the contact. A deathsValue of 0 is stricter than "no death":
// Deaths() gives -1 when nothing was recorded, so the character's sound must exist and hold 0.
struct Outcome {
    Hazard hazard;
    State state;
    bool dies;
    float deathsValue;  // "DEATHS" of the character's deaths sound: 1 rock, 2 burn
    float ragdollGravity;
    bool freedFromRope;
    bool stunned;
    int fires;
};

TEST_F(HazardOutcomeTest, EachHazardAgainstALiveADeadAndAShieldedCharacter) {
    constexpr float kUntouched = 7.0f;  // a ragdoll gravity no hazard passes
    // In a Dead row, dies is false because the hazard adds no second death. The two killers differ
    // in more than the sound: a boulder gives DEATHS 1, gravity 1 and a disabled rope joint, while
    // a jet gives DEATHS 2, gravity 0.5, a joint still enabled and one flame.
    const Outcome outcomes[] = {
        {Hazard::Boulder, State::Alive, true, 1.0f, 1.0f, true, false, 0},
        {Hazard::Boulder, State::Dead, false, 0.0f, kUntouched, false, false, 0},
        {Hazard::Boulder, State::Shielded, false, 0.0f, kUntouched, false, false, 0},
        {Hazard::PracticeBoulder, State::Alive, false, 0.0f, kUntouched, false, false, 0},
        {Hazard::Fragment, State::Alive, false, 0.0f, kUntouched, false, true, 0},
        {Hazard::Fragment, State::Dead, false, 0.0f, kUntouched, false, false, 0},
        {Hazard::Fragment, State::Shielded, false, 0.0f, kUntouched, false, false, 0},
        {Hazard::Jet, State::Alive, true, 2.0f, 0.5f, false, false, 1},
        {Hazard::Jet, State::Dead, false, 0.0f, kUntouched, false, false, 0},
        // The jet tests only death: a revive shield does not save the character from it.
        {Hazard::Jet, State::Shielded, true, 2.0f, 0.5f, false, false, 1},
    };
    float x = 0.0f;
    for (const Outcome& o : outcomes) {
        SCOPED_TRACE(std::string(Name(o.hazard)) + " vs " + Name(o.state));
        // Each row far from the last one's debris.
        x += 20.0f;
        // MakeCharacter also repoints the run controller and the scheduler at the new character,
        // so the hazards made below link to this row's one.
        RacoonAnim& character = MakeCharacter({x, -2.2f, 0.0f});
        platform::GameObject& body = RootOf(character);
        character.ragdollGravity = kUntouched;
        // The flags are written directly and not through setDead, which leaves the ragdoll gravity
        // at 7 and the deaths sound at 0 until the hazard acts.
        character.isDead = o.state == State::Dead;
        character.isInShield = o.state == State::Shielded;
        const bool wasDead = character.isDead;

        switch (o.hazard) {
            case Hazard::Boulder:
            case Hazard::PracticeBoulder: {
                rock& boulder = MakeBoulder({x, 0.0f, 0.0f});
                boulder.tut = o.hazard == Hazard::PracticeBoulder;
                boulder.OnCollisionEnter2D(ContactWith(body));
                // Whatever it hit, the boulder broke.
                EXPECT_TRUE(boulder.gameObject()->IsDestroyPending());
                EXPECT_EQ(LastSound("event:/Gameplay/Enemies/Rocks", "IMPACT"), 1.0f);
                break;
            }
            case Hazard::Fragment: {
                rockPiece& piece = MakeFragment(x);
                piece.OnCollisionEnter2D(ContactWith(body));
                // Touching the character ends a fragment at the first contact in all three states,
                // whereas a wall needs two.
                EXPECT_TRUE(piece.gameObject()->IsDestroyPending());
                break;
            }
            case Hazard::Jet:
                MakeJet(x).OnTriggerEnter2D(body.GetComponent<platform::Collider2D>());
                break;
        }

        EXPECT_EQ(character.getDead(), o.dies || wasDead);
        EXPECT_FLOAT_EQ(Deaths(), o.deathsValue);
        EXPECT_FLOAT_EQ(character.ragdollGravity, o.ragdollGravity);
        EXPECT_EQ(JointEnabled(character), !o.freedFromRope);
        EXPECT_EQ(character.isUnconscious, o.stunned);
        EXPECT_EQ(FiresOn(body), o.fires);

        // Six frames at 1/60 s, enough for the pending destroys to be carried out before the
        // character is removed.
        RunSeconds(0.1f);
        platform::Object::DestroyImmediate(&body);
        // Clears the recording, so that the next row cannot read this row's IMPACT or DEATHS value
        // as its own.
        platform::AudioSystem::Reset();
    }
}

TEST_F(HazardOutcomeTest, DeathsCarryTheirTypesAndTimes) {
    EXPECT_EQ(rock::death.type, "rock");
    EXPECT_FLOAT_EQ(rock::death.timeOut, 1.5f);
    // These gravities are the ones the table above expects on the ragdoll: 1.0 after a boulder,
    // 0.5 after a jet.
    EXPECT_FLOAT_EQ(rock::death.gravity, 1.0f);
    EXPECT_TRUE(rock::death.ragdoll);
    EXPECT_EQ(LavaAnimDestroy::death.type, "burn");
    EXPECT_FLOAT_EQ(LavaAnimDestroy::death.timeOut, 5.0f);
    EXPECT_FLOAT_EQ(LavaAnimDestroy::death.gravity, 0.5f);
    EXPECT_TRUE(LavaAnimDestroy::death.ragdoll);
    // The character knows both types: they play its death and sound its "DEATHS".
    ASSERT_NE(RacoonAnim::FindDeathType("rock"), nullptr);
    ASSERT_NE(RacoonAnim::FindDeathType("burn"), nullptr);
}

TEST_F(HazardOutcomeTest, AFragmentCountsTheFragmentsMissionOncePerPiece) {
    MissionManager& missions = MakeMissions(MissionType::FRAGMENTS);
    RacoonAnim& character = MakeCharacter();
    rockPiece& piece = MakeFragment();
    piece.OnCollisionEnter2D(ContactWith(RootOf(character)));
    // The first contact only marks the piece for destruction, so it still exists for a second one
    // in the same frame. Its hit flag is what the test expects to stay set, with the mission count
    // still at 1.
    piece.OnCollisionEnter2D(ContactWith(RootOf(character)));
    EXPECT_EQ(Reports(missions, MissionType::FRAGMENTS), 1);
    EXPECT_TRUE(piece.hit);
}

TEST_F(HazardOutcomeTest, AFragmentGoesAtItsSecondContactThatIsNotAnotherFragment) {
    rockPiece& piece = MakeFragment();
    platform::GameObject* other = scene->CreateGameObject("OtherPiece");
    // One object is retagged for both contacts, so the tag alone decides that they do not count.
    for (const char* tag : {"rockPiece", "woodPiece"}) {
        other->SetTag(tag);
        piece.OnCollisionEnter2D(ContactWith(*other));
    }
    EXPECT_EQ(piece.hitCount, 0);
    platform::GameObject* wall = scene->CreateGameObject("Wall");
    wall->SetTag("Collision_L");
    piece.OnCollisionEnter2D(ContactWith(*wall));
    EXPECT_FALSE(piece.gameObject()->IsDestroyPending());
    piece.OnCollisionEnter2D(ContactWith(*wall));
    EXPECT_TRUE(piece.gameObject()->IsDestroyPending());
    // It leaves its dust in the world.
    EXPECT_TRUE(piece.smoke->activeSelf());
    // With no parent, the dust outlives the fragment that is about to be destroyed.
    EXPECT_EQ(piece.smoke->transform()->parent(), nullptr);
}

TEST_F(HazardOutcomeTest, AHazardWhoseCharacterWasDestroyedInTheSameFrameTouchesNothing) {
    RacoonAnim& character = MakeCharacter();
    rock& boulder = MakeBoulder({0.0f, 2.0f, 0.0f});
    boulder.rockStart();
    Frame();
    const std::size_t distanceWrites = platform::AudioSystem::Recording()
                                           .ParameterHistory("event:/Gameplay/Enemies/Rocks", "DISTANCE")
                                           .size();
    // Without at least one write before the character goes, the equal count at the end would prove
    // nothing.
    EXPECT_GT(distanceWrites, 0u);

    // A geyser linked to the same character.
    env->lava = floor;
    gen->spawnLava();
    lavaEnemie* geyser = nullptr;
    for (platform::GameObject* root : scene->GetRootGameObjects()) {
        if (auto* found = root->GetComponent<lavaEnemie>()) {
            geyser = found;
        }
    }
    ASSERT_NE(geyser, nullptr);
    // The link runs both ways, so each side could be left holding the other once the character is
    // destroyed.
    ASSERT_EQ(geyser->raccoonCtrl.Get(), &character);
    ASSERT_EQ(character.currentLavaEnemy.Get(), geyser);

    // The character goes (a revive replaces it) and, in the same frame, the hazards act.
    platform::Object::DestroyImmediate(&RootOf(character));
    EXPECT_EQ(boulder.raccoonScript.Get(), nullptr);
    geyser->evDestroy();
    gen->spawnLava();  // the scheduler's raccoon reads none now

    // A "Player" contact with no character under it: the boulder still breaks, and kills nobody.
    platform::GameObject* stranger = scene->CreateGameObject("Stranger");
    stranger->SetTag("Player");
    boulder.OnCollisionEnter2D(ContactWith(*stranger));
    EXPECT_TRUE(boulder.gameObject()->IsDestroyPending());
    Frame();
    EXPECT_EQ(platform::AudioSystem::Recording()
                  .ParameterHistory("event:/Gameplay/Enemies/Rocks", "DISTANCE")
                  .size(),
              distanceWrites);
}

TEST_F(HazardOutcomeTest, ABoulderWithoutACharacterTakesTheOneItHits) {
    // Order matters here: the boulder is made while the run controller has no character, and the
    // character only afterwards, so the contact is the boulder's one way to find it.
    env->raccoonScript = nullptr;
    rock& boulder = MakeBoulder();
    RacoonAnim& character = MakeCharacter();
    EXPECT_EQ(boulder.raccoonScript.Get(), nullptr);
    boulder.OnCollisionEnter2D(ContactWith(RootOf(character)));
    EXPECT_EQ(boulder.raccoonScript.Get(), &character);
    EXPECT_TRUE(character.getDead());
}

}  // namespace
