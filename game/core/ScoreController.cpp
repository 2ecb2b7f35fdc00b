/*
 * Turns linked gears into height, eases the displayed height toward it and counts the run's
 * acorns. addPoints, addHeadStartPoints and RemovePoints change the target, Game::points; Update
 * moves Game::animPoints toward it frame by frame. The members points and animPoints are copies
 * taken at the start of Update, so code reading them sees the height from before that frame's
 * easing. The acorn total shown is the opening wallet balance plus the first try plus the current
 * row, and only the two saving methods credit acorns to the economy.
 */
#include "game/core/ScoreController.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <string>

#include "game/climbing/CogGen.hpp"
#include "game/core/EnvironmentController.hpp"
#include "game/core/Game.hpp"
#include "game/core/OptionsManager.hpp"
#include "game/models/Constants.hpp"
#include "game/models/MissionType.hpp"
#include "game/progression/GiftManager.hpp"
#include "game/progression/MissionManager.hpp"
#include "game/savedata/SecurePlayerPrefs.hpp"
#include "game/services/GPSConstants.hpp"
#include "game/services/SocialHelper.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Random.hpp"
#include "platform/engine/Time.hpp"
#include "platform/render/TextLabel.hpp"
#include "platform/services/Economy.hpp"
#include "platform/text/Localisation.hpp"
#include "platform/text/NumberFormat.hpp"
#include "platform/ui/Text.hpp"

bool ScoreController::hasNewHighscore = false;

namespace {

const std::string kAcornCurrency(Constants::STORE_ACORN_CURRENCY_ID);
constexpr float kMaxCombo = 10.0f;
// The display may move faster the further it lags: full rate once it lags this many meters.
constexpr float kFullSpeedLag = 40.0f;
constexpr float kMinSpeed = 0.25f;
constexpr float kMaxSpeed = 3.0f;
// Per frame, not per second: the halt after a death takes the same number of frames at any rate.
constexpr float kStopDeceleration = 0.05f;
constexpr float kNewBestGiftChance = 0.2f;

float Lerp(float a, float b, float t) {
    return a + (b - a) * std::clamp(t, 0.0f, 1.0f);
}

int Truncated(const SafeFloat& value) {
    return static_cast<int>(value.GetValue());
}

void SetLabel(const platform::Ref<platform::TextLabel>& label, std::string text) {
    if (label) {
        label->text = std::move(text);
    }
}

void ReportMission(MissionType type, int amount) {
    // The mission service registers only once the economy is ready.
    if (MissionManager* missions = MissionManager::GetInstance()) {
        missions->IncrementMission(type, amount);
    }
}

// Without an options manager the tutorial counts as off.
bool TutorialOn() {
    OptionsManager* options = OptionsManager::GetInstance();
    return options != nullptr && options->GetSettingByID(Constants::SETTINGS_IDS_TUTORIAL).active;
}

void GiveAcorns(int amount) {
    if (!platform::Economy::IsInitialized()) {
        platform::Log::Warning("ScoreController: the economy is not ready; {} acorns were not credited",
                               amount);
        return;
    }
    platform::Economy::GiveItem(kAcornCurrency, amount);
}

// Both ends belong to the band. No unlock is remembered here, so every link made inside the band
// asks for it again.
void UnlockInBand(float height, float from, float to, const std::string& id, const char* label) {
    if (height >= from && height <= to) {
        SocialHelper::UnlockAchievement(id, label);
    }
}

}  // namespace

const platform::MethodTable& ScoreController::Methods() const {
    using C = ScoreController;
    static const auto table = platform::MethodTable::Of<C>({
        {"ResetCombo", &C::ResetCombo},
        {"UpdateHighScore", &C::UpdateHighScore},
        {"PersistHighscore", &C::PersistHighscore},
        {"saveRowAcorns", &C::saveRowAcorns},
        {"setFirstTryAcornsAndResetRowAcorns", &C::setFirstTryAcornsAndResetRowAcorns},
    });
    return table;
}

void ScoreController::Awake() {
    // The store may become ready before or after Start: this subscription covers the later case,
    // the check in Start the earlier one.
    storeInitializedSubscription_ = platform::Economy::storeInitialized().Subscribe([this] { ReadWallet(); });
}

