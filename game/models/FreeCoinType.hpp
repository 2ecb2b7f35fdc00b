#pragma once

#include <string_view>
#include <utility>

#include "platform/text/EnumNames.hpp"

/// How a free offer is earned.
enum class FreeCoinType : int { LIKE = 0, SHARE = 1, VIDEO = 2, INTERSTITIAL = 3 };

// Stored offers carry their kind by name.
template <>
struct platform::EnumNames<FreeCoinType> {
    static constexpr std::pair<FreeCoinType, std::string_view> table[] = {
        {FreeCoinType::LIKE, "LIKE"},
        {FreeCoinType::SHARE, "SHARE"},
        {FreeCoinType::VIDEO, "VIDEO"},
        {FreeCoinType::INTERSTITIAL, "INTERSTITIAL"},
    };
};
