/*
 * Turns each report into one compact JSON line and appends it to the file. Both kinds of report go
 * through WriteLine, which opens the file on first use and keeps it open. Only transactions pass
 * the outcome back to the caller; a custom event that cannot be written is dropped.
 */
#include "platform/services/LocalAnalytics.hpp"

#include <system_error>
#include <utility>

#include "platform/engine/Log.hpp"
#include "platform/text/Json.hpp"

namespace platform {

LocalAnalytics::LocalAnalytics(std::filesystem::path file) : file_(std::move(file)) {}

bool LocalAnalytics::WriteLine(const std::string& line) {
    if (!out_.is_open()) {
        // A folder that cannot be created is not handled here: the open below then fails and takes
        // the common failure path.
        std::error_code ignored;
        if (file_.has_parent_path()) {
            std::filesystem::create_directories(file_.parent_path(), ignored);
        }
        out_.open(file_, std::ios::out | std::ios::app | std::ios::binary);
    }
    if (out_.is_open()) {
        out_ << line << '\n';
        // Flushed per line, so the check below covers this line and not just the stream's buffer.
        out_.flush();
    }
    if (!out_.is_open() || !out_.good()) {
        if (!failureLogged_) {
            failureLogged_ = true;
            Log::Warning("Analytics: {} cannot be written; reports are dropped", file_.string());
        }
        // Closing makes the next report try a fresh open, so writing resumes once the file is
        // available again. The warning is not repeated even then.
        out_.close();
        out_.clear();
        return false;
    }
    return true;
}

void LocalAnalytics::CustomEvent(const std::string& name, const std::vector<Field>& fields) {
    Json values = Json::object();
    for (const Field& field : fields) {
        // The visit keeps each value's own JSON type. If a key is repeated, the last value wins.
        std::visit([&](const auto& value) { values[field.key] = value; }, field.value);
    }
    Json line = Json::object();
    line["event"] = name;
    line["fields"] = std::move(values);
    // Replacement, not an exception, for text that is not UTF-8: a report never stops the game.
    WriteLine(line.dump(-1, ' ', false, Json::error_handler_t::replace));
}

Analytics::Result LocalAnalytics::SendTransaction(const Transaction& transaction) {
    Json values = Json::object();
    values["productId"] = transaction.productId;
    values["amount"] = transaction.amount;
    values["currency"] = transaction.currency;
    values["hasReceipt"] = transaction.receipt.has_value();
    values["hasSignature"] = transaction.signature.has_value();
    Json line = Json::object();
    line["transaction"] = std::move(values);
    return WriteLine(line.dump(-1, ' ', false, Json::error_handler_t::replace)) ? Result::Ok : Result::Failed;
}

}  // namespace platform
