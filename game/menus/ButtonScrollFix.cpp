/*
 * Sets the drag threshold once from the canvas scale: a factor of 2.5 gives 12.5, cut to 12
 * pixels.
 */
#include "game/menus/ButtonScrollFix.hpp"

#include "platform/ui/CanvasScaler.hpp"
#include "platform/ui/EventSystem.hpp"

void ButtonScrollFix::Start() {
    platform::EventSystem* events = platform::EventSystem::current();
    if (events == nullptr || !canvasScaler) {
        return;
    }
    events->pixelDragThreshold = static_cast<int>(canvasScaler->scaleFactor() * 5.0f);
}
