/*
 * Writes the two wallet balances into their labels by two routes: the economy's event pushes a
 * single changed balance, and UpdateText pulls both. Subscribing writes nothing by itself, so a
 * label keeps its old text until one of the two runs.
 */
#include "game/store/StoreAcornsTextUpdater.hpp"

#include "game/models/Constants.hpp"
#include "platform/services/Economy.hpp"
#include "platform/ui/Text.hpp"

StoreAcornsTextUpdater::StoreAcornsTextUpdater() {
    // The handler captures this, so the subscription held in the field must not outlive the
    // component.
    balanceChanged_ = platform::Economy::currencyBalanceChanged().Subscribe(
        [this](const platform::VirtualItem& currency, int balance, int amountAdded) {
            CurrencyBalanceChanged(currency, balance, amountAdded);
        });
}

void StoreAcornsTextUpdater::OnDestroy() {
    // Assigning an empty subscription drops the held one, so later balance changes no longer reach
    // this object.
    balanceChanged_ = {};
}

void StoreAcornsTextUpdater::CurrencyBalanceChanged(const platform::VirtualItem& currency, int balance,
                                                    int amountAdded) {
    (void)amountAdded;
    // Stays null for another currency or an absent label, and the event is then ignored.
    platform::Text* label = nullptr;
    if (currency.itemId == Constants::STORE_ACORN_CURRENCY_ID) {
        label = goldLabel.Get();
    } else if (currency.itemId == Constants::STORE_DIAMOND_ACORN_CURRENCY_ID) {
        label = diamondLabel.Get();
    }
    if (label != nullptr) {
        label->text = std::to_string(balance);
    }
}

void StoreAcornsTextUpdater::UpdateText() {
    if (platform::Text* label = goldLabel.Get()) {
        label->text = std::to_string(
            platform::Economy::GetItemBalance(std::string(Constants::STORE_ACORN_CURRENCY_ID)));
    }
    if (platform::Text* label = diamondLabel.Get()) {
        label->text = std::to_string(
            platform::Economy::GetItemBalance(std::string(Constants::STORE_DIAMOND_ACORN_CURRENCY_ID)));
    }
}
