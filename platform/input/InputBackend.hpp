#pragma once

namespace platform {

/// A source of raw input (the SDL window, a scripted run). Input asks each one to pump once per frame,
/// at the input sample, and the backend answers through Input's Inject operations.
class InputBackend {
  public:
    virtual ~InputBackend() = default;
    /// Delivers whatever happened up to now. realDt is the frame's real time, seconds.
    virtual void Pump(float realDt) = 0;
};

}  // namespace platform
