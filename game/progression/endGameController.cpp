/*
 * Takes a finished run from its last height to the player's choice of what comes next. endAnim is
 * the entry: it reports achievements, fills the texts, saves the high score and then opens one of
 * three things, the rating question, a video offer or the results panel. A video's outcome comes
 * back through AdFinished, which pays the reward and closes the offer. endAnimOut starts the way
 * out. One-time steps are guarded by flags such as offerUp_, rated_ and leaving_, because taps and
 * video results can arrive late or twice.
 */
#include "game/progression/endGameController.hpp"

#include "game/art/SpriteLibrary.hpp"
#include "game/core/EnvironmentController.hpp"
#include "game/core/Game.hpp"
#include "game/core/GameState.hpp"
#include "game/core/OptionsManager.hpp"
#include "game/core/ScoreController.hpp"
#include "game/menus/MainMenuManager.hpp"
#include "game/menus/ModalsManager.hpp"
#include "game/menus/specialBackground.hpp"
#include "game/models/Constants.hpp"
#include "game/progression/MissionManager.hpp"
#include "game/savedata/PersistentDataManager.hpp"
#include "game/savedata/SecurePlayerPrefs.hpp"
#include "game/services/AdHandler.hpp"
#include "game/services/GPSConstants.hpp"
#include "game/services/SocialHelper.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/audio/AudioSystem.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Mathf.hpp"
#include "platform/engine/MethodTable.hpp"
#include "platform/engine/Random.hpp"
#include "platform/engine/Transform.hpp"
#include "platform/render/Camera.hpp"
#include "platform/services/AdMediation.hpp"
#include "platform/services/Economy.hpp"
#include "platform/services/LocalRatingPrompt.hpp"
#include "platform/services/RatingPrompt.hpp"
#include "platform/storage/KeyValueStore.hpp"
#include "platform/text/Localisation.hpp"
#include "platform/text/NumberFormat.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"

#include <algorithm>
#include <exception>
#include <memory>
#include <utility>

namespace {

using Loc = platform::Localisation;

std::string Meters(float value) {
    return platform::FormatFixed(value, 2) + "m";
}

}  // namespace

// Uses the active prompt if there is one and otherwise activates a local one, whose file lies
// beside the preferences store. May return null, so callers check.
platform::RatingPrompt* endGameController::Prompt() {
    if (platform::RatingPrompt* prompt = platform::RatingPrompt::Active()) {
        return prompt;
    }
    // Static, so a lasting failure is logged once per process although each call tries again.
    static bool failureLogged = false;
    try {
        const auto path =
            platform::PlayerPrefs::Store().Path().parent_path() / platform::LocalRatingPrompt::kFileName;
        return &platform::RatingPrompt::Activate(std::make_unique<platform::LocalRatingPrompt>(path));
    } catch (const std::exception& error) {
        if (!failureLogged) {
            failureLogged = true;
            platform::Log::Warning("rating prompt unavailable: {}", error.what());
        }
        return nullptr;
    }
}

namespace {

// The offer draws have a stream of their own, so a seeded climb does not depend on how its runs ended.
platform::RandomStream& OfferStream() {
    // Shared by the draw for whether to offer and the pick of which video, so the order of the
    // calls affects the results. The seed is repeated in ResetForNewProcess and must match it.
    static platform::RandomStream stream(0x6F66666572ull);
    return stream;
}

struct OfferDress {
    const char* labelKey;
    const char* title;
    const char* picture;
};

// DoubleAcorns leaves the switch for the final return, which also covers a value outside the enum.
OfferDress DressOf(endGameController::RewardKind kind) {
    switch (kind) {
        case endGameController::RewardKind::HeadStart:
            return {"video_reward_headstart", "+1", "Acorns Icons/headstartPack"};
        case endGameController::RewardKind::Revive:
            return {"video_reward_revive", "+1", "Acorns Icons/revivePack"};
        case endGameController::RewardKind::DoubleAcorns:
            break;
    }
    return {"video_reward_double_earned_acorns", "X2", "Acorns Icons/bagAcorns"};
}

// The first child's image of an object: the tinted part of the slider backing, the bar and the button.
platform::Image* FirstChildImage(platform::GameObject* object) {
    // Null stands for a missing object, child or image; the users of this helper accept it.
    if (object == nullptr || object->transform()->childCount() == 0) {
        return nullptr;
    }
    return object->transform()->GetChild(0)->gameObject()->GetComponent<platform::Image>();
}

void SetAlpha(platform::Image* image, float alpha) {
    if (image != nullptr) {
        // The colour is copied and only its alpha replaced, so the tint set elsewhere survives.
        platform::Color color = image->color;
        color.a = alpha;
        image->color = color;
    }
}

void SetIcon(platform::Image* image, const std::string& sprite) {
    // Without an image or a sprite name, the picture already in place stays.
    if (image != nullptr && !sprite.empty()) {
        image->sprite = Art::SpriteLibrary::Get(sprite);
    }
}

}  // namespace

