#include "app/RunReport.hpp"

#include "app/FrameTimes.hpp"
#include "app/PlatformRuntime.hpp"
#include "app/Tour.hpp"

#include "game/climbing/RacoonAnim.hpp"
#include "game/core/EnvironmentController.hpp"
#include "game/core/Game.hpp"
#include "game/core/ScoreController.hpp"
#include "game/hazards/EnemyGen.hpp"
#include "game/hazards/PowerUpsGen.hpp"
#include "game/menus/TutorialHelpBird.hpp"
#include "game/models/GameStage.hpp"
#include "game/progression/FreeCoinRewardManager.hpp"
#include "game/progression/GiftManager.hpp"
#include "game/progression/MissionCompleteManager.hpp"
#include "game/progression/MissionManager.hpp"
#include "game/progression/ReviveButton.hpp"
#include "game/progression/endGameController.hpp"
#include "game/progression/headStartButton.hpp"
#include "game/savedata/PlayerManager.hpp"
#include "game/services/ZibAnalytics.hpp"
#include "game/store/GiftsManager.hpp"
#include "game/store/StoreAssets.hpp"
#include "platform/engine/SceneManager.hpp"
#include "platform/engine/SceneSystem.hpp"
#include "platform/engine/Time.hpp"
#include "platform/services/Economy.hpp"
#include "platform/services/LocalGamesService.hpp"
#include "platform/text/Json.hpp"

#include <algorithm>
#include <fstream>
#include <memory>
#include <set>
#include <stdexcept>

namespace app {
namespace {

struct Figures {
    float bestHeight = 0;
    // Tutorials finished in this process before the figures started.
    int tutorialsBefore = 0;
    int runsStarted = 0;
    int maxCombo = 0;
    int gearsLinked = 0;  // of runs already left behind
    int gearsLinkedThisScene = 0;
    int acorns = 0;
    // Acorns credited to the tally in scenes already left behind, and so far in this one.
    int acornsDone = 0;
    int acornsThisScene = 0;
    int deaths = 0;
    // The death type of each death, in order.
    std::vector<std::string> killedBy;
    int gameOvers = 0;
    int revives = 0;
    // Revives paid for with acorns at the tap, and head starts taken; each scene has one of each.
    int revivesBought = 0;
    int headStarts = 0;
    bool headStartThisScene = false;
    // Runs whose end stored a new best; each scene ends one run.
    int bestSaved = 0;
    bool bestSavedThisScene = false;
    // The run controller's revive offer was seen taken; each scene can revive once.
    bool revivedThisScene = false;
    // Hazards of scenes already left behind, and the last count seen in this one.
    std::map<std::string, int> hazardsDone;
    std::map<std::string, int> hazardsThisScene;
    // Power-ups taken, kept the same way.
    std::map<std::string, int> powerUpsDone;
    std::map<std::string, int> powerUpsThisScene;
    bool wasInGame = false;
    // The run stopped by a pause, so the next start is its resume; forgotten when the scene reloads.
    bool paused = false;
    platform::Ref<EnvironmentController> controller;
    // The character last seen and whether it was dead then, so each death counts once.
    platform::Ref<RacoonAnim> character;
    bool characterWasDead = false;
    // Every stage the climb has shown, in the order first seen.
    std::vector<GameStage> stagesReached;
    int missionsCompleted = 0;
    // The mission service last seen and the ids of its active missions seen completed, so each completion
    // counts once; what was already complete when a service was first seen was completed before.
    platform::Ref<MissionManager> missions;
    std::set<std::string> missionsSeenCompleted;
    // The achievements the games service unlocked in this session, in order.
    std::vector<std::string> achievements;
    FrameTimes frameTimes;
};

Figures& Current() {
    static Figures figures;
    return figures;
}

// Watches the run state once per frame, after the frame's logic, as a spectator would.
class ReportObserver : public platform::SceneSystem {
  public:
    void Render(platform::Scene&) override {
        Figures& f = Current();
        f.bestHeight = std::max(f.bestHeight, Game::animPoints.GetValue());
        EnvironmentController* controller = EnvironmentController::GetInstance();
        if (controller != f.controller.Get()) {
            f.controller = controller;
            f.paused = false;
            f.revivedThisScene = false;
            f.headStartThisScene = false;
            f.bestSavedThisScene = false;
            for (const auto& [kind, count] : f.hazardsThisScene) {
                f.hazardsDone[kind] += count;
            }
            f.hazardsThisScene.clear();
            for (const auto& [kind, count] : f.powerUpsThisScene) {
                f.powerUpsDone[kind] += count;
            }
            f.powerUpsThisScene.clear();
            f.acornsDone += f.acornsThisScene;
            f.acornsThisScene = 0;
        }
        if (controller != nullptr && std::find(f.stagesReached.begin(), f.stagesReached.end(),
                                               Game::gameStage) == f.stagesReached.end()) {
            f.stagesReached.push_back(Game::gameStage);
        }
        if (controller != nullptr && controller->enemyGen) {
            f.hazardsThisScene = controller->enemyGen->spawned;
        }
        if (controller != nullptr && controller->powerUpGen) {
            f.powerUpsThisScene = controller->powerUpGen->taken;
        }
        if (controller != nullptr && !f.revivedThisScene && controller->reviveButton &&
            controller->reviveButton->used) {
            f.revivedThisScene = true;
            ++f.revives;
            f.revivesBought += controller->reviveButton->bought ? 1 : 0;
        }
        if (controller != nullptr && !f.headStartThisScene && controller->headButton &&
            controller->headButton->taken) {
            f.headStartThisScene = true;
            ++f.headStarts;
        }
        if (Game::inGame && !f.wasInGame) {
            if (f.paused) {
                f.paused = false;
            } else {
                ++f.runsStarted;
            }
        }
        // The game-over step ends the run of a dead character; a pause ends it with the character alive.
        if (!Game::inGame && f.wasInGame) {
            if (f.characterWasDead) {
                ++f.gameOvers;
            } else {
                f.paused = true;
            }
        }
        f.wasInGame = Game::inGame;
        if (controller != nullptr && controller->scoreCtrl) {
            const ScoreController& score = *controller->scoreCtrl;
            f.maxCombo = std::max(f.maxCombo, static_cast<int>(score.combo));
            if (score.getLinkedGears() < f.gearsLinkedThisScene) {
                f.gearsLinked += f.gearsLinkedThisScene;  // a new scene started its count again
            }
            f.gearsLinkedThisScene = score.getLinkedGears();
            f.acorns = score.getRowAcorns() + score.getFirstTryAcorns();
            f.acornsThisScene = f.acorns;
        }
        if (controller != nullptr) {
            RacoonAnim* character = controller->raccoonScript.Get();
            if (character != f.character.Get()) {
                f.character = character;
                f.characterWasDead = false;
            }
            const bool dead = character != nullptr && character->getDead();
            if (dead && !f.characterWasDead) {
                ++f.deaths;
                f.killedBy.push_back(character->deathType);
            }
            f.characterWasDead = dead;
        }
        if (const endGameController* over = endGameController::GetInstance();
            over != nullptr && over->SavedNewBest() && !f.bestSavedThisScene) {
            f.bestSavedThisScene = true;
            ++f.bestSaved;
        }
        CountCompletedMissions(f);
        if (const auto* games =
                dynamic_cast<const platform::LocalGamesService*>(platform::GamesService::Active())) {
            f.achievements = games->UnlockedThisSession();
        }
    }

