/*
 * Hangs text signs beside the climb and scrolls them down as the displayed height grows.
 * StartWarnings places the opening pair and arms VerifyToSpawn, which re-arms itself and turns
 * passed distance marks into signs through SpawnSign or, for random tips, HelpGen. These use
 * Place, which records a sign in a slot of signsSpawned. Update moves the signs in the slots and,
 * through RemoveSign, empties the slot of one that has sunk below the view, freeing it for a later
 * mark. CheckSceneData should pass first, since the spawning code indexes the scene arrays by its
 * rules.
 */
#include "game/hazards/WarningSigns.hpp"

#include <array>
#include <stdexcept>

#include "game/core/Game.hpp"
#include "game/core/OptionsManager.hpp"
#include "game/hazards/SceneryRandom.hpp"
#include "game/models/Constants.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Transform.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/render/TextLabel.hpp"
#include "platform/services/Economy.hpp"
#include "platform/text/Localisation.hpp"

namespace {

struct Tip {
    int leftSign;
    const char* key;
    const char* secondKey;  // null: no second bubble
    int picture;            // index in roundSprite; -1: none
    float pictureScale;     // 0: the holder keeps its scale
};

// The eleven random tips: sign template (the right one is the next index), texts and picture.
constexpr std::array<Tip, 11> kTips = {{
    {0, "warning_sign_29", nullptr, -1, 0.0f},
    {8, "warning_sign_30", "warning_sign_30_1", 6, 0.0f},
    {8, "warning_sign_31", "warning_sign_31_1", 7, 0.0f},
    {8, "warning_sign_32", "warning_sign_32_1", 8, 0.0f},
    {8, "warning_sign_33", "warning_sign_33_1", 9, 0.0f},
    {8, "warning_sign_34", "warning_sign_34_1", 10, 0.0f},
    {8, "warning_sign_35", "warning_sign_35_1", 11, 0.0f},
    {8, "warning_sign_36", "warning_sign_36_1", 12, 2.4f},
    {8, "warning_sign_37", "warning_sign_37_1", 13, 0.6f},
    {0, "warning_sign_38", "warning_sign_38_1", -1, 0.0f},
    {8, "warning_sign_39", "warning_sign_39_1", 14, 0.0f},
}};

constexpr float kSignZ = 3.0f;
// 0.6 above kEnterY, so the second bubble enters higher than the sign it belongs to.
constexpr float kBubbleY = 7.1f;

void SetLabel(platform::GameObject& object, const std::string& key) {
    if (auto* label = object.GetComponentInChildren<platform::TextLabel>(true)) {
        label->text = platform::Localisation::Get(key);
    }
}

// The picture sits on the first child of the sign's first child. HelpGen may already have hung a
// bubble on the sign, so that bubble has to come after the frame in child order.
platform::SpriteRenderer* PictureHolder(platform::GameObject& sign) {
    platform::Transform* frame = sign.transform()->childCount() > 0 ? sign.transform()->GetChild(0) : nullptr;
    if (frame == nullptr || frame->childCount() == 0) {
        throw std::logic_error("WarningSigns: \"" + sign.name() + "\" has no picture holder");
    }
    return frame->GetChild(0)->gameObject()->GetComponent<platform::SpriteRenderer>();
}

}  // namespace

const platform::MethodTable& WarningSigns::Methods() const {
    static const auto table = platform::MethodTable::Of<WarningSigns>({
        {"StartWarnings", &WarningSigns::StartWarnings},
        {"onStoreInitialized", &WarningSigns::onStoreInitialized},
        {"VerifyToSpawn", &WarningSigns::VerifyToSpawn},
    });
    return table;
}

