#pragma once

#include "platform/engine/Vector3.hpp"

/// Copies of a vector with one component replaced; the argument is left alone.
class Extensions {
  public:
    Extensions() = delete;

    static platform::Vector3 WithX(platform::Vector3 v, float x);
    static platform::Vector3 WithY(platform::Vector3 v, float y);
    static platform::Vector3 WithZ(platform::Vector3 v, float z);
};