const platform::MethodTable& endGameController::Methods() const {
    using C = endGameController;
    static const auto table = platform::MethodTable::Of<C>({
        {"endAnim", &C::endAnim},
        {"OpenGameoverPanel", &C::OpenGameoverPanel},
        {"PlayGameOverAnim", &C::PlayGameOverAnim},
        {"ShowRewardVideo", &C::ShowRewardVideo},
        {"CloseAdIncentive", &C::CloseAdIncentive},
        {"Rate", &C::Rate},
        {"RemindRate", &C::RemindRate},
        {"NeverdRate", &C::NeverdRate},
        {"CreateSlider", &C::CreateSlider},
        {"VerifyHighScore", &C::VerifyHighScore},
        {"CreateClothesBar", &C::CreateClothesBar},
        {"AvaliateAverageFps", &C::AvaliateAverageFps},
        {"animEvSoundEnterExit", &C::animEvSoundEnterExit},
        {"endAnimOut", &C::endAnimOut},
        {"SpawnReplayModal", &C::SpawnReplayModal},
    });
    return table;
}

void endGameController::Awake() {
    instance_ = this;
}

void endGameController::OnDestroy() {
    // Another controller may have registered itself since, and its entry must not be cleared.
    if (instance_ == this) {
        instance_ = nullptr;
    }
}

void endGameController::ReadTexts() {
    // Start and endAnim both call this, whichever runs first; the second call changes nothing.
    if (textsRead_) {
        return;
    }
    textsRead_ = true;
    locCollected = Loc::Get("collected");
    locBestScore = Loc::Get("best_score");
    locAcorns = Loc::Get("acorns");
    loclvl = Loc::Get("gameOver_lvl");
    locSpace = Loc::Get("gameOver_lvlSpace");
    // These tags are what RandomizeRewardVideoTag asks the ad service about, one list for each ad
    // format.
    availableIncentivizedAds = {std::string(Constants::INCENTIVIZED_DOUBLE_EARNED_ACORNS),
                                std::string(Constants::INCENTIVIZED_EARN_HEADSTART),
                                std::string(Constants::INCENTIVIZED_EARN_REVIVE)};
    availableVideoAds = {std::string(Constants::VIDEO_DOUBLE_EARNED_ACORNS),
                         std::string(Constants::VIDEO_EARN_HEADSTART),
                         std::string(Constants::VIDEO_EARN_REVIVE)};
}

void endGameController::Start() {
    ReadTexts();
    BindButtons();
    // Active at load only so that this step has run before any game over.
    if (!entered_) {
        gameObject()->SetActive(false);
    }
}

void endGameController::BindButtons() {
    // A button absent from the scene is skipped. The subscriptions returned for the others are
    // kept in clicks_.
    auto bind = [this](const platform::Ref<platform::Button>& button, std::function<void()> action) {
        if (button) {
            clicks_.push_back(button->onClick.AddListener(std::move(action)));
        }
    };
    // Home and restart share one way out; the string stored first is what tells them apart.
    bind(homeButton, [this] {
        SetEndString("Home");
        endAnimOut();
    });
    bind(restartButton, [this] {
        SetEndString("Restart");
        endAnimOut();
    });
    bind(replayButton, [this] { SpawnReplayModal(); });
    bind(btnShowAd, [this] { ShowRewardVideo(); });
    bind(closeAdButton, [this] { CloseAdIncentive(); });
    bind(rateButton, [this] { Rate(); });
    bind(remindButton, [this] { RemindRate(); });
    bind(neverButton, [this] { NeverdRate(); });
}

