/*
 * Reads and writes a cloth record as JSON, with its colours as a list inside the record or as a
 * text of their own. Writing builds the text by hand from the number up: FloatJsonText feeds
 * ColorJsonText, which feeds the array and then the whole record. Reading goes the other way, from
 * a parsed value down through checks that throw JsonError for a member of the wrong kind.
 */
#include "game/models/CustomClothInfo.hpp"

#include "platform/text/Json.hpp"
#include "platform/text/NumberFormat.hpp"

#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <system_error>

namespace Models {
namespace {

std::string TextJson(const std::optional<std::string>& text) {
    return platform::ToCompactText(platform::OptionalText(text));
}

// An empty list gives "[]". The comma goes before each colour but the first, so none trails.
std::string ColorsArrayText(const std::vector<platform::Color>& colors) {
    std::string text = "[";
    for (std::size_t i = 0; i < colors.size(); ++i) {
        if (i > 0) {
            text += ',';
        }
        text += ColorJsonText(colors[i]);
    }
    return text + "]";
}

std::vector<platform::Color> ColorsFromJson(const platform::Json& value) {
    if (!value.is_array()) {
        throw platform::JsonError(std::string("colours must be an array, but are ") + value.type_name());
    }
    std::vector<platform::Color> colors;
    colors.reserve(value.size());
    for (const platform::Json& element : value) {
        colors.push_back(ColorFromJson(element));
    }
    return colors;
}

}  // namespace

// Widens to double and prints up to 15 significant digits, so 0.1f becomes "0.100000001490116" and
// 1.0f becomes "1.0". NaN and infinity throw, as JSON has no form for them.
std::string FloatJsonText(float value) {
    const double widened = static_cast<double>(value);
    if (!std::isfinite(widened)) {
        throw std::logic_error("a stored record number must be finite");
    }
    char buffer[64];
    // The general format picks plain or exponent form by size and drops trailing zeros. Fifteen
    // digits with sign, zeros and exponent stay well below 64 characters.
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, widened, std::chars_format::general, 15);
    if (error != std::errc()) {
        throw std::logic_error("number text does not fit");
    }
    std::string text(buffer, end);
    bool hasPoint = false;
    bool hasExponent = false;
    // Changes the exponent mark to a capital and notes which form was printed: 1e20f ends up as
    // "1.00000002004088E+20".
    for (char& c : text) {
        if (c == 'e') {
            c = 'E';
        }
        hasPoint = hasPoint || c == '.';
        hasExponent = hasExponent || c == 'E';
    }
    // An exponent form already reads as a real number; ".0" after it would not be JSON.
    if (!hasPoint && !hasExponent) {
        text += ".0";
    }
    return text;
}

std::string ColorJsonText(platform::Color color) {
    return "{\"r\":" + FloatJsonText(color.r) + ",\"g\":" + FloatJsonText(color.g) +
           ",\"b\":" + FloatJsonText(color.b) + ",\"a\":" + FloatJsonText(color.a) + "}";
}

// Whole numbers are accepted too, so 1 reads as 1.0f. The name is used only in the error text.
float FloatFromJson(const platform::Json& value, std::string_view name) {
    if (!value.is_number()) {
        throw platform::JsonError("member \"" + std::string(name) + "\" must be a number, but is " +
                                  value.type_name());
    }
    return value.get<float>();
}

// Accepts a number by its value, not its spelling: 3 and 3.0 both give 3, while 3.5 and 2147483648
// reach the throw at the end.
int IntFromJson(const platform::Json& value, std::string_view name) {
    if (value.is_number_integer()) {
        const auto whole = value.get<long long>();
        if (whole >= std::numeric_limits<int>::min() && whole <= std::numeric_limits<int>::max()) {
            return static_cast<int>(whole);
        }
    } else if (value.is_number_unsigned()) {
        const auto whole = value.get<unsigned long long>();
        if (whole <= static_cast<unsigned long long>(std::numeric_limits<int>::max())) {
            return static_cast<int>(whole);
        }
    } else if (value.is_number_float()) {
        const double number = value.get<double>();
        // The range is tested before the cast, because converting a double that does not fit an
        // int is undefined.
        if (std::trunc(number) == number && number >= std::numeric_limits<int>::min() &&
            number <= std::numeric_limits<int>::max()) {
            return static_cast<int>(number);
        }
    }
    throw platform::JsonError("member \"" + std::string(name) + "\" must be a whole number that fits an int");
}

