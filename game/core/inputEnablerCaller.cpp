/*
 * Forwards a parameterless call, reachable by name through the method table, to the main menu's
 * input switch with the argument fixed to true.
 */
#include "game/core/inputEnablerCaller.hpp"

#include "game/menus/MainMenuManager.hpp"

void inputEnablerCaller::CallInputEnabler() {
    mainMenuManager->InputEnabler(true);
}

const platform::MethodTable& inputEnablerCaller::Methods() const {
    static const auto table = platform::MethodTable::Of<inputEnablerCaller>(
        {{"CallInputEnabler", &inputEnablerCaller::CallInputEnabler}});
    return table;
}
