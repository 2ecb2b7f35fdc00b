#pragma once

#include <vector>

#include "platform/engine/Component.hpp"
#include "platform/engine/Ref.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/engine/Template.hpp"

namespace platform {
class Animator;
class Camera;
class ParticleSystem;
class TextLabel;
}  // namespace platform

class CogGen;
class LavaController;
class PersistentDataManager;

/// The first-run tutorial, opened by the run controller at the start of a run while the tutorial setting
/// is on. A guide bird stops the game three times with a hint and waits for a tap: after the first it
/// lets the player tap three guided gears, after the second it drops practice boulders until two have
/// fallen past, and after the third it switches the tutorial setting off for good, starts normal gear
/// spawning and removes itself. Time is eased down to 0 before each hint and back up after it, in real
/// time, so the tutorial's own timing does not depend on the time scale.
class TutorialHelpBird : public platform::Component {
  public:
    /// Steps of the sequence, in order.
    enum class Step {
        NotStarted,
        FirstHint,
        GuidedGears,
        SecondHint,
        Boulders,
        LastHint,
        Ending,
    };

    /// The bird: a skeletal animation and an animator with "BirdIn" and "BirdOut".
    platform::Ref<platform::GameObject> helpBird;
    /// The speech bubble: its animator plays "BubbleStall", goes on to "EmptyEnd", and has "BubbleOut".
    platform::Ref<platform::GameObject> bubble;
    platform::Ref<platform::TextLabel> bubbleText;
    platform::Ref<platform::Camera> tutorialCamera;
    /// When raised, the next frame clears it and runs TutorialFade.
    bool gate = false;
    /// While the tutorial waits in a step it clears this and waits until someone sets it.
    bool continueTutorial = false;
    platform::Ref<CogGen> cogGen;
    platform::Ref<LavaController> lava;
    /// A time-scale ramp down (fadeIn) or up (fadeOut) is running.
    bool fadeIn = false;
    bool fadeOut = false;
    /// The ramp's value; the time scale is this clamped to [0, 1].
    float scaleOfTime = 1.0f;
    bool touchInput = false;
    /// A tap is awaited.
    bool waitingTouchInput = false;
    /// Swipes are counted.
    bool waitingForSwipe = false;
    /// The boulder practice is running.
    bool waitingForRocks = false;
    /// A burst of feathers when the bird comes or goes; two emitters that run while it is shown.
    platform::Ref<platform::ParticleSystem> feathers;
    platform::Ref<platform::ParticleSystem> feathers2;
    platform::Ref<platform::ParticleSystem> feathers3;
    platform::Ref<platform::Animator> bubbleAnim;
    int swipeTries = 0;
    int rockAvoidances = 0;
    /// Practice boulder templates (at least three).
    std::vector<platform::Template> rocks;
    platform::Ref<PersistentDataManager> persistData;
    /// The pointing hand (animator states "In" and "Out"; child 0 has "press").
    platform::Ref<platform::GameObject> tutorialHand;
    /// The hint pictures (animator "FadeIn", "FadeOut"): child 0 for the first hint, child 4 for the second.
    platform::Ref<platform::GameObject> backImages;
    /// Real seconds a step may wait for the game to ease back to full speed before it goes on anyway:
    /// the ramp up needs the run controller's unfreeze, which a broken freeze might never send.
    float easeBackLimit = 4.0f;

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    const platform::MethodTable& Methods() const override;

    /// Starts the next time-scale ramp: down toward a hint at full speed, or closes the hint when frozen.
    void TutorialFade();
    /// Raises the time scale from where it is back to 1 at 2 per real second, then hides the bubble.
    void EnableFadeOut();
    /// Empties the bird's leg and cheek slots.
    void HideExtraBirdPArts();
    /// Counts a swipe while swipes are awaited.
    void AddToSwipeCount();
    /// Counts a practice boulder that fell past untouched; two end the practice.
    void AddToRockAvoidanceCount();
    /// Drops one practice boulder at the top of the shaft, under the tutorial object.
    platform::GameObject* spawnRock();

    /// Tutorials run to their end step in this process (for the run report).
    static int completions;

    Step step() const { return step_; }
    platform::GameObject* currentRock() const { return rock_.Get(); }

  private:
    platform::Routine Sequence();
    platform::Routine EaseBack();
    // One of the first two hints: shown over the frozen game, its picture up, until the player taps once
    // the bubble has finished; then the game eases back.
    platform::Routine HintUntilTapped(const char* key, int picture);
    void ShowHint(const char* key);
    void ShowPicture(int child, bool show);
    void EndTutorial();

    Step step_ = Step::NotStarted;
    platform::Ref<platform::GameObject> rock_;
};
