#pragma once

#include <optional>
#include <string>

/// How the next load of the game scene begins: unset on the first load of a process, "Restart" to
/// start a run at once, "Home" for the home screen. Survives reloads; nothing clears it.
class GameState {
  public:
    GameState() = delete;

    static std::optional<std::string> State;
};
