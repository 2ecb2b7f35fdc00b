/*
 * Takes one gift from the tap to its burst. TouchGift starts the trembling, OpenGift draws and
 * grants the prize, BlowGift plays the effects for it and DestroyGift removes the object; Methods
 * offers these steps by name. isTrembling and currentGiftId hold the stage: an id of 0 or more
 * means opened, which blocks further taps and openings. OpenGift must come before BlowGift, which
 * reads the drawn id. What has to outlast the gift is moved out of it or handed to the
 * GiftsManager.
 */
#include "game/store/GiftController.hpp"

#include <cmath>
#include <string>

#include "game/art/SpriteLibrary.hpp"
#include "game/menus/specialBackground.hpp"
#include "game/models/Constants.hpp"
#include "game/savedata/PersistentDataManager.hpp"
#include "game/services/GPSConstants.hpp"
#include "game/services/SocialHelper.hpp"
#include "game/store/GiftsManager.hpp"
#include "game/store/giftImage.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/audio/AudioSystem.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/MethodTable.hpp"
#include "platform/engine/Random.hpp"
#include "platform/engine/Transform.hpp"
#include "platform/render/ParticleSystem.hpp"
#include "platform/services/Economy.hpp"
#include "platform/text/Localisation.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"

namespace {

const std::string kGift(Constants::STORE_GIFT_ID);
const std::string kGoldenGift(Constants::STORE_GOLDEN_GIFT_ID);

// The animator is enabled first because it may be switched off until a state is wanted. The object
// itself must not be null; only a missing animator is tolerated.
void PlayState(platform::GameObject* object, const char* state) {
    if (auto* animator = object->GetComponent<platform::Animator>()) {
        animator->SetEnabled(true);
        animator->Play(state);
    }
}

std::shared_ptr<platform::Sprite> Picture(const std::string& name) {
    return Art::SpriteLibrary::Has(name) ? Art::SpriteLibrary::Get(name) : nullptr;
}

// The cloth's name as the catalogue keeps it: a text key, readable on its own where no table has it.
std::string ClothName(const std::string& itemId) {
    // Without the economy there is no catalogue to ask, so the id serves as the name.
    if (!platform::Economy::IsInitialized()) {
        return itemId;
    }
    const std::string& key = platform::Economy::GetItemByItemId(itemId).name;
    return platform::Localisation::Has(key) ? platform::Localisation::Get(key) : key;
}

float Wrap360(float degrees) {
    // fmod keeps the sign of its input: 370 becomes 10, while -30 stays -30 and needs the added
    // turn to become 330.
    float wrapped = std::fmod(degrees, 360.0f);
    return wrapped < 0.0f ? wrapped + 360.0f : wrapped;
}

}  // namespace

const platform::MethodTable& GiftController::Methods() const {
    using C = GiftController;
    static const auto table = platform::MethodTable::Of<C>({
        {"TouchGift", &C::TouchGift},
        {"OpenGift", &C::OpenGift},
        {"BlowGift", &C::BlowGift},
        {"DestroyGift", &C::DestroyGift},
        {"PressSound", &C::PressSound},
        {"GrowSound", &C::GrowSound},
    });
    return table;
}

void GiftController::Start() {
    if (goldGift) {
        return;  // the template's look is the golden one
    }
    for (const auto* corner : {&tlImg, &trImg, &blImg, &brImg}) {
        if (*corner) {
            // Drawn into named values because the evaluation order of constructor arguments is not
            // fixed; this way red, green and blue always take the random numbers in the same
            // order. BlowGift reuses the colour for the corner's particles.
            const float r = platform::Random::Value();
            const float g = platform::Random::Value();
            const float b = platform::Random::Value();
            (*corner)->color = platform::Color(r, g, b, 1.0f);
            (*corner)->sprite = Picture("gift_corner");
        }
    }
    if (button) {
        if (auto* image = button->GetComponent<platform::Image>()) {
            image->color = platform::Color(1.0f, 0.76f, 0.0f, 1.0f);
        }
    }
    // The shine belongs to the golden gift alone, and golden gifts have already returned above.
    if (shinies) {
        shinies->SetActive(false);
    }
}

