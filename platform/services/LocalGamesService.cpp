/*
 * Plays the part of an online games service, with progress and scores kept in a key-value store.
 * Reports first pass CanReport, then the check of the id, then change the store at once; only the
 * answer waits in queue_ until Update. Sign-in is different: the signed-in flag itself changes at
 * the pump, so reports made before then are refused. Loading needs a sign-in but not a connection.
 */
#include "platform/services/LocalGamesService.hpp"

#include "platform/engine/Log.hpp"
#include "platform/text/Json.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace platform {
namespace {

// The prefixes keep steps, unlocks and scores apart even when an achievement and a leaderboard
// share an id.
std::string StepsKey(const std::string& id) {
    return "steps/" + id;
}

std::string UnlockedKey(const std::string& id) {
    return "unlocked/" + id;
}

std::string ScoresKey(const std::string& id) {
    return "scores/" + id;
}

}  // namespace

// Definitions are checked before the store is opened, so a faulty list throws without touching the
// file.
LocalGamesService::LocalGamesService(const std::filesystem::path& storePath, Options options)
    : options_(std::move(options)) {
    std::set<std::string> ids;
    for (const Definition& definition : options_.achievements) {
        if (definition.id.empty() || definition.totalSteps < 0 || !ids.insert(definition.id).second) {
            throw std::logic_error("LocalGamesService: achievement \"" + definition.id +
                                   "\" needs a unique id and steps >= 0");
        }
    }
    store_ = std::make_unique<KeyValueStore>(storePath);
}

// The pointer leads into options_.achievements and holds as long as that list is not changed.
const LocalGamesService::Definition* LocalGamesService::Find(const std::string& achievementId) const {
    auto found = std::find_if(options_.achievements.begin(), options_.achievements.end(),
                              [&](const Definition& d) { return d.id == achievementId; });
    return found == options_.achievements.end() ? nullptr : &*found;
}

// The result is fixed now and delivered at the next pump. An empty completion queues nothing.
void LocalGamesService::Answer(Completion done, bool result) {
    if (done) {
        queue_.push_back([done = std::move(done), result] { done(result); });
    }
}

bool LocalGamesService::CanReport(const char* what) {
    std::string reason;
    if (!signedIn_) {
        reason = "signed out";
    } else if (options_.online && !options_.online()) {
        reason = "offline";
    } else {
        return true;
    }
    // The key joins reason and operation, so each pair is logged once: a score refused while
    // signed out and one refused while offline give two lines.
    if (loggedOnce_.insert(reason + what).second) {
        Log::Info("games service: {} not sent: {}", what, reason);
    }
    return false;
}

void LocalGamesService::Authenticate(Completion done) {
    const bool online = !options_.online || options_.online();
    if (!options_.refuseSignIn && online) {
        // Signed in when the answer arrives, as with a service that asks its server.
        queue_.push_back([this, done = std::move(done)] {
            // This step is queued even without a completion, which is why Answer is not used here:
            // it would skip the empty one and the sign-in with it.
            signedIn_ = true;
            if (done) {
                done(true);
            }
        });
        return;
    }
    Answer(std::move(done), false);
}

int LocalGamesService::StoredSteps(const std::string& id) const {
    // Missing and negative counts both read as 0, so callers can add to the result or compare it
    // directly.
    return std::max(0, store_->GetInt(StepsKey(id)).value_or(0));
}

bool LocalGamesService::StoredUnlocked(const std::string& id) const {
    return store_->GetInt(UnlockedKey(id)).value_or(0) == 1;
}

void LocalGamesService::Unlock(const Definition& definition) {
    // Unlocking again changes nothing and does not list the achievement a second time for this
    // session.
    if (StoredUnlocked(definition.id)) {
        return;
    }
    // One transaction, so an achievement in steps is not stored as unlocked with its count left
    // short.
    store_->Transaction([&] {
        store_->SetInt(UnlockedKey(definition.id), 1);
        if (definition.totalSteps > 0) {
            store_->SetInt(StepsKey(definition.id), definition.totalSteps);
        }
    });
    unlockedThisSession_.push_back(definition.id);
}

void LocalGamesService::ReportProgress(const std::string& achievementId, double percent, Completion done) {
    if (!CanReport("achievement")) {
        Answer(std::move(done), false);
        return;
    }
    const Definition* definition = Find(achievementId);
    // NaN and infinity must stop here, because converting them to int below would be undefined.
    if (definition == nullptr || !std::isfinite(percent)) {
        if (loggedOnce_.insert("unknown " + achievementId).second) {
            Log::Warning("games service: no achievement \"{}\"", achievementId);
        }
        Answer(std::move(done), false);
        return;
    }
    if (percent >= 100.0) {
        Unlock(*definition);
    } else if (definition->totalSteps > 0 && percent > 0.0 && !StoredUnlocked(definition->id)) {
        // Rounded down: 45 percent of 10 steps gives 4, and 5 percent gives 0, which stores
        // nothing. Stored steps only go up, so a later report of 30 percent leaves the 4 in place.
        const int steps = static_cast<int>(definition->totalSteps * percent / 100.0);
        if (steps > StoredSteps(definition->id)) {
            store_->SetInt(StepsKey(definition->id), steps);
        }
    }
    // Also true when nothing was stored, for example at 50 percent of an achievement unlocked in
    // one go.
    Answer(std::move(done), true);
}

