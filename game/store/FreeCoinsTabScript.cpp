/*
 * Drives one offer row: it draws the offer as available or resting, starts it when the button is
 * pressed, and shows the row's visuals only while it lies in the visible band of the screen.
 * RearrangeTabs binds the offer; until then UpdateUI, Icon and Tick do nothing. WasAvailable links
 * two of them: UpdateUI sets it while the offer rests, and Tick clears it for a single redraw when
 * the rest ends. Update deals with visibility alone and waits until both the camera and the store
 * manager are set.
 */
#include "game/store/FreeCoinsTabScript.hpp"

#include "game/art/SpriteLibrary.hpp"
#include "game/core/EnvironmentController.hpp"
#include "game/menus/ContentAnim.hpp"
#include "game/models/FreeCoinReward.hpp"
#include "game/progression/FreeCoinRewardManager.hpp"
#include "game/store/StoreFreeCoinsManager.hpp"
#include "game/store/UpgradesTabScript.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/audio/AudioSystem.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/Screen.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"

namespace {

constexpr float kPlayReadyY = 0.0f;
constexpr float kPlayRestingY = 16.0f;

}  // namespace

const platform::MethodTable& FreeCoinsTabScript::Methods() const {
    // Built on the first call and shared by all rows.
    static const auto table = platform::MethodTable::Of<FreeCoinsTabScript>({
        {"Icon", &FreeCoinsTabScript::Icon},
        {"UpdateUI", &FreeCoinsTabScript::UpdateUI},
        {"Tick", &FreeCoinsTabScript::Tick},
    });
    return table;
}

void FreeCoinsTabScript::RearrangeTabs(Models::FreeCoinReward* offer, platform::RectTransform* content,
                                       platform::Vector3 position,
                                       const std::shared_ptr<platform::Sprite>& darkerTab) {
    FreeCoin = offer;
    if (content != nullptr) {
        transform()->SetParent(content->transform(), false);
    }
    // Set after the parent, because local scale and position are measured from it.
    transform()->localScale = {1.0f, 1.0f, 1.0f};
    transform()->localPosition = position;
    if (offer != nullptr) {
        // The icon is painted with the row's other pictures, when the row first shows.
        laterPictures.emplace_back(icon, FreeCoinRewardManager::GetInstance()->GetRewardIconPath(*offer));
    }
    UpdateUI();
    if (tab && darkerTab) {
        tab->sprite = darkerTab;
    }
    if (EnvironmentController* controller = EnvironmentController::GetInstance()) {
        uiCamera = controller->uiCamera;
    }
    // Also sets active to false, so the first Update that finds the row inside the band takes the
    // showing branch.
    SetVisualsShown(false);
}

platform::GameObject* FreeCoinsTabScript::TimeObject() const {
    return time && time->transform()->parent() != nullptr ? time->transform()->parent()->gameObject()
                                                          : nullptr;
}

void FreeCoinsTabScript::UpdateUI() {
    if (FreeCoin == nullptr) {
        return;
    }
    const bool available = FreeCoin->IsAvailable();
    if (button && button->transform()->childCount() > 0) {
        if (auto* face = button->transform()->GetChild(0)->GetComponent<platform::Image>()) {
            face->color = available ? availableColor : restingColor;
        }
    }
    // Equality means the clock is in the wrong state: shown while the offer is available, or
    // hidden while it rests. SetActive is therefore called only on a real change.
    if (platform::GameObject* clock = TimeObject(); clock != nullptr && clock->activeSelf() == available) {
        clock->SetActive(!available);
    }
    if (play) {
        play->transform()->localPosition.y = available ? kPlayReadyY : kPlayRestingY;
    }
    if (!available) {
        // Arms Tick to redraw the row once the rest is over.
        WasAvailable = true;
        if (time) {
            time->text = FreeCoin->TimeToNextPeriod();
        }
    }
    FreeCoinRewardManager* offers = FreeCoinRewardManager::GetInstance();
    if (title) {
        title->text = offers->GetRewardTitle(*FreeCoin);
    }
    if (description) {
        description->text = offers->GetRewardDescription(*FreeCoin);
    }
}

