/*
 * Pits the space stage's hazards, a satellite with two drones and an electric ray between them,
 * and meteorites that burst into pieces, against a character. Most tests build a hazard from a
 * template, let one frame pass, call its collision or trigger handler directly with a hand-made
 * contact, and then read flags, pending invokes, sounds and mission reports. Time moves only
 * through Frame() and RunSeconds(), so the result of a handler can be checked before or after the
 * frame that carries out pending destroys. The scheduler `gen` is shared: satellites arm its next
 * spawn, and meteorites and their loose pieces sit under its transform.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/hazards/drone.hpp"
#include "game/hazards/droneElectricity.hpp"
#include "game/hazards/meteorite.hpp"
#include "game/hazards/meteoritePiece.hpp"
#include "game/hazards/satelliteDebris.hpp"
#include "game/hazards/swirlySmoke.hpp"
#include "game/scenes/SpaceSceneParts.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/physics/Collider2D.hpp"
#include "platform/physics/Collision2D.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "tests/game/hazards/HazardFixture.hpp"

namespace {

constexpr const char* kDrones = "event:/Gameplay/Enemies/Drones";

enum class Hazard { Ray, Drone, Meteorite, Piece };
// ShieldPower: the power retags the root "Shield"; ReviveShield: still "Player", flagged isInShield.
enum class State { Alive, Dead, ShieldPower, ReviveShield };

// Names a row in the failure trace. The last enumerator falls to the default branch, so a new
// hazard added without its own case would be reported as "piece".
const char* Name(Hazard hazard) {
    switch (hazard) {
        case Hazard::Ray:
            return "ray";
        case Hazard::Drone:
            return "drone";
        case Hazard::Meteorite:
            return "meteorite";
        default:
            return "piece";
    }
}
const char* Name(State state) {
    switch (state) {
        case State::Alive:
            return "alive";
        case State::Dead:
            return "dead";
        case State::ShieldPower:
            return "shield power";
        default:
            return "revive shield";
    }
}

// Builds the contact by hand so a test can call a handler without waiting for physics to bring two
// bodies together. It holds one contact point, 0.4 above the other object's position, with its
// normal pointing straight up. The collision keeps a plain pointer to `other`, which must
// therefore outlive the call.
platform::Collision2D ContactWith(platform::GameObject& other) {
    platform::Collision2D collision;
    collision.gameObject = &other;
    collision.transform = other.transform();
    collision.collider = other.GetComponent<platform::Collider2D>();
    collision.contacts.push_back(
        {{other.transform()->position().x, other.transform()->position().y + 0.4f}, {0.0f, 1.0f}, 0.0f});
    return collision;
}

class SpaceHazardsTest : public HazardFixture {
  protected:
    // The stage is set after the base fixture's own setup, so SPACE is what the test body starts
    // with.
    void SetUp() override {
        HazardFixture::SetUp();
        Game::gameStage = GameStage::SPACE;
    }

    // The scheduler is handed over before the first frame, so the satellite's first update already
    // has it. The satellite starts at x -5 and is not parented to the scheduler, unlike a
    // meteorite.
    satelliteDebris& MakeSatellite() {
        platform::GameObject* made =
            platform::Object::Instantiate(SpaceSceneParts::SatelliteTemplate(), {-5.0f, 0.0f, 0.0f}, {});
        auto* satellite = made->GetComponent<satelliteDebris>();
        satellite->enemyGen = gen;
        Frame();
        return *satellite;
    }
    // Relies on the child order of the template: 0 and 1 are the drones, 2 is the ray. The index
    // is looked up anew on each call, so once a destroyed drone has left the hierarchy the later
    // children may move down. A test that bumps both should take drone 1 first or stay within the
    // same frame.
    static drone& DroneOf(satelliteDebris& satellite, int index) {
        return *satellite.transform()->GetChild(index)->GetComponent<drone>();
    }
    static droneElectricity& RayOf(satelliteDebris& satellite) {
        return *satellite.transform()->GetChild(2)->GetComponent<droneElectricity>();
    }
    // The ray hurts through its trigger box, so an enabled box means armed. The sprite is a
    // separate matter: it shows earlier, while the arc is still growing.
    static bool RayArmed(satelliteDebris& satellite) {
        return RayOf(satellite).GetComponent<platform::BoxCollider2D>()->enabled();
    }
    static std::string AnimationOf(const drone& d) { return d.skeletonAnimation->AnimationName(); }

    // Makes the rock a child of the scheduler, where Pieces() later looks for what it frees. The
    // frame lets the new object run once before a test touches it.
    meteorite& MakeMeteorite(platform::Vector3 at = {0.0f, 3.0f, 0.0f}) {
        platform::GameObject* made =
            platform::Object::Instantiate(SpaceSceneParts::MeteoriteTemplate(0), at, {}, gen->transform());
        Frame();
        return *made->GetComponent<meteorite>();
    }
    // A piece of a meteorite that burst on something that is not the character.
    meteoritePiece& MakePiece(float x = 0.0f) {
        const std::vector<meteoritePiece*> before = Pieces();
        meteorite& rock = MakeMeteorite({x, 3.0f, 0.0f});
        platform::GameObject* ground = scene->CreateGameObject("Ground");
        rock.OnCollisionEnter2D(ContactWith(*ground));
        Frame();
        for (meteoritePiece* piece : Pieces()) {
            if (std::find(before.begin(), before.end(), piece) == before.end()) {
                return *piece;
            }
        }
        // A reference cannot stand for "none", so a burst that frees nothing ends the test with an
        // exception.
        throw std::logic_error("no piece was freed");
    }
    // The pieces under the scheduler, in the order they came.
    std::vector<meteoritePiece*> Pieces() const {
        std::vector<meteoritePiece*> found;
        for (platform::Transform* child : gen->transform()->children()) {
            if (auto* piece = child->GetComponent<meteoritePiece>()) {
                found.push_back(piece);
            }
        }
        return found;
    }
    // Counts smokes hanging directly on the body. An electrocuted body is expected to carry two.
    static int SmokesOn(const platform::GameObject& body) {
        int count = 0;
        for (platform::Transform* child : body.transform()->children()) {
            count += child->GetComponent<swirlySmoke>() != nullptr ? 1 : 0;
        }
        return count;
    }
};

// ---- The outcome of each hazard against the character ------------------------------------------------

struct Outcome {
    Hazard hazard;
    State state;
    bool dies;
    bool stunned;
    // The satellite holds a body in its ray; the drone's bump ended the ray.
    bool fried;
    bool rayLost;
    // Reports added to the FRAGMENTS mission by this one contact, not the running total.
    int fragments;
};

// Runs the full table of four hazards by four states in one scene. The mission manager is shared
// by the rows, while the character, and the satellite where there is one, are made and destroyed
// inside each row.
TEST_F(SpaceHazardsTest, EachHazardAgainstALiveADeadAndAShieldedCharacter) {
    MissionManager& missions = MakeMissions(MissionType::FRAGMENTS);
    const Outcome outcomes[] = {
        {Hazard::Ray, State::Alive, true, false, true, false, 0},
        // A body already dead is still held and fried, but not killed again.
        {Hazard::Ray, State::Dead, false, false, true, false, 0},
        {Hazard::Ray, State::ShieldPower, false, false, false, false, 0},
        // The ray tests death only: the revive shield does not save the character from it.
        {Hazard::Ray, State::ReviveShield, true, false, true, false, 0},
        {Hazard::Drone, State::Alive, false, true, false, true, 0},
        {Hazard::Drone, State::Dead, false, false, false, true, 0},
        // The shield still blows the drone up, and that ends the ray.
        {Hazard::Drone, State::ShieldPower, false, false, false, true, 0},
        {Hazard::Drone, State::ReviveShield, false, false, false, true, 0},
        {Hazard::Meteorite, State::Alive, false, true, false, false, 0},
        {Hazard::Meteorite, State::Dead, false, false, false, false, 0},
        {Hazard::Meteorite, State::ShieldPower, false, false, false, false, 0},
        {Hazard::Meteorite, State::ReviveShield, false, false, false, false, 0},
        {Hazard::Piece, State::Alive, false, true, false, false, 1},
        {Hazard::Piece, State::Dead, false, false, false, false, 1},
        // With the shield power on nothing counts; the revive shield is no power.
        {Hazard::Piece, State::ShieldPower, false, false, false, false, 0},
        {Hazard::Piece, State::ReviveShield, false, false, false, false, 1},
    };
    float x = 0.0f;
    for (const Outcome& o : outcomes) {
        SCOPED_TRACE(std::string(Name(o.hazard)) + " vs " + Name(o.state));
        // Moves each row 20 units along, so the first plays at x 20 and the sixteenth at x 320,
        // well apart from pieces that earlier rows left behind.
        x += 20.0f;
        RacoonAnim& character = MakeCharacter({x, -2.2f, 0.0f});
        platform::GameObject& body = RootOf(character);
        // The flag is written directly instead of killing the character, so no death sound plays
        // and a Dead row can still expect Deaths() to be 0. Both shields set isInShield; the tag
        // alone tells the shield power from the revive shield.
        character.isDead = o.state == State::Dead;
        character.isInShield = o.state == State::ShieldPower || o.state == State::ReviveShield;
        if (o.state == State::ShieldPower) {
            body.SetTag("Shield");
        }
        // Reports pile up across the rows, so the row's own share is the difference from this
        // value.
        const int reportedBefore = Reports(missions, MissionType::FRAGMENTS);
        platform::GameObject* satelliteObject = nullptr;
        bool fried = false;
        bool rayLost = false;

        switch (o.hazard) {
            case Hazard::Ray:
            case Hazard::Drone: {
                satelliteDebris& satellite = MakeSatellite();
                satelliteObject = satellite.gameObject();
                if (o.hazard == Hazard::Ray) {
                    // Goes in through the trigger, as a real touch would, so catching the body,
                    // freezing it and adding the smoke are tested together. The kill is checked
                    // after the switch.
                    RayOf(satellite).OnTriggerEnter2D(body.GetComponent<platform::Collider2D>());
                    // The caught body is held still and smokes.
                    const bool held = body.GetComponent<platform::Rigidbody2D>()->bodyType() ==
                                      platform::RigidbodyType2D::Kinematic;
                    EXPECT_EQ(held, o.fried);
                    EXPECT_EQ(SmokesOn(body), o.fried ? 2 : 0);
                } else {
                    drone& bumped = DroneOf(satellite, 0);
                    bumped.OnCollisionEnter2D(ContactWith(body));
                    EXPECT_TRUE(bumped.gameObject()->IsDestroyPending());
                }
                // Both flags are copied while the satellite still exists, since it is destroyed at
                // the end of the row.
                fried = satellite.fried;
                rayLost = !satellite.electric;
                break;
            }
            case Hazard::Meteorite: {
                meteorite& rock = MakeMeteorite({x, 0.0f, 0.0f});
                rock.OnCollisionEnter2D(ContactWith(body));
                // Whatever it hit, it burst.
                EXPECT_TRUE(rock.gameObject()->IsDestroyPending());
                // The pieces have already left the rock's hierarchy when the handler returns,
                // although the rock itself is still only waiting to be destroyed.
                EXPECT_EQ(rock.transform()->childCount(), 1);  // only its tail is left
                break;
            }
            case Hazard::Piece: {
                meteoritePiece& piece = MakePiece(x);
                piece.OnCollisionEnter2D(ContactWith(body));
                // A piece stays where it is.
                EXPECT_FALSE(piece.gameObject()->IsDestroyPending());
                break;
            }
        }

        // A Dead row stays dead without a new kill, which is why `dies` is false there and the
        // state is tested as well.
        EXPECT_EQ(character.getDead(), o.dies || o.state == State::Dead);
        EXPECT_FLOAT_EQ(Deaths(), o.dies ? 10.0f : 0.0f);  // "DEATHS" 10 is the shock
        EXPECT_EQ(character.isUnconscious, o.stunned);
        EXPECT_EQ(fried, o.fried);
        EXPECT_EQ(rayLost, o.rayLost);
        EXPECT_EQ(Reports(missions, MissionType::FRAGMENTS) - reportedBefore, o.fragments);

        // The satellite goes before the body, so a ray row does not leave it holding a character
        // that no longer exists. The short run between the two lets pending destroys happen.
        if (satelliteObject != nullptr) {
            platform::Object::DestroyImmediate(satelliteObject);
        }
        RunSeconds(0.1f);
        platform::Object::DestroyImmediate(&body);
        // Sound records would otherwise carry over. The first row leaves "DEATHS" at 10, and the
        // second expects 0.
        platform::AudioSystem::Reset();
    }
}

// The death data is a static record on the ray. The last check makes sure that its type name can
// also be found in RacoonAnim's own list of deaths.
TEST_F(SpaceHazardsTest, TheRayKillsWithTheShockDeath) {
    EXPECT_EQ(droneElectricity::death.type, "shock");
    EXPECT_FLOAT_EQ(droneElectricity::death.timeOut, 4.0f);
    EXPECT_FLOAT_EQ(droneElectricity::death.gravity, 0.0f);
    EXPECT_TRUE(droneElectricity::death.ragdoll);
    ASSERT_NE(RacoonAnim::FindDeathType("shock"), nullptr);
}

// ---- Satellite -----------------------------------------------------------------------------------------

TEST_F(SpaceHazardsTest, TheRayRisesThreeSecondsInArmsItsTriggerOnlyWhileUpAndDiesAway) {
    // The clock of this test: 2.9 s is still idle, 3.1 s has the prongs rising, 3.55 s shows the
    // arc without testing the trigger, and 3.9 s has the trigger armed. The gaps leave slack for
    // the frame spent in MakeSatellite().
    satelliteDebris& satellite = MakeSatellite();
    drone& left = DroneOf(satellite, 0);
    droneElectricity& ray = RayOf(satellite);
    EXPECT_EQ(AnimationOf(left), left.Idle);
    EXPECT_FALSE(ray.sprite->enabled());
    RunSeconds(2.9f);
    EXPECT_EQ(AnimationOf(left), left.Idle);
    EXPECT_FALSE(RayArmed(satellite));

    // The drones raise their prongs; when they are out the arc starts, and it hurts once it is up.
    RunSeconds(0.2f);
    EXPECT_EQ(AnimationOf(left), left.iniAttack);
    RunSeconds(0.45f);
    EXPECT_EQ(AnimationOf(left), left.Attack);
    EXPECT_TRUE(ray.sprite->enabled());
    EXPECT_EQ(LastSound(kDrones, "ATTACK"), 1.0f);
    RunSeconds(0.35f);
    EXPECT_TRUE(RayArmed(satellite));
    EXPECT_TRUE(ray.anim->GetCurrentAnimatorStateInfo(0).IsName("electricity"));

    // Its end: harmless at once, hidden when it has died away, the drones back to hovering.
    satellite.CancelInvoke("endAttack");
    satellite.endAttack();
    EXPECT_FALSE(RayArmed(satellite));
    EXPECT_TRUE(satellite.IsInvoking("Attack"));
    RunSeconds(0.4f);
    EXPECT_FALSE(ray.sprite->enabled());
    EXPECT_EQ(LastSound(kDrones, "ATTACK"), 0.0f);
    // This makes 0.9 s since the end, inside the 1.0 s that is the shortest pause at the start of
    // space, so the drones are seen idle before the next attack raises their prongs again.
    RunSeconds(0.5f);
    EXPECT_EQ(AnimationOf(left), left.Idle);
}

// The range in seconds within which a ray and the pause after it must fall at a given depth.
struct RayTiming {
    float depth;  // meters into space
    float minOn, maxOn, minOff, maxOff;
};

TEST_F(SpaceHazardsTest, RaysAndPausesShortenDeeperIntoSpace) {
    // The last two rows have equal ranges: the shortening is complete by 650 m and going deeper
    // changes nothing more.
    const RayTiming timings[] = {
        {0.0f, 2.5f, 4.5f, 1.0f, 2.5f},
        {650.0f, 2.0f, 3.0f, 0.5f, 1.5f},
        {2000.0f, 2.0f, 3.0f, 0.5f, 1.5f},
    };
    for (const RayTiming& timing : timings) {
        SCOPED_TRACE(timing.depth);
        // Depth is counted from the fourth stage threshold, so 0 is the very start of space.
        Game::points.SetValue(env->stageMeters[3] + timing.depth);
        // Lengths are random, so each depth is tried with five fresh satellites. This checks that
        // the draws stay within the range, not that they reach its ends.
        for (int draw = 0; draw < 5; ++draw) {
            satelliteDebris& satellite = MakeSatellite();
            // Drops the opening wait of three seconds, so that the direct Attack() below is the
            // only cycle running.
            satellite.CancelInvoke();
            satellite.Attack();
            float on = 0.0f;
            // Times the ray by counting frames until its end is no longer pending. The 10 s cap
            // stops an endless loop and still fails the upper bound, while an end that was not
            // scheduled gives 0 and fails the lower one.
            while (satellite.IsInvoking("endAttack") && on < 10.0f) {
                Frame();
                on += kFrame;
            }
            float off = 0.0f;
            while (satellite.IsInvoking("Attack") && off < 10.0f) {
                Frame();
                off += kFrame;
            }
            // One frame of slack on either side, because the time is counted in whole frames.
            EXPECT_GE(on, timing.minOn - kFrame);
            EXPECT_LE(on, timing.maxOn + kFrame);
            EXPECT_GE(off, timing.minOff - kFrame);
            EXPECT_LE(off, timing.maxOff + kFrame);
            platform::Object::DestroyImmediate(satellite.gameObject());
        }
    }
}

// Does the hold twice on one satellite, since a timer left over from the first round would cut the
// second one short. The hold must last more than 1.6 s and be over by 1.75 s.
TEST_F(SpaceHazardsTest, AnElectrocutionHoldsTheSatelliteForItsFullTimeEachTime) {
    RacoonAnim& character = MakeCharacter();
    platform::GameObject& body = RootOf(character);
    satelliteDebris& satellite = MakeSatellite();
    for (int time = 0; time < 2; ++time) {
        SCOPED_TRACE(time);
        satellite.Attack();
        satellite.electrocution(&body);
        // electrocution() is called directly, without the ray's trigger, so the test freezes the
        // body itself. The release must then turn it back to Dynamic.
        body.GetComponent<platform::Rigidbody2D>()->SetBodyType(platform::RigidbodyType2D::Kinematic);
        const float heldAt = satellite.transform()->position().x;
        RunSeconds(1.6f);
        EXPECT_TRUE(satellite.fried);
        EXPECT_FLOAT_EQ(satellite.transform()->position().x, heldAt);
        RunSeconds(0.15f);
        EXPECT_FALSE(satellite.fried);
        // Attack() had set an end at least 2 s ahead, so at 1.75 s it would still be pending if
        // the release had not dropped it. Left in place it would schedule another Attack beside
        // the one already waiting.
        EXPECT_EQ(body.GetComponent<platform::Rigidbody2D>()->bodyType(), platform::RigidbodyType2D::Dynamic);
        // One ray cycle goes on: the end the ray had pending does not arm a second one.
        EXPECT_FALSE(satellite.IsInvoking("endAttack"));
        EXPECT_TRUE(satellite.IsInvoking("Attack"));
        RunSeconds(0.1f);
        EXPECT_NE(satellite.transform()->position().x, heldAt);
    }
}

TEST_F(SpaceHazardsTest, TheNextSatelliteIsArmedOncePerSatellite) {
    // One that passes with its ray arms the next as it leaves.
    satelliteDebris& passing = MakeSatellite();
    // `t` is the progress along the pass, and 1 is its end, so the next frame makes the satellite
    // leave. The Ref is taken beforehand because the object may be gone after that frame, and the
    // check accepts both gone and about to go.
    passing.t = 1.0f;
    const platform::Ref<platform::GameObject> passed(passing.gameObject());
    Frame();
    EXPECT_TRUE(!passed || passed->IsDestroyPending());
    EXPECT_TRUE(gen->IsInvoking("spawnRobot"));
    // Clears the scheduler's pending spawn, so that the next check can be satisfied only by a
    // newly armed one.
    gen->CancelInvoke("spawnRobot");
    Frame();

    // One that loses its ray arms the next then, and not again when it leaves.
    RacoonAnim& character = MakeCharacter();
    satelliteDebris& bumped = MakeSatellite();
    DroneOf(bumped, 1).OnCollisionEnter2D(ContactWith(RootOf(character)));
    EXPECT_TRUE(gen->IsInvoking("spawnRobot"));
    gen->CancelInvoke("spawnRobot");
    // The second drone is bumped after the spawn was cancelled. The last check of the test
    // therefore covers two things at once: neither losing the other drone nor leaving arms the
    // scheduler again.
    DroneOf(bumped, 0).OnCollisionEnter2D(ContactWith(RootOf(character)));
    Frame();
    EXPECT_EQ(bumped.electricity.Get(), nullptr);
    // Its rays are over for good.
    bumped.CancelInvoke();
    bumped.Attack();
    bumped.endAttack();
    EXPECT_FALSE(bumped.IsInvoking("Attack"));
    EXPECT_FALSE(bumped.IsInvoking("endAttack"));
    bumped.t = 1.0f;
    const platform::Ref<platform::GameObject> left(bumped.gameObject());
    Frame();
    EXPECT_TRUE(!left || left->IsDestroyPending());
    EXPECT_FALSE(gen->IsInvoking("spawnRobot"));
}

TEST_F(SpaceHazardsTest, ADroneBumpThrowsTheBodyBackAndLeavesAnExplosion) {
    RacoonAnim& character = MakeCharacter({0.0f, -2.2f, 0.0f});
    platform::GameObject& body = RootOf(character);
    satelliteDebris& satellite = MakeSatellite();
    drone& bumped = DroneOf(satellite, 0);
    // Position and sound record are taken before the bump, because the drone is destroyed in the
    // frame that follows.
    const platform::Vector3 from = bumped.transform()->position();
    const platform::InstanceRecord* sound = platform::AudioSystem::Recording().Find(bumped.droneEv);
    ASSERT_NE(sound, nullptr);
    EXPECT_TRUE(sound->WasStarted());
    bumped.OnCollisionEnter2D(ContactWith(body));
    Frame();
    // Its sound goes with it.
    EXPECT_TRUE(sound->released);
    const platform::Vector2 v = body.GetComponent<platform::Rigidbody2D>()->velocity();
    // A positive dot product of the velocity and the line from drone to body means the push points
    // away from the drone, whatever its strength.
    const platform::Vector3 away = body.transform()->position() - from;
    EXPECT_GT(v.x * away.x + v.y * away.y, 0.0f) << "pushed away from the drone";
    bool exploded = false;
    // The explosion is looked for among the root objects, so it must stand on its own and not hang
    // under the satellite or the drone.
    for (platform::GameObject* root : scene->GetRootGameObjects()) {
        exploded = exploded || root->name() == "DroneExplosion(Clone)";
    }
    EXPECT_TRUE(exploded);
}

TEST_F(SpaceHazardsTest, DronesAreLoudOnlyNearTheMiddleOfThePass) {
    satelliteDebris& satellite = MakeSatellite();
    struct Place {
        float x;
        float volume;
    };
    for (const Place& place : {Place{4.5f, 0.0f}, Place{3.5f, 0.5f}, Place{-3.0f, 1.0f}, Place{0.0f, 1.0f}}) {
        SCOPED_TRACE(place.x);
        // Both ends of the path are put at the same x, so the satellite stays there for whatever
        // progress it has made. Volume is then expected to be full at 3 units from the middle,
        // half at 3.5 and silent at 4.5.
        satellite.iniPos.x = place.x;
        satellite.finalPos.x = place.x;
        Frame();
        EXPECT_NEAR(DroneOf(satellite, 0).droneEv.GetVolume(), place.volume, 1e-4f);
        EXPECT_NEAR(DroneOf(satellite, 1).droneEv.GetVolume(), place.volume, 1e-4f);
    }
}

// ---- Meteorites --------------------------------------------------------------------------------------

TEST_F(SpaceHazardsTest, AMeteoriteBurstsOnceIntoThreePiecesThatLeaveSmokeAfterSixSeconds) {
    meteoritePiece& first = MakePiece();
    const std::vector<meteoritePiece*> pieces = Pieces();
    ASSERT_EQ(pieces.size(), 3u);
    // Pieces() keeps the order of the children, and MakePiece() returns the first new one, so the
    // two must agree.
    EXPECT_EQ(pieces.front(), &first);
    for (meteoritePiece* piece : pieces) {
        EXPECT_TRUE(piece->gameObject()->activeSelf());
        EXPECT_TRUE(piece->gameObject()->CompareTag("meteorPiece"));
        EXPECT_TRUE(piece->IsInvoking("DestroyPiece"));
    }
    // Held by Ref from before the pieces die. The smoke starts as an inactive object belonging to
    // the piece and has to be moved out, or it would be destroyed along with it.
    const platform::Ref<platform::GameObject> smoke = first.smokeEffect;
    ASSERT_TRUE(smoke);
    EXPECT_FALSE(smoke->activeSelf());

    RunSeconds(5.8f);
    EXPECT_EQ(Pieces().size(), 3u);
    RunSeconds(0.3f);
    // The pieces are gone and their smoke puffs where they were, under the scheduler.
    EXPECT_TRUE(Pieces().empty());
    ASSERT_TRUE(smoke);
    EXPECT_TRUE(smoke->activeSelf());
    EXPECT_EQ(smoke->transform()->parent(), gen->transform());
}

// No frame passes between the two contacts, so the rock is only waiting to be destroyed and its
// handler still runs. The second call must neither stun nor free another three pieces.
TEST_F(SpaceHazardsTest, AMeteoriteStunsOnlyAtItsFirstContact) {
    RacoonAnim& character = MakeCharacter();
    meteorite& rock = MakeMeteorite();
    platform::GameObject* ground = scene->CreateGameObject("Ground");
    rock.OnCollisionEnter2D(ContactWith(*ground));
    // A second contact in the same step.
    rock.OnCollisionEnter2D(ContactWith(RootOf(character)));
    EXPECT_EQ(Pieces().size(), 3u);
    EXPECT_FALSE(character.isUnconscious);
}

TEST_F(SpaceHazardsTest, APieceCountsTheFragmentsMissionOnceAndStunsEachTime) {
    MissionManager& missions = MakeMissions(MissionType::FRAGMENTS);
    RacoonAnim& character = MakeCharacter();
    meteoritePiece& piece = MakePiece();
    piece.OnCollisionEnter2D(ContactWith(RootOf(character)));
    EXPECT_TRUE(piece.hit);
    // Wakes the character, so that being unconscious after the next contact can come only from a
    // second stun.
    character.StopUnconsiousness();
    piece.OnCollisionEnter2D(ContactWith(RootOf(character)));
    EXPECT_TRUE(character.isUnconscious);
    EXPECT_EQ(Reports(missions, MissionType::FRAGMENTS), 1);

    // Met under the shield power first, a piece has not counted and still can.
    meteoritePiece& other = MakePiece(3.0f);
    // The tag is what the piece goes by here; isInShield is left alone. A contact under the shield
    // leaves `hit` false, so the later one still counts and brings the total from 1 to 2.
    RootOf(character).SetTag("Shield");
    other.OnCollisionEnter2D(ContactWith(RootOf(character)));
    EXPECT_FALSE(other.hit);
    RootOf(character).SetTag("Player");
    other.OnCollisionEnter2D(ContactWith(RootOf(character)));
    EXPECT_EQ(Reports(missions, MissionType::FRAGMENTS), 2);
}

// ---- The scheduler's hand-offs -----------------------------------------------------------------------

TEST_F(SpaceHazardsTest, TheSchedulerHandsItselfToEachSatelliteAndMeteorite) {
    gen->spawnRobot();
    gen->spawnMeteorite();
    satelliteDebris* satellite = nullptr;
    meteorite* rock = nullptr;
    // Searches the whole scene rather than its roots, because the meteorite is created under the
    // scheduler. The first match of each type is kept.
    for (platform::GameObject* object : scene->AllGameObjects()) {
        satellite = satellite != nullptr ? satellite : object->GetComponent<satelliteDebris>();
        rock = rock != nullptr ? rock : object->GetComponent<meteorite>();
    }
    ASSERT_NE(satellite, nullptr);
    ASSERT_NE(rock, nullptr);
    EXPECT_EQ(satellite->enemyGen.Get(), gen);
    EXPECT_EQ(rock->enemyGen.Get(), gen);
    EXPECT_EQ(rock->transform()->parent(), gen->transform());
    EXPECT_TRUE(rock->gameObject()->CompareTag("meteor"));
    EXPECT_EQ(gen->spawned["robot"], 1);
    EXPECT_EQ(gen->spawned["meteorite"], 1);
}

}  // namespace
