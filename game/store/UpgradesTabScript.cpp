/*
 * Fills and runs one row of the upgrades store. RearrangeTabs stores the power-up in Good and
 * parses its record into upgradeInfo; the gauge, the button and the purchase read that state and
 * do nothing while Good is empty. Level and price are asked from the economy on each call rather
 * than kept here, so Icon has to write the labels again after a purchase. Update shows or hides
 * the visuals as the row crosses the store's scroll limits, and the active flag records the
 * result.
 */
#include "game/store/UpgradesTabScript.hpp"

#include <fmt/format.h>

#include <array>
#include <type_traits>

#include "game/art/SpriteLibrary.hpp"
#include "game/core/EnvironmentController.hpp"
#include "game/menus/ContentAnim.hpp"
#include "game/models/Constants.hpp"
#include "game/store/StoreUpgradesManager.hpp"
#include "game/store/UpgradesManager.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/audio/AudioSystem.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/ParticleSystem.hpp"
#include "platform/render/Screen.hpp"
#include "platform/services/Economy.hpp"
#include "platform/text/Localisation.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"

namespace {

constexpr int kSparks = 50;

// Ignores a null object, so optional parts can be passed unchecked, and calls SetActive only when
// the state really changes.
void SetShown(platform::GameObject* object, bool shown) {
    if (object != nullptr && object->activeSelf() != shown) {
        object->SetActive(shown);
    }
}

// A ref to a game object switches that object, while a ref to a component, such as a price label,
// switches the object it sits on. The compile-time branch keeps the gameObject() call out of the
// game object case.
template <class T>
void SetShown(const platform::Ref<T>& part, bool shown) {
    if constexpr (std::is_same_v<T, platform::GameObject>) {
        SetShown(part.Get(), shown);
    } else if (part) {
        SetShown(part->gameObject(), shown);
    }
}

// A missing object counts as not hidden.
bool Hidden(const platform::Ref<platform::GameObject>& object) {
    return object && !object->activeSelf();
}

void SetText(const platform::Ref<platform::Text>& label, std::string text) {
    if (label) {
        label->text = std::move(text);
    }
}

}  // namespace

// The table is built on the first call and shared by every row; its keys are the names the methods
// are found under.
const platform::MethodTable& UpgradesTabScript::Methods() const {
    static const auto table = platform::MethodTable::Of<UpgradesTabScript>({
        {"Icon", &UpgradesTabScript::Icon},
        {"UpdateGauge", &UpgradesTabScript::UpdateGauge},
        {"UpdateButton", &UpgradesTabScript::UpdateButton},
    });
    return table;
}

// Moves one step along the upgrade chain. An empty next id, an id the catalogue does not know and
// an item that is not an upgrade level all end in null, which callers read as maxed out. The
// caller does not own the returned item.
const platform::VirtualItem* UpgradesTabScript::GetCurrentUpgrade(const std::string& powerUpId) {
    const std::string current = platform::Economy::GetCurrentUpgrade(powerUpId);
    if (current.empty()) {
        return platform::Economy::GetFirstUpgradeForVirtualGood(powerUpId);
    }
    const std::string& next = platform::Economy::GetItemByItemId(current).nextItemId;
    if (next.empty()) {
        return nullptr;
    }
    try {
        const platform::VirtualItem& level = platform::Economy::GetItemByItemId(next);
        return level.kind == platform::VirtualItemKind::UpgradeLevel ? &level : nullptr;
    } catch (const platform::VirtualItemNotFoundException&) {
        return nullptr;
    }
}

// The empty string doubles as the maxed-out sign: RearrangeTabs and Icon both test it to choose
// the button label and hide the prices.
std::string UpgradesTabScript::GetUpgradePrice(const std::string& powerUpId) {
    const platform::VirtualItem* next = GetCurrentUpgrade(powerUpId);
    return next == nullptr ? std::string() : platform::Economy::PriceText(next->itemId);
}

std::string UpgradesTabScript::EffectText(const platform::VirtualItem& good,
                                          const Models::UpgradeInfo& info) {
    const int level = platform::Economy::GetGoodUpgradeLevel(good.itemId);
    const float value = UpgradesManager::DurationRule(info.baseDuration, info.durationMultiplier, level);
    // Shown as a ratio to the base, without a unit: a value of 15 on a base of 10 reads 1.50X.
    if (good.itemId == Constants::STORE_UPGRADE_DROP_MORE_ID) {
        return fmt::format("{} {:.2f}X", platform::Localisation::Get("drop_rate"), value / info.baseDuration);
    }
    // Level 0 reads 1.00X and level 3 reads 1.60X, from 3 / 5 + 1.
    if (good.itemId == Constants::STORE_UPGRADE_BREATHE_LONGER_ID) {
        // The air meter is not valued by the duration rule: its factor grows a fifth per level.
        return fmt::format("{} {:.2f}X", platform::Localisation::Get("lungs_power"),
                           static_cast<float>(level) / 5.0f + 1.0f);
    }
    if (good.itemId == Constants::STORE_UPGRADE_HEADSTART_ID) {
        return fmt::format("{} {:.2f}{}", platform::Localisation::Get("upgrades_distance"), value, info.unit);
    }
    return fmt::format("{} {:.2f}{}", platform::Localisation::Get("upgrades_duration"), value, info.unit);
}