void FreeCoinsTabScript::Icon() {
    if (FreeCoin == nullptr) {
        return;
    }
    // A refusal gives only a sound and an animation; the offer is left as it was.
    if (!FreeCoin->IsAvailable()) {
        platform::AudioSystem::PlayOneShot(UpgradesTabScript::kPurchaseInvalid, transform()->position());
        if (anim) {
            anim->Play(UpgradesTabScript::kRefusalState);
        }
        return;
    }
    // The answer may come after the row is gone (a reload during the ad): the offer still rests then.
    Models::FreeCoinReward* offer = FreeCoin;
    // The callback holds the offer as a plain pointer, since the offer list outlives the row, but
    // the row as a Ref that is tested before each use. Without success the offer is not consumed
    // and the row is merely redrawn.
    FreeCoinRewardManager::GetInstance()->Show(
        offer, [offer, row = platform::Ref<FreeCoinsTabScript>(this)](bool success) {
            if (success && row) {
                if (row->anim) {
                    row->anim->Play(UpgradesTabScript::kPurchaseState);
                }
                platform::AudioSystem::PlayOneShot(UpgradesTabScript::kPurchaseValid,
                                                   row->transform()->position());
            }
            if (success) {
                // Consumed before the redraw, so that UpdateUI already finds the offer resting.
                offer->Consume();
            }
            if (row) {
                row->UpdateUI();
            }
        });
}

void FreeCoinsTabScript::Tick() {
    if (FreeCoin == nullptr) {
        return;
    }
    // During the rest only the countdown text changes; the full redraw is kept for the moment the
    // rest ends.
    if (!FreeCoin->IsAvailable()) {
        if (time) {
            time->text = FreeCoin->TimeToNextPeriod();
        }
    } else if (WasAvailable) {
        // Cleared before UpdateUI, which sets it again if the offer turns out to be resting.
        WasAvailable = false;
        UpdateUI();
    }
}

void FreeCoinsTabScript::SetVisualsShown(bool shown) {
    if (shown && !picturesLoaded_) {
        // Set before the loop and whatever the loop finds, so a picture without art is not looked
        // up again. Its alpha stays as it was too, as that is raised only together with a sprite.
        picturesLoaded_ = true;
        for (auto& [image, name] : laterPictures) {
            if (image && Art::SpriteLibrary::Has(name)) {
                image->sprite = Art::SpriteLibrary::Get(name);
                image->color.a = 1.0f;
            }
        }
    }
    // The first child is switched rather than the row's own object, which has to stay active for
    // Update to bring the visuals back.
    if (transform()->childCount() > 0) {
        platform::GameObject* visuals = transform()->GetChild(0)->gameObject();
        if (visuals->activeSelf() != shown) {
            visuals->SetActive(shown);
        }
    }
    active = shown;
}

void FreeCoinsTabScript::Update() {
    if (!uiCamera || !storeFreeCoins) {
        return;
    }
    // Looked up once, even when nothing is found, so the row must be under its final parent by its
    // first full Update. A row without a switcher is treated as if the switcher were open.
    if (!switcherLooked_) {
        switcherLooked_ = true;
        switcher_ = GetComponentInParent<ContentAnim>();
    }
    // The limits are fractions of the screen height. With limits of 0.1 and 0.8 on a screen 1000
    // high, a row shows for y between 100 and 800, both ends excluded.
    const float y = uiCamera->WorldToScreenPoint(transform()->position()).y;
    const float height = static_cast<float>(platform::Screen::height());
    const bool inside = y > storeFreeCoins->bottomLimit * height && y < storeFreeCoins->topLimit * height;
    if (inside) {
        // The switcher is asked only before showing; a row already shown stays so until it leaves
        // the band.
        if (!active && (!switcher_ || switcher_->active)) {
            SetVisualsShown(true);
        }
    } else if (active) {
        SetVisualsShown(false);
    }
}
