/*
 * Runs a pooled gear or bomb from its placement on a shaft wall to its return. Init fetches the
 * material and shader ids that Setup needs for colouring; Setup then resets the object and
 * arranges its parts for its wall. ActivateGear starts a gear's turn, and ConnectGears ropes it to
 * a tapped gear on the other wall and hands the turn over through cogGenCtrl, the state the gears
 * share. The ways out end in destroy, which cancels pending work, lets go of links and parks the
 * object for reuse.
 */
#include "game/climbing/CogController.hpp"

#include <cmath>
#include <stdexcept>
#include <string>

#include "game/climbing/CogGen.hpp"
#include "game/climbing/RopeController.hpp"
#include "game/climbing/RopeGen.hpp"
#include "game/climbing/SwipeController.hpp"
#include "game/climbing/gearSmoke.hpp"
#include "game/core/EnvironmentController.hpp"
#include "game/core/PerlinShake.hpp"
#include "game/core/ScoreController.hpp"
#include "game/core/startLine.hpp"
#include "game/menus/TutorialHelpBird.hpp"
#include "game/models/MissionType.hpp"
#include "game/progression/MissionManager.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/engine/Mathf.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/engine/Time.hpp"
#include "platform/render/Material.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/render/ParticleSystem.hpp"
#include "platform/render/TextLabel.hpp"

using platform::Color;
using platform::Vector3;

namespace {

// World height below which an active gear that was never connected goes back to its pool.
constexpr float kSinkY = -7.0f;

// Counts one step toward missions of this type. Without a manager the step is dropped, not kept
// for later.
void Report(MissionType type) {
    // The mission service exists only once the economy service is ready.
    if (MissionManager* missions = MissionManager::GetInstance()) {
        missions->IncrementMission(type, 1);
    }
}

void PlayState(const platform::Ref<platform::Animator>& animator, const char* state) {
    if (animator) {
        animator->Play(state);
    }
}

// Setup holds the colour animator at speed 0, so a state played without restoring the speed would
// stand still.
void PlayAtSpeedOne(const platform::Ref<platform::Animator>& animator, const char* state) {
    if (animator) {
        animator->speed = 1.0f;
        animator->Play(state);
    }
}

void Restart(const platform::Ref<platform::ParticleSystem>& particles) {
    if (particles) {
        particles->Stop();
        particles->Play();
    }
}

void StopParticles(const platform::Ref<platform::ParticleSystem>& particles) {
    if (particles) {
        particles->Stop();
    }
}

void PlayParticles(const platform::Ref<platform::ParticleSystem>& particles) {
    if (particles) {
        particles->Play();
    }
}

void SetLocalX(platform::Transform& part, float x) {
    part.localPosition.x = x;
}

// Keeps the x and y angles the part already has.
void SetLocalEulerZ(platform::Transform& part, float z, Vector3 keep) {
    part.SetLocalEulerAngles({keep.x, keep.y, z});
}

// A gear with too short a colour list falls back to white. Index 0 colours the rope and particles,
// index 1 the label.
Color LineColor(const std::vector<Color>& colors, std::size_t index) {
    return index < colors.size() ? colors[index] : Color::white();
}

}  // namespace

// Invoke looks up "initFadeOut" and "destroy" by these strings, so a renamed method has to keep
// its entry in step with the calls.
const platform::MethodTable& CogController::Methods() const {
    static const auto table = platform::MethodTable::Of<CogController>({
        {"initFadeOut", &CogController::initFadeOut},
        {"destroy", &CogController::destroy},
        {"FadeOut", &CogController::FadeOut},
        {"FastExit", &CogController::FastExit},
        {"GearBombMidExplosion", &CogController::GearBombMidExplosion},
        {"GearBombAfterExplosion", &CogController::GearBombAfterExplosion},
        {"ReturnAfterExplosion", &CogController::ReturnAfterExplosion},
    });
    return table;
}

