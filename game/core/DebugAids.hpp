#pragma once

// The developer's aids (the frame-rate label and the scene debugger) are built into debug builds only: a
// release build (NDEBUG) has no code that can jump stages, turn on god mode, force power-ups or missions,
// or overwrite the best height.
#ifndef NDEBUG
#define GORVANE_DEBUG_AIDS 1
#else
#define GORVANE_DEBUG_AIDS 0
#endif

namespace DebugAids {
/// Whether this build carries the aids.
inline constexpr bool kBuilt = GORVANE_DEBUG_AIDS != 0;
}  // namespace DebugAids
