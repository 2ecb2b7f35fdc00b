#pragma once

#include "platform/engine/Component.hpp"
#include "platform/engine/Ref.hpp"

/// The first-run tutorial, opened by the run controller when the tutorial setting is on. For now it is
/// one step: a hint bubble ("tap the gears") stays up a few real seconds, then the tutorial ends for good
/// (the setting is switched off and stored, and `Game.inTutorial` clears).
class TutorialHelpBird : public platform::Component {
  public:
    /// While the tutorial waits in a step it clears this and waits until someone sets it.
    bool continueTutorial = false;
    /// The pointing hand (animator states "In" and "Out"; child 0 has "press").
    platform::Ref<platform::GameObject> tutorialHand;
    /// The hint bubble shown while the tutorial runs.
    platform::Ref<platform::GameObject> speechBubble;
    /// Real seconds the hint stays up.
    float hintSeconds = 3.5f;
    /// Set by EnableFadeOut: the time scale is raised back to 1 in the next frames.
    bool fadeOut = false;

    void OnEnable() override;
    void Update() override;
    const platform::MethodTable& Methods() const override;

    /// Raises the time scale from where it is back to 1 at 2 per real second, then hides the bubble.
    void EnableFadeOut();
    /// Ends the tutorial: the tutorial setting goes off and is stored, `Game.inTutorial` clears and the
    /// tutorial object hides.
    void EndTutorial();

  private:
    float shownFor_ = 0.0f;
};
