/*
 * Takes one pooled acorn through waiting, being pulled by a magnet, being caught, flying to the
 * counter and going back to the pool. Trigger contacts only set flags and start effects; Update
 * then moves the acorn according to those flags. The score is credited when the flight arrives,
 * not at the contact. Reset undoes what the catch and the flight changed, so a reused acorn starts
 * out whole.
 */
#include "game/hazards/AcornCoin.hpp"

#include <cmath>

#include "game/climbing/RacoonAnim.hpp"
#include "game/core/EnvironmentController.hpp"
#include "game/core/ScoreController.hpp"
#include "game/hazards/CoinsController.hpp"
#include "game/hazards/CoinsGen.hpp"
#include "game/models/MissionType.hpp"
#include "game/progression/MissionManager.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Mathf.hpp"
#include "platform/engine/Time.hpp"
#include "platform/engine/Transform.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/physics/Collider2D.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/ParticleSystem.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/render/TrailRenderer.hpp"

using platform::Mathf;
using platform::Vector3;

namespace {

// The shield counts as the character too, so a contact with either one collects.
bool IsCharacterTag(const platform::GameObject& object) {
    return object.CompareTag("Player") || object.CompareTag("Shield");
}

// The character a body or shield collider belongs to: the highest tagged object above it holds the
// character's RacoonAnim among its children.
const RacoonAnim* CharacterOf(platform::GameObject& object) {
    // The walk goes on to the topmost parent instead of stopping at the first match, so a "Shield"
    // below a "Player" resolves to the "Player". With no tagged parent the search starts from the
    // collider's own object.
    platform::GameObject* root = &object;
    for (platform::Transform* t = object.transform()->parent(); t != nullptr; t = t->parent()) {
        if (IsCharacterTag(*t->gameObject())) {
            root = t->gameObject();
        }
    }
    return root->GetComponentInChildren<RacoonAnim>(true);
}

void TrailOn(platform::TrailRenderer* trail) {
    // Fly calls this on every frame of the first half; without the emitting test each call would
    // wipe the ribbon drawn so far.
    if (trail != nullptr && !trail->emitting) {
        trail->Clear();  // a fresh ribbon, not one from where the acorn last flew
        trail->emitting = true;
    }
}

void TrailOff(platform::TrailRenderer* trail) {
    if (trail != nullptr) {
        trail->emitting = false;
    }
}

}  // namespace

const platform::MethodTable& AcornCoin::Methods() const {
    static const auto table = platform::MethodTable::Of<AcornCoin>({
        {"Reset", &AcornCoin::Reset},
        {"startIdle", &AcornCoin::startIdle},
    });
    return table;
}

// Maps 0 to 0 and 1 to 1, since the five coefficients add up to 1; 0.5 gives about 0.465. Because
// of these end values the two halves of the flight meet at kSwingX without a jump.
float AcornCoin::Ease(float u) {
    const float u2 = u * u;
    const float u3 = u2 * u;
    return 0.2795f * u + 1.1635f * u2 + 0.5723f * u3 - 0.1846f * u3 * u - 0.8307f * u3 * u2;
}

// The parts are found by position: child 0 is the body with the other two sprites nested below it,
// child 1 the burst, child 2 the sparkle. Reordering the children would bind the wrong parts. A
// missing child leaves its reference unset, and later code tests each one before use.
void AcornCoin::Awake() {
    time = kClockStart;
    Pos = {0.0f, 0.0f, 3.0f};
    spriteColor = platform::Color::white();
    trail = GetComponent<platform::TrailRenderer>();
    TrailOff(trail.Get());
    platform::Transform* self = transform();
    if (self->childCount() > 0) {
        acornBody = self->GetChild(0);
        anim = acornBody->GetComponent<platform::Animator>();
        spriteR1 = acornBody->GetComponent<platform::SpriteRenderer>();
        if (acornBody->childCount() > 0) {
            platform::Transform* second = acornBody->GetChild(0);
            spriteR2 = second->GetComponent<platform::SpriteRenderer>();
            if (second->childCount() > 0) {
                spriteR3 = second->GetChild(0)->GetComponent<platform::SpriteRenderer>();
            }
        }
    }
    Play("acornIdle_anim");
    if (self->childCount() > 1) {
        burst = self->GetChild(1)->GetComponent<platform::ParticleSystem>();
        self->GetChild(1)->gameObject()->SetActive(false);
    }
    flow = GetComponent<platform::ParticleSystem>();
    if (self->childCount() > 2) {
        sparkle = self->GetChild(2)->GetComponent<platform::ParticleSystem>();
    }
    if (platform::Camera* camera = platform::Camera::main()) {
        scoreCtrl = camera->GetComponent<ScoreController>();
    }
    // Falls back to the run controller when there is no main camera or it carries no score
    // component.
    if (!scoreCtrl) {
        if (EnvironmentController* env = EnvironmentController::GetInstance()) {
            scoreCtrl = env->scoreCtrl;
        }
    }
}

