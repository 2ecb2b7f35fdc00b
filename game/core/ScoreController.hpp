#pragma once

#include <cstdint>
#include <string>

#include "game/core/SafeFloat.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Ref.hpp"
#include "platform/engine/Subscription.hpp"

namespace platform {
class Text;
class TextLabel;
}  // namespace platform

class CogGen;

/// The score tally on the main camera: turns gear links into climbed meters, eases the displayed height
/// toward the target every frame (which is what moves the world), ends a head start, keeps the best score
/// and the run's acorn counts. Reached by others through the run controller's `scoreCtrl`.
class ScoreController : public platform::Component {
  public:
    // Scene data and state, in the order the scene lists them.
    /// Not used by the tally.
    platform::Ref<platform::GameObject> ropeGen;
    /// The displayed height during the run.
    platform::Ref<platform::TextLabel> pointsTxt;
    /// The in-run best score.
    platform::Ref<platform::TextLabel> highScoreTxt;
    /// Acorns of this run.
    platform::Ref<platform::TextLabel> acornsTxt;
    /// The wallet total during the run.
    platform::Ref<platform::TextLabel> totalAcornsTxt;
    /// The best score on the home screen.
    platform::Ref<platform::Text> highscoreBoard;
    /// The stored best score, read in the first frame.
    SafeFloat initHighScore;
    /// This run has passed the stored best. Survives a reload until the next first frame clears it.
    static bool hasNewHighscore;
    bool gaveGift = false;
    /// The acorn spawner; not used by the tally.
    platform::Ref<platform::GameObject> coinsGenerator;
    platform::Ref<CogGen> cogGenerator;
    /// A whole number, 0 to 10.
    float combo = 0.0f;
    /// Meters of the running head start.
    float headMeters = 0.0f;
    /// Rate of change of half the displayed height (half-meters per second), kept by the smoothing.
    float velocity = 0.0f;
    /// Maximum rate of the smoothing.
    float Speed = 1.0f;
    /// Acorns of the current life.
    SafeFloat rowAcorns;
    /// Acorns of the first life, credited at the revive offer.
    SafeFloat firstTryAcorns;
    int magnetAcorns = 0;
    /// Scorings (activations and links) this run.
    int gearsLinked = 0;
    /// The wallet's acorns at run start, less what was paid during the run.
    SafeFloat acornsInitTotal;
    bool doubleAcorn = false;
    bool stopedHeadstartSound = false;
    bool alreadyGaveAcornsToUser = false;
    /// Set at death: the display decelerates to a halt.
    bool stop = false;
    /// The localised best-score caption.
    std::string highscoreLE;
    /// Copies of Game::points and Game::animPoints taken at the start of each frame step.
    SafeFloat points;
    SafeFloat animPoints;
    int acorns = 0;
    /// The gain of the last scoring.
    SafeFloat newPoints;
    /// The 100 m, 225 m and 455 m distance missions were reported this run.
    bool achv4 = false;
    bool achv5 = false;
    bool achv6 = false;
    /// Below 0 until the first scoring or head start: the display does not move before it.
    float startPoints = -1.0f;
    /// Smoothing time in seconds; 1.5 after a head start, for the rest of the scene.
    float duration = 0.9f;

    void Awake() override;
    void Start() override;
    void Update() override;
    const platform::MethodTable& Methods() const override;

    // The gear field.
    /// One scoring; keepCombo scores the current combo again. Returns the new combo.
    float addPoints(bool keepCombo);
    void ResetCombo();
    /// The bomb (and bird) penalty: half the pending meters, rounded half to even. Returns whole meters
    /// taken.
    int RemovePoints();
    /// Meters to fly up at up to speed half-meters per second.
    void addHeadStartPoints(float meters, float speed);

    // Acorns.
    void incrementRowAcorns(bool doubleAcorns);
    void incrementMagnetAcorns();
    int GetAndResetMagnetAcorns();
    void setDoubleAcorn(bool dA);
    bool isDoubleAcornActive() const { return doubleAcorn; }
    /// At death without revive: this life's acorns go to the wallet.
    void saveRowAcorns();
    /// At the revive offer: this life's acorns go to the wallet and a new life count starts.
    void setFirstTryAcornsAndResetRowAcorns();
    int getRowAcorns() const;
    int getFirstTryAcorns() const;
    int getIniTotalAcorns() const;
    int getLinkedGears() const { return gearsLinked; }
    /// Adds value (negative for a payment) to the wallet at run start and rewrites the total label.
    void changeIniTotalAcorns(int value);

    // Best score.
    void UpdateHighScore();
    bool HasNewHighScore() const { return hasNewHighscore; }
    /// Stores the displayed height when it is a new best; always reports it to the leaderboard (x 100).
    void PersistHighscore();
    /// The stored best in meters; 0 when missing or when it fails its check.
    static float GetPersistedHighscore();

    /// One step of the critically damped smoothing from current toward target, at most maxSpeed per
    /// second; rate is the running rate (units per second), kept between calls.
    static float SmoothDamp(float current, float target, float& rate, float smoothTime, float maxSpeed,
                            float deltaTime);

  private:
    void ReadWallet();
    void WriteTotalLabel(int total);

    platform::Subscription storeInitializedSubscription_;
    // The best-score text last written and what it was made from: the label changes only with them.
    std::string bestText_;
    std::string bestPrefix_;
    std::uint32_t bestShownBits_ = 0;
    bool bestTextMade_ = false;
};
