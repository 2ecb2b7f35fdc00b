#pragma once

#include "game/art/ArtPalette.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Ref.hpp"
#include "platform/engine/Subscription.hpp"
#include "platform/engine/Template.hpp"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class Animator;
class Button;
class Camera;
class Image;
class RatingPrompt;
class Sprite;
class Text;
class Transform;
}  // namespace platform

class MainMenuManager;
class ScoreController;
class specialBackground;

/// The game-over panel. At the end of a run it reports the run's achievements, fills the results, stores
/// a new best, saves the missions and draws the stage slider; then it asks the rating question, offers a
/// rewarded video or opens the results at once. Its animations' events show the new-best mark and the
/// clothes-bonus bar and take the frame-rate verdict; its buttons pay out a video, open the replay dialog
/// and leave for home or a new run through the fade to black. Runs frozen, in unscaled time.
class endGameController : public platform::Component {
  public:
    /// What a video offer gives.
    enum class RewardKind { DoubleAcorns, HeadStart, Revive };

    /// Acorns at which the clothes bonus is full.
    static constexpr int kClothesBonusAcorns = 250;
    /// Below this average frame rate a run reads as too slow for the full graphics.
    static constexpr float kSlowFps = 45.0f;
    /// Good runs the frame-rate check counts before it switches itself off.
    static constexpr int kAnalyzerRuns = 9;
    /// The slider marker's travel, canvas units either side of the middle.
    static constexpr float kSliderHalfWidth = 175.0f;
    /// The clothes-bonus button when the bonus is full, and while it is not.
    static constexpr platform::Color kBonusFullColor = Art::ArtPalette::fillGreen;
    static constexpr platform::Color kBonusShortColor = Art::ArtPalette::bannerRed;

    // Run figures, taken at entry.
    int earnedAcorns = 0;
    int iniTotalAcorns = 0;

    // The video offer.
    std::vector<std::string> availableIncentivizedAds;
    std::vector<std::string> availableVideoAds;
    std::string randomRewardVideoTag;
    bool rewardVideo = false;
    /// The rating question was shown in this scene.
    bool hasRateModal = false;
    /// The offer draw, a whole number in 0..99; the random source when empty.
    std::function<int()> offerDraw;

    // Texts read once in the first frame.
    std::string locCollected;
    std::string locBestScore;
    std::string locAcorns;
    std::string loclvl;
    std::string locSpace;
    std::string locEnv;

    // Scene data.
    platform::Ref<ScoreController> scoreCtrl;
    platform::Ref<platform::Text> scoreTxt;
    platform::Ref<platform::Text> coinsTxt;
    platform::Ref<platform::Text> acornsText;
    platform::Ref<platform::Text> highScoreTxt;
    platform::Ref<platform::Text> rewardTxt;
    platform::Ref<platform::Text> rewardTitle;
    platform::Ref<platform::Text> levelTxt;
    platform::Ref<platform::Text> clothesTxt;
    /// The slider: the two stage icons, the marker and the slider's backing (its first child is the
    /// tinted image).
    platform::Ref<platform::Image> prevLvl;
    platform::Ref<platform::Image> nextLvl;
    platform::Ref<platform::Transform> raccoonHead;
    platform::Ref<platform::GameObject> gameover;
    /// One icon per stage, in stage order.
    std::array<std::string, 5> icons;
    /// The names of the first four stages, localisation keys in stage order.
    std::array<std::string, 4> levels;
    /// The clothes bonus: its bar (first child is the tinted image) and its button (first child is the
    /// coloured image).
    platform::Ref<platform::GameObject> clothesBonus;
    platform::Ref<platform::GameObject> clothesButton;
    platform::Ref<platform::GameObject> newHighScore;
    platform::Ref<platform::Button> btnShowAd;
    platform::Ref<platform::Image> rewardImage;
    platform::Ref<specialBackground> background;
    /// The fade to black; its "fadeToBlackReset" ends by reloading the scene.
    platform::Ref<platform::Animator> blackScreenAnim;
    /// The camera that draws the fade.
    platform::Ref<platform::Camera> doorsCamera;
    platform::Ref<MainMenuManager> mainMenuScript;
    /// The counting coin made when a video doubles the acorns; under the panel's results card.
    platform::Template dummyCoin;
    platform::Ref<platform::Transform> dummyCoinParent;