void AcornCoin::Update() {
    const float dt = platform::Time::deltaTime();
    if (begin) {
        Fly(dt);
        if (!gameObject()->activeSelf()) {
            return;  // the flight ended and it went back to the pool
        }
    }
    FollowGold();
    Pull();
}

bool AcornCoin::GoldActive() const {
    return scoreCtrl && scoreCtrl->isDoubleAcornActive();
}

void AcornCoin::Play(const char* state) {
    if (anim) {
        anim->Play(state, 0, 0.0f);
    }
}

void AcornCoin::SetSpritesAlpha(float alpha) {
    // Only alpha is written, so each sprite keeps its own tint.
    spriteColor.a = alpha;
    for (platform::SpriteRenderer* sprite : {spriteR1.Get(), spriteR2.Get(), spriteR3.Get()}) {
        if (sprite != nullptr) {
            sprite->color.a = alpha;
        }
    }
}

void AcornCoin::startIdle() {
    // Follows doubleColor, the color the acorn shows now, rather than asking the score controller
    // again.
    Play(doubleColor ? "acornIdle_anim 1" : "acornIdle_anim");
}

void AcornCoin::OnTriggerEnter2D(platform::Collider2D* other) {
    platform::GameObject* object = other != nullptr ? other->gameObject() : nullptr;
    if (object == nullptr) {
        return;
    }
    if (IsCharacterTag(*object) && !gotcha) {
        // A dead character (falling, or limp) no longer collects.
        const RacoonAnim* character = CharacterOf(*object);
        // A collider with no RacoonAnim to be found still collects; only a known dead character is
        // refused.
        if (character == nullptr || !character->getDead()) {
            Catch();
        }
    }
    // Entering the magnet's area only starts the pull; the catch still needs contact with the
    // character. The gotcha test keeps an acorn that has already been caught from being pulled.
    if (object->CompareTag("CoinCatch") && !gotcha && !follow) {
        follow = true;
        TrailOn(trail.Get());
        platform::Transform* holder = object->transform()->parent();
        raccoon = holder != nullptr ? holder->gameObject() : object;
        if (coinGen) {
            coinGen->MagnetCatchSound();
        }
    }
}

void AcornCoin::Catch() {
    // Fixed at the moment of contact, so a power-up that ends during the flight does not change
    // what is credited on arrival.
    doubleA = GoldActive();
    platform::Transform* self = transform();
    platform::Transform* group = self->parent();
    groupScript = group != nullptr ? group->GetComponent<CoinsController>() : nullptr;
    // The group is looked up before this line because the parent link is gone afterwards, and it
    // is told of the loss only once the acorn is no longer its child. The acorn keeps its world
    // position.
    self->SetParent(nullptr, true);
    if (groupScript) {
        groupScript->RemoveAcornVerifyIfAnyLeft();
    }
    gotcha = true;
    if (flow) {
        flow->Play();
    }
    if (burst) {
        burst->gameObject()->SetActive(true);
    }
    if (doubleColor) {
        Play("acornCatch_anim 1");
        if (sparkle) {
            sparkle->emission.enabled = false;
            sparkle->Stop();
        }
    } else {
        Play("acornCatch_anim");
    }
    // The flight interpolates from this point, so it is read before the first Fly call.
    iniPos = self->position();
    begin = true;
    if (MissionManager* missions = MissionManager::GetInstance()) {
        missions->IncrementMission(MissionType::ACORNS, 1);
    }
    // Without its collider the acorn makes no further contacts while it flies.
    if (auto* box = GetComponent<platform::BoxCollider2D>()) {
        box->SetEnabled(false);
    }
    if (coinGen) {
        coinGen->PlayAcornCatchSound();
    }
}

