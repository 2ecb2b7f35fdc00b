#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Color.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Ref.hpp"
#include "platform/engine/Subscription.hpp"
#include "platform/engine/Vector3.hpp"

namespace Models {
class FreeCoinReward;
}
namespace platform {
class Animator;
class Button;
class Camera;
class Image;
class RectTransform;
class Sprite;
class Text;
}  // namespace platform
class ContentAnim;
class StoreFreeCoinsManager;

/// One row of the free-acorns screen: the offer's icon, title and description, a button that is green
/// while the offer can be taken and red while it rests, and the countdown of the rest. The row's first
/// child holds its visuals, shown only inside the screen's band while the store's switcher is open; its
/// pictures are painted when it first shows.
class FreeCoinsTabScript : public platform::Component {
  public:
    /// The offer shown: an entry of the process-wide offer list, which outlives the row.
    Models::FreeCoinReward* FreeCoin = nullptr;
    /// Drawn resting: the refresh redraws the row once when the rest ends.
    bool WasAvailable = false;
    bool active = false;

    platform::Color availableColor{0.36f, 0.82f, 0.3f, 1.0f};
    platform::Color restingColor{0.86f, 0.24f, 0.2f, 1.0f};

    // Parts of the row template.
    platform::Ref<platform::Image> tab;
    /// Its first child is the coloured face.
    platform::Ref<platform::Button> button;
    platform::Ref<platform::Image> icon;
    platform::Ref<platform::Text> title;
    platform::Ref<platform::Text> description;
    /// The countdown's label; its parent object is shown only while the offer rests.
    platform::Ref<platform::Text> time;
    /// The button's mark: centred on the face, raised over the countdown while the offer rests.
    platform::Ref<platform::Image> play;
    platform::Ref<platform::Animator> anim;
    platform::Ref<platform::Camera> uiCamera;
    platform::Ref<StoreFreeCoinsManager> storeFreeCoins;
    platform::Subscription buttonClick;
    /// Pictures of the template given their sprites at the first showing, by sprite name.
    std::vector<std::pair<platform::Ref<platform::Image>, std::string>> laterPictures;

    /// Fills the row for the offer under content at position (scale 1), with the darker tab when given;
    /// its visuals start hidden.
    void RearrangeTabs(Models::FreeCoinReward* offer, platform::RectTransform* content,
                       platform::Vector3 position, const std::shared_ptr<platform::Sprite>& darkerTab);
    /// Draws the offer's state and texts.
    void UpdateUI();
    /// The button: takes an available offer (its ad, then on success its rest starts) or refuses.
    void Icon();
    /// The countdown, and the redraw when the rest has just ended.
    void Tick();

    /// The visibility band.
    void Update() override;
    const platform::MethodTable& Methods() const override;

  private:
    void SetVisualsShown(bool shown);
    platform::GameObject* TimeObject() const;

    platform::Ref<ContentAnim> switcher_;
    bool switcherLooked_ = false;
    bool picturesLoaded_ = false;
};
