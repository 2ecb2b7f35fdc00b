#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/store/ScrollRowView.hpp"
#include "platform/engine/Color.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Ref.hpp"
#include "platform/engine/Subscription.hpp"
#include "platform/engine/Vector3.hpp"
#include "platform/services/VirtualItem.hpp"

namespace platform {
class Animator;
class Button;
class Camera;
class Image;
class RectTransform;
class Sprite;
class Text;
}  // namespace platform
class StoreMoreAcornsManager;

/// One row of the more-acorns screen: a pack's icon, name and description with its market price once the
/// store has reported it, and a sticker on the two packs that carry one. The row's first child holds its
/// visuals, shown only inside the screen's band while the store's switcher is open.
class MoreAcornsTabScript : public platform::Component {
  public:
    static constexpr platform::Color kButtonColour{0.0f, 1.0f, 0.0f, 1.0f};
    static constexpr platform::Color kPopularColour{0.0f, 1.0f, 0.55f, 1.0f};
    static constexpr platform::Color kValueColour{1.0f, 0.2f, 0.0f, 1.0f};

    /// A copy of the row's pack; none until the row is filled.
    std::optional<platform::VirtualItem> Good;
    bool active = false;

    // Parts of the row template.
    platform::Ref<platform::Image> tab;
    platform::Ref<platform::Button> button;
    platform::Ref<platform::Image> icon;
    platform::Ref<platform::Text> title;
    platform::Ref<platform::Text> description;
    platform::Ref<platform::Image> sticker;
    platform::Ref<platform::Text> stickerText;

    platform::Ref<platform::Animator> anim;
    platform::Ref<platform::Camera> uiCamera;
    platform::Ref<StoreMoreAcornsManager> storeMoreAcorns;
    /// The payload of the purchase this row started last; empty when none is waiting.
    std::string pendingPayload;
    platform::Subscription buttonClick;

    /// Fills the row for the pack under content at position (scale 1): icon, texts, price, sticker, tab when
    /// given; its visuals start hidden.
    void RearrangeTabs(const platform::VirtualItem& pack, platform::RectTransform* content,
                       platform::Vector3 position, const std::shared_ptr<platform::Sprite>& tabSprite);
    /// The localised description, with the market price on a second line once it is known.
    std::string DescriptionText() const;
    /// Rewrites the description when the market price is known.
    void GetRealPrices();
    /// The buy action: the purchase animation, and the pack handed to the economy's market purchase.
    void Icon();
    /// The outcome of this row's purchase: the valid sound only for one that went through.
    void PurchaseFinished(bool succeeded);

    /// A fresh token for a purchase's payload: random, and nothing about this machine.
    static std::string NewPurchaseToken();

    /// The visibility band.
    void Update() override;
    const platform::MethodTable& Methods() const override;

  private:
    void SetVisualsShown(bool shown);

    ScrollRowView view_;
};