bool CogController::RightWall() const {
    const platform::Transform* base = gearBase ? gearBase.Get() : transform();
    return base->position().x > 0.0f;
}

// Runs once per object. A bomb needs the camera shake and has no colours to blend; the other types
// need their material and the shader ids.
void CogController::Init() {
    if (init) {
        return;
    }
    if (cogType == CogType::BOMB) {
        if (EnvironmentController* controller = EnvironmentController::GetInstance()) {
            shakeScript = controller->GetComponent<PerlinShake>();
        }
    } else {
        if (auto* renderer = GetComponent<platform::MeshRenderer>()) {
            gearMaterial = renderer->material();
        }
        shaderColor = platform::Material::PropertyToID("_color");
        shaderColorEffects = platform::Material::PropertyToID("_colorEffects");
        shaderColorOpacity = platform::Material::PropertyToID("_ColorOpacity");
        shaderEffectsOpacity = platform::Material::PropertyToID("_ColorEffectsOpacity");
    }
    init = true;
}

// Clears whatever the last use left behind. A flag forgotten here would carry over: with exploded_
// still set, for instance, a reused bomb would never go off again.
void CogController::ResetGear() {
    if (animRotate) {
        animRotate->Rebind();
    }
    if (animMove) {
        animMove->Rebind();
    }
    if (animColor) {
        animColor->Rebind();
        animColor->SetEnabled(true);
    }
    if (comboTxtAnim) {
        comboTxtAnim->Rebind();
    }
    connectedCog = false;
    fadingOut = false;
    ropeBottom = false;
    ropeTop = false;
    tutorialGear = false;
    tutorialMultiGear = false;
    fastExiting = false;
    exploded_ = false;
    combo = 0.0f;
    Restart(particleSystem1);
    StopParticles(particleSystem2);
    StopParticles(particleSystem3);
    Restart(comboParticle);
    // Brings back the mesh and child 0, which GearBombMidExplosion hid, and rewinds the explosion
    // on child 1.
    if (cogType == CogType::BOMB) {
        if (auto* renderer = GetComponent<platform::MeshRenderer>()) {
            renderer->SetEnabled(true);
        }
        if (transform()->childCount() > 1) {
            if (auto* explosion = transform()->GetChild(1)->GetComponent<platform::Animator>()) {
                explosion->Rebind();
            }
        }
        if (transform()->childCount() > 0) {
            transform()->GetChild(0)->gameObject()->SetActive(true);
        }
    }
    isActive = true;
}

// ResetGear clears tutorialGear and tutorialMultiGear, so a caller has to set them after this. The
// object must already stand at its wall, because the layout follows its position.
void CogController::Setup() {
    ResetGear();
    if (animColor) {
        animColor->speed = 0.0f;
    }

    const bool right = RightWall();
    // Read before anything is turned: systems 1 and 2 both take their x and y angles from system
    // 1, while system 3 keeps its own.
    const Vector3 spray = particleSystem1 ? particleSystem1->transform()->localEulerAngles() : Vector3();
    for (const auto* particles : {&particleSystem1, &particleSystem2, &particleSystem3}) {
        if (*particles) {
            SetLocalX(*(*particles)->transform(), right ? -1.4f : 1.2f);
        }
    }
    for (const auto* particles : {&particleSystem1, &particleSystem2}) {
        if (*particles) {
            SetLocalEulerZ(*(*particles)->transform(), right ? 115.0f : 250.0f, spray);
        }
    }
    if (particleSystem3) {
        platform::Transform& part = *particleSystem3->transform();
        SetLocalEulerZ(part, right ? 150.0f : 315.0f, part.localEulerAngles());
    }
    if (comboTxt) {
        platform::Transform& label = *comboTxt->transform();
        // The absolute value stops the sign from piling up over reuses: a label left at -0.5 by
        // the right wall becomes 0.5 on the left.
        label.localScale.x = std::fabs(label.localScale.x) * (right ? -1.0f : 1.0f);
        SetLocalX(label, right ? -1.625f : 1.625f);
        SetLocalEulerZ(label, right ? -10.0f : 10.0f, label.localEulerAngles());
    }
    if (gearMiddle) {
        SetLocalX(*gearMiddle, right ? -0.85f : 0.85f);
    }
    StopParticles(particleSystem2);

    const platform::Transform* inner = gearInner ? gearInner.Get() : transform();
    leftSideCog = inner->position().x < 0.0f;

    if (cogGenCtrl) {
        specialColorNormal = cogGenCtrl->GetCurrentSpecialColor(0);
        specialColorBright = cogGenCtrl->GetCurrentSpecialColor(1);
    }
    if (gearMaterial) {
        const bool power = cogGenCtrl && cogGenCtrl->powerUpEnabled;
        gearMaterial->SetColor(shaderColor, power ? specialColorNormal : normalColor);
        gearMaterial->SetColor(shaderColorEffects, power ? specialColorBright : normalColorBright);
        // A gear that faded out last time starts fully coloured again.
        gearMaterial->SetFloat(shaderColorOpacity, 1.0f);
        gearMaterial->SetFloat(shaderEffectsOpacity, 1.0f);
        // Matches the colours just written, so Update starts no blend on a fresh gear.
        timer = power ? 1.0f : 0.0f;
    }
}