void endGameController::PlayPanel(const char* state) {
    if (auto* animator = GetComponent<platform::Animator>()) {
        // Layer 0 at time 0 starts the state from its beginning, even when it is already playing.
        animator->Play(state, 0, 0.0f);
    }
}

void endGameController::endAnim() {
    // Set first, so that a Start which runs later leaves the object active.
    entered_ = true;
    ReadTexts();
    platform::RatingPrompt* prompt = Prompt();
    if (prompt != nullptr) {
        prompt->RecordSignificantEvent(true);
    }
    EnvironmentController* env = EnvironmentController::GetInstance();
    // A controller assigned beforehand wins over the run controller's. With neither, gears and
    // acorns count as 0 and the texts are still filled.
    if (!scoreCtrl && env != nullptr) {
        scoreCtrl = env->scoreCtrl;
    }
    const float height = Game::animPoints.GetValue();
    const int gears = scoreCtrl ? scoreCtrl->getLinkedGears() : 0;
    SocialHelper::ProgressAchivement(GPSConstants::achievement_gears_ninja, gears, 10000,
                                     "Achievement: GEARS_NINJA");
    // Scales the height so that 25000 gives the full 10000 steps: 12500 gives 5000. The cast drops
    // any fraction.
    SocialHelper::ProgressAchivement(GPSConstants::achievement_master_climber,
                                     static_cast<int>(height * 10000.0f / 25000.0f), 10000,
                                     "Achievement: MASTER_CLIMBER");

    // Kept in a member, since AdFinished doubles this same amount later.
    earnedAcorns = scoreCtrl ? scoreCtrl->getRowAcorns() + scoreCtrl->getFirstTryAcorns() : 0;
    SocialHelper::ProgressAchivement(GPSConstants::achievement_quendarix_i, earnedAcorns, 500,
                                     "Achievement: QUENDARIX_1");
    SocialHelper::ProgressAchivement(GPSConstants::achievement_quendarix_ii, earnedAcorns, 2000,
                                     "Achievement: QUENDARIX_2");
    SocialHelper::ProgressAchivement(GPSConstants::achievement_quendarix_iii, earnedAcorns, 5000,
                                     "Achievement: QUENDARIX_3");
    iniTotalAcorns = scoreCtrl ? scoreCtrl->getIniTotalAcorns() : 0;

    if (scoreTxt) {
        scoreTxt->text = Meters(height);
    }
    if (acornsText) {
        acornsText->text = std::to_string(earnedAcorns) + " " + locAcorns;
    }
    if (coinsTxt) {
        coinsTxt->text =
            locCollected + ": " + std::to_string(earnedAcorns + iniTotalAcorns) + " " + locAcorns;
    }
    const int stage = static_cast<int>(Game::gameStage);
    if (levelTxt) {
        // Stages 0 to 3 have a name in `levels` and may have a threshold; any other value gets the
        // space text.
        if (stage >= 0 && stage < 4) {
            locEnv = Loc::Get(levels[static_cast<std::size_t>(stage)]);
            // With a threshold of 500 and a height of 420.5 the text begins "79.50m". When no
            // threshold is known the height stands in for it, which gives "0.00m".
            const float threshold =
                env != nullptr && static_cast<std::size_t>(stage) < env->stageMeters.size()
                    ? env->stageMeters[static_cast<std::size_t>(stage)]
                    : height;
            levelTxt->text = platform::FormatFixed(threshold - height, 2) + "m " + loclvl + locEnv;
        } else {
            levelTxt->text = locSpace;
        }
    }

    // Copied before saving, so it holds the flag as the run left it, whatever PersistHighscore
    // does.
    savedNewBest_ = ScoreController::hasNewHighscore;
    if (scoreCtrl) {
        scoreCtrl->PersistHighscore();
    }
    // Read after saving, so a best set in this run can already appear here.
    if (highScoreTxt) {
        highScoreTxt->text = locBestScore + " " + Meters(ScoreController::GetPersistedHighscore());
    }

    MissionManager* missions = MissionManager::GetInstance();
    // The rating question goes first; when it is due, no video offer is drawn at all.
    if (prompt != nullptr && prompt->ShouldAskNow()) {
        PlayPanel("RateIn");
        hasRateModal = true;
        CreateSlider();
        if (missions != nullptr) {
            missions->PersistActiveMissions();
        }
    } else {
        // Also dresses the offer, so it has to run before the offer's panel is played.
        const bool offered = RandomizeRewardVideoTag();
        CreateSlider();
        if (missions != nullptr) {
            missions->PersistActiveMissions();
        }
        if (offered) {
            // Lets CloseAdIncentive do its work; without it the offer could not be closed.
            offerUp_ = true;
            PlayPanel("AdIncentiveIn");
            if (background) {
                background->gameObject()->SetActive(true);
                background->OpenBackground();
            }
            platform::AudioSystem::PlayOneShot("event:/UI/Gifts/BGEnter", {0.0f, 0.0f, 0.0f});
        } else {
            OpenGameoverPanel();
        }
    }
    if (mainMenuScript) {
        mainMenuScript->inMenu = false;
    }
}

