/*
 * Runs the first-run tutorial as one coroutine, Sequence, which stops the game for a hint, waits
 * for a tap, lets the game ease back and then waits on a practice step. The waits end on shared
 * state: Update ramps the time scale and clears waitingTouchInput, continueTutorial ends the gear
 * step, and AddToRockAvoidanceCount clears waitingForRocks. TutorialFade both opens and closes a
 * hint, choosing by the current time scale, so it acts only at exactly 1 or 0. Closing only asks
 * EnvironmentController to unfreeze; the ramp up begins once fadeOut is raised, by EnableFadeOut
 * or by the time limit in EaseBack.
 */
#include "game/menus/TutorialHelpBird.hpp"

#include <algorithm>

#include "game/climbing/CogGen.hpp"
#include "game/core/EnvironmentController.hpp"
#include "game/core/Game.hpp"
#include "game/core/OptionsManager.hpp"
#include "game/core/ScoreController.hpp"
#include "game/hazards/EnemyGen.hpp"
#include "game/hazards/rock.hpp"
#include "game/models/Constants.hpp"
#include "game/savedata/PersistentDataManager.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/anim/Skeleton.hpp"
#include "platform/anim/SkeletonAnimation.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Random.hpp"
#include "platform/engine/Time.hpp"
#include "platform/engine/Transform.hpp"
#include "platform/engine/WaitInstruction.hpp"
#include "platform/input/Input.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/ParticleSystem.hpp"
#include "platform/render/TextLabel.hpp"
#include "platform/text/Localisation.hpp"

namespace {

// The ramp moves the time scale by this much per real second: half a second from full speed to a stop.
constexpr float kRampRate = 2.0f;
constexpr int kFeatherBurst = 10;
constexpr int kBouldersToAvoid = 2;
// A practice boulder this far down is out of the way: the next one may drop.
constexpr float kNextRockBelowY = -8.0f;
constexpr platform::Vector3 kRockDrop{0.0f, 6.15f, 0.0f};
constexpr float kLingerSeconds = 5.0f;
constexpr int kFirstPicture = 0;
constexpr int kSecondPicture = 4;

// A missing object, animator or controller makes this a no-op, so a scene without some of the
// tutorial's parts still runs through its steps.
void PlayOn(platform::GameObject* object, std::string_view state) {
    if (object == nullptr) {
        return;
    }
    if (auto* animator = object->GetComponent<platform::Animator>();
        animator != nullptr && animator->controller) {
        animator->Play(state);
    }
}

void SetEmitting(platform::ParticleSystem* particles, bool on) {
    if (particles != nullptr) {
        particles->emission.enabled = on;
    }
}

}  // namespace

int TutorialHelpBird::completions = 0;

const platform::MethodTable& TutorialHelpBird::Methods() const {
    using T = TutorialHelpBird;
    // By-name lookups match these strings, so a method renamed in the code must keep its key here,
    // odd capitals included.
    static const auto table = platform::MethodTable::Of<T>({
        {"TutorialFade", &T::TutorialFade},
        {"EnableFadeOut", &T::EnableFadeOut},
        {"HideExtraBirdPArts", &T::HideExtraBirdPArts},
        {"AddToSwipeCount", &T::AddToSwipeCount},
        {"AddToRockAvoidanceCount", &T::AddToRockAvoidanceCount},
    });
    return table;
}

void TutorialHelpBird::Start() {
    if (platform::GameObject* bird = helpBird.Get()) {
        if (auto* skeleton = bird->GetComponent<platform::SkeletonAnimation>()) {
            // The bird is on screen while the time scale is 0; on scaled time it would stand still
            // for the whole hint.
            skeleton->updateMode = platform::AnimatorUpdateMode::UnscaledTime;
        }
    }
    if (platform::GameObject* speech = bubble.Get()) {
        bubbleAnim = speech->GetComponent<platform::Animator>();
    }
    TutorialFade();
    StartCoroutine(Sequence());
}

// The two steps left out need no reset: before the first hint the sequence has stopped nothing,
// and by Ending EaseBack has already seen full speed.
void TutorialHelpBird::OnDestroy() {
    // Torn down with its scene in the middle of a hint: the next scene starts at full speed.
    if (step_ != Step::NotStarted && step_ != Step::Ending) {
        platform::Time::SetTimeScale(1.0f);
    }
}

