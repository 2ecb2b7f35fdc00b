#include "app/RunReport.hpp"

#include "game/core/EnvironmentController.hpp"
#include "game/core/Game.hpp"
#include "game/core/ScoreController.hpp"
#include "platform/engine/SceneManager.hpp"
#include "platform/engine/SceneSystem.hpp"
#include "platform/engine/Time.hpp"
#include "platform/text/Json.hpp"

#include <algorithm>
#include <fstream>
#include <memory>
#include <stdexcept>

namespace app {
namespace {

struct Figures {
    float bestHeight = 0;
    int runsStarted = 0;
    int maxCombo = 0;
    int gearsLinked = 0;  // of runs already left behind
    int gearsLinkedThisScene = 0;
    int acorns = 0;
    bool wasInGame = false;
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
        if (Game::inGame && !f.wasInGame) {
            ++f.runsStarted;
        }
        f.wasInGame = Game::inGame;
        EnvironmentController* controller = EnvironmentController::GetInstance();
        if (controller != nullptr && controller->scoreCtrl) {
            const ScoreController& score = *controller->scoreCtrl;
            f.maxCombo = std::max(f.maxCombo, static_cast<int>(score.combo));
            if (score.getLinkedGears() < f.gearsLinkedThisScene) {
                f.gearsLinked += f.gearsLinkedThisScene;  // a new scene started its count again
            }
            f.gearsLinkedThisScene = score.getLinkedGears();
            f.acorns = score.getRowAcorns() + score.getFirstTryAcorns();
        }
    }
};

}  // namespace

void RunReport::Install() {
    Current() = Figures{};
    platform::SceneManager::AddSystem(std::make_unique<ReportObserver>());
}

std::string RunReport::ToJson() {
    const Figures& f = Current();
    platform::Json json;
    json["height"] = Game::animPoints.GetValue();
    json["bestHeight"] = f.bestHeight;
    json["stage"] = platform::EnumToText(Game::gameStage);
    json["runsStarted"] = f.runsStarted;
    json["deaths"] = 0;
    json["gameOvers"] = 0;
    json["maxCombo"] = f.maxCombo;
    json["gearsLinked"] = f.gearsLinked + f.gearsLinkedThisScene;
    json["acorns"] = f.acorns;
    json["frames"] = platform::Time::frameCount();
    json["gameSeconds"] = platform::Time::time();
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
