/*
 * Both handlers only clear CanDismiss, so code that watches for a tap must set it to true
 * beforehand.
 */
#include "game/core/UIdismiss.hpp"

void UIdismiss::OnPointerDown(platform::PointerEventData& evd) {
    (void)evd;
    CanDismiss = false;
}

void UIdismiss::DisableDismiss() {
    CanDismiss = false;
}

const platform::MethodTable& UIdismiss::Methods() const {
    static const auto table =
        platform::MethodTable::Of<UIdismiss>({{"DisableDismiss", &UIdismiss::DisableDismiss}});
    return table;
}