void WarningSigns::CheckSceneData() const {
    const std::size_t marks = meters.size();
    // Compared before the loop, which indexes signType and image by the number of meters.
    if (Messages.size() != marks || signType.size() != marks || image.size() != marks) {
        throw std::logic_error("WarningSigns: meters, Messages, signType and image must have equal lengths");
    }
    // The tips use templates 0, 1 and 8 to 11 and pictures 6 to 14.
    if (warningSign.size() < 12) {
        throw std::logic_error("WarningSigns: the tips need sign templates 0 to 11");
    }
    if (roundSprite.size() < 15) {
        throw std::logic_error("WarningSigns: the tips need pictures 6 to 14");
    }
    for (std::size_t n = 0; n < marks; ++n) {
        if (signType[n] < 0 || signType[n] >= static_cast<int>(warningSign.size())) {
            throw std::logic_error("WarningSigns: mark " + std::to_string(n) + " names no sign template");
        }
        // Checked for each mark, so a mark whose sign shows no picture still needs a valid index
        // here.
        if (image[n] < 0 || image[n] >= static_cast<int>(roundSprite.size())) {
            throw std::logic_error("WarningSigns: mark " + std::to_string(n) + " names no picture");
        }
    }
}

float WarningSigns::SideOf(int type) {
    // Template 8 is the left-hand picture sign, so a mark of that type hangs on the left as well.
    return type == 0 || type == 2 || type == 4 || type == 6 || type == 8 ? -2.0f : 2.0f;
}

void WarningSigns::Start() {
    if (platform::Economy::IsInitialized()) {
        onStoreInitialized();
    } else {
        // Until the economy is ready connectedWarnings keeps its value, true by default, so a run
        // started earlier shows signs.
        storeReady_ = platform::Economy::storeInitialized().Subscribe([this] { onStoreInitialized(); });
    }
}

void WarningSigns::onStoreInitialized() {
    if (OptionsManager* options = OptionsManager::GetInstance()) {
        connectedWarnings = options->GetSettingByID(Constants::SETTINGS_IDS_HELP_SIGNS).active;
    }
}

// Signs already hanging stay up: StartWarnings reads this flag, while VerifyToSpawn and Update do
// not.
void WarningSigns::activateOptions(bool active) {
    connectedWarnings = active;
}

// Creates a sign and records it in the slot; -1 leaves it unrecorded, as for a bubble that belongs
// to another sign. An old reference in the slot is overwritten without destroying its object, so
// pass a free slot.
platform::GameObject* WarningSigns::Place(int type, float x, float y, int slot) {
    if (type < 0 || type >= static_cast<int>(warningSign.size())) {
        throw std::logic_error("WarningSigns: no sign template " + std::to_string(type));
    }
    platform::GameObject* sign = platform::Object::Instantiate(
        warningSign[static_cast<std::size_t>(type)], {x, y, kSignZ}, platform::Quaternion::identity());
    if (slot >= 0) {
        signsSpawned[static_cast<std::size_t>(slot)] = sign;
    }
    return sign;
}

void WarningSigns::StartWarnings() {
    if (!connectedWarnings) {
        // Once the opening signs are placed the object stays active, because its Update is what
        // scrolls them.
        if (!isSpawned) {
            gameObject()->SetActive(false);
        }
        return;
    }
    if (isSpawned) {
        return;
    }
    isSpawned = true;
    platform::GameObject* first = Place(3, 2.0f, 2.0f, 0);
    SetLabel(*first, "warning_sign_40");
    first->transform()->SetParent(transform(), true);
    platform::GameObject* second = Place(4, -2.0f, 3.5f, 1);
    SetLabel(*second, "warning_sign_41");
    second->transform()->SetParent(transform(), true);
    Invoke("VerifyToSpawn", 1.0f);
}

void WarningSigns::VerifyToSpawn() {
    const float shown = Game::animPoints.GetValue();
    for (std::size_t n = 0; n < meters.size(); ++n) {
        // Marks at 0 or below are skipped. A mark of 100 still waits at 99.5 and fires at 100.
        if (meters[n] <= 0 || shown < static_cast<float>(meters[n])) {
            continue;
        }
        // Spent before the checks below, so a mark passed during a head start, or while the five
        // slots are full, is dropped instead of showing up late.
        meters[n] = -1;
        if (Game::headStart) {
            continue;
        }
        for (int slot = 0; slot < kSlots; ++slot) {
            if (!signsSpawned[static_cast<std::size_t>(slot)]) {
                SpawnSign(slot, static_cast<int>(n));
                break;
            }
        }
    }
    Invoke("VerifyToSpawn", 1.0f);
}

