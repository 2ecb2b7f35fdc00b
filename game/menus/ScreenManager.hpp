#pragma once

/// A screen that refreshes what it shows just before it is shown.
class ScreenManager {
  public:
    virtual ~ScreenManager() = default;
    virtual void WillBecomeActive() = 0;
};
