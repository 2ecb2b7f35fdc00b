#pragma once

#include <memory>

namespace platform {

/// The store's rating prompt: the game records the moments a pleased player would rate it (significant
/// events), asks whether the prompt should ask now and hands over the player's reply. The prompt's own
/// rules decide when to ask. This is the interface a real store's prompt replaces; LocalRatingPrompt is
/// the one on this machine, which asks through the game's own panel. Main thread only.
class RatingPrompt {
  public:
    enum class Reply { RateNow, RemindLater, Declined };

    virtual ~RatingPrompt() = default;

    /// One significant event; canAskNow allows the prompt to ask at this moment if its rules say so.
    virtual void RecordSignificantEvent(bool canAskNow) = 0;
    /// Whether the player should be asked now.
    virtual bool ShouldAskNow() const = 0;
    /// The player's answer to the question.
    virtual void SetReply(Reply reply) = 0;

    /// Makes `service` the active one (replacing and destroying the one before); throws
    /// std::logic_error for none.
    static RatingPrompt& Activate(std::unique_ptr<RatingPrompt> service);
    /// The active prompt, or null.
    static RatingPrompt* Active();
    /// Destroys the active prompt. Safe when none is active.
    static void Shutdown();
};

}  // namespace platform
