#include <gtest/gtest.h>

#include <string>

#include "game/art/PlantArt.hpp"
#include "game/core/ScoreController.hpp"
#include "game/services/GPSConstants.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "tests/game/hazards/ForestSkyFixture.hpp"

namespace {

enum class Hazard { Log, Plant, Bird, Gas, Spikes, Beam };
// Shielded: the revive shield (the root keeps its "Player" tag); Powered: the shield power (the root is
// tagged "Shield").
enum class State { Alive, Dead, Shielded, Powered };

const char* Name(Hazard hazard) {
    switch (hazard) {
        case Hazard::Log:
            return "log";
        case Hazard::Plant:
            return "plant";
        case Hazard::Bird:
            return "bird";
        case Hazard::Gas:
            return "gas";
        case Hazard::Spikes:
            return "spikes";
        default:
            return "beam";
    }
}
const char* Name(State state) {
    switch (state) {
        case State::Alive:
            return "alive";
        case State::Dead:
            return "dead";
        case State::Shielded:
            return "shielded";
        default:
            return "powered";
    }
}

struct Outcome {
    Hazard hazard;
    State state;
    /// The death it dealt ("" for none).
    const char* death;
    float ragdollGravity;
    bool freedFromRope;
    /// Meters taken from the ones not yet shown.
    int metersTaken;
    /// The body was carried off (swallowed by the plant, abducted by the UFO).
    bool carried;
};

class ForestSkyOutcomeTest : public ForestSkyFixture {
  protected:
    void SetUp() override {
        ForestSkyFixture::SetUp();
        // Only its sums are needed: never woken, it reads no saved data.
        platform::GameObject* tally = scene->CreateGameObject("Score");
        tally->SetActive(false);
        env->scoreCtrl = tally->AddComponent<ScoreController>();
    }
};

TEST_F(ForestSkyOutcomeTest, EachHazardAgainstALiveADeadAShieldedAndAPoweredCharacter) {
    constexpr float kUntouched = 7.0f;  // a ragdoll gravity no hazard passes
    const Outcome outcomes[] = {
        {Hazard::Log, State::Alive, "rock", 1.0f, true, 0, false},
        {Hazard::Log, State::Dead, "", kUntouched, false, 0, false},
        {Hazard::Log, State::Shielded, "", kUntouched, false, 0, false},
        {Hazard::Log, State::Powered, "", kUntouched, false, 0, false},
        {Hazard::Plant, State::Alive, "plant", 1.0f, true, 0, true},
        // A dead body is left to its own death; the revive shield is bitten but spat out.
        {Hazard::Plant, State::Dead, "", kUntouched, false, 0, false},
        {Hazard::Plant, State::Shielded, "", kUntouched, false, 0, false},
        {Hazard::Plant, State::Powered, "", kUntouched, false, 0, false},
        // The bird kills nobody: it takes half the meters not yet shown from any "Player" it touches.
        {Hazard::Bird, State::Alive, "", kUntouched, false, 5, false},
        {Hazard::Bird, State::Dead, "", kUntouched, false, 5, false},
        {Hazard::Bird, State::Shielded, "", kUntouched, false, 5, false},
        {Hazard::Bird, State::Powered, "", kUntouched, false, 0, false},
        // The gas tests only death: the revive shield does not keep it out.
        {Hazard::Gas, State::Alive, "poison", 0.5f, false, 0, false},
        {Hazard::Gas, State::Dead, "", kUntouched, false, 0, false},
        {Hazard::Gas, State::Shielded, "poison", 0.5f, false, 0, false},
        {Hazard::Gas, State::Powered, "", kUntouched, false, 0, false},
        {Hazard::Spikes, State::Alive, "impaled", 1.0f, true, 0, false},
        {Hazard::Spikes, State::Dead, "", kUntouched, false, 0, false},
        {Hazard::Spikes, State::Shielded, "", kUntouched, false, 0, false},
        {Hazard::Spikes, State::Powered, "", kUntouched, false, 0, false},
        // The beam tests only the tag: the revive shield is abducted too.
        {Hazard::Beam, State::Alive, "ovni", 0.0f, true, 0, true},
        {Hazard::Beam, State::Dead, "", kUntouched, false, 0, false},
        {Hazard::Beam, State::Shielded, "ovni", 0.0f, true, 0, true},
        {Hazard::Beam, State::Powered, "", kUntouched, false, 0, false},
    };
    float x = 0.0f;
    for (const Outcome& o : outcomes) {
        SCOPED_TRACE(std::string(Name(o.hazard)) + " vs " + Name(o.state));
        x += 20.0f;  // each row far from the last one's debris
        RacoonAnim& character = MakeCharacter({x, -2.2f, 0.0f});
        platform::GameObject& body = RootOf(character);
        character.ragdollGravity = kUntouched;
        character.isDead = o.state == State::Dead;
        character.isInShield = o.state == State::Shielded || o.state == State::Powered;
        if (o.state == State::Powered) {
            body.SetTag("Shield");
        }
        Game::points.SetValue(30.0f);
        Game::animPoints.SetValue(20.0f);
        platform::Transform* carrier = nullptr;

        switch (o.hazard) {
            case Hazard::Log: {
                Log& log = MakeLog({x, 0.0f, 0.0f});
                log.OnCollisionEnter2D(ContactWith(body));
                // Whatever it hit, the log broke.
                EXPECT_TRUE(log.gameObject()->IsDestroyPending());
                break;
            }
            case Hazard::Plant: {
                meatPlant& plant = MakePlant();
                Frame();  // it places itself
                plant.anim->SetEnabled(false);
                // The open trap comes up around the hanging character.
                const platform::Vector3 mouth =
                    plant.transform()->position() +
                    platform::Vector3(0.0f, Art::PlantArt::kHingeY + Art::PlantArt::kMouthY, 0.0f);
                platform::Transform* root = plant.transform()->parent();
                root->SetPosition(root->position() + (body.transform()->position() - mouth));
                Frame();
                Frame();
                plant.Attack();
                carrier = plant.MouthBone();
                break;
            }
            case Hazard::Bird: {
                bigBird& bird = MakeBird();
                Frame();
                bird.OnTriggerEnter2D(ColliderOf(character));
                EXPECT_TRUE(bird.explode);
                break;
            }
            case Hazard::Gas:
                MakeGas(body.transform()->position()).OnTriggerEnter2D(ColliderOf(character));
                break;
            case Hazard::Spikes:
                MakeWind().OnCollisionEnter2D(ContactWith(body));
                break;
            case Hazard::Beam: {
                ovni& ufo = MakeUfo();
                Frame();
                ufo.triggerEnter(ColliderOf(character));
                carrier = ufo.transform()->parent();
                break;
            }
        }

        const bool dies = std::string(o.death) != "";
        EXPECT_EQ(character.getDead(), dies || o.state == State::Dead);
        EXPECT_EQ(character.deathType, o.death);
        if (dies) {
            EXPECT_FLOAT_EQ(Deaths(), RacoonAnim::FindDeathType(o.death)->deathsValue);
        }
        EXPECT_FLOAT_EQ(character.ragdollGravity, o.ragdollGravity);
        EXPECT_EQ(JointEnabled(character), !o.freedFromRope);
        EXPECT_FLOAT_EQ(Game::points.GetValue(), 30.0f - static_cast<float>(o.metersTaken));
        EXPECT_EQ(carrier != nullptr && body.transform()->parent() == carrier, o.carried);
        if (o.carried) {
            EXPECT_EQ(body.GetComponent<platform::Rigidbody2D>()->bodyType(),
                      platform::RigidbodyType2D::Kinematic);
        }

        HoldTheGameOver();
        platform::Object::DestroyImmediate(&body);
        RunSeconds(0.1f);
        platform::AudioSystem::Reset();
    }
}

TEST_F(ForestSkyOutcomeTest, ALogKillsAndStopsDrivingTheCharacterItKilled) {
    RacoonAnim& character = MakeCharacter();
    Log& log = MakeLog();
    log.OnCollisionEnter2D(ContactWith(RootOf(character)));
    // The ragdoll is the body's now: the character's own steps no longer move it.
    EXPECT_FALSE(character.enabled());
    HoldTheGameOver();
}

TEST_F(ForestSkyOutcomeTest, TheGasPoisonsOnceAndUnlocksItsAchievement) {
    const std::string localId = GPSConstants::achievement_that_smell;
    GPSConstants::achievement_that_smell = "that-smell";
    RacoonAnim& character = MakeCharacter();
    fart& gas = MakeGas({0.0f, -2.2f, 0.0f});
    gas.OnTriggerEnter2D(ColliderOf(character));
    gas.OnTriggerEnter2D(ColliderOf(character));
    EXPECT_EQ(character.deathType, "poison");
    EXPECT_EQ(Unlocks("that-smell"), 1);
    HoldTheGameOver();
    GPSConstants::achievement_that_smell = localId;
}

}  // namespace
