#pragma once

#include "game/menus/BasicModalController.hpp"

/// A dialog with a close button as well, which only closes it: no action and no button sound.
class AlertModalController : public BasicModalController {
  public:
    platform::Ref<platform::EventTrigger> buttonClose;

    void Create(const std::string& title, const std::string& message, const std::string& positiveText,
                const std::string& negativeText, Action positiveAction, Action negativeAction) override;
};
