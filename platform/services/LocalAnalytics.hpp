#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/services/Analytics.hpp"

namespace platform {

/// Analytics on this machine: every event and transaction is appended to a file as one line of JSON,
/// {"event": name, "fields": {...}} or {"transaction": {"productId", "amount", "currency", "hasReceipt",
/// "hasSignature"}}. A transaction's receipt and signature are never written, only whether they came. A
/// file that cannot be written is logged once and reports go on being dropped.
class LocalAnalytics : public Analytics {
  public:
    static constexpr const char* kFileName = "analytics.jsonl";

    /// Appends to `file` (created when missing, with its folder).
    explicit LocalAnalytics(std::filesystem::path file);

    void CustomEvent(const std::string& name, const std::vector<Field>& fields) override;
    /// Ok once the line is written; Failed when the file cannot take it.
    Result SendTransaction(const Transaction& transaction) override;

    const std::filesystem::path& file() const { return file_; }

  private:
    bool WriteLine(const std::string& line);

    std::filesystem::path file_;
    std::ofstream out_;
    bool failureLogged_ = false;
};

}  // namespace platform
