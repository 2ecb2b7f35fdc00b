/*
 * Prices, sells and runs the head-start offer, from its set-up to the end of the flight it
 * launches. Setup has to come before Begin: it reads the balance and price and finds the child
 * parts, and Begin then either destroys the offer or opens it to taps. Update polls the touch and
 * hands a hit to PushButton, which settles the payment, launches the flight and hides the button.
 * canPush gates the taps, taken marks a launched flight, and the shared Game::headStart is raised
 * at launch and lowered in OnDestroy. During a flight the object outlives its hidden button,
 * because Update still drives the wind and background and removes the object once the wind has
 * died.
 */
#include "game/progression/headStartButton.hpp"

#include "game/climbing/CogGen.hpp"
#include "game/core/EnvironmentController.hpp"
#include "game/core/Game.hpp"
#include "game/core/ScoreController.hpp"
#include "game/hazards/LavaController.hpp"
#include "game/models/Constants.hpp"
#include "game/models/MissionType.hpp"
#include "game/progression/MissionManager.hpp"
#include "game/progression/OfferFace.hpp"
#include "game/services/GPSConstants.hpp"
#include "game/services/SocialHelper.hpp"
#include "game/store/UpgradesManager.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Mathf.hpp"
#include "platform/engine/MethodTable.hpp"
#include "platform/engine/Transform.hpp"
#include "platform/input/Input.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/Material.hpp"
#include "platform/render/ParticleSystem.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/render/TextLabel.hpp"
#include "platform/services/Economy.hpp"
#include "platform/services/InsufficientFundsException.hpp"
#include "platform/text/NumberFormat.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace {

const std::string kHeadStartItem(Constants::STORE_HEADSTART_ID);
const std::string kHeadStartUpgrade(Constants::STORE_UPGRADE_HEADSTART_ID);
const std::string kAcornCurrency(Constants::STORE_ACORN_CURRENCY_ID);
// Animator state names, played by Begin to show the offer and by HeadStartHide to remove it.
constexpr std::string_view kShowState = "headStart";
constexpr std::string_view kHideState = "headStart1";
// The wind and background start to show at this climbing rate and are full 15 above it.
constexpr float kWindFromVelocity = 2.0f;
constexpr float kWindVelocityRange = 15.0f;
constexpr float kWindMaxRate = 30.0f;
constexpr int kHighSpeedSteps = 50;

// Parses the price out of the catalogue's text. std::stoi throws both for text without a number
// and for one too large for an int; either case falls back to kBasePrice, so callers always get a
// price.
int CataloguePrice() {
    try {
        return std::stoi(platform::Economy::PriceText(kHeadStartItem));
    } catch (const std::exception&) {
        platform::Log::Warning("The head start has no acorn price in the catalogue");
        return headStartButton::kBasePrice;
    }
}

}  // namespace

const platform::MethodTable& headStartButton::Methods() const {
    using C = headStartButton;
    // Built once, on the first call, and shared by every instance. The string keys are separate
    // from the C++ names, so renaming a method does not change the name it is looked up by.
    static const auto table = platform::MethodTable::Of<C>({
        {"Setup", &C::Setup},
        {"Begin", &C::Begin},
        {"PushButton", &C::PushButton},
        {"HeadStartHide", &C::HeadStartHide},
        {"stopFade", &C::stopFade},
        {"DestroyHeadStart", &C::DestroyHeadStart},
    });
    return table;
}

// Linear in the level: a catalogue price of 200 at level 2 gives 200 + 30 * 2 = 260.
int headStartButton::PriceAtLevel(int cataloguePrice, int level) {
    return cataloguePrice + kPricePerLevel * level;
}