// Timer 0 shows the normal pair of colours and 1 the special pair.
void CogController::Recolor() {
    if (!gearMaterial) {
        return;
    }
    gearMaterial->SetColor(shaderColor, Color::Lerp(normalColor, specialColorNormal, timer));
    gearMaterial->SetColor(shaderColorEffects, Color::Lerp(normalColorBright, specialColorBright, timer));
}

void CogController::Update() {
    const float dt = platform::Time::deltaTime();
    if (cogType != CogType::BOMB) {
        if (cogGenCtrl && cogGenCtrl->powerUpEnabled) {
            if (timer < 1.0f) {
                // At 0.02 seconds a frame this adds 0.04, so the blend takes half a second. It may
                // pass 1; the next frame then sets exactly 1, after which the material is left
                // alone.
                timer += 2.0f * dt;
                Recolor();
            } else if (timer > 1.0f) {
                timer = 1.0f;
                Recolor();
            }
        } else {
            if (timer > 0.0f) {
                timer -= 2.0f * dt;
                Recolor();
            } else if (timer < 0.0f) {
                timer = 0.0f;
                Recolor();
            }
        }
        if (changeSpecial) {
            // Moves the special pair itself from old to new in half a second, stopping at 1 so
            // that the new colours are met exactly.
            specialTimer += 2.0f * dt;
            if (specialTimer > 1.0f) {
                specialTimer = 1.0f;
                changeSpecial = false;
            }
            specialColorNormal = Color::Lerp(oldSpecialNormal, newSpecialNormal, specialTimer);
            specialColorBright = Color::Lerp(oldSpecialBright, newSpecialBright, specialTimer);
        }
    }
    const platform::Transform* base = gearBase ? gearBase.Get() : transform();
    // isActive keeps a parked gear from being returned twice; a connected one is left to its own
    // exit.
    if (isActive && !connectedCog && base->position().y < kSinkY) {
        destroy();
    }
}

void CogController::SetNewSpecialColor(Color normalSpecial, Color brightSpecial) {
    // Starts from the colours reached so far, so a change in the middle of a blend makes no jump.
    oldSpecialNormal = specialColorNormal;
    oldSpecialBright = specialColorBright;
    newSpecialNormal = normalSpecial;
    newSpecialBright = brightSpecial;
    changeSpecial = true;
    specialTimer = 0.0f;
}

