/*
 * Copies the source's five parts into a catalogue by value, calling each getter once; nothing is
 * validated here, as EconomyIndex's constructor does that.
 */
#include "platform/services/EconomyCatalogue.hpp"

namespace platform {

EconomyCatalogue EconomyCatalogue::From(const EconomyCatalogueSource& source) {
    EconomyCatalogue catalogue;
    catalogue.version = source.GetVersion();
    catalogue.currencies = source.GetCurrencies();
    catalogue.goods = source.GetGoods();
    catalogue.currencyPacks = source.GetCurrencyPacks();
    catalogue.categories = source.GetCategories();
    return catalogue;
}

}  // namespace platform
