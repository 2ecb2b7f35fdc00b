#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Component.hpp"
#include "platform/engine/Ref.hpp"
#include "platform/engine/Subscription.hpp"

namespace platform {
class Animator;
class EventTrigger;
class Text;
}  // namespace platform

class ModalsManager;

/// A dialog: a title, a message and up to two buttons, each running the caller's action and then closing
/// the dialog with a sound. The back key closes it without an action. A dialog acts once: from its first
/// click (or back key) on it is leaving, and its buttons and the back key do nothing more.
class BasicModalController : public platform::Component {
  public:
    using Action = std::function<void()>;

    std::string Title;
    std::string Message;
    std::string ButtonPositiveText;
    std::string ButtonNegativeText;
    /// Where the texts show; each may be absent.
    platform::Ref<platform::Text> tmpTitle;
    platform::Ref<platform::Text> tmpMessage;
    platform::Ref<platform::Text> tmpButtonPositive;
    platform::Ref<platform::Text> tmpButtonNegative;
    /// The two buttons; a click runs the trigger's entries in order.
    platform::Ref<platform::EventTrigger> buttonPositive;
    platform::Ref<platform::EventTrigger> buttonNegative;
    /// Plays "modalOut" to leave; the event at its end calls DestroyModal.
    platform::Ref<platform::Animator> anim;

    /// Keeps the texts, adds one click entry to each button present (the action when given, then the exit
    /// and the button's sound) and shows the texts. Each call adds further entries.
    virtual void Create(const std::string& title, const std::string& message, const std::string& positiveText,
                        const std::string& negativeText, Action positiveAction, Action negativeAction);
    /// Shows the texts, hides the negative button when it has no text, centres a lone positive button and
    /// plays the slide sound.
    virtual void Invalidate();

    /// Leaves: the screen behind starts to come back, "modalOut" plays, the slide sound. Once only.
    void OutAnimation();
    /// The event at the end of "modalOut": the registry destroys this dialog.
    void DestroyModal();
    void OkayOneShot();
    void CancelOneShot();

    /// The dialog has begun to leave; its buttons are dead.
    bool isLeaving() const { return leaving_; }

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    const platform::MethodTable& Methods() const override;

  protected:
    /// Adds a click entry to trigger that runs steps in order, once per dialog.
    void AddClickEntry(platform::EventTrigger& trigger, std::function<void()> steps);
    /// The tokens of every listener this dialog added; they end with it.
    std::vector<platform::Subscription> listeners_;

  private:
    friend class ModalsManager;

    void Leave();

    platform::Ref<ModalsManager> registry_;
    bool holdsFreeze_ = false;
    bool leaving_ = false;
};
