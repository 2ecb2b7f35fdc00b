/*
 * Decides when a free offer may be taken again and turns offers into stored JSON and back. Consume
 * stamps the local clock reading into LastTimeUsed, and IsAvailable and TimeToNextPeriod derive
 * their answers from that date plus ActivationPeriod. The JSON hooks store the rest and the date
 * as text, so each Format method has a Parse partner that must accept what it writes. kNever and
 * kOneShot act as markers in this arithmetic and are tested before the ordinary cases.
 */
#include "game/models/FreeCoinReward.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <ctime>

#include "game/progression/FreeCoinRewardManager.hpp"
#include "game/progression/TemporalManager.hpp"
#include "platform/input/Device.hpp"
#include "platform/text/Json.hpp"

namespace Models {
namespace {

using std::chrono::days;
using std::chrono::hours;
using std::chrono::minutes;
using std::chrono::seconds;

// The stored form's largest span, as its writer spells it.
constexpr std::string_view kOneShotText = "10675199.02:48:05.4775807";

// Reads at most maxDigits digits from pos and leaves pos on the first character not taken. On
// failure pos may already have moved and out may hold a partial number, so callers give up at
// once. The digit limit also keeps out from overflowing.
bool ReadNumber(std::string_view text, std::size_t& pos, std::size_t minDigits, std::size_t maxDigits,
                long long& out) {
    const std::size_t from = pos;
    out = 0;
    while (pos < text.size() && pos - from < maxDigits &&
           std::isdigit(static_cast<unsigned char>(text[pos]))) {
        out = out * 10 + (text[pos++] - '0');
    }
    return pos - from >= minDigits;
}

// The zone's offset from UTC at a local date, in minutes: the date is asked of the zone, not of the clock.
long LocalOffsetMinutes(FreeCoinReward::Date date) {
    const auto day = std::chrono::floor<days>(date);
    const std::chrono::year_month_day ymd{day};
    const std::chrono::hh_mm_ss time{date - day};
    std::tm fields{};
    // std::tm counts years from 1900 and months from 0, so 5 March 2024 becomes 124, 2, 5.
    fields.tm_year = static_cast<int>(ymd.year()) - 1900;
    fields.tm_mon = static_cast<int>(static_cast<unsigned>(ymd.month())) - 1;
    fields.tm_mday = static_cast<int>(static_cast<unsigned>(ymd.day()));
    fields.tm_hour = static_cast<int>(time.hours().count());
    fields.tm_min = static_cast<int>(time.minutes().count());
    fields.tm_sec = static_cast<int>(time.seconds().count());
    // A negative flag lets mktime work out whether daylight saving time applies at that date.
    fields.tm_isdst = -1;
    const std::time_t instant = std::mktime(&fields);
    std::tm local{};
    // When the date cannot be converted, the offset falls back to 0, which FormatDate writes as
    // "+00:00".
    if (instant == static_cast<std::time_t>(-1) || localtime_r(&instant, &local) == nullptr) {
        return 0;
    }
    return local.tm_gmtoff / 60;
}

}  // namespace

bool FreeCoinReward::IsAvailable() const {
    // Tested before the one-shot case, otherwise a one-shot offer could not be taken even once.
    if (LastTimeUsed == kNever) {
        return true;
    }
    if (ActivationPeriod >= kOneShot) {
        return false;
    }
    return TemporalManager::IsDateInPast(LastTimeUsed + ActivationPeriod);
}

std::string FreeCoinReward::TimeToNextPeriod() const {
    if (ActivationPeriod >= kOneShot) {
        return {};
    }
    // A rest already over (or an offer never taken) shows no time left, never a negative one.
    const seconds left = std::max(seconds{0}, LastTimeUsed + ActivationPeriod - platform::Device::LocalNow());
    // The hours part of hh_mm_ss is not limited to a day: 93784 seconds split into 26:03:04, and
    // the remainder by 24 shows "02:03:04".
    const std::chrono::hh_mm_ss parts{left};
    return fmt::format("{:02}:{:02}:{:02}", parts.hours().count() % 24, parts.minutes().count(),
                       parts.seconds().count());
}

// The date is set before OfferTaken is called, so the list stored from there carries the new rest.
// Availability is not checked here; callers ask IsAvailable first.
void FreeCoinReward::Consume() {
    LastTimeUsed = platform::Device::LocalNow();
    FreeCoinRewardManager::GetInstance()->OfferTaken();
}

std::string FreeCoinReward::ToString() const {
    return fmt::format(
        "[FreeCoinReward: Type={}, RewardType={}, RewardAmmount={}, ActivationPeriod={}, "
        "LastTimeUsed={}]",
        static_cast<int>(Type), static_cast<int>(RewardType), RewardAmmount, FormatPeriod(ActivationPeriod),
        FormatDate(LastTimeUsed));
}

// Splits off whole days first, so the clock part stays below 24 hours: 93784 seconds give
// "1.02:03:04", and 7384 seconds give "02:03:04" with no day part.
std::string FreeCoinReward::FormatPeriod(Period period) {
    if (period >= kOneShot) {
        return std::string(kOneShotText);
    }
    // Rests are never negative; a negative span would not read back.
    const Period size = std::max(period, Period{0});
    const auto whole = std::chrono::floor<days>(size);
    const std::chrono::hh_mm_ss parts{size - whole};
    const std::string clock = fmt::format("{:02}:{:02}:{:02}", parts.hours().count(), parts.minutes().count(),
                                          parts.seconds().count());
    return whole.count() > 0 ? fmt::format("{}.{}", whole.count(), clock) : clock;
}

// Walks the text once from left to right, with pos shared by the ReadNumber calls. The first
// number stays undecided until the next character is seen: a '.' makes it days, a ':' makes it
// hours. In "1.02:03:04" the 1 becomes wholeDays and hour is read again as 2.
std::optional<FreeCoinReward::Period> FreeCoinReward::ParsePeriod(std::string_view text) {
    std::size_t pos = 0;
    long long first = 0;
    // Eight digits are just enough for the 10675199 days of the largest span.
    if (!ReadNumber(text, pos, 1, 8, first)) {
        return std::nullopt;
    }
    long long wholeDays = 0;
    long long hour = first;
    if (pos < text.size() && text[pos] == '.') {
        ++pos;
        wholeDays = first;
        if (!ReadNumber(text, pos, 1, 2, hour)) {
            return std::nullopt;
        }
    }
    long long minute = 0;
    long long second = 0;
    // The bounds test stands before each text[pos++], so a text that ends early is refused without
    // reading past its end.
    if (pos >= text.size() || text[pos++] != ':' || !ReadNumber(text, pos, 2, 2, minute) ||
        pos >= text.size() || text[pos++] != ':' || !ReadNumber(text, pos, 2, 2, second)) {
        return std::nullopt;
    }
    if (pos < text.size() && text[pos] == '.') {
        ++pos;
        long long fraction = 0;
        if (!ReadNumber(text, pos, 1, 7, fraction)) {
            return std::nullopt;
        }
    }
    // Leftover characters fail, and so do hours past 23 without a day part: "26:03:04" is refused,
    // not carried into days.
    if (pos != text.size() || hour > 23 || minute > 59 || second > 59) {
        return std::nullopt;
    }
    const Period period = days{wholeDays} + hours{hour} + minutes{minute} + seconds{second};
    // The largest span's text adds up to exactly kOneShot once its fraction is dropped; longer
    // spans are cut down to it, so the one-shot tests still recognise them.
    return std::min(period, kOneShot);
}

std::string FreeCoinReward::FormatDate(Date date) {
    // Date counts whole seconds, so the seven fraction digits are constant.
    const std::string clock = TemporalManager::FormatDate(date) + ".0000000";
    if (date == kNever) {
        return clock;
    }
    const long offset = LocalOffsetMinutes(date);
    // The sign is taken off before dividing, so it appears once: an offset of -210 minutes gives
    // "-03:30".
    const long size = offset < 0 ? -offset : offset;
    return fmt::format("{}{}{:02}:{:02}", clock, offset < 0 ? '-' : '+', size / 60, size % 60);
}

// Strips only the zone suffix and leaves the rest to TemporalManager::ParseDate. The ':' test
// matters for a bare date such as "2024-03-05", whose sixth character from the end is also a '-'.
std::optional<FreeCoinReward::Date> FreeCoinReward::ParseDate(std::string_view text) {
    if (!text.empty() && text.back() == 'Z') {
        text.remove_suffix(1);
    } else if (text.size() > 6 && (text[text.size() - 6] == '+' || text[text.size() - 6] == '-') &&
               text[text.size() - 3] == ':') {
        text.remove_suffix(6);
    }
    return TemporalManager::ParseDate(text);
}

std::string FreeCoinReward::ListToJson(const std::vector<FreeCoinReward>& rewards) {
    platform::Json list = platform::Json::array();
    for (const FreeCoinReward& reward : rewards) {
        list.push_back(reward);
    }
    return platform::ToCompactText(list);
}

// Elements are converted by from_json, and the first one that fails ends the whole read, so no
// partial list is returned.
std::vector<FreeCoinReward> FreeCoinReward::ListFromJson(std::string_view text) {
    const platform::Json parsed = platform::ParseJson(text);
    if (!parsed.is_array()) {
        throw platform::JsonError("the offer list is not an array");
    }
    std::vector<FreeCoinReward> rewards;
    for (const platform::Json& item : parsed) {
        rewards.push_back(item.get<FreeCoinReward>());
    }
    return rewards;
}

void to_json(platform::Json& json, const FreeCoinReward& reward) {
    json = platform::Json::object();
    json["Type"] = reward.Type;
    json["RewardType"] = reward.RewardType;
    json["RewardAmmount"] = reward.RewardAmmount;
    json["ActivationPeriod"] = FreeCoinReward::FormatPeriod(reward.ActivationPeriod);
    json["LastTimeUsed"] = FreeCoinReward::FormatDate(reward.LastTimeUsed);
}

// Fills a local record and assigns it last, so an exception leaves the caller's reward unchanged.
void from_json(const platform::Json& json, FreeCoinReward& reward) {
    FreeCoinReward read;
    read.Type = platform::ReadMember<FreeCoinType>(json, "Type");
    read.RewardType = platform::ReadMember<FreeCoinRewardType>(json, "RewardType");
    read.RewardAmmount = platform::ReadMember<int>(json, "RewardAmmount");
    const auto period =
        FreeCoinReward::ParsePeriod(platform::ReadMember<std::string>(json, "ActivationPeriod"));
    if (!period) {
        throw platform::JsonError("member \"ActivationPeriod\" is not a time span");
    }
    read.ActivationPeriod = *period;
    const auto date = FreeCoinReward::ParseDate(platform::ReadMember<std::string>(json, "LastTimeUsed"));
    if (!date) {
        throw platform::JsonError("member \"LastTimeUsed\" is not a date");
    }
    read.LastTimeUsed = *date;
    reward = read;
}

}  // namespace Models