// Parts are found by child position, not by name, so reordering the object's children breaks the
// lookup.
void headStartButton::FindParts() {
    platform::Transform* face = OfferFace::ChildOf(transform(), 0, "head-start");
    number = OfferFace::ChildOf(face, 0, "head-start")->GetComponent<platform::TextLabel>();
    buy = OfferFace::ChildOf(face, 1, "head-start")->GetComponent<platform::TextLabel>();
    effect = OfferFace::ChildOf(face, 2, "head-start")->GetComponent<platform::SpriteRenderer>();
    wind = OfferFace::ChildOf(transform(), 1, "head-start")->GetComponent<platform::ParticleSystem>();
    bkg = OfferFace::ChildOf(transform(), 2, "head-start")->GetComponent<platform::SpriteRenderer>();
    // Checked together here so that Setup and ApplyColours can use the labels and the effect
    // without null tests.
    if (!number || !buy || !effect || !wind || !bkg) {
        throw std::logic_error("The head-start offer lacks its face, labels, wind or background");
    }
}

// Needs FindParts to have run. The face, the labels and the price's icon share alphaColor, while
// the effect keeps its own tint in alphaColor2.
void headStartButton::ApplyColours() {
    OfferFace::Tint(transform()->GetChild(0), alphaColor);
    number->color = alphaColor;
    buy->color = alphaColor;
    if (buy->transform()->childCount() > 0) {
        OfferFace::Tint(buy->transform()->GetChild(0), alphaColor);
    }
    effect->material()->SetColor(alphaColor2);
}

void headStartButton::Setup() {
    powerCount = 0;
    // Without an initialised economy the count stays 0 and the price keeps its earlier value;
    // CanHeadStart then refuses, and Begin removes the offer.
    if (platform::Economy::IsInitialized()) {
        powerCount = platform::Economy::GetItemBalance(kHeadStartItem);
        // Upgrading the head start makes it dearer; this one price is shown, tested and charged.
        price = PriceAtLevel(CataloguePrice(), platform::Economy::GetGoodUpgradeLevel(kHeadStartUpgrade));
    }
    // A camera already assigned is kept; the environment's is only the fallback.
    if (!mainCamera) {
        if (EnvironmentController* env = EnvironmentController::GetInstance()) {
            mainCamera = env->mainCamera;
        }
    }
    FindParts();
    bkgColor = platform::Color(1.0f, 1.0f, 1.0f, 0.0f);
    ApplyColours();
    // Exactly one of the two labels is active: the owned count when there is stock, otherwise the
    // price.
    if (powerCount != 0) {
        buy->gameObject()->SetActive(false);
        number->gameObject()->SetActive(true);
        number->text = "x" + platform::FormatInt(powerCount);
    } else {
        number->gameObject()->SetActive(false);
        buy->gameObject()->SetActive(true);
        buy->text = platform::FormatInt(price);
    }
}

// The owned count is the one Setup read, but the acorn balance is read afresh at each call.
bool headStartButton::CanHeadStart() const {
    if (powerCount > 0) {
        return true;
    }
    return platform::Economy::IsInitialized() && platform::Economy::GetItemBalance(kAcornCurrency) >= price;
}

void headStartButton::Begin() {
    if (!CanHeadStart()) {
        platform::Object::Destroy(gameObject());
        return;
    }
    // From here Update copies alphaButton into the colours each frame, which lets the show
    // animation fade the offer in.
    fade = true;
    if (auto* animator = GetComponent<platform::Animator>()) {
        animator->SetEnabled(true);
        animator->Play(kShowState);
    }
    canPush = true;
}

bool headStartButton::IsOffering() const {
    return canPush && gameObject()->activeInHierarchy();
}

