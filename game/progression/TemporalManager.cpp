/*
 * Measures the time since the stored visit and reports it through static events. Initialize drives
 * it all: it verifies and parses the stored text, fires the matching events and then overwrites
 * the text with the current time. Subscribers must be attached before that call, since a later one
 * returns at the `setup` check. FormatDate and ParseDate must stay in step, or the next start
 * won't find a usable date.
 */
#include "game/progression/TemporalManager.hpp"

#include "game/models/Constants.hpp"
#include "game/savedata/SecurePlayerPrefs.hpp"
#include "platform/engine/Log.hpp"
#include "platform/input/Device.hpp"

#include <fmt/format.h>

#include <cctype>

namespace {

// Used for both verifying and storing, so the two calls agree.
constexpr int kSecureKeyIndex = 1;

// Reads exactly `width` digits at `pos`; false when any is not a digit.
bool ReadDigits(std::string_view text, std::size_t& pos, int width, int& out) {
    // The length is checked up front, so the loop can't run past the text.
    if (pos + static_cast<std::size_t>(width) > text.size()) {
        return false;
    }
    out = 0;
    for (int i = 0; i < width; ++i) {
        const char c = text[pos++];
        // The cast matters: isdigit is undefined for a negative char.
        if (std::isdigit(static_cast<unsigned char>(c)) == 0) {
            return false;
        }
        // For "27" the value goes 0, 2, 27.
        out = out * 10 + (c - '0');
    }
    return true;
}

// Steps over c only when it is there; on a mismatch or at the end of the text, pos stays put.
bool Expect(std::string_view text, std::size_t& pos, char c) {
    if (pos >= text.size() || text[pos] != c) {
        return false;
    }
    ++pos;
    return true;
}

}  // namespace

// A function-local static is built on first use, so subscribing works however early it happens,
// and each call returns the same event.
TemporalManager::DayEvent& TemporalManager::OnPassed1Day() {
    static DayEvent event;
    return event;
}

TemporalManager::DayEvent& TemporalManager::OnPassed3Days() {
    static DayEvent event;
    return event;
}

TemporalManager::DayEvent& TemporalManager::OnPassed5Days() {
    static DayEvent event;
    return event;
}

TemporalManager::DayEvent& TemporalManager::OnPassed7Days() {
    static DayEvent event;
    return event;
}

TemporalManager::DayEvent& TemporalManager::OnPassedDays() {
    static DayEvent event;
    return event;
}

void TemporalManager::Initialize() {
    if (setup) {
        return;
    }
    // Set before any event is raised, so a subscriber that calls Initialize again gets an
    // immediate return.
    setup = true;
    const std::string_view key = Constants::KEYS_TEMPORAL_CONTROL;
    std::optional<std::chrono::local_seconds> last;
    if (SecurePlayerPrefs::VerifyString(key, kSecureKeyIndex)) {
        last = ParseDate(SecurePlayerPrefs::GetString(key));
    }
    // A first start, a failed verification and an unreadable date all end here: no event is
    // raised, but the current time is still stored below.
    if (!last) {
        platform::Log::Warning("No info about last visit");
    } else {
        const int days = HowManyDaysPassed(*last);
        // The match is exact: after 2 days only OnPassedDays fires, while after 3 days
        // OnPassed3Days fires and then OnPassedDays.
        switch (days) {
            case 1:
                FireEventHandler(OnPassed1Day(), days);
                break;
            case 3:
                FireEventHandler(OnPassed3Days(), days);
                break;
            case 5:
                FireEventHandler(OnPassed5Days(), days);
                break;
            case 7:
                FireEventHandler(OnPassed7Days(), days);
                break;
            default:
                break;
        }
        FireEventHandler(OnPassedDays(), days);
    }
    // Written last, because the count above needs the previous visit.
    SecurePlayerPrefs::SetString(key, FormatDate(platform::Device::LocalNow()), kSecureKeyIndex);
}

// Counts 24-hour spans, not midnights: 47 hours give 1, and 23:00 to 01:00 the next morning gives
// 0. A clock set back 30 hours gives -1.
int TemporalManager::HowManyDaysPassed(std::chrono::local_seconds date) {
    // duration_cast truncates toward zero, as the day component of a time span does.
    return static_cast<int>(
        std::chrono::duration_cast<std::chrono::days>(platform::Device::LocalNow() - date).count());
}

void TemporalManager::FireEventHandler(DayEvent& event, int days) {
    if (event.subscriberCount() == 0) {
        return;
    }
    IntEventArgs args;
    args.value = days;
    event.Invoke(args);
}

bool TemporalManager::IsDateInPast(std::chrono::local_seconds date) {
    return date < platform::Device::LocalNow();
}

std::string TemporalManager::FormatDate(std::chrono::local_seconds date) {
    // Floor keeps the time of day non-negative even before 1970: one hour before the epoch gives
    // 1969-12-31 and 23:00, not a negative hour.
    const auto day = std::chrono::floor<std::chrono::days>(date);
    const std::chrono::year_month_day ymd{day};
    const std::chrono::hh_mm_ss time{date - day};
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", static_cast<int>(ymd.year()),
                       static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                       time.hours().count(), time.minutes().count(), time.seconds().count());
}

std::optional<std::chrono::local_seconds> TemporalManager::ParseDate(std::string_view text) {
    std::size_t pos = 0;
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    // The chain stops at the first part that doesn't fit, so each read starts where the previous
    // one ended.
    if (!ReadDigits(text, pos, 4, year) || !Expect(text, pos, '-') || !ReadDigits(text, pos, 2, month) ||
        !Expect(text, pos, '-') || !ReadDigits(text, pos, 2, day) || !Expect(text, pos, 'T') ||
        !ReadDigits(text, pos, 2, hour) || !Expect(text, pos, ':') || !ReadDigits(text, pos, 2, minute) ||
        !Expect(text, pos, ':') || !ReadDigits(text, pos, 2, second)) {
        return std::nullopt;
    }
    // "12.345" is read as 12 seconds, but a dot with no digit after it is refused.
    if (pos < text.size() && text[pos] == '.') {
        ++pos;
        const std::size_t digitsFrom = pos;
        while (pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos])) != 0) {
            ++pos;
        }
        if (pos == digitsFrom) {
            return std::nullopt;
        }
    }
    // Leftover text, such as a trailing "Z", is refused.
    if (pos != text.size()) {
        return std::nullopt;
    }
    const std::chrono::year_month_day ymd{std::chrono::year{year},
                                          std::chrono::month{static_cast<unsigned>(month)},
                                          std::chrono::day{static_cast<unsigned>(day)}};
    // ok() rejects dates like February 30. The times need only upper limits, since digits alone
    // can't give a negative number.
    if (!ymd.ok() || hour > 23 || minute > 59 || second > 59) {
        return std::nullopt;
    }
    return std::chrono::local_days{ymd} + std::chrono::hours{hour} + std::chrono::minutes{minute} +
           std::chrono::seconds{second};
}