// Keeps the new rope in the field so that FastExit can end it later. With no rope generator or a
// missing gear, no rope is made and the field stays as it was.
void CogController::spawnRope(CogController* cog1, CogController* cog2) {
    RopeGen* ropes = ropeGenCtrl ? ropeGenCtrl.Get() : RopeGen::Instance;
    if (ropes == nullptr || cog1 == nullptr || cog2 == nullptr) {
        return;
    }
    const bool power = cogGenCtrl && cogGenCtrl->powerUpEnabled;
    rope = ropes->SpawnRopeBetweenPoints(cog1, cog2, power ? specialColorNormal : LineColor(lineColors, 0));
}

// For a gear whose turn is over. Being connected shields it from the sink check and from new
// links, and two seconds later it turns clear.
void CogController::rotateOut() {
    connectedCog = true;
    PlayAtSpeedOne(animColor, "Bright_to_White");
    PlayState(animRotate, "connectRotate");
    PlayState(animMove, "HalfHidden");
    Invoke("initFadeOut", 2.0f);
}

void CogController::rotateCombo() {
    // ConnectGears calls this on the tapped gear before it tests the count, so a count of 1 drops
    // to 0 here and that link pays for the chain.
    if (tutorialMultiGear && cogGenCtrl) {
        cogGenCtrl->tutMultiGearsCount -= 1;
    }
    connectedCog = true;
    PlayAtSpeedOne(animColor, "Bright_to_White2");
    PlayState(animRotate, "connectRotate");
}

void CogController::spawnSmoke() {
    if (!cogGenCtrl || !cogGenCtrl->smokes) {
        return;
    }
    platform::Transform* idle = cogGenCtrl->smokePool ? cogGenCtrl->smokePool.Get() : nullptr;
    platform::Transform* puff = nullptr;
    // Takes an idle puff first and makes a new one only when none waits. Either way it moves under
    // smokes, so the next gear can't pick it as idle.
    if (idle != nullptr && idle->childCount() > 0) {
        puff = idle->GetChild(0);
    } else if (smokeFx) {
        puff = platform::Object::Instantiate(smokeFx, Vector3(), platform::Quaternion::identity(),
                                             cogGenCtrl->smokes.Get())
                   ->transform();
    }
    if (puff == nullptr) {
        return;
    }
    gearSmoke = puff;
    puff->SetParent(cogGenCtrl->smokes.Get());
    puff->gameObject()->SetActive(true);
    if (auto* smoke = puff->GetComponent<::gearSmoke>()) {
        const bool right = !leftSideCog;
        const platform::Transform* base = gearBase ? gearBase.Get() : transform();
        smoke->Setup({right ? 3.2f : -3.2f, base->position().y, 1.0f},
                     platform::Quaternion::Euler(0.0f, 0.0f, right ? 180.0f : 0.0f), cogGenCtrl.Get());
    }
}

// Blanks the gear but does not return it to the pool; that is left to destroy. ResetGear turns the
// animator back on and Setup restores both opacities.
void CogController::initFadeOut() {
    fadingOut = true;
    if (animColor) {
        animColor->SetEnabled(false);
    }
    if (gearMaterial) {
        gearMaterial->SetFloat(shaderColorOpacity, 0.0f);
        gearMaterial->SetFloat(shaderEffectsOpacity, 0.0f);
    }
}

void CogController::FadeOut() {
    // Read before destroy, which clears nextCog.
    if (CogController* next = nextCog.Get()) {
        next->FastExit();
    }
    destroy();
}

void CogController::FastExit() {
    // The movement state alone decides: a link played over the exit (its half-hidden pose) must let the
    // gear be sent out again, or it never goes back to its pool.
    if (animMove ? animMove->GetCurrentAnimatorStateInfo(0).IsName("Exit") : fastExiting) {
        return;
    }
    PlayState(animMove, "Exit");
    // The gear's rope leaves together with it.
    if (RopeController* link = rope.Get()) {
        link->EndAnimationandExit();
    }
    fastExiting = true;
}

