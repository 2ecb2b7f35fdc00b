/*
 * Decides when a row of a scrolling list should flip between shown and hidden, and switches its
 * first child to match. Change only reports a flip and ShowContents carries one out, so the caller
 * keeps the shown flag and passes it back on the next call. The parent switcher found by the first
 * Change call is kept for later calls.
 */
#include "game/store/ScrollRowView.hpp"

#include "game/menus/ContentAnim.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Transform.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/Screen.hpp"

std::optional<bool> ScrollRowView::Change(const platform::Component& row, const platform::Camera* uiCamera,
                                          float bottomLimit, float topLimit, bool shown, bool allowed) {
    // The flag is set before the search, so a row without such a parent is searched just once too.
    if (!switcherLooked_) {
        switcherLooked_ = true;
        switcher_ = row.GetComponentInParent<ContentAnim>();
    }
    bool inside = allowed;
    if (inside && uiCamera != nullptr) {
        const float y = uiCamera->WorldToScreenPoint(row.transform()->position()).y;
        const auto height = static_cast<float>(platform::Screen::height());
        // Both bounds are exclusive: with limits 0.25 and 0.75 on a 1000 pixel screen, y must lie
        // between 250 and 750.
        inside = y > bottomLimit * height && y < topLimit * height;
    }
    if (inside && !shown && (!switcher_ || switcher_->active)) {
        return true;
    }
    // Hiding doesn't wait for the switcher, unlike showing.
    if (!inside && shown) {
        return false;
    }
    return std::nullopt;
}

void ScrollRowView::ShowContents(platform::Transform& row, bool shown) {
    if (row.childCount() > 0) {
        platform::GameObject* contents = row.GetChild(0)->gameObject();
        if (contents->activeSelf() != shown) {
            contents->SetActive(shown);
        }
    }
}
