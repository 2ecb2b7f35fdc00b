/*
 * Runs the timed revive offer from set-up to either a revive or a restart. Setup must come first,
 * because it reads the balance and price that Begin judges by and finds the labels that Update
 * recolours. Begin then opens the window and schedules ReviveHide, while Update turns a touch into
 * PushButton. Both endings pass through ReviveHide, which tells them apart by the flags `revived`
 * and `used`.
 */
#include "game/progression/ReviveButton.hpp"

#include "game/core/EnvironmentController.hpp"
#include "game/core/ScoreController.hpp"
#include "game/models/Constants.hpp"
#include "game/progression/OfferFace.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/MethodTable.hpp"
#include "platform/engine/Transform.hpp"
#include "platform/input/Input.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/Material.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/render/TextLabel.hpp"
#include "platform/services/Economy.hpp"
#include "platform/services/InsufficientFundsException.hpp"
#include "platform/text/NumberFormat.hpp"

#include <cmath>
#include <stdexcept>
#include <string>

namespace {

const std::string kReviveItem(Constants::STORE_REVIVE_ID);
const std::string kAcornCurrency(Constants::STORE_ACORN_CURRENCY_ID);
constexpr std::string_view kHideState = "headStart1";

}  // namespace

const platform::MethodTable& ReviveButton::Methods() const {
    using C = ReviveButton;
    static const auto table = platform::MethodTable::Of<C>({
        {"Setup", &C::Setup},
        {"Begin", &C::Begin},
        {"PushButton", &C::PushButton},
        {"ReviveHide", &C::ReviveHide},
        {"stopFade", &C::stopFade},
        {"DestroyHeadStart", &C::DestroyHeadStart},
    });
    return table;
}

// Runs before any colour or text is set. A missing component throws here, so ApplyColours and
// Setup can use the three references without checking them.
void ReviveButton::FindParts() {
    platform::Transform* face = OfferFace::ChildOf(transform(), 0, "revive");
    number = OfferFace::ChildOf(face, 1, "revive")->GetComponent<platform::TextLabel>();
    buy = OfferFace::ChildOf(face, 2, "revive")->GetComponent<platform::TextLabel>();
    effect = OfferFace::ChildOf(face, 3, "revive")->GetComponent<platform::SpriteRenderer>();
    if (!number || !buy || !effect) {
        throw std::logic_error("The revive offer lacks its face, labels or effect");
    }
}

// Needs FindParts to have succeeded. The labels and sprites share alphaColor, while the effect
// takes alphaColor2 through its material, so it can fade in a different colour.
void ReviveButton::ApplyColours() {
    platform::Transform* face = transform()->GetChild(0);
    OfferFace::Tint(face, alphaColor);
    OfferFace::Tint(face->GetChild(0), alphaColor);
    number->color = alphaColor;
    buy->color = alphaColor;
    if (buy->transform()->childCount() > 0) {
        OfferFace::Tint(buy->transform()->GetChild(0), alphaColor);
    }
    effect->material()->SetColor(alphaColor2);
}

void ReviveButton::Setup() {
    powerCount = 0;
    powerPrice = 0;
    // Cleared first, so a price read by an earlier Setup can't vouch for this one.
    priced_ = false;
    if (platform::Economy::IsInitialized()) {
        powerCount = platform::Economy::GetItemBalance(kReviveItem);
        try {
            // A text such as "150" becomes 150; one that doesn't start with a number makes stoi
            // throw, which leaves priced_ false and powerPrice 0.
            powerPrice = std::stoi(platform::Economy::PriceText(kReviveItem));
            priced_ = true;
        } catch (const std::exception&) {
            // Without a price only an owned revive can be used.
            platform::Log::Warning("The revive has no acorn price in the catalogue");
        }
    }
    FindParts();
    ApplyColours();
    // Exactly one of the two labels is left showing: three owned revives read "x3", none shows the
    // price.
    if (powerCount != 0) {
        buy->gameObject()->SetActive(false);
        number->gameObject()->SetActive(true);
        number->text = "x" + platform::FormatInt(powerCount);
    } else {
        number->gameObject()->SetActive(false);
        buy->gameObject()->SetActive(true);
        buy->text = platform::FormatInt(powerPrice);
    }
}