void endGameController::OpenGameoverPanel() {
    // The scene is frozen before the results animation starts.
    PlayGameOverAnim();
    PlayPanel("GameOverStarting");
    shown_ = true;
}

void endGameController::PlayGameOverAnim() {
    if (EnvironmentController* env = EnvironmentController::GetInstance()) {
        env->FreezeGameScene();
    }
}

bool endGameController::RandomizeRewardVideoTag() {
    // offerDraw, when set, replaces the random number. The upper bound is exclusive, so the draw
    // is 0 to 99.
    const int draw = offerDraw ? offerDraw() : OfferStream().Range(0, 100);
    // The 46 values from 0 to 45 mean no offer; the other 54 go on to look for a video.
    if (draw <= 45) {
        return false;
    }
    const platform::AdMediation* ads = platform::AdMediation::Active();
    if (ads == nullptr) {
        return false;
    }
    // Keeps only the tags that can be shown right now, so the player isn't offered a video that
    // isn't ready.
    auto available = [ads](const std::vector<std::string>& tags, platform::AdMediation::Format format) {
        std::vector<std::string> ready;
        for (const std::string& tag : tags) {
            if (ads->IsAvailable(format, tag)) {
                ready.push_back(tag);
            }
        }
        return ready;
    };
    // Incentivized videos come first; the plain ones are asked about only when none of these is
    // ready.
    if (const auto rewarded =
            available(availableIncentivizedAds, platform::AdMediation::Format::Incentivized);
        !rewarded.empty()) {
        // Each ready tag has the same chance. The list isn't empty here, so the index is valid.
        IncentivizedTagSwitch(
            rewarded[static_cast<std::size_t>(OfferStream().Range(0, static_cast<int>(rewarded.size())))]);
        // Remembers the format, because ShowRewardVideo must ask for the tag through the matching
        // call.
        rewardVideo = true;
        return true;
    }
    if (const auto plain = available(availableVideoAds, platform::AdMediation::Format::Video);
        !plain.empty()) {
        VideoTagSwitch(
            plain[static_cast<std::size_t>(OfferStream().Range(0, static_cast<int>(plain.size())))]);
        rewardVideo = false;
        return true;
    }
    return false;
}

// Only the end of the tag counts, so tags of both formats can lead to the same reward. A tag with
// neither ending counts as double acorns.
endGameController::RewardKind endGameController::KindOf(const std::string& tag) {
    if (tag.ends_with("_EARN_HEADSTART")) {
        return RewardKind::HeadStart;
    }
    if (tag.ends_with("_EARN_REVIVE")) {
        return RewardKind::Revive;
    }
    return RewardKind::DoubleAcorns;
}

void endGameController::Dress(const std::string& tag) {
    // Stored for ShowRewardVideo, so the video asked for is the one whose reward is on display.
    randomRewardVideoTag = tag;
    const OfferDress dress = DressOf(KindOf(tag));
    if (rewardTxt) {
        rewardTxt->text = Loc::Get(dress.labelKey);
    }
    if (rewardTitle) {
        rewardTitle->text = dress.title;
    }
    SetIcon(rewardImage.Get(), dress.picture);
}