void LocalGamesService::IncrementAchievement(const std::string& achievementId, int steps, Completion done) {
    if (!CanReport("achievement steps")) {
        Answer(std::move(done), false);
        return;
    }
    const Definition* definition = Find(achievementId);
    // A total of 0 marks an achievement unlocked in one go, which cannot take steps.
    if (definition == nullptr || definition->totalSteps == 0 || steps < 0) {
        if (loggedOnce_.insert("steps " + achievementId).second) {
            Log::Warning("games service: no achievement in steps \"{}\" (or negative steps)", achievementId);
        }
        Answer(std::move(done), false);
        return;
    }
    if (!StoredUnlocked(definition->id) && steps > 0) {
        // Added as long long, since a large step count could overflow an int. The cast below is in
        // range because the sum is then smaller than totalSteps.
        const long long total = static_cast<long long>(StoredSteps(definition->id)) + steps;
        if (total >= definition->totalSteps) {
            Unlock(*definition);
        } else {
            store_->SetInt(StepsKey(definition->id), static_cast<int>(total));
        }
    }
    Answer(std::move(done), true);
}

std::vector<GamesService::Score> LocalGamesService::StoredScores(const std::string& leaderboardId) const {
    std::vector<Score> scores;
    const std::optional<std::string> text = store_->GetString(ScoresKey(leaderboardId));
    if (!text) {
        return scores;
    }
    // The text is an array of [value, player] pairs. A wrong shape or type throws as bad JSON
    // does, and entries read before the fault are dropped too.
    try {
        const Json json = ParseJson(*text);
        for (const Json& entry : json) {
            scores.push_back({entry.at(0).get<std::int64_t>(), entry.at(1).get<std::string>()});
        }
    } catch (const std::exception& error) {
        // A damaged board reads as empty; the next score starts it again.
        Log::Warning("games service: the scores of {} are damaged: {}", leaderboardId, error.what());
        scores.clear();
    }
    return scores;
}

void LocalGamesService::ReportScore(std::int64_t score, const std::string& leaderboardId, Completion done) {
    if (!CanReport("score")) {
        Answer(std::move(done), false);
        return;
    }
    const auto& boards = options_.leaderboards;
    // Only leaderboards named in the options are accepted, so an unknown id does not create a
    // board.
    if (leaderboardId.empty() || std::find(boards.begin(), boards.end(), leaderboardId) == boards.end()) {
        if (loggedOnce_.insert("board " + leaderboardId).second) {
            Log::Warning("games service: no leaderboard \"{}\"", leaderboardId);
        }
        Answer(std::move(done), false);
        return;
    }
    std::vector<Score> scores = StoredScores(leaderboardId);
    scores.push_back({score, options_.playerName});
    // Stable: of equal scores the earlier keeps its place.
    std::stable_sort(scores.begin(), scores.end(),
                     [](const Score& a, const Score& b) { return a.value > b.value; });
    // The list is sorted best first, so the cut removes the lowest. A score too low to be kept is
    // still answered with true.
    if (scores.size() > kScoresKept) {
        scores.resize(kScoresKept);
    }
    Json json = Json::array();
    for (const Score& entry : scores) {
        json.push_back(Json::array({entry.value, entry.player}));
    }
    // The whole board is stored as one string, replacing the previous one.
    store_->SetString(ScoresKey(leaderboardId), ToCompactText(json));
    Answer(std::move(done), true);
}

void LocalGamesService::ShowUI(Screen screen) {
    // Recorded before the presenter is looked for, and whether or not the player is signed in.
    screensShown_.push_back(screen);
    if (presenter_) {
        presenter_(screen);
    } else if (loggedOnce_.insert("presenter").second) {
        Log::Info("games service: no screen presenter, nothing drawn");
    }
}

std::vector<GamesService::AchievementState> LocalGamesService::LoadAchievements() const {
    std::vector<AchievementState> states;
    if (!signedIn_) {
        return states;
    }
    for (const Definition& definition : options_.achievements) {
        const bool unlocked = StoredUnlocked(definition.id);
        // Capped at the defined total: 8 stored steps against a total of 5 show as 5.
        const int steps =
            definition.totalSteps > 0 ? std::min(StoredSteps(definition.id), definition.totalSteps) : 0;
        states.push_back({definition.id, definition.title, definition.totalSteps, steps, unlocked});
    }
    return states;
}

std::vector<GamesService::Score> LocalGamesService::LoadScores(const std::string& leaderboardId) const {
    return signedIn_ ? StoredScores(leaderboardId) : std::vector<Score>{};
}

void LocalGamesService::Update() {
    // Completions asked for by these completions wait for the next pump.
    std::vector<std::function<void()>> due = std::exchange(queue_, {});
    // Runs over the list taken out above, because a completion may add to queue_, and growing a
    // vector during the loop would invalidate its iterators.
    for (auto& completion : due) {
        completion();
    }
}

}  // namespace platform