void headStartButton::Update() {
    const float v = Game::currentVelocity;
    const float h = Game::animPoints.GetValue();
    const float p = Game::points.GetValue();

    if (v >= kWindFromVelocity) {
        // At a velocity of 9.5 this is (9.5 - 2) / 15 = 0.5: a half-opaque background and 15 wind
        // particles per unit of time. From 17 upwards it stays at 1.
        const float a = std::clamp((v - kWindFromVelocity) / kWindVelocityRange, 0.0f, 1.0f);
        alpha = a;
        if (bkg) {
            bkg->color = platform::Color(bkgColor.r, bkgColor.g, bkgColor.b, a);
        }
        if (wind) {
            wind->main.startColor = platform::Color(bkgColor.r, bkgColor.g, bkgColor.b, a);
            wind->emission.rateOverTime = platform::Mathf::Lerp(0.0f, kWindMaxRate, a);
        }
    } else if (wind && h >= meters * 0.5f) {
        // Ending the loop lets the wind run out instead of cutting it off. While meters is still 0
        // this also applies before a launch, which is why PushButton turns looping on again.
        wind->main.loop = false;
    }
    // In flight the loop ends one meter early, whatever the velocity, so that the wind can die out
    // and the end test below can pass.
    if (wind && Game::headStart && h >= meters - 1.0f) {
        wind->main.loop = false;
    }
    // Only a launched flight ends here: an untouched offer has no distance yet and waits for its hide.
    if (taken && (!wind || !wind->IsAlive()) && p >= meters) {
        platform::Object::Destroy(gameObject());
        return;
    }
    if (fade && number) {
        alphaColor.a = alphaButton;
        alphaColor2.a = alphaButton;
        ApplyColours();
    }

    if (platform::Input::touchCount() < 1 || !canPush) {
        return;
    }
    // Only the first finger counts, and only in the frame it lands, so holding it down does not
    // push again.
    const platform::Touch touch = platform::Input::GetTouch(0);
    platform::Camera* camera = mainCamera ? mainCamera.Get() : platform::Camera::main();
    if (touch.phase != platform::TouchPhase::Began || camera == nullptr) {
        return;
    }
    mPos = camera->ScreenToWorldPoint({touch.position.x, touch.position.y, 0.0f});
    const platform::Vector3 centre = button ? button->position() : transform()->position();
    // Strictly inside: a tap on the square's edge misses.
    if (std::abs(mPos.x - centre.x) < kTapHalfSize && std::abs(mPos.y - centre.y) < kTapHalfSize) {
        PushButton();
    }
}

// The fallback is the current meters, 0 by default, which PushButton refuses before any payment.
float headStartButton::FlightMeters() const {
    UpgradesManager* upgrades = UpgradesManager::GetInstance();
    if (upgrades == nullptr || !platform::Economy::IsInitialized()) {
        return meters;
    }
    // For the head start the upgrade's "duration" is meters.
    return upgrades->getPowerUpDuration(kHeadStartUpgrade);
}

// Returns true only once the item is bought. Each failure returns before the surcharge is taken.
bool headStartButton::Charge() {
    // The purchase charges the catalogue price; the upgrade's surcharge is taken with it, and only when the
    // wallet covers the whole price, so what was shown is what is paid.
    const int cataloguePrice = CataloguePrice();
    if (platform::Economy::GetItemBalance(kAcornCurrency) < price) {
        platform::Log::Warning("The head start could not be paid for; the offer stays open");
        return false;
    }
    try {
        platform::Economy::BuyItem(kHeadStartItem);
    } catch (const platform::InsufficientFundsException&) {
        platform::Log::Warning("The head start could not be paid for; the offer stays open");
        return false;
    } catch (const std::exception& e) {
        platform::Log::Warning("The head start could not be bought: {}", e.what());
        return false;
    }
    // With a catalogue price of 200 and a shown price of 260, the purchase takes 200 and this
    // takes the other 60. At upgrade level 0 the two are equal and nothing is added.
    if (price > cataloguePrice) {
        platform::Economy::TakeItem(kAcornCurrency, price - cataloguePrice);
    }
    return true;
}

