/*
 * Takes the pending number ahead of the base's screen swap.
 */
#include "game/menus/ContentAnimHorizontal.hpp"

void ContentAnimHorizontal::SetScrollViewNumber() {
    numberScroll = toBeActiveNumber;
}
