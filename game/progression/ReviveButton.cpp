#include "game/progression/ReviveButton.hpp"

#include "game/core/EnvironmentController.hpp"
#include "game/core/ScoreController.hpp"
#include "game/models/Constants.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/MethodTable.hpp"
#include "platform/engine/Transform.hpp"
#include "platform/input/Input.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/TextLabel.hpp"
#include "platform/services/Economy.hpp"
#include "platform/services/VirtualItemNotFoundException.hpp"
#include "platform/text/NumberFormat.hpp"

#include <cmath>
#include <string>

namespace {

const std::string kReviveItem(Constants::STORE_REVIVE_ID);
const std::string kAcornCurrency(Constants::STORE_ACORN_CURRENCY_ID);

// Whether the store sells revives at all; without it the offer is free.
bool StoreSellsRevives() {
    if (!platform::Economy::IsInitialized()) {
        return false;
    }
    try {
        platform::Economy::GetItemByItemId(kReviveItem);
        return true;
    } catch (const platform::VirtualItemNotFoundException&) {
        return false;
    }
}

}  // namespace

const platform::MethodTable& ReviveButton::Methods() const {
    using C = ReviveButton;
    static const auto table = platform::MethodTable::Of<C>({
        {"Setup", &C::Setup},
        {"Begin", &C::Begin},
        {"Expire", &C::Expire},
    });
    return table;
}

void ReviveButton::Setup() {
    priced_ = StoreSellsRevives();
    owned_ = 0;
    price_ = 0;
    if (priced_) {
        owned_ = platform::Economy::GetItemBalance(kReviveItem);
        try {
            price_ = std::stoi(platform::Economy::PriceText(kReviveItem));
        } catch (const std::exception&) {
            platform::Log::Warning("The revive has no acorn price; it is offered free");
            priced_ = false;
        }
    }
    if (label) {
        label->text = owned_ > 0 || !priced_ ? "x" + platform::FormatInt(owned_ > 0 ? owned_ : 1)
                                             : platform::FormatInt(price_);
    }
}

bool ReviveButton::CanRevive() const {
    if (!priced_ || owned_ > 0) {
        return true;
    }
    int lifeAcorns = 0;
    if (EnvironmentController* env = EnvironmentController::GetInstance(); env != nullptr && env->scoreCtrl) {
        lifeAcorns = env->scoreCtrl->getRowAcorns();
    }
    return platform::Economy::GetItemBalance(kAcornCurrency) + lifeAcorns >= price_;
}

void ReviveButton::Begin() {
    if (!CanRevive()) {
        platform::Object::Destroy(gameObject());
        return;
    }
    gameObject()->SetActive(true);
    offering_ = true;
    Invoke("Expire", kShowSeconds);
}

void ReviveButton::Expire() {
    if (!offering_) {
        return;
    }
    offering_ = false;
    gameObject()->SetActive(false);
    if (EnvironmentController* env = EnvironmentController::GetInstance()) {
        env->initRestart(kRestartAfterExpiry);
    }
}

void ReviveButton::Update() {
    if (!offering_ || platform::Input::touchCount() < 1) {
        return;
    }
    const platform::Touch touch = platform::Input::GetTouch(0);
    platform::Camera* camera = tapCamera ? tapCamera.Get() : platform::Camera::main();
    if (touch.phase != platform::TouchPhase::Began || camera == nullptr) {
        return;
    }
    const platform::Vector3 world = camera->ScreenToWorldPoint({touch.position.x, touch.position.y, 0.0f});
    const platform::Vector3 centre = transform()->position();
    // Strictly inside: a tap on the square's edge misses.
    if (std::abs(world.x - centre.x) < kTapHalfSize && std::abs(world.y - centre.y) < kTapHalfSize) {
        Take();
    }
}

void ReviveButton::Take() {
    offering_ = false;
    CancelInvoke("Expire");
    if (priced_) {
        try {
            if (owned_ == 0) {
                platform::Economy::BuyItem(kReviveItem);
            }
            platform::Economy::TakeItem(kReviveItem, 1);
        } catch (const std::exception& e) {
            // The wallet changed under the offer; the revive stays a gift rather than a lost run.
            platform::Log::Warning("Revive payment failed: {}", e.what());
        }
    }
    used = true;
    gameObject()->SetActive(false);
    if (EnvironmentController* env = EnvironmentController::GetInstance()) {
        env->initRevive();
    }
}
