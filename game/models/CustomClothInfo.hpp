#pragma once

#include "platform/engine/Color.hpp"
#include "platform/text/JsonError.hpp"
#include "platform/text/JsonFwd.hpp"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Models {

/// The record a cloth's catalogue good carries as JSON in its description: which body slot it dresses,
/// its art number, the colours it can take, its rarity and whether it hides a body part.
class CustomClothInfo {
  public:
    /// The type marker the stored text ends with.
    static constexpr std::string_view kTypeName = "Models.CustomClothInfo";

    /// The colours the colour picker offers, in its order; empty for a cloth with one fixed look.
    std::vector<platform::Color> Colors;
    /// The body slot: "Head", "Eyes", "Mouth", "Chest", "PawL", "PawR" (or "Tail").
    std::optional<std::string> Type;
    std::optional<std::string> DescriptionKey;
    /// Art number of the sprite "Custom/<Type>/<PathIndex><Type>" and its mask.
    int PathIndex = 0;
    /// Always 0: the price is the good's.
    int Cost = 0;
    /// 0 common, 1 rare, 2 ultra rare, 3 legendary.
    int Rarity = 0;
    /// A "Head" cloth hides the ears, a "PawL" or "PawR" cloth its paw.
    bool RemoveParts = false;

    /// Colors as a compact JSON array (the stored text's element form).
    std::string colorsJSON() const;
    /// Replaces Colors with the array the text holds. Throws platform::JsonError for any other text.
    void colorsJSON(std::string_view text);

    bool HasColor() const { return !Colors.empty(); }
    /// The colour at index; an index outside the list gives the first (-1 is "never chosen").
    /// Throws std::out_of_range when there are no colours.
    platform::Color GetColor(int index) const;
    int GetColorsCount() const { return static_cast<int>(Colors.size()); }
    CustomClothInfo& SetColors(std::span<const platform::Color> colors);

    std::string ToString() const;

    /// The stored text: compact JSON, members in declaration order of the catalogue's writer, the type
    /// marker last.
    std::string ToJson() const;
    /// Reads a stored text: members by name in any order, absent ones keep their defaults, a type marker
    /// must name this record. Throws platform::JsonError for text that is not such a record.
    static CustomClothInfo FromJson(std::string_view text);

    bool operator==(const CustomClothInfo&) const = default;
};

// The serializer's number rules, shared by the description records.
/// A float as the records store it: widened to double, general form with at most 15 significant digits,
/// ".0" appended to a whole number.
std::string FloatJsonText(float value);
/// {"r":..,"g":..,"b":..,"a":..} with FloatJsonText components.
std::string ColorJsonText(platform::Color color);
/// Any JSON number as a float. Throws platform::JsonError for other kinds.
float FloatFromJson(const platform::Json& value, std::string_view name);
/// Any JSON number with a whole value as an int. Throws platform::JsonError otherwise.
int IntFromJson(const platform::Json& value, std::string_view name);
/// An object with numbers "r", "g", "b", "a"; an absent channel reads 0.
platform::Color ColorFromJson(const platform::Json& value);

}  // namespace Models