void GiftController::Update() {
    auto* rect = gameObject()->GetComponent<platform::RectTransform>();
    // Position, rotation and scale blend with the same t, so they move as one. A missing
    // RectTransform drops only the position.
    if (isTrembling) {
        if (rect != nullptr) {
            rect->SetAnchoredPosition(platform::Vector2::Lerp(StartPos, EndPos, t));
        }
        transform()->SetLocalEulerAngles(platform::Vector3::Lerp(StartRot, EndRot, t));
        transform()->localScale = platform::Vector3::Lerp(StartScale, EndScale, t);
    } else if (currentGiftId >= 0 && rect != nullptr) {
        // Opened: it stays raised while it bursts.
        rect->SetAnchoredPosition(EndPos);
    }
}

void GiftController::SetTappable(bool tappable) {
    if (button) {
        if (auto* control = button->GetComponent<platform::Button>()) {
            control->interactable = tappable;
        }
    }
}

void GiftController::TouchGift() {
    if (isTrembling || currentGiftId >= 0) {
        return;  // a second tap while it opens does nothing
    }
    SetTappable(false);
    PlayState(gameObject(), "Tremble");
    if (giftsManager) {
        giftsManager->GetBaseDownClawAway();
        giftsManager->giftDismissable = false;
    }
    isTrembling = true;
    // The blend starts from where the gift stands at the tap, so it does not jump when the
    // trembling begins.
    if (auto* rect = gameObject()->GetComponent<platform::RectTransform>()) {
        StartPos = rect->anchoredPosition();
    }
    const platform::Vector3 euler = transform()->localEulerAngles();
    // Wrapped so that one pose gives one start value: -30 and 330 degrees are the same rotation,
    // but a per-component blend would travel differently from each.
    StartRot = {Wrap360(euler.x), Wrap360(euler.y), Wrap360(euler.z)};
}

void GiftController::OpenGift() {
    // A second run would take another gift from the balance and grant another prize.
    if (currentGiftId >= 0) {
        return;  // opened once only
    }
    isTrembling = false;
    PlayState(gameObject(), "Blow");
    platform::Transform* parent = transform()->parent();
    if (smoke) {
        if (auto* particles = smoke->GetComponent<platform::ParticleSystem>()) {
            particles->Emit(20);
        }
        // Moved to the gift's parent so that the smoke is not cut off when the gift is destroyed;
        // it removes itself after two seconds.
        smoke->transform()->SetParent(parent, true);
        Destroy(smoke.Get(), 2.0f);
    }
    GiftsManager* machine = giftsManager.Get();
    // A named vector and not a temporary: weights is a reference used below, and with a const
    // vector on this side the conditional refers to the chosen list without copying it.
    const std::vector<float> noWeights;
    const std::vector<float>& weights =
        machine == nullptr ? noWeights : (goldGift ? machine->goldGiftItems : machine->giftItems);
    // From this assignment on the gift counts as opened, for the guards here and in TouchGift and
    // for Update, which now holds it at EndPos.
    currentGiftId = GiftPrize::GenerateRandomGift(weights);
    // The opened gift is taken before the prize is given, so a prize made of gifts is added to a
    // balance that no longer holds this one.
    if (platform::Economy::IsInitialized()) {
        platform::Economy::TakeItem(goldGift ? kGoldenGift : kGift, 1);
    }
    const std::string item = machine != nullptr ? machine->GetNewRandomGift(currentGiftId) : std::string();
    // A random number is drawn only for kinds whose amount depends on it; the others pass 0.
    const float r = GiftPrize::AmountIsDrawn(currentGiftId) ? platform::Random::Range(0.0f, 1.0f) : 0.0f;
    outcome_ = GiftPrize::Give(currentGiftId, item, GiftPrize::Amount(currentGiftId, goldGift, r));

    GiftsManager::tally().opened += 1;
    // The range is checked before the cast, since a negative id would turn into a huge index.
    if (currentGiftId >= 0 && currentGiftId < GiftPrize::kKinds) {
        GiftsManager::tally().prizes[static_cast<std::size_t>(currentGiftId)] += 1;
    }
    // Counts only prizes that are gifts themselves and were really given, by amount: a prize of 3
    // gifts adds 3.
    if (outcome_.given && (currentGiftId == GiftPrize::kGifts || currentGiftId == GiftPrize::kGoldenGifts)) {
        GiftsManager::tally().granted += outcome_.amount;
    }

    giftImage* display = imageWraper ? imageWraper->GetComponent<giftImage>() : nullptr;
    // By now the prize is granted and tallied, so a gift without a display loses only the
    // presentation.
    if (display != nullptr) {
        std::shared_ptr<platform::Sprite> clothPicture;
        std::string clothName;
        if (GiftPrize::IsCloth(currentGiftId) && !item.empty() && machine != nullptr) {
            int colour = 0;
            if (machine->persistDataManager) {
                const auto& colours = machine->persistDataManager->ClothEquipedColorsMap;
                // find and not at: a cloth without a chosen colour is acceptable here and is shown
                // with colour 0.
                const auto found = colours.find(item);
                colour = found != colours.end() ? found->second : 0;
            }
            clothPicture = display->DressCloth(machine->GetClothesInfo(item, currentGiftId), colour);
            clothName = ClothName(item);
        }
        // clothPicture is still null for prizes other than clothes. It is moved because this is
        // its last use.
        display->ShowPrize(outcome_, GiftPrize::TextsFor(outcome_, clothName), std::move(clothPicture));
    }
    SocialHelper::ProgressAchivement(GPSConstants::achievement_happy_birthday, 1, 100,
                                     "Achievement: HAPPY_BIRTHDAY");
    // The wait runs on the machine: this gift may be gone before it ends.
    if (machine != nullptr) {
        machine->StartCoroutine(machine->AfterPrize(display, currentGiftId));
    }
}