void WarningSigns::SpawnSign(int index, int number) {
    const auto n = static_cast<std::size_t>(number);
    const int type = signType.at(n);
    const std::string& message = Messages.at(n);
    // Both conditions must hold: "help" on another type is looked up as an ordinary text key.
    if (type == 0 && message == "help") {
        HelpGen(index);
        return;
    }
    platform::GameObject* sign = Place(type, SideOf(type), kEnterY, index);
    SetLabel(*sign, message);
    if (type >= 6 && type <= 9) {
        PictureHolder(*sign)->sprite = roundSprite.at(static_cast<std::size_t>(image.at(n)));
    }
    sign->transform()->SetParent(transform(), true);
}

void WarningSigns::HelpGen(int index) {
    // The upper bound is excluded, giving 0 to 10, the indexes of kTips; the 11 must follow the
    // table's size. The tip is drawn before the side, and swapping the draws would change what a
    // given seed shows.
    const Tip& tip = kTips[static_cast<std::size_t>(SceneryRandom::Stream().Range(0, 11))];
    const int side = SceneryRandom::Stream().Range(0, 2);
    const float x = side == 0 ? -2.0f : 2.0f;
    platform::GameObject* sign = Place(tip.leftSign + side, x, kEnterY, index);
    if (tip.secondKey != nullptr) {
        // Given no slot but hung on the sign, so Update does not move it a second time and
        // RemoveSign needs no separate step for it.
        platform::GameObject* bubble = Place(10 + side, x, kBubbleY, -1);
        bubble->transform()->SetParent(sign->transform(), true);
    }
    SetLabel(*sign, tip.key);
    if (tip.secondKey != nullptr) {
        // The bubble was parented just above, so it is the last child; adding another child in
        // between would send the second text to the wrong object.
        platform::Transform* last = sign->transform()->GetChild(sign->transform()->childCount() - 1);
        SetLabel(*last->gameObject(), tip.secondKey);
    }
    if (tip.picture >= 0) {
        platform::SpriteRenderer* holder = PictureHolder(*sign);
        holder->sprite = roundSprite.at(static_cast<std::size_t>(tip.picture));
        if (tip.pictureScale > 0.0f) {
            holder->transform()->localScale = {tip.pictureScale, tip.pictureScale, 1.0f};
        }
    }
    sign->transform()->SetParent(transform(), true);
}

void WarningSigns::RemoveSign(int index) {
    platform::Ref<platform::GameObject>& slot = signsSpawned[static_cast<std::size_t>(index)];
    if (slot) {
        platform::Object::Destroy(slot.Get());
    }
    // Cleared at once, so the next mark check finds the slot free.
    slot = nullptr;
}

void WarningSigns::Update() {
    const float shown = Game::animPoints.GetValue();
    // Nothing scrolls while the displayed height equals the real one. tempAnimPoints is left alone
    // here, so any height not yet scrolled goes into the next step.
    if (Game::points.GetValue() == shown) {
        return;
    }
    // With a multiplier of 1, a display going from 10 to 10.4 lowers each sign by 0.4; a sign
    // entering at 6.5 is gone after a little over 14.5 meters.
    const float step = (shown - tempAnimPoints) * parallaxMultiplier;
    for (int slot = 0; slot < kSlots; ++slot) {
        platform::Ref<platform::GameObject>& sign = signsSpawned[static_cast<std::size_t>(slot)];
        if (!sign) {
            continue;
        }
        pos = sign->transform()->position();
        pos.y -= step;
        sign->transform()->SetPosition(pos);
        if (pos.y < kRemoveY) {
            RemoveSign(slot);
        }
    }
    tempAnimPoints = shown;
}
