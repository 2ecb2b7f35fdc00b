#pragma once

#include "platform/engine/Component.hpp"

/// A marker on scene objects; it has no data and does nothing.
class ropeFriends : public platform::Component {};
