#pragma once

#include <memory>
#include <string>

#include "game/models/CustomClothInfo.hpp"
#include "game/store/GiftPrize.hpp"
#include "platform/engine/Color.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Ref.hpp"
#include "platform/engine/Vector3.hpp"

namespace platform {
class ParticleSystem;
class Sprite;
}  // namespace platform

/// The prize display: a picture with a title and a detail line that grows in over the backdrop, with
/// sparkles by prize kind. Child 0 is the title label, child 1 the detail label, child 2 the picture. The
/// gifts of the claw machine and the level prizes both show their prize through ShowPrize.
///
/// Animator states: "ShowImage" (grows in), "CloseImage" (ends with AnimDestroy).
class giftImage : public platform::Component {
  public:
    /// Growth, 0 to 1, driven by the animations while `update` is set.
    float t = 0.0f;
    platform::Vector3 StartScale{0.0f, 0.0f, 0.0f};
    platform::Vector3 EndScale{1.0f, 1.0f, 1.0f};
    bool update = false;
    /// The prize id shown.
    int id = GiftPrize::kNothing;
    /// Tints of common, rare and ultra-rare clothes and of golden gifts.
    platform::Color copper{0.85f, 0.52f, 0.3f, 1.0f};
    platform::Color silver{0.82f, 0.86f, 0.92f, 1.0f};
    platform::Color gold{1.0f, 0.84f, 0.25f, 1.0f};
    /// Sparkles; each starts hidden and Setup shows the ones of the prize.
    platform::Ref<platform::ParticleSystem> stars, starsBurst;
    platform::Ref<platform::ParticleSystem> starsL, starsBurstL;
    platform::Ref<platform::ParticleSystem> acornsD, acornsBurstD;
    platform::Ref<platform::ParticleSystem> acornsG, acornsBurstG;
    platform::Ref<platform::ParticleSystem> gifts, giftsBurst;
    /// The picture every sparkle draws; given to a particle system the first time it is shown, so a
    /// display that never sparkles never paints it.
    std::string sparkleSprite;

    void Update() override;
    const platform::MethodTable& Methods() const override;

    /// Shows a prize: its picture and the picture's scale (a cloth's own picture when given), the title and
    /// detail lines, then Setup for its sparkles. Nothing and named entries keep what the display has.
    void ShowPrize(const GiftPrize::Outcome& outcome, const GiftPrize::Texts& texts,
                   std::shared_ptr<platform::Sprite> clothPicture = nullptr);
    /// Readies the picture (child 2) for a cloth prize: a cloth that takes colours is tinted through the
    /// cloth shader in its colour at `colour` (an index outside its list takes the first). Returns the
    /// cloth's own picture for ShowPrize; null when there is none to show.
    std::shared_ptr<platform::Sprite> DressCloth(const Models::CustomClothInfo& info, int colour);
    /// The picture a prize id shows; null for cloth ids, nothing and named entries.
    static std::shared_ptr<platform::Sprite> PictureOf(int id);

    /// Shows and tints the sparkles of `id`; never hides one.
    void Setup();
    /// Plays the bursts whose objects are shown.
    void Burst();
    /// Plays the flowing sparkles whose objects are shown.
    void Flow();
    /// The end of "CloseImage": the display goes.
    void AnimDestroy();

  private:
    void Show(const platform::Ref<platform::ParticleSystem>& particles) const;
};
