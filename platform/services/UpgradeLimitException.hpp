#pragma once

#include <stdexcept>
#include <string>

namespace platform {

/// Upgrading a good that is at its last level; nothing was charged. A caller's mistake, since only goods
/// with a next level are offered for upgrade.
class UpgradeLimitException : public std::logic_error {
  public:
    explicit UpgradeLimitException(const std::string& goodId)
        : std::logic_error("Economy: '" + goodId + "' is at its last upgrade level"), goodId_(goodId) {}

    /// The good whose upgrade was refused.
    const std::string& goodId() const { return goodId_; }

  private:
    std::string goodId_;
};

}  // namespace platform
