/*
 * Draws the player's level as slots, lit stars and a fading bar, and hands out the slot for the
 * next star won. A redraw keeps a fixed order: place the slots with their stars off, shift rows,
 * correct the stored count, light stars, then set the bar from what is lit. Odd-sized bars are lit
 * by comparing slot positions, so placing must come first. Redraw and next-star lookup share one
 * filling order, which keeps a rebuilt bar the same as one filled star by star.
 */
#include "game/progression/PopulateMissionStars.hpp"

#include "game/progression/MissionCompleteManager.hpp"
#include "game/savedata/PlayerManager.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Mathf.hpp"
#include "platform/engine/Transform.hpp"
#include "platform/text/Localisation.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>

namespace {

std::string Localised(const std::string& key) {
    return platform::Localisation::Has(key) ? platform::Localisation::Get(key) : key;
}

// Gives 0 while there is no player record, so the bar can still be drawn; LevelSize clamps the
// value before using it as an index.
int PlayerLevel() {
    const PlayerManager* player = PlayerManager::GetInstance();
    return player != nullptr && player->Player ? player->GetLevel() : 0;
}

int PlayerStars() {
    const PlayerManager* player = PlayerManager::GetInstance();
    return player != nullptr && player->Player ? player->GetCurrentLevelStars() : 0;
}

platform::GameObject* LitStar(platform::Transform* slot) {
    return slot->childCount() > 0 ? slot->GetChild(0)->gameObject() : nullptr;
}

void SetSlotImage(platform::Transform* slot, bool on) {
    if (auto* image = slot->gameObject()->GetComponent<platform::Image>()) {
        image->SetEnabled(on);
    }
}

// x of column c of a row that starts at 47 and grows alternately left (odd c) and right (even c).
float OddColumnX(int c) {
    if (c == 0) {
        return 47.0f;
    }
    // Integer division pairs the columns: 1 and 2 are one step out, 3 and 4 two. For c = 0 to 4
    // the result is 47, 1.5, 92.5, -44 and 138.
    const float step = PopulateMissionStars::kColumn * static_cast<float>((c + 1) / 2);
    return c % 2 == 1 ? 47.0f - step : 47.0f + step;
}

}  // namespace

int PopulateMissionStars::LevelSize() const {
    if (!missionsScript) {
        throw std::logic_error("The level bar has no mission-complete screen to read its sizes from");
    }
    const int level = std::clamp(PlayerLevel(), PlayerManager::MIN_LEVEL, PlayerManager::MAX_LEVEL);
    // At least 1, because UpdateMissionLevel divides by this and StarsToLight uses it minus one as
    // an upper bound, which must not fall below 0.
    return std::max(1, missionsScript->levelNumStars[static_cast<std::size_t>(level)]);
}

int PopulateMissionStars::StarsToLight() const {
    // A count of N or more would be a full bar that never changed level: one short of full keeps the
    // next landing a level-up and never lights past the bar.
    return std::clamp(PlayerStars(), 0, LevelSize() - 1);
}

// Odd bars fan out from a middle column; even bars run left to right from a start that depends on
// n. With n = 4 the start is 70.5 - 91 = -20.5, giving -20.5, 25, 70.5 and 116, and eight slots in
// two rows use the same four columns. In a bar of 9 the last slot sits alone in the top row at x
// 138.
platform::Vector2 PopulateMissionStars::SlotPosition(int i, int n) {
    const bool odd = n % 2 == 1;
    if (n < 8) {
        const float x =
            odd ? OddColumnX(i) : 70.5f - 22.75f * static_cast<float>(n) + kColumn * static_cast<float>(i);
        return {x, kSingleRowY};
    }
    // Two rows for any larger bar, so a long level still shows every slot in its own place.
    const int c = i / 2;
    const float x =
        odd ? OddColumnX(c) : 70.5f - 11.375f * static_cast<float>(n) + kColumn * static_cast<float>(c);
    return {x, i % 2 == 0 ? kTopRowY : kBottomRowY};
}

void PopulateMissionStars::UpdateMissionLevel() {
    const int level = PlayerLevel();
    const int n = LevelSize();
    if (levelText) {
        levelText->text = Localised("level") + " " + Localised("level_" + std::to_string(level + 1));
    }
    if (starContainer) {
        platform::Transform* container = starContainer->transform();
        if (container->childCount() < n) {
            platform::Log::Warning("The level bar holds {} slots for a level of {}", container->childCount(),
                                   n);
        }
        for (int i = 0; i < container->childCount(); ++i) {
            platform::Transform* slot = container->GetChild(i);
            slot->gameObject()->SetActive(i < n);
            SetSlotImage(slot, i < n);
            if (platform::GameObject* star = LitStar(slot)) {
                star->SetActive(false);
            }
            if (i < n) {
                const platform::Vector2 at = SlotPosition(i, n);
                // Set outright on each redraw, so the half-column shift below starts from a fresh
                // x and does not add up.
                slot->localPosition.x = at.x;
                slot->localPosition.y = at.y;
            }
        }
        // Levels 10 and 12 stagger their rows by half a column.
        if (level == 10 || level == 12) {
            // In a two-row bar odd indices are the bottom row and even ones the top: level 10
            // moves the bottom row 22.75 to the right, level 12 the top. This has to precede the
            // lighting, which compares x.
            for (int i = level == 10 ? 1 : 0; i < std::min(n, container->childCount()); i += 2) {
                container->GetChild(i)->localPosition.x += kColumn / 2.0f;
            }
        }
        const int stars = StarsToLight();
        if (stars != PlayerStars() && PlayerManager::GetInstance() != nullptr &&
            PlayerManager::GetInstance()->Player) {
            platform::Log::Warning("Stored level stars {} brought into the level's {} slots", PlayerStars(),
                                   n);
            PlayerManager::GetInstance()->SetCurrentLevelStars(stars);
        }
        ActivateStarsByOrder(n % 2 == 1);
    }
    if (transform()->childCount() > 0) {
        if (auto* bar = transform()->GetChild(0)->gameObject()->GetComponent<platform::Image>()) {
            bar->color.a = std::clamp(static_cast<float>(ActiveStars()) / static_cast<float>(n), 0.0f, 1.0f);
        }
    }
}