void TutorialHelpBird::Update() {
    const float realDt = platform::Time::unscaledDeltaTime();
    // The ramp runs on real time, because scaled time would shrink along with the scale it is
    // lowering. A frame of 0.1 s takes off 0.2, so the scale goes 1.0, 0.8, 0.6 and so on.
    if (fadeIn && platform::Time::timeScale() > 0.0f) {
        scaleOfTime -= kRampRate * realDt;
        platform::Time::SetTimeScale(std::clamp(scaleOfTime, 0.0f, 1.0f));
        // Going below 0 ends the ramp: 0.03 less 0.04 gives -0.01, which is clamped to a time
        // scale of exactly 0. The scene is frozen and the bird and bubble appear only then, so
        // they come up over a stopped game.
        if (scaleOfTime < 0.0f) {
            fadeIn = false;
            if (EnvironmentController* controller = EnvironmentController::GetInstance()) {
                controller->FreezeGameScene();
            }
            if (platform::GameObject* bird = helpBird.Get()) {
                bird->SetActive(true);
                HideExtraBirdPArts();
                PlayOn(bird, "BirdIn");
            }
            if (platform::GameObject* speech = bubble.Get()) {
                speech->SetActive(true);
                PlayOn(speech, "BubbleStall");
            }
            if (feathers) {
                feathers->Emit(kFeatherBurst);
            }
            SetEmitting(feathers2.Get(), true);
            SetEmitting(feathers3.Get(), true);
        }
    }
    // The clamp makes the last step land on exactly 1, which TutorialFade's equality test needs
    // before it can open the next hint. The bubble is switched off only at the end, so "BubbleOut"
    // has the length of the ramp to play.
    if (fadeOut && platform::Time::timeScale() < 1.0f) {
        scaleOfTime += kRampRate * realDt;
        platform::Time::SetTimeScale(std::clamp(scaleOfTime, 0.0f, 1.0f));
        if (scaleOfTime > 1.0f) {
            fadeOut = false;
            if (platform::GameObject* speech = bubble.Get()) {
                speech->SetActive(false);
            }
        }
    }
    // Only a finger that comes down now counts: one already held when the tap was armed does not.
    if (waitingTouchInput && platform::Input::touchCount() > 0 &&
        platform::Input::GetTouch(0).phase == platform::TouchPhase::Began) {
        waitingTouchInput = false;
    }
    // Handled after the ramps, so a fade requested through gate takes its first step in the next
    // frame.
    if (gate) {
        gate = false;
        TutorialFade();
    }
}

// A call in the middle of a ramp, say at 0.4, does nothing, so a ramp under way cannot be turned
// round. At full speed a repeated call is harmless, as it only sets the same two values again;
// Start and the first ShowHint both rely on this.
void TutorialHelpBird::TutorialFade() {
    const float scale = platform::Time::timeScale();
    if (scale == 1.0f) {
        scaleOfTime = 1.0f;
        fadeIn = true;
        return;
    }
    if (scale != 0.0f) {
        return;
    }
    // Frozen: the hint closes, and the ramp up follows once the freeze has faded out.
    scaleOfTime = 0.0f;
    // fadeOut is not raised here: the time scale stays at 0 until EnableFadeOut is called or
    // EaseBack runs out of patience.
    if (EnvironmentController* controller = EnvironmentController::GetInstance()) {
        controller->iniUnfreezeGameScene();
    }
    PlayOn(helpBird.Get(), "BirdOut");
    PlayOn(bubble.Get(), "BubbleOut");
    if (feathers) {
        feathers->Emit(kFeatherBurst);
    }
    SetEmitting(feathers2.Get(), false);
    SetEmitting(feathers3.Get(), false);
}

void TutorialHelpBird::EnableFadeOut() {
    fadeOut = true;
}

void TutorialHelpBird::HideExtraBirdPArts() {
    platform::GameObject* bird = helpBird.Get();
    auto* skeleton = bird != nullptr ? bird->GetComponent<platform::SkeletonAnimation>() : nullptr;
    if (skeleton == nullptr || skeleton->skeleton() == nullptr) {
        return;
    }
    // Each slot is looked up before it is emptied, so a skeleton that lacks some of the four still
    // has the others cleared.
    for (const char* slot : {"Perna", "Perna2", "Bochecha", "Bochecha2"}) {
        if (skeleton->skeleton()->FindSlot(slot) != nullptr) {
            skeleton->skeleton()->SetAttachment(slot, "");
        }
    }
}

