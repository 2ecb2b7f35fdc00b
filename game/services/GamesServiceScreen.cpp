/*
 * Draws the achievements and leaderboard lists for the local games service. Bind hands that
 * service a presenter callback, and the service's request to show a screen arrives through it at
 * Show, which clears the old rows, reads fresh data, builds one row per entry and then opens the
 * overlay. Close reverses this. rows_ and rowTitles_ are filled and cleared together, and the
 * height of the scrolled content is worked out from rows_.
 */
#include "game/services/GamesServiceScreen.hpp"

#include "game/services/GPSConstants.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Transform.hpp"
#include "platform/services/LocalGamesService.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/ScrollRect.hpp"
#include "platform/ui/Text.hpp"

#include <algorithm>
#include <cstdlib>

#include <fmt/format.h>

namespace {

// Gives null both when the row has no child of that name and when the child lacks the component,
// so a row template may leave parts out.
template <class T>
T* Part(platform::GameObject& row, std::string_view name) {
    platform::Transform* child = row.transform()->Find(name);
    return child != nullptr ? child->gameObject()->GetComponent<T>() : nullptr;
}

void SetText(platform::GameObject& row, std::string_view name, std::string text) {
    if (auto* label = Part<platform::Text>(row, name)) {
        label->text = std::move(text);
    }
}

// Leaderboard scores are heights in centimetres.
std::string Height(std::int64_t score) {
    // Integer division drops the fraction towards zero: 12345 gives 123 and 45, shown as "123.45
    // m".
    const std::int64_t whole = score / 100;
    // The remainder carries the sign of the score, so it is made positive: -250 gives -2 and 50,
    // shown as "-2.50 m".
    const std::int64_t cents = std::llabs(score % 100);
    // A score between -99 and -1 has a whole part of 0, which cannot carry the minus, so the sign
    // is written separately: -50 becomes "-0.50 m".
    return fmt::format("{}{}.{:02d} m", score < 0 && whole == 0 ? "-" : "", whole, cents);
}

}  // namespace

void GamesServiceScreen::Start() {
    if (closeButton) {
        closeClick_ = closeButton->onClick.AddListener([this] { Close(); });
    }
    if (screen) {
        screen->SetActive(false);
    }
    Bind();
}

void GamesServiceScreen::Update() {
    // The service starts in the first frame of the saved data, after this screen woke.
    Bind();
}

void GamesServiceScreen::OnDestroy() {
    // The presenter is withdrawn only from the service this screen bound to. If another service
    // has become active, it is left alone. bound_ is compared here and not dereferenced, as its
    // service may be gone.
    if (auto* local = dynamic_cast<platform::LocalGamesService*>(platform::GamesService::Active());
        local != nullptr && local == bound_) {
        local->SetScreenPresenter(nullptr);
    }
    bound_ = nullptr;
}

// Runs every frame but does work only when the active service has changed. A service that is not
// the local one is remembered too, so the cast is not repeated for it.
void GamesServiceScreen::Bind() {
    platform::GamesService* active = platform::GamesService::Active();
    if (active == bound_) {
        return;
    }
    bound_ = active;
    if (auto* local = dynamic_cast<platform::LocalGamesService*>(active)) {
        // The callback holds a Ref and not a bare this, and asks it for the screen at each call,
        // so a request that comes after the screen is gone does nothing.
        platform::Ref<GamesServiceScreen> self(this);
        local->SetScreenPresenter([self](platform::GamesService::Screen kind) {
            if (GamesServiceScreen* presenter = self.Get()) {
                presenter->Show(kind);
            }
        });
    }
}

void GamesServiceScreen::ClearRows() {
    for (const auto& row : rows_) {
        if (platform::GameObject* object = row.Get()) {
            platform::Object::Destroy(object);
        }
    }
    // The list has to be emptied as well as the objects destroyed, because Show sizes the content
    // by rows_.size().
    rows_.clear();
    rowTitles_.clear();
}

platform::GameObject* GamesServiceScreen::AddRow(const platform::Template& row, int index) {
    platform::GameObject* object =
        platform::Object::Instantiate(row, content ? content->transform() : nullptr);
    if (auto* rect = object->GetComponent<platform::RectTransform>()) {
        // Places the row by its middle, half a pitch below its top edge. With a pitch of 116, row
        // 0 sits at -58 and row 1 at -174.
        rect->SetAnchoredPosition({0.0f, -rowPitch * (static_cast<float>(index) + 0.5f)});
    }
    rows_.emplace_back(object);
    return object;
}

