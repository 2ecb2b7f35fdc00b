#pragma once

namespace platform {

class EventSystem;

/// What every UI event carries. A handler may mark it used.
class BaseEventData {
  public:
    explicit BaseEventData(EventSystem* eventSystem = nullptr) : eventSystem_(eventSystem) {}
    virtual ~BaseEventData() = default;

    bool used() const { return used_; }
    void Use() { used_ = true; }
    void Reset() { used_ = false; }
    /// The event system that sent it; may be null for events made by hand.
    EventSystem* eventSystem() const { return eventSystem_; }

  private:
    EventSystem* eventSystem_;
    bool used_ = false;
};

}  // namespace platform