// fadingOut is set at once, so the gear can't be activated or connected during the second before
// destroy.
void CogController::initCrawlOut() {
    fadingOut = true;
    PlayState(animRotate, "EnterReverse");
    PlayState(animMove, "MoveReverse");
    Invoke("destroy", 1.0f);
    PlayParticles(particleSystem2);
}

void CogController::destroy() {
    // A pooled gear must not come back to life through an old delayed call, routine or chain.
    CancelInvoke();
    StopAllCoroutines();
    nextCog = nullptr;
    gearToConnect = nullptr;
    rope = nullptr;
    // A pooled wheel stands still and is placed elsewhere next time: the ropes on it must let go.
    if (RopeGen* ropes = ropeGenCtrl ? ropeGenCtrl.Get() : RopeGen::Instance) {
        ropes->ReleaseGear(*this);
    }
    // The shared state must not go on pointing at a parked gear.
    if (cogGenCtrl && cogGenCtrl->cogBeingConnected == this) {
        cogGenCtrl->cogBeingConnected = nullptr;
    }
    platform::Transform* base = gearBase ? gearBase.Get() : transform();
    if (cogGenCtrl) {
        // Bombs and gears wait under separate roots. The whole base is moved and switched off, not
        // just this object.
        const platform::Ref<platform::Transform>& root =
            cogType == CogType::BOMB ? cogGenCtrl->bombs : cogGenCtrl->gears;
        if (root) {
            base->SetParent(root.Get());
        }
    }
    isActive = false;
    base->gameObject()->SetActive(false);
}

// Hides the bomb while child 1 goes on showing the explosion. The object itself stays active, as
// the routine started by GearBombAfterExplosion runs on it.
void CogController::GearBombMidExplosion() {
    if (auto* renderer = GetComponent<platform::MeshRenderer>()) {
        renderer->SetEnabled(false);
    }
    if (transform()->childCount() > 0) {
        transform()->GetChild(0)->gameObject()->SetActive(false);
    }
}

void CogController::GearBombAfterExplosion() {
    StartCoroutine(ReturnAfterExplosion());
}

platform::Routine CogController::ReturnAfterExplosion() {
    co_await wait2Sec;
    // Has to stay the last step, because destroy stops all coroutines on this object, this one
    // included.
    destroy();
}

void CogController::ShowComboLabel(const char* sign, float meters) {
    if (!comboTxt) {
        return;
    }
    // One reusable builder for every label: the combo is a whole number held in a float.
    std::string local;
    std::string& text = cogGenCtrl ? cogGenCtrl->comboText : local;
    text.clear();
    text += sign;
    // Rounded to a whole number first, so 12.0 reads "+12m" and not "+12.000000m".
    text += std::to_string(static_cast<long long>(std::lround(meters)));
    text += 'm';
    comboTxt->text = text;
    comboTxt->gameObject()->SetActive(true);
    if (comboTxtAnim) {
        comboTxtAnim->Play("Show");
    }
}

// Colours the target's label and particles after the gear the link came from, whose combo also
// sets the particle limit, so combo must be up to date before the call.
void CogController::ColorLabelAndParticles(const CogController& from, CogController& target) const {
    const bool power = cogGenCtrl && cogGenCtrl->powerUpEnabled;
    const Color label = power ? from.specialColorBright : LineColor(from.lineColors, 1);
    const Color particles = power ? from.specialColorNormal : LineColor(from.lineColors, 0);
    if (target.comboTxt) {
        // The label's animation owns its alpha.
        const float shown = target.comboTxt->color.a;
        target.comboTxt->color = {label.r, label.g, label.b, shown};
    }
    if (target.comboParticle) {
        target.comboParticle->main.startColor = particles;
        // A combo of 4 allows 50 particles, and 0 still allows 10.
        target.comboParticle->main.maxParticles = static_cast<int>(from.combo) * 10 + 10;
    }
}

