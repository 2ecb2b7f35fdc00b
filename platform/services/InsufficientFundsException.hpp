#pragma once

#include <stdexcept>
#include <string>

namespace platform {

/// A virtual purchase the player cannot pay for; nothing was changed. Callers turn it into a refusal.
class InsufficientFundsException : public std::runtime_error {
  public:
    explicit InsufficientFundsException(const std::string& itemId)
        : std::runtime_error("Not enough funds to buy " + itemId), itemId_(itemId) {}

    /// The item whose purchase was refused.
    const std::string& itemId() const { return itemId_; }

  private:
    std::string itemId_;
};

}  // namespace platform