  private:
    static void CountCompletedMissions(Figures& f) {
        MissionManager* missions = MissionManager::GetInstance();
        const bool firstSight = missions != f.missions.Get();
        if (firstSight) {
            f.missions = missions;
            f.missionsSeenCompleted.clear();
        }
        if (missions == nullptr) {
            return;
        }
        for (int level = 1; level <= 3; ++level) {
            const Models::Mission* mission = missions->GetActiveMissionByLevel(level);
            if (mission != nullptr && mission->isCompleted &&
                f.missionsSeenCompleted.insert(mission->itemID).second && !firstSight) {
                ++f.missionsCompleted;
            }
        }
    }
};

platform::Json Wallet() {
    platform::Json wallet = platform::Json::object();
    if (platform::Economy::IsInitialized()) {
        for (const std::string& currency : StoreAssets::CURRENCIES_CATEGORY.itemIds) {
            wallet[currency] = platform::Economy::GetItemBalance(currency);
        }
    }
    return wallet;
}

// Level 1 to 3; null for a level without one, or all three before the mission service is set up.
platform::Json ActiveMissions() {
    platform::Json ids = platform::Json::array();
    MissionManager* missions = MissionManager::GetInstance();
    for (int level = 1; level <= 3; ++level) {
        const Models::Mission* mission =
            missions != nullptr ? missions->GetActiveMissionByLevel(level) : nullptr;
        ids.push_back(mission != nullptr ? platform::Json(mission->itemID) : platform::Json(nullptr));
    }
    return ids;
}

}  // namespace

void RunReport::AddFrameTime(double ms) {
    Current().frameTimes.Add(ms);
}

void RunReport::Install() {
    Current() = Figures{};
    Current().tutorialsBefore = TutorialHelpBird::completions;
    platform::SceneManager::AddSystem(std::make_unique<ReportObserver>());
}

std::string RunReport::ToJson() {
    const Figures& f = Current();
    platform::Json json;
    json["height"] = Game::animPoints.GetValue();
    json["bestHeight"] = f.bestHeight;
    json["stage"] = platform::EnumToText(Game::gameStage);
    std::vector<std::string> stages;
    for (const GameStage stage : f.stagesReached) {
        stages.emplace_back(platform::EnumToText(stage));
    }
    json["stagesReached"] = stages;
    json["runsStarted"] = f.runsStarted;
    json["deaths"] = f.deaths;
    json["killedBy"] = f.killedBy;
    json["gameOvers"] = f.gameOvers;
    json["revives"] = f.revives;
    json["revivesBought"] = f.revivesBought;
    json["headStarts"] = f.headStarts;
    json["bestSaved"] = f.bestSaved;
    std::map<std::string, int> hazards = f.hazardsDone;
    for (const auto& [kind, count] : f.hazardsThisScene) {
        hazards[kind] += count;
    }
    platform::Json spawned = platform::Json::object();
    for (const auto& [kind, count] : hazards) {
        spawned[kind] = count;
    }
    json["hazardsSpawned"] = spawned;
    std::map<std::string, int> powers = f.powerUpsDone;
    for (const auto& [kind, count] : f.powerUpsThisScene) {
        powers[kind] += count;
    }
    platform::Json taken = platform::Json::object();
    for (const auto& [kind, count] : powers) {
        taken[kind] = count;
    }
    json["powerUps"] = taken;
    json["maxCombo"] = f.maxCombo;
    json["gearsLinked"] = f.gearsLinked + f.gearsLinkedThisScene;
    json["acorns"] = f.acorns;
    json["wallet"] = Wallet();
    json["missionsActive"] = ActiveMissions();
    json["missionsCompleted"] = f.missionsCompleted;
    json["achievements"] = f.achievements;
    const PlayerManager* player = PlayerManager::GetInstance();
    json["playerLevel"] = player != nullptr && player->Player ? platform::Json(player->GetLevel()) : nullptr;
    json["levelUps"] = MissionCompleteManager::levelUps;
    json["acornsCollected"] = f.acornsDone + f.acornsThisScene;
    const GiftsManager::Tally& gifts = GiftsManager::tally();
    json["gifts"] = {{"granted", GiftManager::GetInstance()->grantedGifts() + gifts.granted},
                     {"opened", gifts.opened}};
    static constexpr const char* kPrizeKinds[GiftPrize::kKinds] = {
        "nothing",   "acorns",      "headStart",      "revive",        "gifts",         "commonCloth",
        "rareCloth", "goldenGifts", "ultraRareCloth", "diamondAcorns", "legendaryCloth"};
    platform::Json prizes = platform::Json::object();
    for (int kind = 0; kind < GiftPrize::kKinds; ++kind) {
        prizes[kPrizeKinds[kind]] = gifts.prizes[static_cast<std::size_t>(kind)];
    }
    json["prizes"] = prizes;
    const FreeCoinRewardManager* offers = FreeCoinRewardManager::Instance;
    json["freeOffersTaken"] = offers != nullptr ? offers->offersTaken() : 0;
    platform::Json analytics = platform::Json::object();
    for (const auto& [name, count] : ZibAnalytics::EventCounts()) {
        analytics[name] = count;
    }
    json["analyticsEvents"] = analytics;
    platform::Json screens = platform::Json::array();
    if (const Tour* tour = PlatformRuntime::tour()) {
        for (const std::string& screen : tour->visited()) {
            screens.push_back(screen);
        }
    }
    json["screensVisited"] = screens;
    json["tutorialCompleted"] = TutorialHelpBird::completions > f.tutorialsBefore;
    json["frames"] = platform::Time::frameCount();
    json["gameSeconds"] = platform::Time::time();
    if (f.frameTimes.Count() > 0) {
        json["frameMs"] = {{"median", f.frameTimes.Percentile(50)}, {"p95", f.frameTimes.Percentile(95)}};
    } else {
        json["frameMs"] = nullptr;
    }
    return platform::ToCompactText(json);
}

void RunReport::Write(const std::filesystem::path& file) {
    std::ofstream out(file, std::ios::trunc);
    out << ToJson() << '\n';
    if (!out) {
        throw std::runtime_error("cannot write the report " + file.string());
    }
}

}  // namespace app