void CogController::ActivateGear(bool first) {
    if (fadingOut || connectedCog) {
        return;
    }
    if (swipeController) {
        swipeController->canSwipe = false;
    }
    if (!scoreController) {
        throw std::logic_error("CogController: a placed gear needs the score tally");
    }
    if (tutorialGear) {
        // A tutorial gear scores twice, and the combo keeps the second result. A gear of the combo
        // tutorial scores nothing yet; its last link settles that.
        scoreController->addPoints(false);
        combo = scoreController->addPoints(false);
    } else if (!tutorialMultiGear) {
        combo = scoreController->addPoints(!first);
    }
    rotateCombo();
    spawnSmoke();
    PlayParticles(particleSystem3);
    // A gear already on its way out must not become the one the player hangs on.
    if (!fastExiting && cogGenCtrl) {
        cogGenCtrl->SetCogController(this);
    }
    // Comes after rotateCombo, which has just played another state on the same animator; the later
    // call is the one that counts.
    PlayAtSpeedOne(animColor, "Dull_to_Bright");
    switch (cogType) {
        case CogType::RED:
            // RED gears count toward GEARS_YELLOW, here and in ConnectGears.
            Report(MissionType::GEARS_YELLOW);
            break;
        case CogType::GREEN:
            Report(MissionType::GEARS_GREEN);
            break;
        case CogType::SPECIAL:
            Report(MissionType::GEARS);
            break;
        case CogType::BOMB:
            break;
    }
    if (!tutorialMultiGear) {
        ShowComboLabel("+", combo);
    }
    ColorLabelAndParticles(*this, *this);
    if ((tutorialGear || tutorialMultiGear) && cogGenCtrl && cogGenCtrl->tutorialScript) {
        const platform::Ref<platform::GameObject>& hand = cogGenCtrl->tutorialScript->tutorialHand;
        if (hand && hand->activeInHierarchy()) {
            if (auto* animator = hand->GetComponent<platform::Animator>()) {
                animator->Play("Out");
            }
        }
    }
    if (cogGenCtrl) {
        cogGenCtrl->PlayGearHitSound(false);
    }
}

// Called on the gear that holds the turn, with the gear to reach. The target must be free, not
// fading, on the opposite wall and of a matching type; otherwise nothing happens and the caller
// gets no sign of it.
void CogController::ConnectGears(CogController* tapped) {
    if (tapped == nullptr || tapped->connectedCog || tapped->fadingOut ||
        tapped->leftSideCog == leftSideCog || !VerifyIfGearTypeIsValid(tapped->cogType)) {
        return;
    }
    if (!scoreController) {
        throw std::logic_error("CogController: a placed gear needs the score tally");
    }
    if (!tutorialMultiGear) {
        combo = scoreController->addPoints(false);
    }
    spawnRope(tapped, this);
    rotateOut();
    PlayParticles(particleSystem3);
    // This gear has started its way out; the tapped one is now connected but stays bright for its
    // own turn.
    tapped->rotateCombo();
    tapped->spawnSmoke();
    PlayParticles(tapped->particleSystem3);
    if (!fastExiting && cogGenCtrl) {
        cogGenCtrl->SetCogController(tapped);
    } else if (tapped->animColor) {
        // A leaving gear passes no chain on, so the gear it reached ends its turn at once, as at the end
        // of a chain: it dims, draws back and leaves. Nothing else would ever send it back to its pool.
        PlayAtSpeedOne(tapped->animColor, "Dull_to_Bright5");
        PlayState(tapped->animMove, "HalfHidden");
    }
    if (cogType == CogType::RED) {
        Report(MissionType::GEARS_YELLOW);
    }
    if (swipeController) {
        swipeController->canSwipe = false;
    }
    if (!tutorialMultiGear) {
        // The number appears on the gear that was reached, not on the one left behind.
        tapped->ShowComboLabel("+", combo);
    } else if (cogGenCtrl && cogGenCtrl->tutMultiGearsCount <= 0) {
        // The combo tutorial's last link pays for the whole chain.
        for (int i = 0; i < 6; ++i) {
            // Six awards in a row; the label shows the result of the last.
            combo = scoreController->addPoints(false);
        }
        tapped->ShowComboLabel("+", combo);
    }
    ColorLabelAndParticles(*this, *tapped);
    if (cogGenCtrl) {
        cogGenCtrl->PlayGearHitSound(false);
    }
}

