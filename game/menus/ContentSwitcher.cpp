/*
 * Slides panel content along one axis and swaps the screen behind a row of tabs. Animation events
 * raise In or Out, and Update turns the animated t into a position for the content that
 * numberScroll selects. A tab press stores the pending number and screen and starts "ChangeFrame";
 * its events then take the number, swap the screens and finish. changeButtons and changeScroll
 * shut out further presses until ButtonAnimationFinished clears them.
 */
#include "game/menus/ContentSwitcher.hpp"

#include "game/menus/ScreenManager.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/engine/Mathf.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"

namespace {

// How far a slide-out carries the content, canvas units.
constexpr float kOutTravel = 1500.0f;

// Eases in and out, with progress held to 0 to 1. For -440 to 440 at 0.25 the weight is 0.0625 x
// 2.5 = 0.156, which gives about -302.
float Hermite(float from, float to, float progress) {
    const float s = platform::Mathf::Clamp01(progress);
    return from + (to - from) * s * s * (3.0f - 2.0f * s);
}

void Tint(platform::GameObject* object, platform::Color color) {
    if (object == nullptr) {
        return;
    }
    if (auto* image = object->GetComponent<platform::Image>()) {
        image->color = color;
    }
}

}  // namespace

const platform::MethodTable& ContentSwitcher::Methods() const {
    static const auto table = platform::MethodTable::Of<ContentSwitcher>({
        {"animateContent", &ContentSwitcher::animateContent},
        {"iniOut", &ContentSwitcher::iniOut},
        {"iniIn", &ContentSwitcher::iniIn},
        {"StartButtonAnimation", &ContentSwitcher::StartButtonAnimation},
        {"IniSetScrollViewNumber", &ContentSwitcher::IniSetScrollViewNumber},
        {"IniChangeScrollview", &ContentSwitcher::IniChangeScrollview},
        {"SetScrollViewNumber", &ContentSwitcher::SetScrollViewNumber},
        {"ChangeScrollView", &ContentSwitcher::ChangeScrollView},
        {"ButtonAnimationFinished", &ContentSwitcher::ButtonAnimationFinished},
        {"hideColorPick", &ContentSwitcher::hideColorPick},
        {"showColorPick", &ContentSwitcher::showColorPick},
    });
    return table;
}

platform::RectTransform* ContentSwitcher::SlidingContent() const {
    switch (numberScroll) {
        case 1:
            return content.Get();
        case 2:
            return content2.Get();
        case 3:
            return content3.Get();
        case 4:
            return content4.Get();
        default:
            return nullptr;
    }
}

void ContentSwitcher::animateContent() {
    // count is 1 after a call that started a slide, so the next call just resets it. From the
    // initial state: call 1 slides in, call 2 is dropped, call 3 slides out, call 4 is dropped.
    if (count == 1) {
        count = 0;
        return;
    }
    if (!active) {
        active = true;
        In = true;
        ++count;
    } else {
        active = false;
        iniOut();
    }
}

void ContentSwitcher::iniOut() {
    Out = true;
    // The start point is read from the content itself, so the slide-out begins where it stands and
    // does not jump. Without content iniPos keeps its value, and Place moves nothing.
    if (platform::RectTransform* sliding = SlidingContent()) {
        iniPos = vertical_ ? sliding->anchoredPosition().y : sliding->anchoredPosition().x;
    }
    ++count;
}

void ContentSwitcher::iniIn() {
    In = true;
    ++count;
}

void ContentSwitcher::Place(float slide) {
    platform::RectTransform* sliding = SlidingContent();
    if (sliding == nullptr) {
        return;
    }
    // Only the sliding axis changes; the other coordinate comes from position, not from where the
    // content stands.
    sliding->SetAnchoredPosition(vertical_ ? platform::Vector2(position.x, slide)
                                           : platform::Vector2(slide, position.y));
}

