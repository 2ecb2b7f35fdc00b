#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.hpp"
#include "platform/engine/Template.hpp"

class BasicModalController;

/// The scene's dialog registry, a direct child of the UI canvas. Dialogs are made from templates by key
/// as its children, over a blurred snapshot of the screen. Registered in its first frame.
class ModalsManager : public platform::Component {
  public:
    static ModalsManager* Instance;

    /// The keys, parallel to `Modals`: the template of Keys[i] is Modals[i].
    std::vector<std::string> Keys;
    /// Each template builds a dialog whose root carries a BasicModalController (or a class derived from it).
    std::vector<platform::Template> Modals;

    /// None before the registry's first frame.
    static ModalsManager* GetInstance() { return Instance; }

    /// Registers, then checks the scene data: throws NotInitializedException when the lists differ in
    /// length, std::logic_error when a template makes no dialog.
    void Start() override;
    void OnDestroy() override;
    const platform::MethodTable& Methods() const override;

    /// A new dialog for key under this registry, with the screen frozen behind it; null (and no freeze)
    /// for a key that is not registered. Throws std::logic_error when the template makes no dialog.
    BasicModalController* GetModal(const std::string& key);
    /// GetModal; true when a dialog was made.
    bool TryGetModal(const std::string& key, BasicModalController*& modal);
    /// Destroys the dialog's object (at the end of the frame).
    void DestroyModal(BasicModalController* modal);

    /// Dialogs that hold the screen freeze: made and not yet leaving.
    int FreezeHolds() const { return freezeHolds_; }
    /// A leaving dialog gives its hold back; the last one starts the unfreeze, so a dialog still up keeps
    /// the screen frozen behind it whichever closes first.
    void ReleaseFreeze();

    /// With no network reachability: the connectivity dialog, and true.
    static bool CheckAndShowConnectivityModal();
    /// "BasicModal": "Oops!", the localised "check_internet", one localised "ok" button, no actions.
    /// Nothing before the registry exists.
    static void ShowConnectivityModal();
    /// With no social network logged in: the login dialog, and true.
    static bool CheckAndShowLoginModal();
    /// "LoginModal": the localised "login_modal_title" and "login_modal_message", a "Facebook" and a
    /// "Twitter" button that log in to that network. Nothing before the registry exists.
    static void ShowLoginModal();

    // Bindable from the scene; they do nothing.
    void OkayClicked() {}
    void CancelClicked() {}

  private:
    static BasicModalController* ControllerOf(platform::GameObject& dialog);

    int freezeHolds_ = 0;
};
