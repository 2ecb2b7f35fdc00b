#pragma once

#include <string>
#include <utility>
#include <vector>

/// The game's door to usage analytics. Until the analytics service is part of the build, the custom
/// events are kept in memory (in the order sent) and go nowhere else.
class ZibAnalytics {
  public:
    /// One custom event with its string-keyed fields, in the order they were added.
    struct CustomEvent {
        std::string name;
        std::vector<std::pair<std::string, std::string>> fields;

        /// The field's value; empty when the event has no such field.
        std::string Field(const std::string& key) const;
    };

    ZibAnalytics() = delete;

    /// "OnLevelStarted" with "levelName" and "currentAcorns" (the acorn balance; 0 before the economy is
    /// ready).
    static void OnLevelStarted(const std::string& levelName);
    /// "OnPlayerLost" with "meters" (the run's displayed height) and "highscore" ("True" or "False").
    static void OnPlayerLost(float meters, bool wasHighscore);

    /// Every custom event sent in this process.
    static const std::vector<CustomEvent>& SentEvents();
    static void ClearSentEvents();
};
