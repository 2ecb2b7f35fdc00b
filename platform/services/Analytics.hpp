#pragma once

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace platform {

/// Usage analytics: custom events with text-keyed fields, and purchase transactions. Reports are
/// fire-and-forget: nothing is queued or retried. This is the interface a real analytics service replaces;
/// LocalAnalytics is the one on this machine. Main thread only.
class Analytics {
  public:
    /// A field's value: a whole number, a decimal or a text.
    using Value = std::variant<int, double, std::string>;
    struct Field {
        std::string key;
        Value value;
    };
    /// A real-money purchase. The receipt and the signature are the store's proof of it: a service may
    /// check them, but no log or file ever holds them.
    struct Transaction {
        std::string productId;
        double amount = 0.0;
        std::string currency;
        std::optional<std::string> receipt;
        std::optional<std::string> signature;
    };
    enum class Result { Ok, Failed };

    virtual ~Analytics() = default;

    /// One custom event, its fields in the order given.
    virtual void CustomEvent(const std::string& name, const std::vector<Field>& fields) = 0;
    virtual Result SendTransaction(const Transaction& transaction) = 0;

    /// Makes `service` the active one (replacing and destroying the one before); throws
    /// std::logic_error for none.
    static Analytics& Activate(std::unique_ptr<Analytics> service);
    /// The active service, or null.
    static Analytics* Active();
    /// Destroys the active service. Safe when none is active.
    static void Shutdown();
};

}  // namespace platform