void ScoreController::Start() {
    rowAcorns.SetValue(0.0f);
    firstTryAcorns.SetValue(0.0f);
    acornsInitTotal.SetValue(0.0f);

    initHighScore.SetValue(GetPersistedHighscore());
    const std::string best = platform::FormatFixed(initHighScore.GetValue(), 2);
    highscoreLE = platform::Localisation::Get("best_score");
    SetLabel(highScoreTxt, highscoreLE + ": " + best);
    if (highscoreBoard) {
        highscoreBoard->text =
            platform::Localisation::Get("best_score_main") + "\n <size=50><#ffb900>" + best + "m";
    }
    hasNewHighscore = false;
    gaveGift = false;

    if (platform::Economy::IsInitialized()) {
        ReadWallet();
    }
    SetLabel(acornsTxt, platform::FormatInt(acorns));
}

void ScoreController::ReadWallet() {
    const int balance = platform::Economy::GetItemBalance(kAcornCurrency);
    acornsInitTotal.SetValue(static_cast<float>(balance));
    WriteTotalLabel(balance);
}

void ScoreController::WriteTotalLabel(int total) {
    SetLabel(totalAcornsTxt, "Total: " + platform::FormatInt(total));
}

float ScoreController::addPoints(bool keepCombo) {
    // With keepCombo the combo stays as it is, but the link still earns height below.
    if (combo < kMaxCombo && !keepCombo) {
        combo += 1.0f;
    }
    if (cogGenerator && cogGenerator->alpha2 < 1.0f && combo > 1.0f) {
        // The step shrinks as the combo grows: 0.25 at combo 2, 0.11 at combo 6 and -0.03 at the
        // cap of 10. The limit of 1 is tested before adding, so the result can end above it.
        cogGenerator->alpha2 += (combo - 2.0f) * -0.035f + 0.25f;
    }

    ++gearsLinked;
    ReportMission(MissionType::COMBOS, 1);
    if (cogGenerator) {
        cogGenerator->comboActive = true;
    }

    // Bands and missions judge the height shown when this frame's step began.
    const float shown = animPoints.GetValue();
    UnlockInBand(shown, 100.0f, 120.0f, GPSConstants::achievement_stairway_to_heaven_i,
                 "Achievement: STAIRWAY_TO_HEAVEN_1");
    UnlockInBand(shown, 700.0f, 720.0f, GPSConstants::achievement_stairway_to_heaven_ii,
                 "Achievement: STAIRWAY_TO_HEAVEN_2");
    UnlockInBand(shown, 1500.0f, 1520.0f, GPSConstants::achievement_stairway_to_heaven_iii,
                 "Achievement: STAIRWAY_TO_HEAVEN_3");
    // The flag keeps later links at this height or above from reporting the mission again.
    if (shown >= 100.0f && !achv4) {
        achv4 = true;
        ReportMission(MissionType::DISTANCE, 1);
    }
    if (shown >= 225.0f && !achv5) {
        achv5 = true;
        ReportMission(MissionType::DISTANCE_225, 1);
    }
    if (shown >= 455.0f && !achv6) {
        achv6 = true;
        ReportMission(MissionType::DISTANCE_455, 1);
    }

    const float gain = combo + platform::Random::Range(0.01f, 0.1f);
    newPoints.SetValue(gain);
    Game::points = Game::points + SafeFloat(gain);
    // The cast drops the random part, so the mission counts whole combo steps: a gain of 3.07
    // reports 3.
    ReportMission(MissionType::DISTANCE_TOTAL, static_cast<int>(gain));

    // Update eases the display only while startPoints is 0 or more.
    startPoints = Game::animPoints.GetValue();
    return combo;
}

void ScoreController::ResetCombo() {
    combo = 0.0f;
    if (cogGenerator) {
        cogGenerator->comboActive = false;
        cogGenerator->alpha2 = 0.0f;
    }
    if (MissionManager* missions = MissionManager::GetInstance()) {
        missions->ResetMission(MissionType::COMBOS);
    }
}

// Takes back about half of the height earned but not yet shown, so the target never falls below
// the displayed height. With 10.4 m pending, 5.2 rounds to 5; with 0.6 m pending, 0.3 rounds to 0
// and nothing is taken.
int ScoreController::RemovePoints() {
    const float pending = Game::points.GetValue() - Game::animPoints.GetValue();
    if (pending <= 0.0f) {
        return 0;
    }
    // Ties go to the even neighbour (the default rounding mode): 1.5 takes 2, 2.5 takes 2.
    const int taken = static_cast<int>(std::nearbyint(pending * 0.5f));
    if (taken != 0) {
        Game::points = Game::points - SafeFloat(static_cast<float>(taken));
    }
    return taken;
}

