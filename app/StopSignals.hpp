#pragma once

namespace app {

/// SIGINT and SIGTERM end the session as closing the window does: the handler only notes the signal,
/// and the frame loops stop at the next frame, so the report is written and the stores are closed.
class StopSignals {
  public:
    /// Installs the handlers and forgets any earlier signal; does nothing when they are installed.
    static void Install();
    /// Puts back the handlers found by Install and forgets the signal.
    static void Restore();
    /// The signal that asked to stop, or 0.
    static int Received();
};

}  // namespace app