bool ReviveButton::CanRevive() const {
    if (powerCount > 0) {
        return true;
    }
    // An unread price leaves powerPrice at 0, which any balance would cover, so priced_ has to be
    // tested before the sum below.
    if (!priced_ || !platform::Economy::IsInitialized()) {
        return false;
    }
    // The dying life's acorns are not credited yet, but they pay too.
    const ScoreController* tally = OfferFace::Tally();
    const int lifeAcorns = tally != nullptr ? tally->getRowAcorns() : 0;
    return platform::Economy::GetItemBalance(kAcornCurrency) + lifeAcorns >= powerPrice;
}

// The order matters: the colours start following the animation, the closing call is scheduled, and
// only then are taps accepted.
void ReviveButton::Begin() {
    if (!CanRevive()) {
        platform::Object::Destroy(gameObject());
        return;
    }
    fade = true;
    if (auto* animator = GetComponent<platform::Animator>()) {
        animator->SetEnabled(true);
    }
    InitHide(kShowSeconds);
    canPush = true;
}

void ReviveButton::InitHide(float time) {
    // The method is named by text, so the string must match its entry in Methods.
    Invoke("ReviveHide", time);
}

bool ReviveButton::IsOffering() const {
    return canPush && gameObject()->activeInHierarchy();
}

void ReviveButton::Update() {
    if (fade) {
        alphaColor.a = alphaButton;
        alphaColor2.a = alphaButton;
        // The label reference doubles as the sign that FindParts has run; before that there is
        // nothing to colour.
        if (number) {
            ApplyColours();
        }
    }
    // The count is tested before GetTouch(0), which needs at least one touch.
    if (platform::Input::touchCount() < 1 || !canPush) {
        return;
    }
    const platform::Touch touch = platform::Input::GetTouch(0);
    platform::Camera* camera = tapCamera ? tapCamera.Get() : platform::Camera::main();
    // Only the first moment of a touch counts, so a finger held down on the button presses it
    // once.
    if (touch.phase != platform::TouchPhase::Began || camera == nullptr) {
        return;
    }
    const platform::Vector3 world = camera->ScreenToWorldPoint({touch.position.x, touch.position.y, 0.0f});
    const platform::Vector3 centre = button ? button->position() : transform()->position();
    // Strictly inside: a tap on the square's edge misses.
    if (std::abs(world.x - centre.x) < kTapHalfSize && std::abs(world.y - centre.y) < kTapHalfSize) {
        PushButton();
    }
}

void ReviveButton::PushButton() {
    if (!canPush) {
        return;
    }
    // An owned revive skips the purchase. Otherwise one is bought into the inventory, and TakeItem
    // below removes it again, so both paths consume exactly one.
    if (powerCount <= 0) {
        // The wallet may have changed since the offer opened: a refused purchase takes nothing, and the
        // window runs out as if untouched.
        try {
            platform::Economy::BuyItem(kReviveItem);
        } catch (const platform::InsufficientFundsException&) {
            platform::Log::Warning("The revive could not be paid for; the offer runs out");
            return;
        } catch (const std::exception& e) {
            platform::Log::Warning("The revive could not be bought: {}", e.what());
            return;
        }
        bought = true;
        if (ScoreController* tally = OfferFace::Tally()) {
            // The score controller keeps its own starting total, so the price is taken off there
            // too.
            tally->changeIniTotalAcorns(-powerPrice);
        }
    }
    platform::Economy::TakeItem(kReviveItem, 1);
    if (EnvironmentController* env = EnvironmentController::GetInstance()) {
        env->initRevive();
    }
    // Set before ReviveHide, which would otherwise start the game-over step.
    revived = true;
    ReviveHide();
    // Set after ReviveHide, which returns at once when `used` is true and would skip the hide
    // animation. From here on, the call Begin scheduled finds it set and does nothing.
    used = true;
    // The child count bounds the loop, so an offer without effect children still works.
    for (int i = 1; i <= 2 && i < transform()->childCount(); ++i) {
        transform()->GetChild(i)->gameObject()->SetActive(true);
    }
    canPush = false;
}

void ReviveButton::ReviveHide() {
    if (used) {
        return;
    }
    if (auto* animator = GetComponent<platform::Animator>()) {
        animator->Play(kHideState);
    }
    fade = true;
    canPush = false;
    // Nothing was taken before the time ran out, so the restart is asked for with a delay of
    // kRestartAfterExpiry.
    if (!revived) {
        if (EnvironmentController* env = EnvironmentController::GetInstance()) {
            env->initRestart(kRestartAfterExpiry);
        }
    }
}

void ReviveButton::stopFade() {
    fade = false;
}

void ReviveButton::DestroyHeadStart() {
    // Put away rather than destroyed: later deaths of the scene still read `used` from it.
    gameObject()->SetActive(false);
}