// Update leaves the given speed alone while Game::headStart is set, and this method does not set
// that flag. The stored meters also give Update the halfway mark after which the head start may
// end.
void ScoreController::addHeadStartPoints(float meters, float speed) {
    Game::points = Game::points + SafeFloat(meters);
    startPoints = Game::animPoints.GetValue();
    duration = 1.5f;
    headMeters = meters;
    Speed = speed;
}

// Moves `current` toward `target` like a critically damped spring. `rate` carries the speed from
// one call to the next, so each eased value needs a rate variable of its own.
float ScoreController::SmoothDamp(float current, float target, float& rate, float smoothTime, float maxSpeed,
                                  float deltaTime) {
    // Keeps the division below finite for a zero or negative smoothing time.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // A cheap approximation of exp(-x): for x = 1 it gives 1 / 2.715 = 0.368.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float maxChange = maxSpeed * smoothTime;
    // Capping the distance the spring sees is what limits its speed: with maxSpeed 3 and
    // smoothTime 0.5, a lag of 20 counts as 1.5.
    const float change = std::clamp(current - target, -maxChange, maxChange);
    const float clampedTarget = current - change;
    const float kick = (rate + omega * change) * deltaTime;
    rate = (rate - omega * kick) * decay;
    float result = clampedTarget + (change + kick) * decay;
    // Both sides agree when the step has passed the target from either direction, or when there
    // was no distance to cover. The result then snaps to the target and the rate becomes 0; the
    // time check avoids 0 / 0.
    if ((target - current > 0.0f) == (result > target)) {
        result = target;
        rate = deltaTime > 0.0f ? (result - target) / deltaTime : 0.0f;
    }
    return result;
}

void ScoreController::Update() {
    points = Game::points;
    animPoints = Game::animPoints;
    const float target = points.GetValue();
    const float shown = animPoints.GetValue();

    // A head start brings its own speed and a stop counts Speed down, so neither may be
    // overwritten. Otherwise a lag of 20 m gives 0.25 + 2.75 * 0.5 = 1.625, and from 40 m on it is
    // 3.
    if (!Game::headStart && !stop) {
        Speed = Lerp(kMinSpeed, kMaxSpeed, (target - shown) / kFullSpeedLag);
    }

    if (startPoints >= 0.0f && target > shown) {
        // The easing works on half heights and the result is doubled, so a Speed of 3 allows about
        // 6 displayed meters per second.
        const float half =
            SmoothDamp(shown / 2.0f, target / 2.0f, velocity, duration, Speed, platform::Time::deltaTime());
        Game::animPoints.SetValue(half * 2.0f);
        // The copy from before the easing: the label trails the height by a frame.
        SetLabel(pointsTxt, platform::FormatFixed(shown, 2) + "m");
    }

    // Velocity is also low when a head start begins, so the height test keeps it from ending at
    // once.
    if (Game::headStart && Game::currentVelocity < 2.0f && shown >= headMeters * 0.5f) {
        Game::headStart = false;
        if (cogGenerator) {
            cogGenerator->StartSpawns();
        }
    }

    // As the climb slows, the sound's limit of 8 is reached before the limit of 2 above. Both
    // tests read the previous frame's velocity, because Game::currentVelocity is written at the
    // end of Update.
    if (!stopedHeadstartSound && Game::headStart && Game::currentVelocity < 8.0f &&
        shown >= headMeters * 0.5f) {
        stopedHeadstartSound = true;
        if (EnvironmentController* controller = EnvironmentController::GetInstance()) {
            controller->EndHeadstartSound();
        }
    }

    UpdateHighScore();

    // The easing above already used the falling Speed, so the display slows down instead of
    // halting at once. From 3, at 0.05 a frame, this takes about 60 frames.
    if (stop) {
        Speed -= kStopDeceleration;
        if (Speed <= 0.0f) {
            stop = false;
            // The meters not yet shown are lost.
            Game::points.SetValue(Game::animPoints.GetValue());
            Speed = kMaxSpeed;
        }
    }

    Game::currentVelocity = velocity;
}

