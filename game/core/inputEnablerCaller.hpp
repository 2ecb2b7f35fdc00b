#pragma once

#include "platform/engine/Component.hpp"
#include "platform/engine/Ref.hpp"

class MainMenuManager;

/// Lets an animation event flip the menu's input lock.
class inputEnablerCaller : public platform::Component {
  public:
    platform::Ref<MainMenuManager> mainMenuManager;

    /// MainMenuManager::InputEnabler(true): releases the lock.
    void CallInputEnabler();
    const platform::MethodTable& Methods() const override;
};