// The steps are uneven, so level 3 gives 0.46 and not one half. The bounds are checked before the
// cast, since a negative level would otherwise become a huge index. No real alpha is negative, so
// -1 can mark a level outside the table.
float UpgradesTabScript::GaugeAlpha(int level) {
    static constexpr std::array<float, 7> kAlphas{0.0f, 0.16f, 0.33f, 0.46f, 0.6f, 0.75f, 1.0f};
    return level >= 0 && level < static_cast<int>(kAlphas.size()) ? kAlphas[static_cast<std::size_t>(level)]
                                                                  : -1.0f;
}

void UpgradesTabScript::RearrangeTabs(const platform::VirtualItem& good, platform::RectTransform* content,
                                      platform::Vector3 position,
                                      const std::shared_ptr<platform::Sprite>& tabSprite) {
    // Must be set before UpdateGauge and UpdateButton run below, as both return early without it.
    Good = good;
    if (content != nullptr) {
        transform()->SetParent(content->transform(), false);
    }
    // Scale and position are local to the parent, so they are written after the row has moved
    // under content.
    transform()->localScale = {1.0f, 1.0f, 1.0f};
    transform()->localPosition = position;
    upgradeInfo = Models::UpgradeInfo::FromJson(good.description);

    // At the last level there is no next item and currencyType stays as it was; the price branch
    // below may then pick either pair, which does no harm because HidePrices hides both.
    if (const platform::VirtualItem* next = GetCurrentUpgrade(good.itemId)) {
        currencyType = next->purchase.currencyItemId;
    }
    const std::string price = GetUpgradePrice(good.itemId);
    if (currencyType == Constants::STORE_ACORN_CURRENCY_ID) {
        SetShown(cost2, false);
        SetShown(diamond, false);
        SetText(cost, price);
    } else {
        SetShown(cost, false);
        SetShown(acorn, false);
        SetText(cost2, price);
    }

    // Without a path, or with one the library lacks, the icon keeps the sprite it already has.
    if (icon && upgradeInfo.iconPath && Art::SpriteLibrary::Has(*upgradeInfo.iconPath)) {
        icon->sprite = Art::SpriteLibrary::Get(*upgradeInfo.iconPath);
    }
    SetText(title, platform::Localisation::Get(good.name));
    SetText(description, platform::Localisation::Get(upgradeInfo.descriptionKey.value_or("")));
    SetText(duration, EffectText(good, upgradeInfo));

    if (price.empty()) {
        SetText(upgrade, platform::Localisation::Get("upgrades_maxed_out"));
        HidePrices();
    } else {
        SetText(upgrade, platform::Localisation::Get("upgrade"));
    }
    if (tabSprite && tab) {
        tab->sprite = tabSprite;
    }

    UpdateGauge();
    UpdateButton();
    if (EnvironmentController* controller = EnvironmentController::GetInstance()) {
        uiCamera = controller->uiCamera;
    }
    // Also clears the active flag, so Update starts from a hidden row and shows it once it is
    // inside the band.
    SetVisualsShown(false);
}

// Level 3 sets the alpha to 0.46 and the fill to 3 / 6 = 0.5. A level outside the table leaves
// both as they were.
void UpgradesTabScript::UpdateGauge() {
    if (!Good || !gauge) {
        return;
    }
    const int level = platform::Economy::GetGoodUpgradeLevel(Good->itemId);
    const float alpha = GaugeAlpha(level);
    if (alpha >= 0.0f) {
        gauge->color.a = alpha;
        // The glow grows with the level; the steps under it light one by one.
        const float lit = static_cast<float>(level) / static_cast<float>(kLevels);
        for (platform::Image* part : {gauge.Get(), gaugeSteps.Get()}) {
            // A fill amount matters only to an image of the filled type; others are left alone.
            if (part != nullptr && part->type == platform::Image::Type::Filled) {
                part->fillAmount = lit;
            }
        }
    }
}

