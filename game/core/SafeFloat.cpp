#include "game/core/SafeFloat.hpp"

#include "platform/engine/Random.hpp"
#include "platform/text/NumberFormat.hpp"

#include <type_traits>

static_assert(std::is_trivially_copyable_v<SafeFloat> && sizeof(SafeFloat) == 2 * sizeof(float));

namespace {

// A stream of its own: the game's seeded source must not depend on how often heights are written.
platform::RandomStream& OffsetStream() {
    static platform::RandomStream stream;
    return stream;
}

}  // namespace

SafeFloat::SafeFloat(float realValue) {
    SetValue(realValue);
}

void SafeFloat::SetValue(float realValue) {
    offset = static_cast<float>(OffsetStream().Range(-1000, 1000));
    value = realValue + offset;
}

void SafeFloat::Dispose() {
    offset = 0.0f;
    value = 0.0f;
}

std::string SafeFloat::ToString() const {
    return platform::FormatFloatGeneral(GetValue());
}
