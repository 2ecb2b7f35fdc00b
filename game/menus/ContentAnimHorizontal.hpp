#pragma once

#include "game/menus/ContentSwitcher.hpp"

/// The horizontal panel switcher of the wardrobe frame: content slides in from the left and leaves to
/// the right.
class ContentAnimHorizontal : public ContentSwitcher {
  public:
    ContentAnimHorizontal() : ContentSwitcher(false) {}

    /// Takes the new screen number; until this event the slide-out moves the old one.
    void SetScrollViewNumber() override;
};
