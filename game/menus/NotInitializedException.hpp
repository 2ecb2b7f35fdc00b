#pragma once

#include <stdexcept>
#include <string>

/// Scene data that was left incomplete: a programming error of the scene, raised with the game's message.
class NotInitializedException : public std::logic_error {
  public:
    explicit NotInitializedException(const std::string& message) : std::logic_error(message) {}
};