void headStartButton::PushButton() {
    if (!canPush) {
        return;
    }
    // Worked out before any payment, so a flight without distance costs nothing. The negated test
    // also rejects NaN.
    const float flight = FlightMeters();
    if (!(flight > 0.0f)) {
        platform::Log::Warning("The head start has no distance to give");
        return;
    }
    if (powerCount <= 0) {
        if (!Charge()) {
            return;
        }
        bought = true;
        if (ScoreController* tally = OfferFace::Tally()) {
            // Passes on the full price, surcharge included; a head start from stock leaves the
            // tally alone.
            tally->changeIniTotalAcorns(-price);
        }
    }
    // Runs for owned and freshly bought head starts alike: a purchase adds one to the stock and
    // this uses it up.
    platform::Economy::TakeItem(kHeadStartItem, 1);
    meters = flight;
    taken = true;
    // Raised before the hide animation starts, because DestroyHeadStart reads it to spare the
    // object during a flight.
    Game::headStart = true;
    if (cogGen) {
        cogGen->headStart(meters, speed);
    }
    Game::points = SafeFloat(meters);

    if (wind) {
        wind->main.loop = true;
        wind->Play();
    }
    // Has to run while canPush is still true, or it would return at once. It clears the flag, so a
    // second tap cannot take another head start.
    HeadStartHide();
    if (bkg) {
        bkg->SetEnabled(true);
    }
    // The child count bounds the loop, so an object without these effects is accepted.
    for (int i = 3; i <= 4 && i < transform()->childCount(); ++i) {
        transform()->GetChild(i)->gameObject()->SetActive(true);
    }

    SocialHelper::ProgressAchivement(GPSConstants::achievement_high_speed_raccoon, 1, kHighSpeedSteps,
                                     "Achievement: HIGH_SPEED_RACCOON");
    if (MissionManager* missions = MissionManager::GetInstance()) {
        missions->IncrementMission(MissionType::USE_HEADSTART, 1);
    }
    if (EnvironmentController* env = EnvironmentController::GetInstance()) {
        env->PlayHeadstartSound();
    }
}

void headStartButton::HeadStartHide() {
    if (!canPush) {
        return;
    }
    canPush = false;
    if (auto* animator = GetComponent<platform::Animator>()) {
        animator->Play(kHideState);
    }
    // Fading may have been stopped by stopFade after the show animation; it is needed again for
    // the colours to follow the hide.
    fade = true;
}

void headStartButton::OnDestroy() {
    // The flag is the run state's and outlives a reload; only a flight of this offer can have set it.
    if (taken && Game::headStart) {
        Game::headStart = false;
    }
}

// The colours keep the last alpha applied, and Update stops rewriting them.
void headStartButton::stopFade() {
    fade = false;
}

void headStartButton::DestroyHeadStart() {
    // During a flight the wind outlives the button; the per-frame end test removes the offer then.
    if (!Game::headStart) {
        platform::Object::Destroy(gameObject());
    }
}

// Walks the floors from the lowest stage up. With thresholds 100 and 250 and a flight of 200,
// floor 0 is destroyed, floor 1 is activated and set moving, and later floors are left untouched.
void headStartButton::VerifyAndValidateKillFloor(float flightMeters) {
    EnvironmentController* env = EnvironmentController::GetInstance();
    if (!killFloor || env == nullptr) {
        return;
    }
    platform::Transform* floors = killFloor->transform();
    const auto& thresholds = env->stageMeters;
    for (int i = 0; i < floors->childCount(); ++i) {
        platform::GameObject* floor = floors->GetChild(i)->gameObject();
        // A flight that exactly equals a threshold does not pass it. A floor without a threshold
        // counts as not passed, which also keeps the index within the list.
        if (static_cast<std::size_t>(i) < thresholds.size() && flightMeters > thresholds[i]) {
            platform::Object::Destroy(floor);
            continue;
        }
        floor->SetActive(true);
        if (auto* lava = floor->GetComponent<LavaController>()) {
            lava->canMove = true;
        }
        return;
    }
}
