#pragma once

#include <cstdint>

/// The kind of a gear, carried by every gear template and pooled gear: three colours that link by the
/// colour rule, and the bomb that costs meters.
enum class CogType : std::int32_t {
    RED = 0,
    GREEN = 1,
    SPECIAL = 2,
    BOMB = 3,
};
