/*
 * Shows one setting as a row and passes taps on to the settings screen. RearrangeTabs ties the row
 * to a setting by id; UpdateCogs, Icon and PaintPictures then fetch the record afresh through
 * option(), so the row holds no copy that could go stale. Update shows or hides the contents as
 * the row enters or leaves the screen's band.
 */
#include "game/menus/OptionsTabScript.hpp"

#include "game/art/SpriteLibrary.hpp"
#include "game/core/EnvironmentController.hpp"
#include "game/menus/ContentAnim.hpp"
#include "game/menus/ModalOptionsManager.hpp"
#include "game/store/UpgradesTabScript.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/audio/AudioSystem.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/Screen.hpp"
#include "platform/text/Localisation.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"

const platform::MethodTable& OptionsTabScript::Methods() const {
    static const auto table = platform::MethodTable::Of<OptionsTabScript>({
        {"Icon", &OptionsTabScript::Icon},
        {"UpdateCogs", &OptionsTabScript::UpdateCogs},
    });
    return table;
}

void OptionsTabScript::RearrangeTabs(Models::SettingsOption& setting, platform::RectTransform* content,
                                     platform::Vector3 position,
                                     const std::shared_ptr<platform::Sprite>& background) {
    // Must come before UpdateCogs, which finds no record while the id is empty.
    optionId_ = setting.itemID;
    if (content != nullptr) {
        transform()->SetParent(content->transform(), false);
    }
    // Scale and position follow the change of parent, since both are relative to it.
    transform()->localScale = {1.0f, 1.0f, 1.0f};
    transform()->localPosition = position;
    if (title) {
        title->text = platform::Localisation::Has(setting.titleKey)
                          ? platform::Localisation::Get(setting.titleKey)
                          : setting.titleKey;
    }
    if (tab && background) {
        tab->sprite = background;
    }
    UpdateCogs();
    if (EnvironmentController* controller = EnvironmentController::GetInstance()) {
        uiCamera = controller->uiCamera;
    }
    // Starting hidden also puts off the pictures, which are fetched at the first showing.
    SetVisualsShown(false);
}

Models::SettingsOption* OptionsTabScript::option() const {
    const ModalOptionsManager* manager = ModalOptionsManager::GetInstance();
    return optionId_.empty() || manager == nullptr ? nullptr : manager->SettingOf(optionId_);
}

void OptionsTabScript::UpdateCogs() {
    Models::SettingsOption* option = this->option();
    if (option == nullptr || !button || button->transform()->childCount() == 0) {
        return;
    }
    if (auto* face = button->transform()->GetChild(0)->GetComponent<platform::Image>()) {
        face->color = option->active ? kOnColour : kOffColour;
    }
}

void OptionsTabScript::Icon() {
    Models::SettingsOption* option = this->option();
    if (option == nullptr) {
        return;
    }
    if (anim) {
        anim->Play(UpgradesTabScript::kPurchaseState);
    }
    // Switching off sounds like a refusal, switching on like a purchase.
    platform::AudioSystem::PlayOneShot(
        option->active ? UpgradesTabScript::kPurchaseInvalid : UpgradesTabScript::kPurchaseValid,
        transform()->position());
    // Runs after the sound is chosen, because ToggleOption may flip option->active at once and the
    // sound goes by the state before the tap.
    if (ModalOptionsManager* manager = ModalOptionsManager::GetInstance()) {
        manager->ToggleOption(*option);
    }
    // A setting that asks first is still unchanged here, so the colour shows the old state;
    // RefreshStates recolours it after a positive answer.
    UpdateCogs();
    if (toggleCallback) {
        toggleCallback(option->active);
    }
}

void OptionsTabScript::SetToggleListener(std::function<void(bool)> callback) {
    // Only one listener is kept: a later call replaces it, and an empty function ends the reports.
    toggleCallback = std::move(callback);
}

void OptionsTabScript::PaintPictures() {
    // Set before the lookups, so a picture missing now is not tried again at later showings.
    painted_ = true;
    const Models::SettingsOption* option = this->option();
    if (icon && option != nullptr && option->iconPath && Art::SpriteLibrary::Has(*option->iconPath)) {
        icon->sprite = Art::SpriteLibrary::Get(*option->iconPath);
        icon->color = platform::Color::white();
    }
    if (button && button->transform()->childCount() > 0 && Art::SpriteLibrary::Has(kToggleSprite)) {
        if (auto* face = button->transform()->GetChild(0)->GetComponent<platform::Image>()) {
            face->sprite = Art::SpriteLibrary::Get(kToggleSprite);
        }
    }
}

void OptionsTabScript::SetVisualsShown(bool shown) {
    if (shown && !painted_) {
        PaintPictures();
    }
    ScrollRowView::ShowContents(*transform(), shown);
    active = shown;
}

void OptionsTabScript::Update() {
    if (!uiCamera || !screen) {
        return;
    }
    // The condition asks whether there is a change at all; its value may be false, which hides the
    // row.
    if (const auto change =
            view_.Change(*this, uiCamera.Get(), screen->bottomLimit, screen->topLimit, active)) {
        SetVisualsShown(*change);
    }
}
