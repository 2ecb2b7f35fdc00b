#include "game/core/canvasStarter.hpp"

#include <array>

#include "game/core/GameState.hpp"
#include "platform/render/Camera.hpp"

namespace {
// The panels whose first child must have woken before the menus reach into them.
constexpr std::array<int, 5> kPreparedPanels = {0, 1, 2, 5, 6};
}  // namespace

void canvasStarter::Awake() {
    platform::Transform* canvas = transform();
    for (const int index : kPreparedPanels) {
        if (index < canvas->childCount() && canvas->GetChild(index)->childCount() > 0) {
            canvas->GetChild(index)->GetChild(0)->gameObject()->SetActive(true);
        }
    }

    const bool comingBack = GameState::State == "Restart" || GameState::State == "Home";
    if (comingBack) {
        // Gone before the door routine looks for it, so the short door plays.
        platform::Object::DestroyImmediate(DoorScreen.Get());
        DoorScreen2->SetActive(true);
    } else {
        // Woken once so its components are set up, then kept hidden until a later load uses it.
        DoorScreen2->SetActive(true);
        DoorScreen2->SetActive(false);
        DoorScreen->SetActive(true);
        Door1LogoBack->SetActive(false);
        Door1LogoFront->SetActive(false);
    }

    PauseModal->SetActive(true);
    CreditsModal->SetActive(true);
}

void canvasStarter::DisableCamera() {
    uiCamera->SetEnabled(false);
}

void canvasStarter::EnableCamera() {
    uiCamera->SetEnabled(true);
}

const platform::MethodTable& canvasStarter::Methods() const {
    static const auto table = platform::MethodTable::Of<canvasStarter>(
        {{"DisableCamera", &canvasStarter::DisableCamera}, {"EnableCamera", &canvasStarter::EnableCamera}});
    return table;
}
