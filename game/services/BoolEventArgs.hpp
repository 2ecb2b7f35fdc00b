#pragma once

/// Event arguments carrying one bool: the outcome raised by the games-service bridge's events.
class BoolEventArgs {
  public:
    bool value = false;
};