void PopulateMissionStars::ActivateStarsByOrder(bool evenUneven) {
    activeStarsCount = 0;
    const int stars = StarsToLight();
    if (!starContainer || stars == 0) {
        return;
    }
    platform::Transform* container = starContainer->transform();
    const int n = std::min(LevelSize(), container->childCount());
    // Stops once enough slots are lit and leaves later ones untouched, so it relies on the redraw
    // having switched the stars off. In an odd bar CanActivateStar does the counting.
    for (int i = 0; i < n && activeStarsCount < stars; ++i) {
        platform::Transform* slot = container->GetChild(i);
        platform::GameObject* star = LitStar(slot);
        if (evenUneven) {
            const bool lit = CanActivateStar(slot);
            if (star != nullptr) {
                star->SetActive(lit);
            }
        } else {
            ++activeStarsCount;
            SetSlotImage(slot, false);
            if (star != nullptr) {
                star->SetActive(true);
            }
        }
    }
}

// Ranks the slot by how many lie left of it, whatever is lit. With five slots at 47, 1.5, 92.5,
// -44 and 138 and two stars, slot 3 has none to its left and slot 1 has one, so those two light.
// Each successful call adds to the count, so ask once per slot and pass.
bool PopulateMissionStars::CanActivateStar(platform::Transform* star) {
    platform::Transform* container = starContainer->transform();
    const int n = std::min(LevelSize(), container->childCount());
    // Slots in one column share their x: the lower index counts as further left, as NextStar takes them,
    // so the lit slots are always the ones NextStar would have filled first.
    int leftOf = 0;
    bool before = true;
    for (int i = 0; i < n; ++i) {
        platform::Transform* other = container->GetChild(i);
        if (other == star) {
            before = false;
        } else if (other->localPosition.x < star->localPosition.x ||
                   (before && other->localPosition.x == star->localPosition.x)) {
            ++leftOf;
        }
    }
    if (leftOf >= StarsToLight()) {
        return false;
    }
    ++activeStarsCount;
    SetSlotImage(star, false);
    return true;
}

// A slot without a star child is never free, so NextStar can use LitStar's result unchecked.
bool PopulateMissionStars::SlotFree(platform::Transform* slot) const {
    platform::GameObject* star = LitStar(slot);
    return slot->gameObject()->activeSelf() && star != nullptr && !star->activeSelf();
}

platform::Transform* PopulateMissionStars::NextStar(bool activateStar) {
    if (!starContainer || starContainer->transform()->childCount() == 0) {
        return nullptr;
    }
    platform::Transform* container = starContainer->transform();
    const int n = std::min(LevelSize(), container->childCount());
    platform::Transform* next = nullptr;
    // Only the level's own slots: the hidden ones past it never take a star.
    if (n % 2 == 1) {
        float best = std::numeric_limits<float>::infinity();
        for (int i = 0; i < n; ++i) {
            platform::Transform* slot = container->GetChild(i);
            // The strict comparison keeps the lower index when two rows share an x, matching
            // CanActivateStar.
            if (SlotFree(slot) && slot->localPosition.x < best) {
                best = slot->localPosition.x;
                next = slot;
            }
        }
    } else {
        for (int i = 0; i < n && next == nullptr; ++i) {
            if (SlotFree(container->GetChild(i))) {
                next = container->GetChild(i);
            }
        }
    }
    if (next == nullptr) {
        return container->GetChild(0);  // a full bar: nothing more to light
    }
    if (activateStar) {
        LitStar(next)->SetActive(true);
        if (PlayerManager* player = PlayerManager::GetInstance(); player != nullptr && player->Player) {
            // The sum is not clamped: the last star of a five-slot level stores 5, and a redraw
            // while the level is unchanged would cut it back to 4.
            player->SetCurrentLevelStars(player->GetCurrentLevelStars() + 1);
        }
    }
    return next;
}

// Reads what is shown, not the stored count, so it includes stars NextStar has lit since the last
// redraw.
int PopulateMissionStars::ActiveStars() const {
    if (!starContainer) {
        return 0;
    }
    int lit = 0;
    platform::Transform* container = starContainer->transform();
    for (int i = 0; i < container->childCount(); ++i) {
        platform::GameObject* star = LitStar(container->GetChild(i));
        if (star != nullptr && star->activeSelf()) {
            ++lit;
        }
    }
    return lit;
}
