#pragma once

#include <stdexcept>
#include <string>

namespace platform {

/// A lookup of an id (item, product or category member) that the catalogue does not hold.
class VirtualItemNotFoundException : public std::logic_error {
  public:
    VirtualItemNotFoundException(const std::string& lookupBy, const std::string& id)
        : std::logic_error("No virtual item with " + lookupBy + " '" + id + "'"), id_(id) {}

    const std::string& id() const { return id_; }

  private:
    std::string id_;
};

}  // namespace platform