// The clock runs at kClockRate per second. From 0 to 1 x goes from the catch point to kSwingX, and
// from 1 to 2 on to endPos.x, while height, fade and size use the whole span from 0 to 2. Below 0
// nothing moves, from 2 on the acorn is credited, and above 4 it is reset.
void AcornCoin::Fly(float dt) {
    time += kClockRate * dt;
    if (time >= 0.0f && time <= 1.0f) {
        TrailOn(trail.Get());
        Pos.x = Mathf::Lerp(iniPos.x, kSwingX, Ease(time));
    } else if (time >= 0.0f && time <= 2.0f) {
        Pos.x = Mathf::Lerp(kSwingX, endPos.x, Ease(time - 1.0f));
    }
    if (time >= 0.0f && time <= 2.0f) {
        // At time 1, u is 0.5 and e is 0.25: a quarter of the height is covered, alpha is 0.75 and
        // the scale is 0.3.
        const float u = time / 2.0f;
        const float e = u * u;
        Pos.y = Mathf::Lerp(iniPos.y, endPos.y, e);
        transform()->SetPosition(Pos);
        SetSpritesAlpha(Mathf::Lerp(1.0f, 0.0f, e));
        const float s = Mathf::Lerp(0.4f, 0.0f, e);
        scale.x = s;
        scale.y = s;
        transform()->localScale = {s, s, scale.z};
        if (trail) {
            trail->startWidth = s;
        }
    } else if (time >= 2.0f && acornBody && acornBody->gameObject()->activeSelf()) {
        // Arrived at the counter: credited once, as the body disappears.
        acornBody->gameObject()->SetActive(false);
        // With looping off the flow can run out by itself; Reset turns looping on again for the
        // next use.
        if (flow) {
            flow->main.loop = false;
        }
        if (scoreCtrl) {
            scoreCtrl->incrementRowAcorns(doubleA);
            // follow stays set from the magnet contact until Reset, so it still tells here how the
            // acorn was collected.
            if (follow) {
                scoreCtrl->incrementMagnetAcorns();
            }
        }
        TrailOff(trail.Get());
        if (coinGen) {
            coinGen->CatchEffect();
        }
    }
    // The wait from 2 to 4 leaves the effects time to finish. If one long frame jumps from 1.9 to
    // 4.5, the credit above still runs before this reset.
    if (time > 4.0f) {
        Reset();
    }
}

void AcornCoin::FollowGold() {
    // A caught acorn keeps its color, so a power-up change cannot replace the catch clip. Before
    // that, the clips below play only when the shown color and the power-up disagree, once per
    // switch.
    if (gotcha) {
        return;
    }
    const bool gold = GoldActive();
    if (gold && !doubleColor) {
        doubleColor = true;
        Play("acornChangeColor");
        if (sparkle) {
            sparkle->emission.enabled = true;
            sparkle->Play();
        }
    } else if (!gold && doubleColor) {
        doubleColor = false;
        Play("acornChangeColor 1");
        if (sparkle) {
            sparkle->emission.enabled = false;
            sparkle->Stop();
        }
    }
}

void AcornCoin::Pull() {
    platform::GameObject* target = raccoon.Get();
    if (!follow || target == nullptr) {
        return;
    }
    const Vector3 at = transform()->position();
    Vector3 goal = target->transform()->position();
    // Only x and y chase the target; the acorn keeps its own depth. MoveTowards stops at the goal
    // rather than passing it.
    goal.z = at.z;
    transform()->SetPosition(Vector3::MoveTowards(at, goal, kPullStep));
}

void AcornCoin::Reset() {
    time = kClockStart;
    Pos = iniPos;
    platform::TrailRenderer* ribbon = trail.Get();
    TrailOff(ribbon);
    if (ribbon != nullptr) {
        ribbon->Clear();
    }
    raccoon = nullptr;
    follow = false;
    begin = false;
    gotcha = false;
    doubleA = false;
    doubleColor = false;
    if (anim) {
        // Rebinding puts the animator back to its defaults, so the idle state has to be played
        // after it.
        anim->Rebind();
    }
    Play("acornIdle_anim");
    if (burst) {
        burst->Stop();
    }
    if (flow) {
        flow->main.loop = true;
        flow->Stop();
    }
    if (burst) {
        burst->gameObject()->SetActive(false);
    }
    if (sparkle) {
        sparkle->emission.enabled = false;
        sparkle->Stop();
    }
    // The flight faded it out; a laid acorn is whole again.
    SetSpritesAlpha(1.0f);
    if (auto* box = GetComponent<platform::BoxCollider2D>()) {
        box->SetEnabled(true);
    }
    if (coinGen && coinGen->acornsPool) {
        transform()->SetParent(coinGen->acornsPool.Get(), false);
    }
    if (acornBody) {
        acornBody->gameObject()->SetActive(true);
    }
    // The flight shrinks x and y toward 0, so the size is restored before the acorn is used again.
    transform()->localScale = endScale;
    // Update tests this state right after Fly and stops there, so a pooled acorn is neither
    // recolored nor pulled in the same frame.
    gameObject()->SetActive(false);
}
