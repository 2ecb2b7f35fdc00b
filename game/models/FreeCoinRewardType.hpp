#pragma once

#include <string_view>
#include <utility>

#include "platform/text/EnumNames.hpp"

/// What a free offer gives: acorns or gifts.
enum class FreeCoinRewardType : int { COIN = 0, GIFT = 1 };

template <>
struct platform::EnumNames<FreeCoinRewardType> {
    static constexpr std::pair<FreeCoinRewardType, std::string_view> table[] = {
        {FreeCoinRewardType::COIN, "COIN"},
        {FreeCoinRewardType::GIFT, "GIFT"},
    };
};