void CogController::ActivateGearBomb() {
    if (fadingOut || connectedCog || exploded_) {
        return;
    }
    // Set before anything else, so a second touch during the explosion takes no more points.
    exploded_ = true;
    if (swipeController) {
        swipeController->canSwipe = false;
    }
    if (cogGenCtrl) {
        cogGenCtrl->SetCogController(nullptr);
    }
    // Unlike a gear, a bomb works without the score tally and then shows "-0m".
    const int taken = scoreController ? scoreController->RemovePoints() : 0;
    ShowComboLabel("-", static_cast<float>(taken));
    if (transform()->childCount() > 1) {
        platform::GameObject* explosion = transform()->GetChild(1)->gameObject();
        explosion->SetActive(true);
        if (auto* animator = explosion->GetComponent<platform::Animator>()) {
            animator->Play("explosion2");
        }
    }
    if (shakeScript) {
        shakeScript->PlayShake(0.6f, 20.0f, 0.12f);
    }
    if (cogGenCtrl) {
        cogGenCtrl->PlayGearHitSound(true);
    }
}

// Ends this gear's turn. A connected gear dims and draws back, a gear never connected just dims,
// and one already fading keeps its look.
void CogController::DeactivateGear() {
    if (cogGenCtrl) {
        cogGenCtrl->SetCogController(nullptr);
    }
    if (animColor && !fadingOut) {
        if (connectedCog) {
            PlayAtSpeedOne(animColor, "Dull_to_Bright5");
            PlayState(animMove, "HalfHidden");
        } else {
            PlayAtSpeedOne(animColor, "Dull_to_Bright2");
        }
    }
    if (!cogGenCtrl) {
        return;
    }
    if (tutorialGear) {
        cogGenCtrl->nextGear = true;
        if (cogGenCtrl->tutorialScript) {
            const platform::Ref<platform::GameObject>& hand = cogGenCtrl->tutorialScript->tutorialHand;
            if (hand && hand->activeInHierarchy()) {
                if (auto* animator = hand->GetComponent<platform::Animator>()) {
                    animator->Play("Out");
                }
            }
        }
    }
    // Links are still missing as the turn ends, so the combo tutorial's chain has failed.
    if (tutorialMultiGear && cogGenCtrl->tutMultiGearsCount > 0) {
        cogGenCtrl->ResolveFailedTutCombo();
    }
}

// SPECIAL pairs with every type and equal types match. RED with GREEN passes only while
// multiGearEnabled is on.
bool CogController::VerifyIfGearTypeIsValid(CogType type) const {
    if (cogType == CogType::SPECIAL || type == CogType::SPECIAL || type == cogType) {
        return true;
    }
    return cogGenCtrl && cogGenCtrl->multiGearEnabled;
}

// Links two gears without points, label or sound. Both start their way out and neither takes the
// turn, so the chain does not go on from here.
void CogController::headStartConnectGears(CogController* other) {
    if (other != nullptr && !other->connectedCog && !other->fadingOut && other->leftSideCog != leftSideCog &&
        VerifyIfGearTypeIsValid(other->cogType)) {
        spawnRope(other, this);
        rotateOut();
        spawnSmoke();
        PlayParticles(particleSystem3);
        other->rotateOut();
        other->spawnSmoke();
        PlayParticles(other->particleSystem3);
    }
    // Set even when the pair was refused above, so the start line is told of the end in either
    // case.
    if (startLineCtrl) {
        startLineCtrl->end = true;
    }
}