void TutorialHelpBird::AddToSwipeCount() {
    if (!waitingForSwipe) {
        return;
    }
    swipeTries += 1;
    if (swipeTries == 1 && tutorialHand) {
        PlayOn(tutorialHand.Get(), "Out");
    }
    if (swipeTries == 2) {
        waitingForSwipe = false;
    }
}

void TutorialHelpBird::AddToRockAvoidanceCount() {
    if (!waitingForRocks) {
        return;
    }
    rockAvoidances += 1;
    // With two boulders to avoid, the first call leaves the count at 1 and the practice goes on;
    // the second ends it, and Sequence leaves its loop at the next check. Later calls are ignored
    // by the guard above.
    if (rockAvoidances >= kBouldersToAvoid) {
        waitingForRocks = false;
    }
}

platform::GameObject* TutorialHelpBird::spawnRock() {
    // The pick below uses a fixed range of three, so a shorter list would be indexed past its end.
    // Templates beyond the third do not widen the choice.
    if (rocks.size() < 3) {
        throw std::logic_error("TutorialHelpBird: spawnRock needs three boulder templates");
    }
    const auto pick = static_cast<std::size_t>(platform::Random::Range(0, 3));
    platform::GameObject* made =
        platform::Object::Instantiate(rocks[pick], kRockDrop, platform::Quaternion::identity(), transform());
    rock_ = made;
    return made;
}

// Must be called at full speed: TutorialFade would close a hint instead of opening one if the game
// were already frozen. The text is set while the ramp down is still running, ahead of the bubble
// being shown. A key without a translation is shown as it is.
void TutorialHelpBird::ShowHint(const char* key) {
    TutorialFade();
    if (bubbleText) {
        bubbleText->text = platform::Localisation::Has(key) ? platform::Localisation::Get(key) : key;
    }
}

void TutorialHelpBird::ShowPicture(int child, bool show) {
    platform::GameObject* pictures = backImages.Get();
    if (pictures == nullptr) {
        return;
    }
    // The parent is switched on before its child and its animator are used, and it stays on
    // afterwards; hiding a picture switches off only that child.
    if (show) {
        pictures->SetActive(true);
    }
    // A picture set with too few children simply shows no picture: child 4 needs at least five of
    // them.
    if (child < pictures->transform()->childCount()) {
        pictures->transform()->GetChild(child)->gameObject()->SetActive(show);
    }
    if (show) {
        PlayOn(pictures, "FadeIn");
    }
}

platform::Routine TutorialHelpBird::EaseBack() {
    // The ramp up starts from the run controller's unfreeze; should that never come, the tutorial starts
    // it itself rather than waiting on a frozen game for ever.
    const float closedAt = platform::Time::realtimeSinceStartup();
    co_await platform::WaitUntil([this, closedAt] {
        if (platform::Time::timeScale() >= 1.0f) {
            return true;
        }
        // The limit applies only while no ramp up is running, so a slow ramp is never cut short.
        // Raising fadeOut also stops this branch from running again on the next check, and the
        // wait then ends when Update reaches full speed.
        if (!fadeOut && platform::Time::realtimeSinceStartup() - closedAt > easeBackLimit) {
            platform::Log::Warning("TutorialHelpBird: the freeze never faded out; easing back anyway");
            if (EnvironmentController* controller = EnvironmentController::GetInstance()) {
                controller->UnfreezeGameScene();
            }
            fadeOut = true;
        }
        return false;
    });
}

// The order matters: the picture waits for the full stop, and the tap is armed only after the
// bubble's text has played, so an early tap is not remembered. A bubble without an animator or
// controller counts as finished, since its end state would never come.
platform::Routine TutorialHelpBird::HintUntilTapped(const char* key, int picture) {
    ShowHint(key);
    co_await platform::WaitUntil([] { return platform::Time::timeScale() == 0.0f; });
    ShowPicture(picture, true);
    // A tap counts only once the bubble has said all of it.
    co_await platform::WaitUntil([this] {
        platform::Animator* animator = bubbleAnim.Get();
        return animator == nullptr || !animator->controller ||
               animator->GetCurrentAnimatorStateInfo(0).IsName("EmptyEnd");
    });
    waitingTouchInput = true;
    co_await platform::WaitUntil([this] { return !waitingTouchInput; });
    PlayOn(backImages.Get(), "FadeOut");
    TutorialFade();
    co_await EaseBack();
    ShowPicture(picture, false);
}

