#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/models/FreeCoinReward.hpp"

/// The process-wide list of free offers, kept under a protected preference: created at the first
/// Initialize or GetInstance and kept across scene loads, so the store's rows, which hold references into
/// the list, see the same offers and rests after a reload. The list is never resized once loaded.
///
/// Showing an offer runs its ad (or share) and pays it; the taker consumes the offer when its callback
/// reports success. Success means the offer paid: an ad that played for an offer that gives nothing
/// reports false, so the offer keeps its place and its rest does not start.
class FreeCoinRewardManager {
  public:
    using ShowCallback = std::function<void(bool success)>;

    /// The instance, or null before the first Initialize or GetInstance of the process.
    static inline FreeCoinRewardManager* Instance = nullptr;

    std::vector<Models::FreeCoinReward> AvailableFreeCoinRewards;

    /// Creates the instance and loads the list, once per process.
    static void Initialize();
    /// Never null: initialises first when there is no instance.
    static FreeCoinRewardManager* GetInstance();
    /// Forgets the instance, as a new process starts without one.
    static void ResetForNewProcess();

    /// At least one offer is available.
    bool ShouldShowBadge() const;
    /// Runs the offer's ad or share; the callback hears whether the offer paid. Nothing for no reward. An
    /// offer kind outside FreeCoinType throws std::logic_error ("FreeCoinType not implemented: ...").
    void Show(Models::FreeCoinReward* reward, ShowCallback callback);
    /// Pays RewardAmmount acorns or gifts; false (and a log line) for an amount below one or an unknown
    /// reward kind, which pay nothing.
    bool GiveReward(const Models::FreeCoinReward& reward);
    /// The dialog that says no ad is available, when the dialog registry has one.
    void ShowAlertModal();

    /// Localised texts and the icon's sprite path of an offer. Title, description and icon throw
    /// std::logic_error for an offer kind outside FreeCoinType.
    std::string GetRewardTitle(const Models::FreeCoinReward& reward) const;
    /// The description, a line break and the earn caption.
    std::string GetRewardDescription(const Models::FreeCoinReward& reward) const;
    std::string GetEarnCaption(const Models::FreeCoinReward& reward) const;
    std::string GetRewardIconPath(const Models::FreeCoinReward& reward) const;

    /// The offers a new player starts with: acorns after an ad every minute, a gift after a video every
    /// two minutes, neither taken yet.
    static std::vector<Models::FreeCoinReward> CreateFreeCoinRewards();
    /// Stores the whole list.
    void Persist() const;
    /// An offer of the list was taken (its LastTimeUsed already set): stores the list and counts it.
    void OfferTaken();
    /// Offers taken in this process.
    int offersTaken() const { return offersTaken_; }

  private:
    FreeCoinRewardManager() = default;

    /// Loads the stored list; a missing, unverifiable or unreadable one becomes the defaults with their
    /// rests starting now, an empty one the defaults ready at once.
    void Inflate();

    static std::unique_ptr<FreeCoinRewardManager>& Owned();

    int offersTaken_ = 0;
};