void endGameController::IncentivizedTagSwitch(const std::string& adType) {
    Dress(adType);
}

void endGameController::VideoTagSwitch(const std::string& adType) {
    Dress(adType);
}

void endGameController::ShowRewardVideo() {
    // The handler may outlive the panel: the scene can reload while a video plays.
    const platform::Ref<endGameController> self(this);
    if (rewardVideo) {
        AdHandler::ShowIncentivizedAd(randomRewardVideoTag, [self](bool success, const std::string& tag) {
            if (self) {
                self->OnIncentivizedAdFinished(success, tag);
            }
        });
    } else {
        AdHandler::ShowVideoAd(randomRewardVideoTag, [self](bool success, const std::string& tag) {
            if (self) {
                self->OnVideoAdFinished(success, tag);
            }
        });
    }
}

void endGameController::OnIncentivizedAdFinished(bool success, const std::string& tag) {
    AdFinished(success, tag);
}

void endGameController::OnVideoAdFinished(bool success, const std::string& tag) {
    AdFinished(success, tag);
}

// Both formats end here. The reward follows the tag that came back with the result; a failed video
// pays nothing but still closes the offer.
void endGameController::AdFinished(bool success, const std::string& tag) {
    if (success) {
        switch (KindOf(tag)) {
            case RewardKind::DoubleAcorns:
                if (acornsText) {
                    // With 40 earned and 100 at the start, the texts change to 80 and 180. The
                    // grant below is only the extra 40.
                    acornsText->text = std::to_string(earnedAcorns * 2) + " " + locAcorns;
                }
                if (coinsTxt) {
                    coinsTxt->text = locCollected + ": " + std::to_string(iniTotalAcorns + earnedAcorns * 2) +
                                     " " + locAcorns;
                }
                // A run that earned nothing has nothing to double, so neither a grant nor a coin
                // follows.
                if (earnedAcorns > 0) {
                    platform::Economy::GiveItem(std::string(Constants::STORE_ACORN_CURRENCY_ID),
                                                earnedAcorns);
                    if (dummyCoin) {
                        // The coin goes under its own parent when one is set, and otherwise under
                        // this object.
                        platform::Object::Instantiate(dummyCoin,
                                                      dummyCoinParent ? dummyCoinParent.Get() : transform());
                    }
                }
                break;
            case RewardKind::HeadStart:
                platform::Economy::GiveItem(std::string(Constants::STORE_HEADSTART_ID), 1);
                break;
            case RewardKind::Revive:
                platform::Economy::GiveItem(std::string(Constants::STORE_REVIVE_ID), 1);
                break;
        }
        // After a paid video the button stops reacting and its image goes, so the same offer can't
        // be started again.
        if (btnShowAd) {
            btnShowAd->interactable = false;
            if (auto* image = btnShowAd->GetComponent<platform::Image>()) {
                image->SetEnabled(false);
            }
        }
    }
    CloseAdIncentive();
}

void endGameController::CloseAdIncentive() {
    if (!offerUp_) {
        return;  // closed already: a late video result pays, but the results are open
    }
    // Cleared before the animation, so a second close, by tap or by a late video result, doesn't
    // replay the exit and its sound.
    offerUp_ = false;
    PlayPanel("AdIncentiveOut");
    if (background) {
        background->CloseBackground();
    }
    platform::AudioSystem::PlayOneShot("event:/UI/Gifts/BGExit", {0.0f, 0.0f, 0.0f});
}

void endGameController::AfterRating() {
    // Shared by the three answers; once set, further taps on any of them are ignored.
    rated_ = true;
    PlayPanel("RateOut");
}

void endGameController::Rate() {
    if (rated_) {
        return;  // one answer per question
    }
    // Without a prompt the answer isn't recorded, but the question still closes, so the player
    // isn't stuck on it.
    if (platform::RatingPrompt* prompt = Prompt()) {
        prompt->SetReply(platform::RatingPrompt::Reply::RateNow);
    }
    AfterRating();
}

