/*
 * Runs a bubble through three phases: rising, carrying a character and bursting. While it rises,
 * Update stores position and scale, and a catch freezes them as the starting point from which
 * Carry eases toward the character. Bubble and character point at each other through raccoon and
 * bubl, and both the exit handler and initBurst check that link before clearing isInBubble. A
 * burst ends with evDestroy, which shares GoAway with the exit at the top, so the live count drops
 * once.
 */
#include "game/hazards/bubble.hpp"

#include <string>

#include "game/climbing/RacoonAnim.hpp"
#include "game/core/EnvironmentController.hpp"
#include "game/core/Game.hpp"
#include "game/hazards/EnemyGen.hpp"
#include "game/services/GPSConstants.hpp"
#include "game/services/SocialHelper.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Random.hpp"
#include "platform/engine/Time.hpp"
#include "platform/physics/CircleCollider2D.hpp"
#include "platform/physics/Collider2D.hpp"
#include "platform/render/SpriteRenderer.hpp"

using platform::Color;
using platform::Vector3;

namespace {

// The most the settled bubble moves in one Update call, in world units.
constexpr float kFollowStep = 0.02f;
constexpr float kFollowReach = 1.0f;

// Null for a missing object, for one without the Player tag, and for one with no RacoonAnim in its
// children.
RacoonAnim* CharacterOf(platform::GameObject* object) {
    return object != nullptr && object->CompareTag("Player") ? object->GetComponentInChildren<RacoonAnim>()
                                                             : nullptr;
}

}  // namespace

const platform::MethodTable& bubble::Methods() const {
    static const auto table = platform::MethodTable::Of<bubble>({
        {"initBurst", &bubble::initBurst},
        {"evDestroy", &bubble::evDestroy},
    });
    return table;
}

platform::GameObject* bubble::Root() const {
    platform::Transform* parent = transform()->parent();
    // Without a parent the bubble moves, scales and destroys its own object instead.
    return parent != nullptr ? parent->gameObject() : gameObject();
}

void bubble::Start() {
    anim = GetComponent<platform::Animator>();
    platform::Transform* root = Root()->transform();
    const float r = platform::Random::Range(0.6f, 1.0f);
    root->localScale = {r, r, 1.0f};
    tempPos = root->position();
    finalScale = {1.3f, 1.3f, 1.0f};
    if (EnvironmentController* env = EnvironmentController::GetInstance()) {
        enemyGen = env->enemyGen;
    }
}

void bubble::Update() {
    const float dt = platform::Time::deltaTime();
    platform::Transform* root = Root()->transform();
    if (!stop) {
        tempPos.y += kRiseSpeed * dt;
        root->SetPosition(tempPos);
        // Kept fresh while rising, so that Carry blends from the size the bubble had when it
        // caught the character.
        tempScale = root->localScale;
    } else {
        Carry(dt);
    }
    if (Game::gameStage == GameStage::FOREST) {
        // Called on each frame of this stage; the guard in initBurst makes the repeats harmless.
        initBurst();
    }
    if (root->position().y >= kGoneY) {
        GoAway();
        // The root is being destroyed, so the sound cue below is skipped.
        return;
    }
    if (!startSound && transform()->position().y > kSoundCueY) {
        startSound = true;
        if (enemyGen) {
            enemyGen->SetBubbleSoundParam(1.0f);
        }
    }
}

void bubble::Carry(float dt) {
    platform::GameObject* body = raccoon.Get();
    if (body == nullptr) {
        return;
    }
    platform::Transform* root = Root()->transform();
    const Vector3 above(0.0f, kAboveBody, 0.0f);
    if (t < 1.0f) {
        t += kSettleRate * dt;
        // The target is taken anew each frame, so the bubble closes in on a moving body. After 0.2
        // s, t is 0.5 and eased 0.25: a bubble of scale 0.8 has grown to 0.925.
        raccoonPos = body->transform()->position() + above;
        const float eased = t * t;
        root->SetPosition(Vector3::Lerp(tempPos, raccoonPos, eased));
        root->localScale = Vector3::Lerp(tempScale, finalScale, eased);
        // raccoonPos still holds the last target here. Once that is 1 unit or more away, neither
        // position is updated any more and the bubble stays where it is.
        Tint();
    } else if (Vector3::Distance(root->position(), raccoonPos) < kFollowReach) {
        // Settled: it drifts after the body, slower than a swing, so a hard swing leaves it behind.
        raccoonPos = body->transform()->position() + above;
        root->SetPosition(Vector3::MoveTowards(root->position(), raccoonPos, kFollowStep));
    }
}