void GamesServiceScreen::FillAchievements(const platform::GamesService& service) {
    const auto states = service.LoadAchievements();
    int unlocked = 0;
    int index = 0;
    for (const auto& state : states) {
        unlocked += state.unlocked ? 1 : 0;
        platform::GameObject* row = AddRow(achievementRow, index++);
        rowTitles_.push_back(state.title);
        SetText(*row, "Title", state.title);
        if (auto* icon = Part<platform::Image>(*row, "Icon")) {
            icon->sprite = state.unlocked ? unlockedIcon : lockedIcon;
        }
        const bool steps = state.totalSteps > 0;
        SetText(*row, "Detail",
                steps ? fmt::format("{} / {}", state.currentSteps, state.totalSteps)
                      : (state.unlocked ? "Unlocked" : "Locked"));
        // An unlocked achievement counts as full whatever its steps say. Otherwise 3 of 5 steps
        // gives 0.6; the casts come before the division, which in integers would give 0.
        const float done = state.unlocked ? 1.0f
                           : steps
                               ? static_cast<float>(state.currentSteps) / static_cast<float>(state.totalSteps)
                               : 0.0f;
        if (auto* bar = Part<platform::Image>(*row, "Bar")) {
            bar->fillAmount = std::clamp(done, 0.0f, 1.0f);
        }
        // Only achievements in steps have a way to go.
        for (std::string_view part : {"Bar", "BarBack"}) {
            // Set in both directions, so a row shows its bar or hides it whatever state the
            // template was saved in.
            if (platform::Transform* child = row->transform()->Find(part)) {
                child->gameObject()->SetActive(steps);
            }
        }
    }
    if (title) {
        title->text = "ACHIEVEMENTS";
    }
    if (subtitle) {
        subtitle->text = fmt::format("{} of {} unlocked", unlocked, states.size());
    }
    if (emptyNote) {
        emptyNote->text = states.empty() ? "Sign in to see your achievements" : "";
    }
}

void GamesServiceScreen::FillScores(const platform::GamesService& service) {
    const auto scores = service.LoadScores(GPSConstants::leaderboard_best_scores);
    int index = 0;
    for (const auto& score : scores) {
        platform::GameObject* row = AddRow(scoreRow, index);
        rowTitles_.push_back(score.player);
        // Ranks are the position in the list the service returned, counted from 1; nothing is
        // sorted here and equal scores get different ranks.
        SetText(*row, "Rank", std::to_string(index + 1));
        SetText(*row, "Title", score.player);
        SetText(*row, "Detail", Height(score.value));
        ++index;
    }
    if (title) {
        title->text = "LEADERBOARD";
    }
    if (subtitle) {
        subtitle->text = "Best climbs";
    }
    if (emptyNote) {
        emptyNote->text = scores.empty() ? "No scores yet: climb!" : "";
    }
}

void GamesServiceScreen::Show(platform::GamesService::Screen kind) {
    ClearRows();
    if (const platform::GamesService* service = platform::GamesService::Active()) {
        if (kind == platform::GamesService::Screen::Achievements) {
            FillAchievements(*service);
        } else {
            FillScores(*service);
        }
    }
    if (content) {
        // The width is kept and the height follows the rows: three rows at a pitch of 116 give 3 *
        // 116 + 16 = 364. This must come after the rows are added and before the scroll position
        // is set, since that position is relative to the content's height.
        content->SetSizeDelta({content->sizeDelta().x, rowPitch * static_cast<float>(rows_.size()) + 16.0f});
    }
    if (scroll) {
        // Stops any leftover scrolling from the last time, then goes to the top, which is 1 in
        // normalized vertical position.
        scroll->StopMovement();
        scroll->SetVerticalNormalizedPosition(1.0f);
    }
    open_ = kind;
    if (screen) {
        screen->SetActive(true);
    }
}

void GamesServiceScreen::Close() {
    open_.reset();
    if (screen) {
        screen->SetActive(false);
    }
    ClearRows();
}