platform::Routine TutorialHelpBird::Sequence() {
    // First hint: the gears.
    step_ = Step::FirstHint;
    co_await HintUntilTapped("Tut_2", kFirstPicture);
    step_ = Step::GuidedGears;
    // Cleared before the gears are spawned, so that a raise arriving during the spawn is not wiped
    // out. Without a cogGen there is nothing to tap, and the step is passed at once.
    continueTutorial = false;
    if (cogGen) {
        cogGen->spawnTutorialStarterGears();
    } else {
        continueTutorial = true;
    }
    co_await platform::WaitUntil([this] { return continueTutorial; });

    // Second hint: the boulders.
    step_ = Step::SecondHint;
    co_await HintUntilTapped("Tut_11", kSecondPicture);
    step_ = Step::Boulders;
    // With no current boulder the first pass of the loop drops one straight away. After that a
    // boulder at -7.9 still holds back the next, while one at -8.1, or one that no longer exists,
    // lets it drop.
    rock_ = nullptr;
    waitingForRocks = true;
    EnvironmentController* controller = EnvironmentController::GetInstance();
    if (controller != nullptr && controller->enemyGen) {
        controller->enemyGen->EarlyUndergroundSound();
    }
    while (waitingForRocks) {
        platform::GameObject* current = rock_.Get();
        if (rockAvoidances <= kBouldersToAvoid &&
            (current == nullptr || current->transform()->position().y < kNextRockBelowY)) {
            if (platform::GameObject* made = spawnRock()) {
                if (auto* boulder = made->GetComponent<::rock>()) {
                    // Looked up again for each drop, because the loop spans many frames and the
                    // controller found before it may be gone by now.
                    EnvironmentController* env = EnvironmentController::GetInstance();
                    boulder->enemyGen = env != nullptr ? env->enemyGen.Get() : nullptr;
                    boulder->tut = true;
                    boulder->tutScript = this;
                }
            }
        }
        co_await platform::NextFrame();
    }

    // Last hint: off you go.
    step_ = Step::LastHint;
    ShowHint("Tut_13");
    co_await platform::WaitUntil([] { return platform::Time::timeScale() == 0.0f; });
    // This hint has no picture and does not wait for the bubble to finish, so a tap counts as soon
    // as the game has stopped.
    waitingTouchInput = true;
    co_await platform::WaitUntil([this] { return !waitingTouchInput; });
    TutorialFade();
    co_await EaseBack();
    // Set before the closing work and kept through the linger, so the Destroy below does not make
    // OnDestroy touch the time scale.
    step_ = Step::Ending;
    EndTutorial();
    co_await platform::WaitForSeconds(kLingerSeconds);
    Destroy(gameObject());
}

void TutorialHelpBird::EndTutorial() {
    completions += 1;
    if (OptionsManager* options = OptionsManager::GetInstance()) {
        // The reference is to the options' own record, so the change shows there at once;
        // UpdateSettings then passes it to the saved data, through persistData or, without it, the
        // options manager's own link. Without an options manager the setting stays as it was, but
        // the run still goes over to normal play.
        Models::SettingsOption& tutorial = options->GetSettingByID(Constants::SETTINGS_IDS_TUTORIAL);
        tutorial.active = false;
        if (PersistentDataManager* data = persistData.Get()) {
            data->UpdateSettings(tutorial);
        } else if (options->persistentDataManager) {
            options->persistentDataManager->UpdateSettings(tutorial);
        }
    }
    Game::inTutorial = false;
    if (EnvironmentController* controller = EnvironmentController::GetInstance()) {
        if (controller->uiCamera) {
            controller->uiCamera->SetEnabled(false);
        }
    }
    // A tutorial run spawns its gears from here, not from the first gear tap.
    if (CogGen* field = cogGen.Get()) {
        field->StartSpawns();
        if (field->scoreController) {
            field->scoreController->ResetCombo();
        }
    }
}