void bubble::Tint() {
    auto* sprite = GetComponent<platform::SpriteRenderer>();
    if (sprite == nullptr || Colors.size() < 3) {
        return;
    }
    // Each half of the move has its own squared blend: t = 0.25 gives k = 0.5, a quarter of the
    // way from the first tint to the second, and t = 0.75 gives the same between the second and
    // third.
    if (t < 0.5f) {
        const float k = 2.0f * t;
        sprite->color = Color::Lerp(Colors[0], Colors[1], k * k);
    } else {
        const float k = 2.0f * (t - 0.5f);
        sprite->color = Color::Lerp(Colors[1], Colors[2], k * k);
    }
}

void bubble::OnTriggerEnter2D(platform::Collider2D* other) {
    platform::GameObject* object = other != nullptr ? other->gameObject() : nullptr;
    if (object == nullptr || bursting) {
        return;
    }
    RacoonAnim* character = CharacterOf(object);
    if (character != nullptr && character->isInBubble && character->bubl == this) {
        return;  // its own passenger, touching again
    }
    // A character that is dead or already rides another bubble falls through and bursts this one
    // like any other touch.
    if (character != nullptr && !character->isInBubble && !character->getDead()) {
        if (anim) {
            anim->Play("bubbleCollide_anim", 0, 0.0f);
        }
        character->isInBubble = true;
        character->bubl = this;
        platform::Transform* rootOfCharacter = object->transform();
        // The first child is kept rather than the root; initBurst goes back up through its parent
        // to find the character.
        raccoon = rootOfCharacter->childCount() > 0 ? rootOfCharacter->GetChild(0)->gameObject() : object;
        raccoonPos = raccoon->transform()->position() + Vector3(0.0f, kAboveBody, 0.0f);
        if (auto* circle = GetComponent<platform::CircleCollider2D>()) {
            circle->SetRadius(kCarryRadius);
        }
        stop = true;
        SocialHelper::ProgressAchivement(GPSConstants::achievement_bubble_master, 1, 500,
                                         "Achievement: BUBBLES_MASTER");
        if (enemyGen) {
            enemyGen->SetBubbleSoundParam(2.0f);
        }
        return;
    }
    const std::string& tag = object->tag();
    if (tag == "Collision_L" || tag == "Collision_R" || tag == "CoinCatch") {
        return;
    }
    if (anim) {
        anim->Play("bubbleCollide_anim", 0, 0.0f);
    }
    // A burst already scheduled keeps its time, so further touches do not postpone it.
    if (!IsInvoking("initBurst")) {
        Invoke("initBurst", kTouchBurstDelay);
    }
}

void bubble::OnTriggerExit2D(platform::Collider2D* other) {
    RacoonAnim* character = CharacterOf(other != nullptr ? other->gameObject() : nullptr);
    if (character == nullptr) {
        return;
    }
    // Leaving another bubble that only brushed past must not take the character out of its own.
    if (character->bubl == this) {
        // Cleared before the burst, so initBurst finds no passenger left to release.
        character->isInBubble = false;
        initBurst();
    }
}

void bubble::initBurst() {
    if (gone_ || bursting) {
        return;
    }
    // A burst can come from a touch or the stage change with the character still inside, so it is
    // let go here, unless another bubble has it by now.
    if (platform::GameObject* body = raccoon.Get()) {
        if (RacoonAnim* character = CharacterOf(
                body->transform()->parent() != nullptr ? body->transform()->parent()->gameObject() : body);
            character != nullptr && character->isInBubble && character->bubl == this) {
            character->isInBubble = false;
        }
    }
    // Set before the collider goes off, so an exit event that follows cannot start a second burst.
    bursting = true;
    if (auto* circle = GetComponent<platform::CircleCollider2D>()) {
        circle->SetEnabled(false);
    }
    if (anim) {
        anim->Play("bubbleBurst_anim", 0, 0.0f);
    }
    if (enemyGen) {
        // The sound parameter follows the bubble's life: 1 at the cue height, 2 on a catch, 3 at
        // the burst and 0 when the burst ends.
        enemyGen->SetBubbleSoundParam(3.0f);
    }
}

void bubble::evDestroy() {
    if (enemyGen) {
        enemyGen->SetBubbleSoundParam(0.0f);
    }
    GoAway();
}

void bubble::GoAway() {
    if (gone_) {
        return;
    }
    // The burst's end and the height check can both get here; the flag keeps the second from
    // lowering the count again.
    gone_ = true;
    if (enemyGen) {
        --enemyGen->bubbleCount;
    }
    Destroy(Root());
}
