/*
 * Shows a won prize and runs its sparkles. For a cloth, DressCloth comes first, since it readies
 * the picture's material and returns the sprite that ShowPrize then takes. ShowPrize stores the
 * id, fills the three children and calls Setup, which activates the particle systems of that
 * prize. Burst and Flow rely on this: they go through all the systems and play just the active
 * ones.
 */
#include "game/store/giftImage.hpp"

#include <string>

#include "game/art/GiftArt.hpp"
#include "game/art/SpriteLibrary.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/MethodTable.hpp"
#include "platform/engine/Transform.hpp"
#include "platform/render/Material.hpp"
#include "platform/render/ParticleSystem.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"

namespace {

void Tint(const platform::Ref<platform::ParticleSystem>& particles, platform::Color color) {
    if (particles) {
        particles->main.startColor = color;
    }
}

// Tests the whole hierarchy, so a system that is switched on under a hidden parent is not played
// either.
void PlayIfShown(const platform::Ref<platform::ParticleSystem>& particles) {
    if (particles && particles->gameObject()->activeInHierarchy()) {
        particles->Play();
    }
}

// Null for a missing parent or too few children, which lets callers skip a part the display lacks.
// The index must not be negative, as only the upper end is checked.
platform::GameObject* ChildObject(const platform::Transform* parent, int index) {
    return parent != nullptr && index < parent->childCount() ? parent->GetChild(index)->gameObject()
                                                             : nullptr;
}

}  // namespace

const platform::MethodTable& giftImage::Methods() const {
    using C = giftImage;
    static const auto table = platform::MethodTable::Of<C>({
        {"Setup", &C::Setup},
        {"Burst", &C::Burst},
        {"Flow", &C::Flow},
        {"AnimDestroy", &C::AnimDestroy},
    });
    return table;
}

// While the flag is off the scale is left alone, so other code or an animation may set it.
void giftImage::Update() {
    if (update) {
        transform()->localScale = platform::Vector3::Lerp(StartScale, EndScale, t);
    }
}

// The look serves only as a test that the id has a picture; the sprite itself is found by the id.
std::shared_ptr<platform::Sprite> giftImage::PictureOf(int prizeId) {
    const GiftPrize::Look* look = GiftPrize::LookOf(prizeId);
    if (look == nullptr) {
        return nullptr;
    }
    return Art::SpriteLibrary::Get(Art::GiftArt::PrizePicture(prizeId));
}

// Both paths come from the type and number: type Hat with number 4 gives Custom/Hat/4Hat and
// Custom/Hat/mask4Hat. The tint needs a colour list and a mask sprite; without either the image's
// material is not touched. The picture is returned rather than set, because ShowPrize writes the
// sprite.
std::shared_ptr<platform::Sprite> giftImage::DressCloth(const Models::CustomClothInfo& info, int colour) {
    const std::string type = info.Type.value_or("");
    const std::string number = std::to_string(info.PathIndex);
    const std::string picture = "Custom/" + type + "/" + number + type;
    const std::string mask = "Custom/" + type + "/mask" + number + type;
    platform::GameObject* shown = ChildObject(transform(), 2);
    auto* image = shown != nullptr ? shown->GetComponent<platform::Image>() : nullptr;
    if (image != nullptr && info.HasColor() && Art::SpriteLibrary::Has(mask)) {
        auto material = platform::Material::Create("Sprites/Cloth");
        material->SetTexture("_TexMask", Art::SpriteLibrary::Get(mask)->texture());
        material->SetColor("_Color", info.GetColor(colour));
        image->material = std::move(material);
    }
    return Art::SpriteLibrary::Has(picture) ? Art::SpriteLibrary::Get(picture) : nullptr;
}

// An id with neither a look nor a cloth kind skips the texts and picture, but is still stored and
// passed through Setup.
void giftImage::ShowPrize(const GiftPrize::Outcome& outcome, const GiftPrize::Texts& texts,
                          std::shared_ptr<platform::Sprite> clothPicture) {
    id = outcome.id;
    const GiftPrize::Look* look = GiftPrize::LookOf(outcome.id);
    const bool cloth = GiftPrize::IsCloth(outcome.id);
    if (look != nullptr || cloth) {
        if (platform::GameObject* title = ChildObject(transform(), 0)) {
            if (auto* label = title->GetComponent<platform::Text>()) {
                label->text = texts.title;
            }
        }
        if (platform::GameObject* detail = ChildObject(transform(), 1)) {
            if (auto* label = detail->GetComponent<platform::Text>()) {
                label->text = texts.detail;
            }
        }
        if (platform::GameObject* picture = ChildObject(transform(), 2)) {
            if (auto* image = picture->GetComponent<platform::Image>()) {
                // A cloth takes the given picture even when it is null, which clears the sprite.
                image->sprite = cloth ? std::move(clothPicture) : PictureOf(outcome.id);
            }
            // A prize without a look, as a cloth can be, is drawn at scale 3.
            const float scale = look != nullptr ? look->scale : 3.0f;
            picture->transform()->localScale = {scale, scale, 1.0f};
        }
    }
    Setup();
}

void giftImage::Show(const platform::Ref<platform::ParticleSystem>& particles) const {
    if (!particles) {
        return;
    }
    // A texture already on the material is kept. The texture is set before the object is
    // activated, so the system does not appear without its picture.
    if (!sparkleSprite.empty() && particles->material()->mainTexture() == nullptr &&
        Art::SpriteLibrary::Has(sparkleSprite)) {
        particles->material()->SetMainTexture(Art::SpriteLibrary::Get(sparkleSprite)->texture());
    }
    particles->gameObject()->SetActive(true);
}

// Each prize kind has a flowing system and a burst, shown as a pair. The three lower cloth grades
// share one pair and differ by tint, so a rare cloth gets silver stars, while the legendary grade
// has its own pair and no tint. Golden gifts reuse the gift pair in gold.
void giftImage::Setup() {
    switch (id) {
        case GiftPrize::kCommonCloth:
        case GiftPrize::kRareCloth:
        case GiftPrize::kUltraRareCloth: {
            const platform::Color tint =
                id == GiftPrize::kCommonCloth ? copper : (id == GiftPrize::kRareCloth ? silver : gold);
            Show(stars);
            Show(starsBurst);
            Tint(stars, tint);
            Tint(starsBurst, tint);
            break;
        }
        case GiftPrize::kLegendaryCloth:
            Show(starsL);
            Show(starsBurstL);
            break;
        case GiftPrize::kDiamondAcorns:
            Show(acornsD);
            Show(acornsBurstD);
            break;
        case GiftPrize::kAcorns:
            Show(acornsG);
            Show(acornsBurstG);
            break;
        case GiftPrize::kGifts:
        case GiftPrize::kGoldenGifts:
            Show(gifts);
            Show(giftsBurst);
            if (id == GiftPrize::kGoldenGifts) {
                Tint(gifts, gold);
                Tint(giftsBurst, gold);
            }
            break;
        default:
            break;
    }
}

void giftImage::Burst() {
    // The list holds pointers, so the refs are not copied.
    for (const auto* burst : {&starsBurst, &starsBurstL, &acornsBurstD, &acornsBurstG, &giftsBurst}) {
        PlayIfShown(*burst);
    }
}

void giftImage::Flow() {
    for (const auto* flow : {&stars, &starsL, &acornsD, &acornsG, &gifts}) {
        PlayIfShown(*flow);
    }
}

// Destroys the whole display object, not just this component.
void giftImage::AnimDestroy() {
    Destroy(gameObject());
}
