#pragma once

#include "game/core/IntEventArgs.hpp"
#include "platform/engine/Event.hpp"

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

/// The visit timer: remembers when the game was last started and, once per process, tells subscribers
/// how many whole days have passed since then. The time is kept as ISO 8601 local date and time
/// ("2026-12-27T07:45:12"), so it reads back the same whatever the machine's locale.
class TemporalManager {
  public:
    using DayEvent = platform::Event<const IntEventArgs&>;

    TemporalManager() = delete;

    /// The start-up step has run in this process. Tests clear it to start a new "process".
    static inline bool setup = false;

    /// Raised with no sender; value is the number of whole days since the last visit.
    static DayEvent& OnPassed1Day();
    static DayEvent& OnPassed3Days();
    static DayEvent& OnPassed5Days();
    static DayEvent& OnPassed7Days();
    /// Raised at every visit step that found a stored time, whatever the count (also 0 or negative).
    static DayEvent& OnPassedDays();

    /// The once-per-process visit step: reads the stored time, raises the day events, stores now.
    static void Initialize();
    /// Whole days from date to now, truncated toward zero (negative when the clock was set back).
    static int HowManyDaysPassed(std::chrono::local_seconds date);
    /// Raises the event with the count when it has subscribers.
    static void FireEventHandler(DayEvent& event, int days);
    /// True when the date lies strictly before now.
    static bool IsDateInPast(std::chrono::local_seconds date);

    /// "YYYY-MM-DDTHH:MM:SS".
    static std::string FormatDate(std::chrono::local_seconds date);
    /// Reads the form FormatDate writes (a fraction of a second is allowed and dropped); nullopt for
    /// anything else, such as a date written in a locale's own format.
    static std::optional<std::chrono::local_seconds> ParseDate(std::string_view text);
};
