#pragma once

#include <string>

#include "platform/engine/Component.hpp"
#include "platform/engine/Ref.hpp"
#include "platform/engine/Subscription.hpp"

namespace platform {
class Text;
struct VirtualItem;
}  // namespace platform

/// The store's two wallet counters: the acorn and diamond-acorn balances, each in a rich-text label that
/// either may be absent, kept current by the economy's balance-changed event.
class StoreAcornsTextUpdater : public platform::Component {
  public:
    platform::Ref<platform::Text> goldLabel;
    platform::Ref<platform::Text> diamondLabel;

    /// Handler of the economy's balance change: only the label of the acorn or diamond-acorn currency moves,
    /// to the new balance in plain digits.
    void CurrencyBalanceChanged(const platform::VirtualItem& currency, int balance, int amountAdded);
    /// Writes both balances from the economy into the labels that exist. The economy must be running.
    void UpdateText();

    /// Subscribes to the balance changes at creation, whether or not its object is active yet; the
    /// subscription ends with the component.
    StoreAcornsTextUpdater();
    void OnDestroy() override;

  private:
    platform::Subscription balanceChanged_;
};
