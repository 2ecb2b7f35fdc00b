#pragma once

namespace platform {

/// Base of the interfaces through which a component receives pointer events from the EventSystem. The
/// events go to the first object, from the one under the pointer up through its parents, that has an
/// enabled component implementing the interface; every such component of that object receives it.
class IEventSystemHandler {
  public:
    virtual ~IEventSystemHandler() = default;
};

}  // namespace platform