void ContentSwitcher::Update() {
    // A slide-in wins if both flags are up. The content is placed before t is tested, so the last
    // step lands exactly on the end position before the flag drops.
    if (In) {
        Place(Hermite(-destiny, destiny, t));
        if (t >= 1.0f) {
            In = false;
        }
    } else if (Out) {
        // The content leaves downwards (vertical) or to the right (horizontal) as t runs from 1 to 0.
        const float away = vertical_ ? iniPos - kOutTravel : iniPos + kOutTravel;
        Place(Hermite(away, iniPos, t));
        if (t <= 0.0f) {
            Out = false;
        }
    }
}

void ContentSwitcher::IniSetScrollViewNumber(int number) {
    // The number has to arrive before IniChangeScrollview, which raises changeScroll and so shuts
    // out any number that follows.
    if (!changeScroll && number != numberScroll) {
        toBeActiveNumber = number;
    }
}

void ContentSwitcher::IniChangeScrollview(platform::GameObject* screen) {
    if (changeScroll || screen == activeScrollView.Get()) {
        return;
    }
    changeScroll = true;
    toBeActiveScrollView = screen;
}

void ContentSwitcher::DrawTab(platform::GameObject* button, bool activeLook) const {
    if (button == nullptr) {
        return;
    }
    // Child 0 of a tab is its second image and child 1 its label. An inactive tab has black images
    // and a buttonColor2 label, an active one buttonColor1 images and a white label.
    const platform::Color imageColor = activeLook ? buttonColor1 : platform::Color::black();
    Tint(button, imageColor);
    platform::Transform* tab = button->transform();
    if (tab->childCount() > 0) {
        Tint(tab->GetChild(0)->gameObject(), imageColor);
    }
    if (tab->childCount() > 1) {
        if (auto* label = tab->GetChild(1)->gameObject()->GetComponent<platform::Text>()) {
            label->color = activeLook ? platform::Color::white() : buttonColor2;
        }
    }
}

void ContentSwitcher::StartButtonAnimation(platform::GameObject* button) {
    if (changeButtons || button == activeButton.Get()) {
        return;
    }
    OnTabPressed();
    // The old tab is saved before activeButton is overwritten, or there would be none left to draw
    // inactive.
    lastActiveButton = activeButton;
    activeButton = button;
    changeButtons = true;
    DrawTab(activeButton.Get(), true);
    DrawTab(lastActiveButton.Get(), false);
    if (auto* animator = GetComponent<platform::Animator>()) {
        animator->Play("ChangeFrame");
    }
}

bool ContentSwitcher::IsClothesStoreScreen(const platform::GameObject*) const {
    return false;
}

void ContentSwitcher::ChangeScrollView() {
    platform::GameObject* next = toBeActiveScrollView.Get();
    if (characterButtons) {
        if (IsClothesStoreScreen(next)) {
            characterButtons->SetActive(true);
        } else if (characterButtons->activeSelf()) {
            characterButtons->SetActive(false);
        }
    }
    // The old screen goes off before the new one comes on, so a tab change that kept the same
    // screen still ends with it shown.
    if (activeScrollView) {
        activeScrollView->SetActive(false);
    }
    if (next != nullptr) {
        next->SetActive(true);
        // WillBecomeActive comes after activation, and the first ScreenManager found is the one
        // told.
        for (platform::Component* component : next->GetComponents<platform::Component>()) {
            if (auto* screen = dynamic_cast<ScreenManager*>(component)) {
                screen->WillBecomeActive();
                break;
            }
        }
    }
    activeScrollView = next;
}

void ContentSwitcher::ButtonAnimationFinished() {
    // Until these two flags drop, tab presses and new screens are ignored.
    changeButtons = false;
    changeScroll = false;
    lastActiveButton = activeButton;
}

void ContentSwitcher::hideColorPick() {
    if (colorPick) {
        colorPick->SetActive(false);
    }
}

void ContentSwitcher::showColorPick() {
    if (colorPick) {
        colorPick->SetActive(true);
    }
}