void endGameController::RemindRate() {
    if (rated_) {
        return;
    }
    if (platform::RatingPrompt* prompt = Prompt()) {
        prompt->SetReply(platform::RatingPrompt::Reply::RemindLater);
    }
    AfterRating();
}

void endGameController::NeverdRate() {
    if (rated_) {
        return;
    }
    if (platform::RatingPrompt* prompt = Prompt()) {
        prompt->SetReply(platform::RatingPrompt::Reply::Declined);
    }
    AfterRating();
}

void endGameController::ResetForNewProcess() {
    // Restarts the stream from its first draw, so the same sequence of offers comes again.
    OfferStream().Seed(0x6F66666572ull);
}

float endGameController::Fraction(float value, float maximum) {
    // Written as a negation so that NaN is caught along with zero and negative values; all of them
    // count as full, and no division takes place.
    if (!(maximum > 0.0f)) {
        return 1.0f;
    }
    // 150 of 200 gives 0.75; a negative value gives 0 and one beyond the maximum gives 1.
    return std::clamp(value / maximum, 0.0f, 1.0f);
}

void endGameController::CreateSlider() {
    const float h = Game::animPoints.GetValue();
    const int s = static_cast<int>(Game::gameStage);
    const EnvironmentController* env = EnvironmentController::GetInstance();
    // A named vector, since the reference below needs something that lives as long as the function
    // when there is no run controller.
    const std::vector<float> none;
    const std::vector<float>& m = env != nullptr ? env->stageMeters : none;
    // A threshold beyond the end of the list reads as 0, which Fraction then treats as a full bar
    // if it is the maximum.
    auto meters = [&m](int index) { return index < static_cast<int>(m.size()) ? m[index] : 0.0f; };
    float f = 1.0f;
    // The first stage is measured from the ground, and its two icons are left as they are.
    if (s == 0) {
        f = Fraction(h, meters(0));
    } else if (s >= 1 && s <= 3) {
        // Progress is counted within the stage: between thresholds 500 and 1200, a height of 850
        // gives 350 / 700 = 0.5.
        f = Fraction(h - meters(s - 1), meters(s) - meters(s - 1));
        SetIcon(prevLvl.Get(), icons[static_cast<std::size_t>(s)]);
        SetIcon(nextLvl.Get(), icons[static_cast<std::size_t>(s + 1)]);
    } else {
        // Past the last threshold f keeps its starting value of 1, and the last pair of icons is
        // shown.
        SetIcon(prevLvl.Get(), icons[3]);
        SetIcon(nextLvl.Get(), icons[4]);
    }
    if (raccoonHead) {
        // f = 0 puts the head at the left end, 0.5 in the middle and 1 at the right end.
        raccoonHead->localPosition = {platform::Mathf::Lerp(-kSliderHalfWidth, kSliderHalfWidth, f), 0.0f,
                                      -1.0f};
    }
    // The backing grows more opaque with progress, from 0.11 to 0.38; halfway it is 0.245.
    SetAlpha(FirstChildImage(gameover.Get()), platform::Mathf::Lerp(0.11f, 0.38f, f));
}

void endGameController::VerifyHighScore() {
    // Without a new high score the badge stays in whatever state it was.
    if (!ScoreController::hasNewHighscore || !newHighScore) {
        return;
    }
    newHighScore->SetActive(true);
    if (auto* label = newHighScore->GetComponentInChildren<platform::Text>()) {
        label->text = Loc::Get("new_best");
    }
}

void endGameController::CreateClothesBar() {
    // Before the economy is ready the balance counts as 0, so the bar shows its empty text.
    const int balance =
        platform::Economy::IsInitialized()
            ? platform::Economy::GetItemBalance(std::string(Constants::STORE_ACORN_CURRENCY_ID))
            : 0;
    // If the bonus cost 1000, a balance of 250 would give 0.25 and the text would say 750 are
    // left.
    const float f = Fraction(static_cast<float>(balance), static_cast<float>(kClothesBonusAcorns));
    SetAlpha(FirstChildImage(clothesBonus.Get()), platform::Mathf::Lerp(0.13f, 0.376f, f));
    platform::Image* button = FirstChildImage(clothesButton.Get());
    std::string text;
    bool full = false;
    // Tested first: f is clamped to 1, so a balance above the price also lands here and the text
    // below can't show a negative remainder.
    if (f >= 1.0f) {
        text = Loc::Get("gameOver_clothesBonus_full");
        full = true;
    } else if (f > 0.0f) {
        text = Loc::Get("gameOver_clothesBonus_notEmpty1") + std::to_string(kClothesBonusAcorns - balance) +
               Loc::Get("gameOver_clothesBonus_notEmpty2");
    } else {
        text = Loc::Get("gameOver_clothesBonus_empty");
    }
    if (clothesTxt) {
        clothesTxt->text = text;
    }
    if (button != nullptr) {
        // The button's colour follows the same test as the text, so the two agree.
        button->color = full ? kBonusFullColor : kBonusShortColor;
    }
}