// The colour goes on the image of the button's first child, not on the button itself, so that
// child has to exist. A maxed-out power-up gets the unaffordable colour, the same as one that
// costs too much.
void UpgradesTabScript::UpdateButton() {
    if (!Good || !button || button->transform()->childCount() == 0) {
        return;
    }
    auto* face = button->transform()->GetChild(0)->gameObject()->GetComponent<platform::Image>();
    if (face == nullptr) {
        return;
    }
    const platform::VirtualItem* next = GetCurrentUpgrade(Good->itemId);
    face->color =
        next != nullptr && platform::Economy::CanAfford(next->itemId) ? affordableColor : unaffordableColor;
}

// Needs Good to be set and currencyType to be current; Icon sees to both before calling. The next
// level may cost the other currency, so the unused pair is hidden before the used one is shown.
void UpgradesTabScript::ShowPrice() {
    const bool acorns = currencyType == Constants::STORE_ACORN_CURRENCY_ID;
    if (acorns) {
        SetShown(cost2, false);
        SetShown(diamond, false);
        // The currency icon stands for its whole pair: if it is already showing, the label is
        // taken to be showing too and only its text is rewritten.
        if (Hidden(acorn)) {
            SetShown(cost, true);
            SetShown(acorn, true);
        }
    } else {
        SetShown(cost, false);
        SetShown(acorn, false);
        if (Hidden(diamond)) {
            SetShown(cost2, true);
            SetShown(diamond, true);
        }
    }
    SetText(acorns ? cost : cost2, GetUpgradePrice(Good->itemId));
}

void UpgradesTabScript::HidePrices() {
    SetShown(acorn, false);
    SetShown(cost, false);
    SetShown(diamond, false);
    SetShown(cost2, false);
}

// The checks run in order: the price test comes before Upgrade, so a maxed-out row never reaches
// the purchase. After a successful Upgrade the economy reports the new level, and the labels,
// gauge and price are read again from it. Each failed check leads to the same refusal animation
// and sound.
void UpgradesTabScript::Icon() {
    if (!Good) {
        return;
    }
    const platform::Vector3 at = transform()->position();
    UpgradesManager* rules = UpgradesManager::GetInstance();
    // A maxed-out power-up is refused here: the economy is not asked past the last level.
    if (rules != nullptr && !GetUpgradePrice(Good->itemId).empty() && rules->Upgrade(*Good)) {
        platform::AudioSystem::PlayOneShot(kPurchaseValid, at);
        // Spending can change what other rows can afford, so the store is asked to update its
        // buttons; a row without a store updates just its own.
        if (storeUpgrade) {
            storeUpgrade->UpdateButtons();
        } else {
            UpdateButton();
        }
        SetText(duration, EffectText(*Good, upgradeInfo));
        UpdateGauge();
        // The currency is refreshed before ShowPrice, which picks the label pair by it.
        if (const platform::VirtualItem* next = GetCurrentUpgrade(Good->itemId)) {
            currencyType = next->purchase.currencyItemId;
            ShowPrice();
        }
        if (anim) {
            anim->Play(kPurchaseState);
        }
        if (sparks) {
            const platform::Camera* main = platform::Camera::main();
            // Sparks scale with the camera's view: an orthographic size of 5, also the fallback
            // without a main camera, gives a size of 0.25 and a speed of 0.165.
            const float size = (main != nullptr ? main->orthographicSize : 5.0f) * 0.05f;
            sparks->main.startSize = size;
            sparks->main.startSpeed = size * 0.66f;
            sparks->Emit(kSparks);
        }
        // This purchase may have reached the last level, where ShowPrice was skipped and the old
        // price would otherwise stay on screen.
        if (GetUpgradePrice(Good->itemId).empty()) {
            SetText(upgrade, platform::Localisation::Get("upgrades_maxed_out"));
            HidePrices();
        }
        return;
    }
    if (anim) {
        anim->Play(kRefusalState);
    }
    platform::AudioSystem::PlayOneShot(kPurchaseInvalid, at);
}

// The contents and the flag change together because Update passes the flag on as the current
// state.
void UpgradesTabScript::SetVisualsShown(bool shown) {
    ScrollRowView::ShowContents(*transform(), shown);
    active = shown;
}

void UpgradesTabScript::Update() {
    if (!uiCamera || !storeUpgrade) {
        return;
    }
    // The result is empty when nothing has to change, so the contents are touched only on a
    // crossing.
    if (const auto change =
            view_.Change(*this, uiCamera.Get(), storeUpgrade->bottomLimit, storeUpgrade->topLimit, active)) {
        SetVisualsShown(*change);
    }
}
