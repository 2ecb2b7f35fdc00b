#pragma once

namespace platform {

/// Puts every process-wide static of the platform back to its start-up value: the economy's store is
/// closed, scenes, systems and pending loads go, input forgets its state and backends, sound instances
/// end, the graphics device closes, the render-texture pool empties, device settings, sorting layers,
/// clocks and localisation tables start over. The random source and the preference store are left as
/// they are: a run seeds and opens them with its own values. For a new start of the app and for tests.
void ResetProcessState();

}  // namespace platform
