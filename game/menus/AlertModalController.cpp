/*
 * Adds a close button to the basic dialog: the base wires its two buttons and shows the texts
 * first, then a click on buttonClose, if present, goes straight to OutAnimation.
 */
#include "game/menus/AlertModalController.hpp"

#include "platform/ui/EventTrigger.hpp"

#include <utility>

void AlertModalController::Create(const std::string& title, const std::string& message,
                                  const std::string& positiveText, const std::string& negativeText,
                                  Action positiveAction, Action negativeAction) {
    BasicModalController::Create(title, message, positiveText, negativeText, std::move(positiveAction),
                                 std::move(negativeAction));
    if (buttonClose) {
        AddClickEntry(*buttonClose, [this] { OutAnimation(); });
    }
}
