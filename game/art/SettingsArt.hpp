#pragma once

#include <memory>
#include <string_view>

#include "platform/render/Texture2D.hpp"

namespace Art {

/// The settings screen's pictures, painted when the screen first shows: the rows' icons under the names
/// the settings carry ("Options Icons/Sound", "Options Icons/Music", "Options Icons/Vibration",
/// "Options Icons/Battery", "Options Icons/Graphics", "Options Icons/HelpSigns", "Options Icons/Tutorial";
/// 120 x 120, cream glyphs with an outline), and "options_toggle" (132 x 132), the row's on/off button in
/// light greys so that the state colour tints it.
class SettingsArt {
  public:
    static constexpr int kIconSize = 120;
    static constexpr int kToggleSize = 132;

    static void Register();
    /// One icon by its last name part ("Sound" ... "Tutorial"); a logic error for any other.
    static std::shared_ptr<platform::Texture2D> PaintIcon(std::string_view which);
    static std::shared_ptr<platform::Texture2D> PaintToggle();
};

}  // namespace Art