platform::Color ColorFromJson(const platform::Json& value) {
    if (!value.is_object()) {
        throw platform::JsonError(std::string("a colour must be an object, but is ") + value.type_name());
    }
    // Channels start at 0, alpha included, so {"r":1} reads as a red that is fully transparent.
    platform::Color color(0.0f, 0.0f, 0.0f, 0.0f);
    for (const auto& [key, member] : value.items()) {
        if (key == "r") {
            color.r = FloatFromJson(member, key);
        } else if (key == "g") {
            color.g = FloatFromJson(member, key);
        } else if (key == "b") {
            color.b = FloatFromJson(member, key);
        } else if (key == "a") {
            color.a = FloatFromJson(member, key);
        }
    }
    return color;
}

std::string CustomClothInfo::colorsJSON() const {
    return ColorsArrayText(Colors);
}

void CustomClothInfo::colorsJSON(std::string_view text) {
    // Parsing finishes before the assignment, so a text that throws leaves the old colours in
    // place.
    Colors = ColorsFromJson(platform::ParseJson(text));
}

platform::Color CustomClothInfo::GetColor(int index) const {
    // An index outside the list falls back to the first colour: with three colours, both -1 and 3
    // give Colors[0]. An empty list has no first colour to give, so it throws below.
    if (index < 0 || index >= GetColorsCount()) {
        index = 0;
    }
    if (Colors.empty()) {
        throw std::out_of_range("CustomClothInfo.GetColor: the cloth has no colours");
    }
    return Colors[static_cast<std::size_t>(index)];
}

CustomClothInfo& CustomClothInfo::SetColors(std::span<const platform::Color> colors) {
    // Replaces the whole list. The span must not view this record's own Colors, since assign needs
    // a range outside the vector. Returning the record lets calls be chained.
    Colors.assign(colors.begin(), colors.end());
    return *this;
}

// Leaves RemoveParts out, and throws for a colour that isn't finite, as colorsJSON does.
std::string CustomClothInfo::ToString() const {
    return "[CustomClothInfo: Type=" + Type.value_or("") + ", Description=" + DescriptionKey.value_or("") +
           ", PathIndex=" + platform::FormatInt(PathIndex) + ", Cost=" + platform::FormatInt(Cost) +
           ", Rarity=" + platform::FormatInt(Rarity) + ", colorsJSON=" + colorsJSON() + "]";
}

std::string CustomClothInfo::ToJson() const {
    // Written by hand: the number rule for colours is not what the JSON library prints.
    return "{\"Type\":" + TextJson(Type) + ",\"DescriptionKey\":" + TextJson(DescriptionKey) +
           ",\"PathIndex\":" + platform::FormatInt(PathIndex) + ",\"Cost\":" + platform::FormatInt(Cost) +
           ",\"Rarity\":" + platform::FormatInt(Rarity) +
           ",\"RemoveParts\":" + (RemoveParts ? "true" : "false") + ",\"Colors\":" + ColorsArrayText(Colors) +
           ",\"$type\":" + platform::ToCompactText(platform::Json(kTypeName)) + "}";
}

// Members may come in any order; missing ones keep their defaults and unknown ones are skipped.
CustomClothInfo CustomClothInfo::FromJson(std::string_view text) {
    const platform::Json value = platform::ParseJson(text);
    if (!value.is_object()) {
        throw platform::JsonError(std::string("a cloth record must be an object, but is ") +
                                  value.type_name());
    }
    CustomClothInfo read;
    for (const auto& [key, member] : value.items()) {
        if (key == "Type") {
            read.Type = platform::OptionalTextFrom(member);
        } else if (key == "DescriptionKey") {
            read.DescriptionKey = platform::OptionalTextFrom(member);
        } else if (key == "PathIndex") {
            read.PathIndex = IntFromJson(member, key);
        } else if (key == "Cost") {
            read.Cost = IntFromJson(member, key);
        } else if (key == "Rarity") {
            read.Rarity = IntFromJson(member, key);
        } else if (key == "RemoveParts") {
            if (!member.is_boolean()) {
                throw platform::JsonError(std::string("member \"RemoveParts\" must be a boolean, but is ") +
                                          member.type_name());
            }
            read.RemoveParts = member.get<bool>();
        } else if (key == "Colors") {
            // A null list keeps the constructor's empty one: Colors is never absent.
            if (!member.is_null()) {
                read.Colors = ColorsFromJson(member);
            }
        } else if (key == "$type") {
            // The marker may be missing, but one that is present must be exactly kTypeName; null
            // is refused as well.
            if (!member.is_string() || member.get<std::string>() != kTypeName) {
                throw platform::JsonError("type marker " + platform::ToCompactText(member) + " is not " +
                                          std::string(kTypeName));
            }
        }
    }
    return read;
}

}  // namespace Models
