#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <utility>

#include "platform/engine/Vector2.hpp"
#include "platform/input/Input.hpp"
#include "platform/input/InputBackend.hpp"
#include "platform/input/KeyCode.hpp"

union SDL_Event;

namespace platform {

/// The window's input: owns the SDL event pump. Mouse, fingers and keys go to Input (Escape and the
/// Android back key both as KeyCode::Escape); closing the window asks Device to quit; a resize goes to
/// Graphics; losing focus cancels every finger and releases every button and key. The renderer's logical
/// size already has SDL report mouse points in screen pixels and fingers relative to the drawn frame,
/// whatever the window's size, so only y is turned upward here.
class SdlInputBackend : public InputBackend {
  public:
    /// Tells SDL not to make touches from the mouse: Input does that itself.
    SdlInputBackend();

    /// Handles every queued SDL event; nothing before SDL's event system is up.
    void Pump(float realDt) override;
    /// Handles one event, as Pump does for each.
    void Handle(const SDL_Event& event);

    /// Our key for an SDL key code, or nullopt for keys the game does not read.
    static std::optional<KeyCode> KeyFromSdl(std::int32_t sdlKey);

  private:
    std::map<std::pair<std::int64_t, std::int64_t>, Input::PointerId> fingers_;
    Input::PointerId nextPointer_ = 0;
};

}  // namespace platform