    /// The rating question's card and the video offer's card.
    platform::Ref<platform::GameObject> rateCard;
    platform::Ref<platform::GameObject> adCard;

    // Buttons the scene binds to the operations below.
    platform::Ref<platform::Button> homeButton;
    platform::Ref<platform::Button> restartButton;
    platform::Ref<platform::Button> replayButton;
    platform::Ref<platform::Button> closeAdButton;
    platform::Ref<platform::Button> rateButton;
    platform::Ref<platform::Button> remindButton;
    platform::Ref<platform::Button> neverButton;

    void Start() override;
    const platform::MethodTable& Methods() const override;

    /// The entry step, once per run, with the panel object active.
    void endAnim();
    /// Freezes the game and opens the results.
    void OpenGameoverPanel();
    void PlayGameOverAnim();
    /// The video offer draw: true when an offer was dressed.
    bool RandomizeRewardVideoTag();
    void IncentivizedTagSwitch(const std::string& adType);
    void VideoTagSwitch(const std::string& adType);
    void ShowRewardVideo();
    void OnIncentivizedAdFinished(bool success, const std::string& tag);
    void OnVideoAdFinished(bool success, const std::string& tag);
    void CloseAdIncentive();
    /// The rating question's three answers.
    void Rate();
    void RemindRate();
    void NeverdRate();
    void CreateSlider();
    // Animation events.
    void VerifyHighScore();
    void CreateClothesBar();
    void AvaliateAverageFps();
    void animEvSoundEnterExit();
    /// How the reloaded scene begins: "Home" or "Restart".
    void SetEndString(std::string state);
    /// Leaves the panel by the fade to black, which reloads the scene.
    void endAnimOut();
    void SpawnReplayModal();

    /// The kind an offer tag gives; a tag of neither named kind doubles the acorns.
    static RewardKind KindOf(const std::string& tag);
    /// The offer draws start their own stream again, as in a new process.
    static void ResetForNewProcess();
    /// value / maximum clamped to 0..1; a maximum of 0 or less is always reached.
    static float Fraction(float value, float maximum);

    /// The results panel is open and its buttons answer.
    bool IsShown() const { return shown_; }
    /// The rating question is up and not yet answered.
    bool RatingQuestionUp() const { return hasRateModal && !rated_ && rateCard && rateCard->activeSelf(); }
    /// The video offer is up and not yet closed.
    bool VideoOfferUp() const { return offerUp_ && adCard && adCard->activeSelf(); }
    /// The rating prompt the panel asks through: the active one, or this machine's, kept beside the
    /// preferences. Null when none can be had (logged once).
    static platform::RatingPrompt* Prompt();
    /// This run stored a new best.
    bool SavedNewBest() const { return savedNewBest_; }
    /// The scene's instance, set in Awake.
    static endGameController* GetInstance() { return instance_; }
    void Awake() override;
    void OnDestroy() override;

  private:
    void ReadTexts();
    void Dress(const std::string& tag);
    void AdFinished(bool success, const std::string& tag);
    void AfterRating();
    void PlayPanel(const char* state);
    void BindButtons();

    static inline endGameController* instance_ = nullptr;
    bool textsRead_ = false;
    // endAnim ran: the first frame must not hide the panel again.
    bool entered_ = false;
    bool shown_ = false;
    bool leaving_ = false;
    bool savedNewBest_ = false;
    // The verdict is taken once a run, though the results open again after the store.
    bool fpsJudged_ = false;
    bool rated_ = false;
    bool offerUp_ = false;
    std::vector<platform::Subscription> clicks_;
};