void ScoreController::UpdateHighScore() {
    const float shown = animPoints.GetValue();
    // Written as a negation so that a NaN height returns here too.
    if (!(shown > initHighScore.GetValue())) {
        return;
    }
    // Formatting is most of a frame's cost here, and a resting climb shows the same height frame after frame.
    const auto bits = std::bit_cast<std::uint32_t>(shown);
    if (!bestTextMade_ || bits != bestShownBits_ || bestPrefix_ != highscoreLE) {
        bestText_ = highscoreLE + ": " + platform::FormatFixed(shown, 2);
        bestPrefix_ = highscoreLE;
        bestShownBits_ = bits;
        bestTextMade_ = true;
    }
    // The label's own text is compared as well, so text written elsewhere, as in Start, is
    // replaced even when the cached string is current.
    if (platform::TextLabel* label = highScoreTxt.Get(); label != nullptr && label->text != bestText_) {
        label->text = bestText_;
    }
    if (hasNewHighscore) {
        return;
    }
    // Set before the tutorial check, so a best reached in the tutorial also uses up this run's
    // gift draw.
    hasNewHighscore = true;
    if (!TutorialOn()) {
        GiftManager::GetInstance()->GiveRandomGift(kNewBestGiftChance);
    }
}

void ScoreController::PersistHighscore() {
    // Reads the shared height, which includes the latest easing, not this object's older copy.
    const float shown = Game::animPoints.GetValue();
    if (hasNewHighscore) {
        SecurePlayerPrefs::SetFloat(Constants::KEYS_HIGHSCORE, shown, Constants::SECURE_INDEX_SETTINGS);
    }
    // Reported on every call, new best or not, in hundredths of a meter: 123.45 m goes out as
    // about 12345.
    SocialHelper::ReportHighscore(shown * 100.0f);
}

float ScoreController::GetPersistedHighscore() {
    // A stored best that does not verify reads as 0, so any height above 0 then counts as a new
    // best.
    if (!SecurePlayerPrefs::VerifyFloat(Constants::KEYS_HIGHSCORE, Constants::SECURE_INDEX_SETTINGS)) {
        return 0.0f;
    }
    return SecurePlayerPrefs::GetFloat(Constants::KEYS_HIGHSCORE);
}

// The argument decides the doubling, not the doubleAcorn member. With a first try of 5, a row of 7
// and a double acorn, the count becomes 14; an opening balance of 100 makes the total 114.
void ScoreController::incrementRowAcorns(bool doubleAcorns) {
    rowAcorns.SetValue(rowAcorns.GetValue() + (doubleAcorns ? 2.0f : 1.0f));
    acorns = static_cast<int>(firstTryAcorns.GetValue() + rowAcorns.GetValue());
    SetLabel(acornsTxt, platform::FormatInt(acorns));
    WriteTotalLabel(acorns + Truncated(acornsInitTotal));
}

void ScoreController::incrementMagnetAcorns() {
    ++magnetAcorns;
}

int ScoreController::GetAndResetMagnetAcorns() {
    const int pulled = magnetAcorns;
    magnetAcorns = 0;
    return pulled;
}

void ScoreController::setDoubleAcorn(bool dA) {
    doubleAcorn = dA;
}

// The row is not cleared, so a second call would credit the same acorns again.
void ScoreController::saveRowAcorns() {
    alreadyGaveAcornsToUser = true;
    GiveAcorns(Truncated(rowAcorns));
}

// Moves the row into the first try, credits it, then clears the row so that a later saveRowAcorns
// pays only for acorns collected since. After 12 acorns the first try holds 12 and the row 0, and
// the displayed count goes on from 12.
void ScoreController::setFirstTryAcornsAndResetRowAcorns() {
    firstTryAcorns.SetValue(static_cast<float>(Truncated(rowAcorns)));
    GiveAcorns(Truncated(firstTryAcorns));
    rowAcorns.SetValue(0.0f);
}

int ScoreController::getRowAcorns() const {
    return Truncated(rowAcorns);
}

int ScoreController::getFirstTryAcorns() const {
    return Truncated(firstTryAcorns);
}

int ScoreController::getIniTotalAcorns() const {
    return Truncated(acornsInitTotal);
}

// Shifts only the base of the displayed total; no item is given or taken here. A base of 100, a
// value of -30, a row of 4 and a first try of 6 show 80.
void ScoreController::changeIniTotalAcorns(int value) {
    acornsInitTotal.SetValue(acornsInitTotal.GetValue() + static_cast<float>(value));
    WriteTotalLabel(Truncated(rowAcorns) + Truncated(firstTryAcorns) + Truncated(acornsInitTotal));
}
