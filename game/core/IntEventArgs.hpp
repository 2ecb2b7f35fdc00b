#pragma once

/// Event arguments carrying one whole number, set by the raiser after construction.
class IntEventArgs {
  public:
    int value = 0;
};