void GiftController::BlowGift() {
    GiftsManager* machine = giftsManager.Get();
    // An empty gift skips the corners, the background and the picture, and gets its own sound; the
    // explosion at the end plays for both outcomes.
    if (currentGiftId != GiftPrize::kNothing) {
        for (const auto* corner : {&tlImg, &trImg, &blImg, &brImg}) {
            if (*corner && (*corner)->transform()->childCount() > 0) {
                if (auto* particles =
                        (*corner)->transform()->GetChild(0)->GetComponent<platform::ParticleSystem>()) {
                    // Set before Play so that the first particles already have the corner's
                    // colour.
                    particles->main.startColor = (*corner)->color;
                    particles->Play();
                }
            }
        }
        // Several gifts can share the machine's background: if an earlier one has already opened
        // it, its entrance and sound are not repeated.
        if (machine != nullptr && machine->background && !machine->background->activeSelf()) {
            machine->background->SetActive(true);
            if (auto* backdrop = machine->background->GetComponent<specialBackground>()) {
                backdrop->OpenBackground();
            }
            platform::AudioSystem::PlayOneShot("event:/UI/Gifts/BGEnter");
        }
        if (currentGiftId >= 1 && imageWraper) {
            PlayState(imageWraper.Get(), "ShowImage");
            imageWraper->SetActive(true);
            if (machine != nullptr && machine->giftBase) {
                // Hung under the machine's base so that the picture stays when DestroyGift removes
                // the gift's own object.
                imageWraper->transform()->SetParent(machine->giftBase->transform(), true);
            }
            platform::AudioSystem::PlayOneShot("event:/UI/Gifts/Prize");
        }
    } else {
        platform::AudioSystem::PlayOneShot("event:/UI/Gifts/NoPrize");
    }
    if (goldGift && shinies) {
        shinies->SetActive(false);
    }
    platform::AudioSystem::PlayOneShot("event:/UI/Gifts/GiftExplosion");
}

void GiftController::DestroyGift() {
    // Removes everything still attached to the gift. The smoke and the shown prize have been moved
    // away by then, and the wait after the prize runs on the machine.
    Destroy(gameObject());
}

void GiftController::PressSound() {
    platform::AudioSystem::PlayOneShot("event:/UI/Gifts/PressGift");
}

void GiftController::GrowSound() {
    platform::AudioSystem::PlayOneShot("event:/UI/Gifts/GiftGrowing");
}
