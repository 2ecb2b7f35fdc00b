#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/models/FreeCoinRewardType.hpp"
#include "game/models/FreeCoinType.hpp"
#include "platform/text/JsonError.hpp"
#include "platform/text/JsonFwd.hpp"

namespace Models {

/// One free offer: how it is earned, what it gives, and its rest after each use. Times follow the
/// device's local clock (platform::Device::LocalNow), so moving the clock moves the rests.
class FreeCoinReward {
  public:
    using Period = std::chrono::seconds;
    using Date = std::chrono::local_seconds;

    /// The largest rest the stored form carries: an offer with it is taken once and never again.
    static constexpr Period kOneShot{922337203685};
    /// The date of an offer never taken.
    static constexpr Date kNever{std::chrono::local_days{std::chrono::year{1} / 1 / 1}};

    FreeCoinType Type = FreeCoinType::INTERSTITIAL;
    FreeCoinRewardType RewardType = FreeCoinRewardType::COIN;
    /// Acorns or gifts paid, by RewardType.
    int RewardAmmount = 0;
    Period ActivationPeriod{0};
    Date LastTimeUsed = kNever;

    /// Never taken; or, unless one-shot, its rest ended strictly before now.
    bool IsAvailable() const;
    /// The rest still to run as "hh:mm:ss" (whole days are not shown); empty for a one-shot offer.
    std::string TimeToNextPeriod() const;
    /// Taken now: its rest starts and the whole offer list is stored.
    void Consume();

    std::string ToString() const;

    /// "hh:mm:ss", with "d." in front when there are whole days; kOneShot as the stored form's largest span.
    static std::string FormatPeriod(Period period);
    /// Reads what FormatPeriod writes (a fraction of a second is dropped; anything at or past the largest
    /// span is kOneShot); nullopt for anything else.
    static std::optional<Period> ParsePeriod(std::string_view text);
    /// ISO 8601 with seven fraction digits and the local zone's offset at that date; kNever without offset.
    static std::string FormatDate(Date date);
    /// Reads that form (with or without an offset, which is ignored: the date is a local clock reading).
    static std::optional<Date> ParseDate(std::string_view text);

    /// The stored form of a list: compact JSON, an array of records with their five members by name.
    static std::string ListToJson(const std::vector<FreeCoinReward>& rewards);
    /// Throws platform::JsonError for a text that is not such a list.
    static std::vector<FreeCoinReward> ListFromJson(std::string_view text);

    bool operator==(const FreeCoinReward&) const = default;
};

void to_json(platform::Json& json, const FreeCoinReward& reward);
void from_json(const platform::Json& json, FreeCoinReward& reward);

}  // namespace Models
