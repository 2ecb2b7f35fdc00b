#pragma once

#include "platform/engine/Color.hpp"
#include "platform/text/JsonError.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace Models {

/// The record a power-up good and each of its upgrade levels carry as JSON in their description: the
/// value at level 0, the share of it each level adds, and how the power-up shows.
class UpgradeInfo {
  public:
    /// Localisation key of the power-up's description.
    std::optional<std::string> descriptionKey;
    /// Resource path of the power-up's icon sprite.
    std::optional<std::string> iconPath;
    /// The value at level 0 (seconds, or meters for the head start).
    float baseDuration = 5.0f;
    /// The share of the base added per level.
    float durationMultiplier = 0.6f;
    platform::Color color = platform::Color::white();
    /// Shown after the value: "s" seconds, "m" meters.
    std::string unit = "s";

    std::string ToString() const;

    /// Compact JSON: descriptionKey, iconPath, baseDuration, durationMultiplier, color, unit.
    std::string ToJson() const;
    /// Members by name in any order; absent ones keep their defaults, unknown ones are ignored. Throws
    /// platform::JsonError for text that is not such a record.
    static UpgradeInfo FromJson(std::string_view text);

    bool operator==(const UpgradeInfo&) const = default;
};

}  // namespace Models