// Decides once for this object whether the device is too slow for the graphics setting. A slow run
// ends the analysis at once; otherwise it ends after a number of counted runs.
void endGameController::AvaliateAverageFps() {
    if (fpsJudged_) {
        return;
    }
    fpsJudged_ = true;
    if (!SecurePlayerPrefs::GetBoolean(Constants::SETTINGS_IDS_FPS_ANALYZER)) {
        return;
    }
    const EnvironmentController* env = EnvironmentController::GetInstance();
    if (env == nullptr || env->totalFrameCount == 0) {
        return;  // no samples: nothing to judge the device by
    }
    OptionsManager* options = OptionsManager::GetInstance();
    Models::SettingsOption* graphics =
        options != nullptr ? &options->GetSettingByID(Constants::SETTINGS_IDS_GRAPHICS) : nullptr;
    // Acts only while the setting is still on; a slow run with graphics already off is counted
    // like a fast one.
    if (env->avgFps < kSlowFps && graphics != nullptr && graphics->active) {
        graphics->active = false;
        // The setting changes in memory either way; it is passed on for saving only when there is
        // a data manager.
        if (env->persistentDataManager) {
            env->persistentDataManager->UpdateSettings(*graphics);
        }
        SecurePlayerPrefs::SetBoolean(Constants::SETTINGS_IDS_FPS_ANALYZER, false);
        return;
    }
    const int count = SecurePlayerPrefs::GetInt(Constants::SETTINGS_IDS_ANALYZER_COUNT);
    // If kAnalyzerRuns were 3, the runs that find 0, 1 and 2 would raise the count, and the next
    // would find 3 and switch the analyzer off.
    if (count < kAnalyzerRuns) {
        SecurePlayerPrefs::SetInt(Constants::SETTINGS_IDS_ANALYZER_COUNT, count + 1);
    } else {
        SecurePlayerPrefs::SetBoolean(Constants::SETTINGS_IDS_FPS_ANALYZER, false);
    }
}

void endGameController::animEvSoundEnterExit() {
    if (mainMenuScript) {
        mainMenuScript->PlayMenuEnterExitSound();
    }
}

void endGameController::SetEndString(std::string state) {
    // Kept in a static, so the choice outlives this screen.
    GameState::State = std::move(state);
}

void endGameController::endAnimOut() {
    if (leaving_) {
        return;  // a second tap during the fade
    }
    // Set before the sound and the fade, so neither starts twice.
    leaving_ = true;
    platform::AudioSystem::PlayOneShot("event:/UI/General/Button click", transform()->position());
    if (doorsCamera) {
        doorsCamera->SetEnabled(true);
    }
    if (blackScreenAnim) {
        // The animator is enabled and its object activated before Play, so the fade starts on an
        // object that is already running.
        blackScreenAnim->SetEnabled(true);
        blackScreenAnim->gameObject()->SetActive(true);
        blackScreenAnim->Play("fadeToBlackReset", 0, 0.0f);
    }
    if (EnvironmentController* env = EnvironmentController::GetInstance()) {
        // Tells the run controller's sound that loading begins, at the same moment as the fade.
        env->SetSoundLoadingParameter(true);
    }
}

void endGameController::SpawnReplayModal() {
    ModalsManager* registry = ModalsManager::GetInstance();
    BasicModalController* modal = nullptr;
    if (registry != nullptr) {
        registry->TryGetModal("ReplayModal", modal);
    }
}
