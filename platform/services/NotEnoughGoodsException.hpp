#pragma once

#include <stdexcept>
#include <string>

namespace platform {

/// Equipping a good the player does not own: a caller's mistake, since only owned goods are offered.
class NotEnoughGoodsException : public std::logic_error {
  public:
    explicit NotEnoughGoodsException(const std::string& itemId)
        : std::logic_error("Cannot equip " + itemId + ": it is not owned"), itemId_(itemId) {}

    const std::string& itemId() const { return itemId_; }

  private:
    std::string itemId_;
};

}  // namespace platform
