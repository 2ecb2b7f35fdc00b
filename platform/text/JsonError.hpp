#pragma once

#include <stdexcept>

namespace platform {

/// A text that is not the JSON a reader expects (bad syntax, a missing member, a member of the
/// wrong kind, an unknown enumeration name).
class JsonError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace platform
