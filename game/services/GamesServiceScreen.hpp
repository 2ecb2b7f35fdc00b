#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Component.hpp"
#include "platform/engine/Ref.hpp"
#include "platform/engine/Subscription.hpp"
#include "platform/engine/Template.hpp"
#include "platform/services/GamesService.hpp"

namespace platform {
class Button;
class GameObject;
class RectTransform;
class ScrollRect;
class Sprite;
class Text;
}  // namespace platform

/// The games service's own achievements and leaderboard screens, drawn by the game over everything. It
/// presents for the service on this machine: when that service is asked to show a screen, this fills
/// the list from what the service knows of the signed-in player and opens it; the close button hides it.
class GamesServiceScreen : public platform::Component {
  public:
    /// Scene data: the overlay (hidden until a screen is shown) and its parts.
    platform::Ref<platform::GameObject> screen;
    platform::Ref<platform::Text> title;
    platform::Ref<platform::Text> subtitle;
    platform::Ref<platform::Text> emptyNote;
    platform::Ref<platform::RectTransform> content;
    platform::Ref<platform::ScrollRect> scroll;
    platform::Ref<platform::Button> closeButton;
    /// A row of the list: children "Icon" (Image), "Title" and "Detail" (Text), "Bar" (filled Image) and
    /// "BarBack"; the leaderboard's rows use "Icon" for the rank disc and "Rank" (Text).
    platform::Template achievementRow;
    platform::Template scoreRow;
    std::shared_ptr<platform::Sprite> unlockedIcon;
    std::shared_ptr<platform::Sprite> lockedIcon;
    /// Canvas units from one row's top to the next.
    float rowPitch = 116.0f;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    /// Fills the list for the screen and opens it.
    void Show(platform::GamesService::Screen kind);
    void Close();
    /// The screen open now, if any.
    std::optional<platform::GamesService::Screen> openScreen() const { return open_; }
    /// The rows' titles, top to bottom (achievement titles, or the players of the scores).
    const std::vector<std::string>& rowTitles() const { return rowTitles_; }

  private:
    void Bind();
    void ClearRows();
    void FillAchievements(const platform::GamesService& service);
    void FillScores(const platform::GamesService& service);
    platform::GameObject* AddRow(const platform::Template& row, int index);

    platform::GamesService* bound_ = nullptr;
    std::optional<platform::GamesService::Screen> open_;
    std::vector<std::string> rowTitles_;
    std::vector<platform::Ref<platform::GameObject>> rows_;
    platform::Subscription closeClick_;
};
