#pragma once

// The JSON value's name without the library: for headers that only declare readers and writers. The
// .cpp files that build or read values include platform/text/Json.hpp (which also makes named
// enumerations read and write as names).
#include <nlohmann/json_fwd.hpp>

namespace platform {

/// A JSON value whose object members keep insertion order, so records print in declaration order.
using Json = nlohmann::ordered_json;

}  // namespace platform
