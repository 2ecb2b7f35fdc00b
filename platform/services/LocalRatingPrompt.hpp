#pragma once

#include <filesystem>
#include <memory>

#include "platform/services/RatingPrompt.hpp"
#include "platform/storage/KeyValueStore.hpp"

namespace platform {

/// The rating prompt on this machine. It asks once `eventsBeforeAsking` significant events have been
/// recorded since the start or since the last "remind later", and only when the latest event allowed
/// asking at once; once the player has rated or declined it never asks again. There is no store to open
/// here: "rate now" is recorded and logged. Its state lives in a store file of its own
/// (rating-prompt.sqlite in the data folder), so it survives restarts.
class LocalRatingPrompt : public RatingPrompt {
  public:
    static constexpr const char* kFileName = "rating-prompt.sqlite";

    struct Options {
        /// Events counted before the first question, and again after each "remind later".
        int eventsBeforeAsking = 3;
    };

    /// Opens or creates the store at storePath (std::runtime_error when none can be made there);
    /// std::logic_error for fewer than one event before asking.
    LocalRatingPrompt(const std::filesystem::path& storePath, Options options);
    explicit LocalRatingPrompt(const std::filesystem::path& storePath)
        : LocalRatingPrompt(storePath, Options{}) {}

    void RecordSignificantEvent(bool canAskNow) override;
    bool ShouldAskNow() const override;
    void SetReply(Reply reply) override;

    /// Events counted toward the next question.
    int EventsCounted() const;
    /// The player has rated or declined: the prompt is done for good.
    bool Settled() const;
    const std::filesystem::path& StorePath() const { return store_->Path(); }

  private:
    std::unique_ptr<KeyValueStore> store_;
    Options options_;
};

}  // namespace platform
