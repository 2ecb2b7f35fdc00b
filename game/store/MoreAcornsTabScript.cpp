/*
 * Fills one row with an acorn pack and takes the row through a purchase. RearrangeTabs has to come
 * first: it stores the pack in Good, and the texts, the price refresh and the buy action do
 * nothing useful without it. Icon then starts a purchase under a fresh payload and
 * PurchaseFinished closes it with the sound of its outcome. Meanwhile Update shows or hides the
 * row's contents as it scrolls through the visible band.
 */
#include "game/store/MoreAcornsTabScript.hpp"

#include <fmt/format.h>

#include <random>

#include "game/art/SpriteLibrary.hpp"
#include "game/core/EnvironmentController.hpp"
#include "game/menus/ContentAnim.hpp"
#include "game/store/StoreMoreAcornsManager.hpp"
#include "game/store/UpgradesTabScript.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/audio/AudioSystem.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/Screen.hpp"
#include "platform/services/Economy.hpp"
#include "platform/text/Json.hpp"
#include "platform/text/Localisation.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"

namespace {

std::string Localised(const std::string& key) {
    // A key without a translation is shown as it is, so the text is not left blank.
    return platform::Localisation::Has(key) ? platform::Localisation::Get(key) : key;
}

// The pack's description: its text's key and its icon's path.
struct PackDescription {
    std::string key;
    std::string iconPath;
};

PackDescription ReadDescription(const platform::VirtualItem& pack) {
    try {
        const platform::Json parsed = platform::ParseJson(pack.description);
        // Expects exactly two strings, as in ["some_key", "some/path"]. Broken JSON and any other
        // shape both end at the warning below and give two empty strings.
        if (parsed.is_array() && parsed.size() == 2 && parsed[0].is_string() && parsed[1].is_string()) {
            return {parsed[0].get<std::string>(), parsed[1].get<std::string>()};
        }
    } catch (const platform::JsonError&) {
    }
    platform::Log::Warning("More acorns: the pack {} has no [text, icon] description", pack.itemId);
    return {};
}

}  // namespace

const platform::MethodTable& MoreAcornsTabScript::Methods() const {
    static const auto table = platform::MethodTable::Of<MoreAcornsTabScript>({
        {"Icon", &MoreAcornsTabScript::Icon},
        {"GetRealPrices", &MoreAcornsTabScript::GetRealPrices},
    });
    return table;
}

std::string MoreAcornsTabScript::NewPurchaseToken() {
    std::random_device device;
    std::uniform_int_distribution<unsigned> nibble(0, 15);
    std::string token = "order-";
    for (int i = 0; i < 32; ++i) {
        // The range 0 to 15 matches the 16 digits of the string. 32 draws of 4 bits make 128
        // random bits, and with the prefix the token has 38 characters.
        token += "0123456789abcdef"[nibble(device)];
    }
    return token;
}

std::string MoreAcornsTabScript::DescriptionText() const {
    if (!Good) {
        return {};
    }
    const std::string text = Localised(ReadDescription(*Good).key);
    const std::string price = platform::Economy::PriceText(Good->itemId);
    // The colour tag opens after the text, so it tints just the price on the second line. Without
    // a price no tag or brackets are added.
    return price.empty() ? text : fmt::format("{} <#ffb900>\n({})", text, price);
}

void MoreAcornsTabScript::RearrangeTabs(const platform::VirtualItem& pack, platform::RectTransform* content,
                                        platform::Vector3 position,
                                        const std::shared_ptr<platform::Sprite>& tabSprite) {
    // Stored before anything is filled in, because DescriptionText reads the pack from Good.
    Good = pack;
    if (content != nullptr) {
        transform()->SetParent(content->transform(), false);
    }
    transform()->localScale = {1.0f, 1.0f, 1.0f};
    transform()->localPosition = position;

    const PackDescription described = ReadDescription(pack);
    // With no path, or one the library does not have, the icon keeps the sprite it already has.
    if (icon && !described.iconPath.empty() && Art::SpriteLibrary::Has(described.iconPath)) {
        icon->sprite = Art::SpriteLibrary::Get(described.iconPath);
    }
    if (title) {
        title->text = Localised(pack.name);
    }
    if (description) {
        description->text = DescriptionText();
    }
    if (tab && tabSprite) {
        tab->sprite = tabSprite;
    }
    if (button && button->transform()->childCount() > 0) {
        if (auto* face = button->transform()->GetChild(0)->GetComponent<platform::Image>()) {
            face->color = kButtonColour;
        }
    }
    const bool popular = pack.name == "purchases_bag_pack";
    // The pack's untranslated name decides here, so the sticker does not depend on the language.
    // Packs with another name leave it untouched.
    if ((popular || pack.name == "purchases_chest_pack") && sticker) {
        sticker->gameObject()->SetActive(true);
        sticker->color = popular ? kPopularColour : kValueColour;
        if (stickerText) {
            stickerText->text = Localised(popular ? "purchases_popular" : "purchases_value");
        }
    }
    if (EnvironmentController* controller = EnvironmentController::GetInstance()) {
        uiCamera = controller->uiCamera;
    }
    // Sets active to false together with the visuals, so Update starts from a known hidden state
    // and shows the row once it is in the band.
    SetVisualsShown(false);
}

void MoreAcornsTabScript::GetRealPrices() {
    if (Good && description && !platform::Economy::PriceText(Good->itemId).empty()) {
        // The whole text is built again from Good, not appended to, so repeated calls do not add
        // the price twice.
        description->text = DescriptionText();
    }
}

void MoreAcornsTabScript::Icon() {
    if (!Good) {
        return;
    }
    if (anim) {
        anim->Play(UpgradesTabScript::kPurchaseState);
    }
    // The sound waits for the outcome: only a purchase that went through sounds valid.
    pendingPayload = NewPurchaseToken();
    // The payload is stored before the call, so an answer arriving during it already finds the
    // payload in place.
    platform::Economy::BuyItem(Good->itemId, pendingPayload);
}

void MoreAcornsTabScript::PurchaseFinished(bool succeeded) {
    // Cleared on failure as well as success, as the purchase is over in both cases.
    pendingPayload.clear();
    platform::AudioSystem::PlayOneShot(
        succeeded ? UpgradesTabScript::kPurchaseValid : UpgradesTabScript::kPurchaseInvalid,
        transform()->position());
}

void MoreAcornsTabScript::SetVisualsShown(bool shown) {
    ScrollRowView::ShowContents(*transform(), shown);
    // Must change together with the visuals: Update hands this flag to the band check as the state
    // now shown.
    active = shown;
}

void MoreAcornsTabScript::Update() {
    if (!uiCamera || !storeMoreAcorns) {
        return;
    }
    // A result comes back just when the visibility has to change, so the contents are not switched
    // on each frame.
    if (const auto change = view_.Change(*this, uiCamera.Get(), storeMoreAcorns->bottomLimit,
                                         storeMoreAcorns->topLimit, active)) {
        SetVisualsShown(*change);
    }
}
