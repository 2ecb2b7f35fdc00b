/*
 * Storage for the load mode, empty until some code assigns it.
 */
#include "game/core/GameState.hpp"

std::optional<std::string> GameState::State;
