/*
 * Runs the screen that follows completed missions, as one long coroutine over a frozen game.
 * MissionCompletedManager prepares the panel and starts CompleteMissions, which awaits
 * CompleteMission for each finished mission and then GiveLevelStars, where the stars fly into the
 * level bar and a full bar raises the level and pays a prize. HandOver closes the screen and wakes
 * the game-over panel, at the end of the sequence or early from an animation. shown_ marks a
 * showing in progress, and the flags missionContinue and levelContinue let the sequence wait for a
 * signal.
 */
#include "game/progression/MissionCompleteManager.hpp"

#include "game/art/SpriteLibrary.hpp"
#include "game/core/EnvironmentController.hpp"
#include "game/menus/specialBackground.hpp"
#include "game/models/Constants.hpp"
#include "game/progression/PopulateMissionStars.hpp"
#include "game/savedata/PersistentDataManager.hpp"
#include "game/savedata/PlayerManager.hpp"
#include "game/services/GPSConstants.hpp"
#include "game/services/SocialHelper.hpp"
#include "game/store/GiftPrize.hpp"
#include "game/store/StoreAssets.hpp"
#include "game/store/giftImage.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/anim/Tween.hpp"
#include "platform/audio/AudioSystem.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/MethodTable.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Random.hpp"
#include "platform/engine/Time.hpp"
#include "platform/engine/Transform.hpp"
#include "platform/engine/WaitInstruction.hpp"
#include "platform/render/ParticleSystem.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/services/Economy.hpp"
#include "platform/services/VirtualItemNotFoundException.hpp"
#include "platform/text/Localisation.hpp"
#include "platform/text/NumberFormat.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace {

// Shared by both star flights. GiveLevelStars waits for its flight in two halves of 0.33 seconds,
// which have to be changed along with this value.
constexpr float kFlightSeconds = 0.66f;
constexpr int kBurst = 40;

// A key with no text is shown as it is, so a missing translation stays visible instead of leaving
// a blank.
std::string L(const std::string& key) {
    return platform::Localisation::Has(key) ? platform::Localisation::Get(key) : key;
}

// Gives null also when the manager exists but its Player is not set, so callers need just one
// check.
PlayerManager* Player() {
    PlayerManager* player = PlayerManager::GetInstance();
    return player != nullptr && player->Player ? player : nullptr;
}

// Overshoots and settles: the bar's glow bounces into its new opacity.
float Bounce(float start, float end, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    const float pi = std::numbers::pi_v<float>;
    // The factor is 0 at t = 0 and 1 at t = 1, so the fade starts and ends exactly on its two
    // values. In between it can pass the end: t = 0.5 gives about 1.05, so a fade from 0 to 0.4
    // reads about 0.42 there.
    t = (std::sin(t * pi * (0.2f + 2.5f * t * t * t)) * std::pow(1.0f - t, 2.2f) + t) *
        (1.0f + 1.2f * (1.0f - t));
    return start + (end - start) * t;
}

platform::Image* BarImage(const PopulateMissionStars* bar) {
    // The glow is the image on the bar's first child. Without a bar, child or image the result is
    // null, and callers leave the colour alone.
    if (bar == nullptr || bar->transform()->childCount() == 0) {
        return nullptr;
    }
    return bar->transform()->GetChild(0)->gameObject()->GetComponent<platform::Image>();
}

}  // namespace

const platform::MethodTable& MissionCompleteManager::Methods() const {
    using C = MissionCompleteManager;
    // Maps name strings to members for calls made by name. A member can be renamed here, but its
    // string has to stay as the callers know it.
    static const auto table = platform::MethodTable::Of<C>({
        {"SetContinue", &C::SetContinue},
        {"SetLevelContinue", &C::SetLevelContinue},
        {"ChangeLevel", &C::ChangeLevel},
        {"CloseBackground", &C::CloseBackground},
        {"GetGameOverPanel", &C::GetGameOverPanel},
        {"LevelEnterSound", &C::LevelEnterSound},
        {"LevelExitSound", &C::LevelExitSound},
        {"MissionsSlideSound", &C::MissionsSlideSound},
        {"LevelUpSound", &C::LevelUpSound},
    });
    return table;
}

platform::GameObject* MissionCompleteManager::Panel() const {
    return transform()->childCount() > 0 ? transform()->GetChild(0)->gameObject() : nullptr;
}

platform::GameObject* MissionCompleteManager::StarsOf(int level) const {
    // The level counts from 0 and is not checked, so callers must pass 0, 1 or 2; FrameOf has the
    // same rule.
    const platform::Ref<platform::GameObject>* all[3] = {&mission1Stars, &mission2Stars, &mission3Stars};
    return all[level]->Get();
}

platform::GameObject* MissionCompleteManager::FrameOf(int level) const {
    const platform::Ref<platform::GameObject>* all[3] = {&mission1Frame, &mission2Frame, &mission3Frame};
    return all[level]->Get();
}

void MissionCompleteManager::PlayState(const char* state) {
    if (auto* animator = gameObject()->GetComponent<platform::Animator>()) {
        // HandOver switches this animator off, so it is switched on again before a state is
        // played. A state the controller lacks is skipped.
        animator->SetEnabled(true);
        if (animator->controller != nullptr && animator->HasState(0, state)) {
            animator->Play(state);
        }
    }
}

void MissionCompleteManager::PrepareClothes() {
    // The ready mark is set only once the economy is up. A call that comes too early changes
    // nothing, which is why MissionCompletedManager calls this again after Start has.
    if (clothesReady_ || !platform::Economy::IsInitialized()) {
        return;
    }
    clothesReady_ = true;
    for (const platform::VirtualCategory* category :
         {&StoreAssets::CC_CHEST_CATEGORY, &StoreAssets::CC_EYES_CATEGORY, &StoreAssets::CC_HEAD_CATEGORY,
          &StoreAssets::CC_MOUTH_CATEGORY, &StoreAssets::CC_PAW_L_CATEGORY,
          &StoreAssets::CC_PAW_R_CATEGORY}) {
        for (const std::string& id : category->itemIds) {
            // The try stands inside the loop, so an item missing from the catalogue costs only
            // itself and the rest of its category still loads.
            try {
                allClothes.emplace(id, Models::CustomClothInfo::FromJson(
                                           platform::Economy::GetItemByItemId(id).description));
            } catch (const platform::VirtualItemNotFoundException&) {
                // Not in this catalogue.
            }
        }
    }
    // Sorts by the cloth's own Rarity, 1 or 2; a cloth with another value stays in allClothes and
    // cannot be drawn as a level prize.
    for (const auto& [id, info] : allClothes) {
        if (info.Rarity == 1) {
            rare.emplace(id, info);
        } else if (info.Rarity == 2) {
            ultraRare.emplace(id, info);
        }
    }
}

void MissionCompleteManager::Start() {
    PrepareClothes();
    // The panel is left alone if a showing has begun before Start runs, or the sequence would play
    // on a hidden panel.
    if (!shown_ && Panel() != nullptr) {
        Panel()->SetActive(false);
    }
}

void MissionCompleteManager::Update() {
    if (!changeBarColor) {
        return;
    }
    // Unscaled: the game is frozen behind the screen.
    colorT = std::min(1.0f, colorT + 2.0f * platform::Time::unscaledDeltaTime());
    // colorT gains 2 per second, so a fade takes half a second. Bounce changes only the opacity;
    // the other channels keep what was last read from the image.
    barColor.a = Bounce(startBarColor, endBarColor, colorT);
    if (platform::Image* bar = BarImage(levelTemplate.Get())) {
        bar->color = barColor;
    }
    // Clearing the flag also releases GiveLevelStars, which waits for the fade before it sends the
    // next star.
    if (colorT >= 1.0f) {
        changeBarColor = false;
    }
}

void MissionCompleteManager::MissionCompletedManager(bool mission1, bool mission2, bool mission3,
                                                     const Models::Mission* currentObjective1,
                                                     const Models::Mission* currentObjective2,
                                                     const Models::Mission* currentObjective3,
                                                     const Models::Mission* newObjective1,
                                                     const Models::Mission* newObjective2,
                                                     const Models::Mission* newObjective3) {
    if (shown_) {
        return;  // once per showing: a second call would start a second sequence over the first
    }
    if (EnvironmentController* env = EnvironmentController::GetInstance()) {
        env->FreezeGameScene();
    }
    PrepareClothes();
    // Runs before the coroutine starts, as it resets the star count and both signal flags that the
    // coroutine relies on.
    StartMissionComplete(currentObjective1, currentObjective2, currentObjective3);
    // The coroutine goes on long after this call returns, so it gets its own copies instead of the
    // caller's pointers. A null mission becomes an empty optional.
    auto copy = [](const Models::Mission* mission) {
        return mission != nullptr ? std::optional<Models::Mission>(*mission) : std::nullopt;
    };
    StartCoroutine(CompleteMissions({mission1, mission2, mission3},
                                    {copy(newObjective1), copy(newObjective2), copy(newObjective3)}));
}

void MissionCompleteManager::StartMissionComplete(const Models::Mission* current1,
                                                  const Models::Mission* current2,
                                                  const Models::Mission* current3) {
    // Set first, so a second request during this showing is turned away and Start no longer hides
    // the panel.
    shown_ = true;
    stage_ = "missions";
    currentStar = 0;
    missionContinue = false;
    levelContinue = false;
    if (Panel() != nullptr) {
        Panel()->SetActive(true);
    }
    for (int level = 0; level < 3; ++level) {
        if (platform::GameObject* group = StarsOf(level)) {
            for (int i = 0; i < group->transform()->childCount(); ++i) {
                group->transform()->GetChild(i)->gameObject()->SetActive(true);
            }
        }
        if (platform::GameObject* frame = FrameOf(level)) {
            if (auto* animator = frame->GetComponent<platform::Animator>()) {
                // The frames stay still until CompleteMission switches the animator on again for a
                // mission that was done.
                animator->SetEnabled(false);
            }
        }
    }
    // The flying stars begin hidden. CompleteMissions shows the earned ones, and from then on
    // being active is what marks a star as earned.
    for (auto& star : stars) {
        if (star) {
            star->SetActive(false);
        }
    }
    if (levelTemplate) {
        levelTemplate->UpdateMissionLevel();
        if (platform::Image* bar = BarImage(levelTemplate.Get())) {
            barColor = bar->color;
        }
    }
    PlayState("MissionCompleteStarting");
    SetNewMissionValues(FrameOf(0), current1);
    SetNewMissionValues(FrameOf(1), current2);
    SetNewMissionValues(FrameOf(2), current3);
}

void MissionCompleteManager::SetNewMissionValues(platform::GameObject* missionTemplate,
                                                 const Models::Mission* missionValues) {
    // A null mission leaves the frame with the text and opacity it already has.
    if (missionTemplate == nullptr || missionValues == nullptr) {
        return;
    }
    platform::Transform* frame = missionTemplate->transform();
    // The frame's children are found by position: 0 is the picture and 2 is the label. Reordering
    // them in the scene breaks this method.
    if (frame->childCount() > 2) {
        if (auto* label = frame->GetChild(2)->gameObject()->GetComponent<platform::Text>()) {
            label->text = L(missionValues->descriptionKey) + " (" +
                          platform::FormatInt(missionValues->value) + " " + L("of") + " " +
                          platform::FormatInt(missionValues->maxValue) + ")";
        }
    }
    if (frame->childCount() > 0) {
        if (auto* image = frame->GetChild(0)->gameObject()->GetComponent<platform::Image>()) {
            const float progress =
                missionValues->maxValue > 0
                    ? static_cast<float>(missionValues->value) / static_cast<float>(missionValues->maxValue)
                    : 0.0f;
            // The opacity shows the progress: 3 of 10 gives 0.3. A maximum of 0 counts as no
            // progress, which avoids a division by zero, and a value past the maximum stays at 1.
            image->color.a = std::clamp(progress, 0.0f, 1.0f);
        }
    }
}

// Measures real time, as Update does, so the sequence keeps moving while the game is frozen.
platform::Routine MissionCompleteManager::WaitForRealSeconds(float delay) {
    co_await platform::WaitForSecondsRealtime(delay);
}

platform::Routine MissionCompleteManager::WaitForSignal(bool& flag) {
    // The time limit keeps the screen from hanging when the signal does not come. The flag is held
    // by reference across the wait, so it must outlive the coroutine; both callers pass a member.
    const float until = platform::Time::realtimeSinceStartup() + kSignalSeconds;
    co_await platform::WaitUntil(
        [&flag, until] { return flag || platform::Time::realtimeSinceStartup() >= until; });
    // Lowered for the next wait, which would otherwise end at once. A signal raised before the
    // wait begins still counts.
    flag = false;
}

platform::Routine MissionCompleteManager::CompleteMissions(
    std::array<bool, 3> completed, std::array<std::optional<Models::Mission>, 3> next) {
    co_await WaitForRealSeconds(2.0f);
    // Mission n brings n stars, laid out one after the other: index 0, then 1 and 2, then 3 to 5.
    // For level = 2 and i = 1 the index is 3 + 1 = 4.
    constexpr int kFirstStar[3] = {0, 1, 3};
    std::array<bool, 6> shown{};
    for (int level = 0; level < 3; ++level) {
        // A mission needs both its completed flag and a successor; lacking either, it gets no
        // stars and its frame stays unchanged.
        if (!completed[static_cast<std::size_t>(level)] || !next[static_cast<std::size_t>(level)]) {
            continue;
        }
        platform::GameObject* group = StarsOf(level);
        for (int i = 0; i <= level; ++i) {
            const int index = kFirstStar[level] + i;
            platform::GameObject* star = stars[static_cast<std::size_t>(index)].Get();
            if (star == nullptr) {
                continue;
            }
            if (group != nullptr && i < group->transform()->childCount()) {
                platform::Transform* image = group->transform()->GetChild(i);
                // The flying star takes the place of the frame's own star, which is hidden. It
                // copies x and y but keeps its own z, so its depth does not change.
                image->gameObject()->SetActive(false);
                const platform::Vector3 at = image->position();
                star->transform()->SetPosition({at.x, at.y, star->transform()->position().z});
            }
            star->SetActive(true);
            shown[static_cast<std::size_t>(index)] = true;
        }
        // Awaited, not signalled: the next level's step starts exactly when this one has ended.
        co_await CompleteMission(FrameOf(level), next[static_cast<std::size_t>(level)], level + 1);
    }
    // Leaves active only the stars earned in this showing, because GiveLevelStars sends each
    // active one to the bar.
    for (std::size_t i = 0; i < stars.size(); ++i) {
        if (!shown[i] && stars[i]) {
            stars[i]->SetActive(false);
        }
    }
    co_await WaitForRealSeconds(2.5f);
    PlayState("MissionCompleteEnding");
    co_await GiveLevelStars();
}

platform::Routine MissionCompleteManager::CompleteMission(platform::Ref<platform::GameObject> missionTemplate,
                                                          std::optional<Models::Mission> newObjective,
                                                          int numberOfStars) {
    co_await WaitForRealSeconds(0.25f);
    if (numberOfStars >= 1 && numberOfStars <= 3) {
        // Indexed by the number of stars, so entry 0 is only padding: 1, 2 and 3 stars start at
        // index 0, 1 and 3, matching the layout in CompleteMissions.
        constexpr int kFirstStar[4] = {0, 0, 1, 3};
        const int first = kFirstStar[numberOfStars];
        if (starPart && stars[static_cast<std::size_t>(first)]) {
            const platform::Vector3 at = stars[static_cast<std::size_t>(first)]->transform()->position();
            starPart->transform()->SetPosition({at.x, at.y, starPart->transform()->position().z});
            starPart->Emit(kBurst);
        }
        for (int i = 0; i < numberOfStars; ++i) {
            platform::GameObject* star = stars[static_cast<std::size_t>(first + i)].Get();
            if (star != nullptr) {
                // currentStar runs on across missions, so the stars line up 100 units apart. With
                // missions 1 and 2 done, they land at x = 0, 100 and 200.
                platform::Tween::MoveLocalTo(star, {static_cast<float>(currentStar) * 100.0f, 0.0f, -3.0f},
                                             kFlightSeconds, platform::Ease::Bounce, true);
            }
            StarJumpSound();
            ++currentStar;
            // Waits out the flight and then a short pause, 0.86 seconds between stars and 0.91
            // after the last, so the stars land one by one.
            co_await WaitForRealSeconds(kFlightSeconds + (i + 1 < numberOfStars ? 0.2f : 0.25f));
        }
    }
    if (missionTemplate) {
        if (auto* animator = missionTemplate->GetComponent<platform::Animator>()) {
            animator->SetEnabled(true);
            animator->Play("MissionDone");
        }
    }
    // The frame takes the next mission's values only after the signal or the time limit, so the
    // finished mission stays readable until then.
    co_await WaitForSignal(missionContinue);
    if (missionTemplate && newObjective) {
        SetNewMissionValues(missionTemplate.Get(), &*newObjective);
    }
    co_await WaitForRealSeconds(0.5f);
}

void MissionCompleteManager::StartBarFade() {
    platform::Image* bar = BarImage(levelTemplate.Get());
    // The caller must have checked levelTemplate. At least one slot is assumed so that the
    // division below is defined; 2 active stars of 4 slots give an end opacity of 0.5.
    const int slots = std::max(1, levelTemplate->LevelSize());
    startBarColor = bar != nullptr ? bar->color.a : 0.0f;
    endBarColor =
        std::min(1.0f, static_cast<float>(levelTemplate->ActiveStars()) / static_cast<float>(slots));
    if (bar != nullptr) {
        barColor = bar->color;
    }
    // Restarting at 0 and raising the flag hands the fade to Update, which carries it out frame by
    // frame.
    colorT = 0.0f;
    changeBarColor = true;
}

platform::Routine MissionCompleteManager::GiveLevelStars() {
    stage_ = "levelStars";
    co_await WaitForRealSeconds(1.0f);
    for (std::size_t i = 0; i < stars.size(); ++i) {
        platform::GameObject* star = stars[i].Get();
        if (star != nullptr && star->activeSelf() && levelTemplate) {
            // The false call supplies the target before the flight. The true call comes after the
            // landing and just before StartBarFade, which reads the active star count.
            const platform::Vector3 target = levelTemplate->NextStar(false)->position();
            platform::Tween::MoveTo(star, {target.x, target.y, star->transform()->position().z},
                                    kFlightSeconds, platform::Ease::InOutSine, true);
            co_await WaitForRealSeconds(0.33f);
            if (starPart) {
                // Half of the flight has passed here, so the burst appears at the star's position
                // midway.
                const platform::Vector3 at = star->transform()->position();
                starPart->transform()->SetPosition({at.x, at.y, starPart->transform()->position().z});
                starPart->Emit(kBurst);
            }
            StarScoreSound();
            co_await WaitForRealSeconds(0.33f);
            // The two waits add up to the flight's whole length, so the tween may still have its
            // last step to make; it is cancelled before the star is hidden.
            platform::Tween::Cancel(star);
            levelTemplate->NextStar(true);
            StartBarFade();
            star->SetActive(false);
            co_await platform::WaitUntil([this] { return !changeBarColor; });
        }
        // Checked inside the loop after each star, so the stars left over count towards the new
        // level. It stands outside the branch above, so a bar that is already full levels up even
        // when this star was not earned.
        if (levelTemplate && levelTemplate->ActiveStars() >= levelTemplate->LevelSize()) {
            stage_ = "levelUp";
            PlayState("CurrentLevelOut");
            if (background && !background->activeSelf()) {
                background->SetActive(true);
                if (auto* rays = background->GetComponent<specialBackground>()) {
                    rays->OpenBackground();
                }
                platform::AudioSystem::PlayOneShot("event:/UI/Gifts/BGEnter");
            }
            // Gives the old level's exit animation half a second before ChangeLevel swaps the
            // values and plays the entrance.
            co_await WaitForRealSeconds(0.5f);
            ChangeLevel();
            // The prize stays until its animation (or the bound) says it has been seen.
            co_await WaitForSignal(levelContinue);
            CloseBackground();
            co_await WaitForRealSeconds(1.0f);
            stage_ = "levelStars";
        }
    }
    co_await WaitForRealSeconds(2.0f);
    stage_ = "ending";
    PlayState("LevelUpOut");
    co_await WaitForRealSeconds(0.5f);
    // The sequence ends by itself here, so HandOver is told not to stop the coroutines, of which
    // this is one.
    HandOver(false);
}

void MissionCompleteManager::ChangeLevel() {
    PlayerManager* player = Player();
    // Comes before the level is raised, because the prize is picked by the level the player is
    // leaving: at level 3 it is entry 3 of the tables.
    SpawnLevelGift();
    if (player != nullptr) {
        const int level = player->GetLevel();
        // Below the maximum the level goes up by one, and reaching the maximum unlocks the
        // achievement. A player already at the maximum starts over at MIN_LEVEL.
        if (level <= PlayerManager::MAX_LEVEL - 1) {
            player->SetLevel(level + 1);
            if (level + 1 == PlayerManager::MAX_LEVEL) {
                SocialHelper::UnlockAchievement(GPSConstants::achievement_godlike, "Achievement: GODLIKE");
            }
        } else {
            player->SetLevel(PlayerManager::MIN_LEVEL);
        }
        player->SetCurrentLevelStars(0);
    }
    ++levelUps;
    if (levelTemplate) {
        levelTemplate->UpdateMissionLevel();
        if (platform::Image* bar = BarImage(levelTemplate.Get())) {
            barColor = bar->color;
        }
    }
    LevelUpSound();
    PlayState("NewLevelIn");
}

std::string MissionCompleteManager::GetNewRandomGift(int gift) const {
    // Here 8 selects ultraRare and 6 selects rare, which are prize ids and not the cloth's own
    // Rarity of 1 or 2. Another id or an empty group gives an empty string, which SpawnLevelGift
    // takes as no cloth.
    const std::map<std::string, Models::CustomClothInfo>* group = gift == 8   ? &ultraRare
                                                                  : gift == 6 ? &rare
                                                                              : nullptr;
    if (group == nullptr || group->empty()) {
        return {};
    }
    auto it = group->begin();
    // A map has no access by index, so the drawn number is walked as steps from the first entry.
    std::advance(it, platform::Random::Range(0, static_cast<int>(group->size())));
    return it->first;
}

Models::CustomClothInfo MissionCompleteManager::GetClothesInfo(const std::string& cloth, int rarity) const {
    const std::map<std::string, Models::CustomClothInfo>* group = rarity == 8   ? &ultraRare
                                                                  : rarity == 6 ? &rare
                                                                                : nullptr;
    if (group != nullptr) {
        // An id that is not in the group gives a default-made info. SpawnLevelGift asks with the
        // id and the group it has just drawn from, so there it is found.
        if (auto it = group->find(cloth); it != group->end()) {
            return it->second;
        }
    }
    return {};
}

void MissionCompleteManager::SpawnLevelGift() {
    PlayerManager* player = Player();
    // Keeps the index within entries 0 to 14: without a player it is 0, and a level of 20 would
    // use entry 14.
    const int level = std::clamp(player != nullptr ? player->GetLevel() : 0, 0, 14);
    const std::string& name = levelPrizeName[static_cast<std::size_t>(level)];
    const int amount = levelPrizeNumber[static_cast<std::size_t>(level)];

    // The kind by the level's table, and the key that names it under the caption.
    int prizeId = GiftPrize::kNothing;
    const char* nameKey = "";
    if (name == "goldAcorn") {
        prizeId = GiftPrize::kAcorns;
        nameKey = "purchases_bag_pack";
    } else if (name == "gift") {
        prizeId = GiftPrize::kGifts;
        nameKey = "purchases_chest_pack_gift";
    } else if (name == "specialGift") {
        prizeId = GiftPrize::kGoldenGifts;
        nameKey = "purchases_chest_pack_gift";
    } else if (name == "diamondAcorn") {
        prizeId = GiftPrize::kDiamondAcorns;
        nameKey = "purchases_bag_pack_diamond";
    } else if (name == "clothes") {
        prizeId =
            platform::Random::Range(0, 100) < kRareBelow ? GiftPrize::kRareCloth : GiftPrize::kUltraRareCloth;
    } else {
        platform::Log::Warning("Level prize {} is not one the game gives", name);
    }

    std::string item = GiftPrize::ItemOf(prizeId);
    std::string clothName;
    std::optional<Models::CustomClothInfo> clothLook;
    if (GiftPrize::IsCloth(prizeId)) {
        item = GetNewRandomGift(prizeId);
        if (item.empty()) {
            platform::Log::Warning("No cloth of the level prize's rarity in the catalogue");
            // With no cloth to give, the prize turns into nothing and clothLook stays empty, so
            // the steps below do not treat it as clothing.
            prizeId = GiftPrize::kNothing;
        } else {
            clothLook = GetClothesInfo(item, prizeId);
            try {
                clothName = L(platform::Economy::GetItemByItemId(item).name);
            } catch (const platform::VirtualItemNotFoundException&) {
                clothName = item;
            }
        }
    }
    // The prize is given before anything is displayed, so the missing picture or display that ends
    // this method early costs only the show. A cloth counts as one, whatever amount the table
    // holds.
    const GiftPrize::Outcome outcome =
        GiftPrize::Give(prizeId, item, GiftPrize::IsCloth(prizeId) ? 1 : amount);
    GiftPrize::Texts texts = GiftPrize::TextsFor(outcome, clothName);
    if (!texts.title.empty()) {
        // The level's own heading over what the gifts would say.
        texts.title = L("level_prize_text") + "\n" + (clothLook ? clothName : L(nameKey));
    }
    spawnedPrizeId = prizeId;
    spawnedCloth = clothLook ? item : std::string();
    if (!giftImage) {
        return;
    }
    // Several levels can be gained in one showing, and CloseBackground only animates the prize
    // away, so the last one is removed here before the next appears.
    if (spawnedGiftImage) {
        platform::Object::Destroy(spawnedGiftImage.Get());
    }
    platform::GameObject* prize = platform::Object::Instantiate(giftImage, transform());
    spawnedGiftImage = prize;
    if (auto* rect = prize->GetComponent<platform::RectTransform>()) {
        rect->SetAnchoredPosition(kPrizePosition);
    }
    // The leading :: names the class, as the member giftImage hides it inside this method.
    auto* display = prize->GetComponent<::giftImage>();
    if (display == nullptr) {
        return;
    }
    std::shared_ptr<platform::Sprite> clothPicture;
    if (clothLook) {
        // Shown in the colour the player keeps for it, as the wardrobe shows it.
        int colour = 0;
        // Without saved data, or without an entry for this cloth, colour index 0 is used.
        if (const PersistentDataManager* data = PersistentDataManager::instance) {
            if (auto it = data->ClothEquipedColorsMap.find(item); it != data->ClothEquipedColorsMap.end()) {
                colour = it->second;
            }
        }
        clothPicture = display->DressCloth(*clothLook, colour);
    }
    display->ShowPrize(outcome, texts, std::move(clothPicture));
    if (auto* animator = prize->GetComponent<platform::Animator>()) {
        animator->Play("ShowImage");
    }
}

void MissionCompleteManager::CloseBackground() {
    if (background) {
        if (auto* rays = background->GetComponent<specialBackground>()) {
            rays->CloseBackground();
        }
    }
    platform::AudioSystem::PlayOneShot("event:/UI/Gifts/BGExit");
    // Only starts the closing animation. The object itself is destroyed by the next SpawnLevelGift
    // or by HandOver.
    if (spawnedGiftImage) {
        if (auto* animator = spawnedGiftImage->GetComponent<platform::Animator>()) {
            animator->Play("CloseImage");
        }
    }
}

void MissionCompleteManager::GetGameOverPanel() {
    HandOver(true);
}

void MissionCompleteManager::HandOver(bool stopRoutines) {
    // Both ways of ending come through here, and the first clears shown_. A later call then does
    // nothing, so the game-over panel is started once per showing.
    if (!shown_) {
        return;
    }
    shown_ = false;
    stage_.clear();
    if (stopRoutines) {
        StopAllCoroutines();  // an early end from an animation: the sequence stops where it is
    }
    // Update would otherwise go on with a fade that an early end has cut short.
    changeBarColor = false;
    if (levelTemplate) {
        // Saves the stars now in the bar as progress towards the next level, replacing the zero
        // that ChangeLevel may have set.
        if (PlayerManager* player = Player()) {
            player->SetCurrentLevelStars(levelTemplate->ActiveStars());
        }
    }
    if (spawnedGiftImage) {
        platform::Object::Destroy(spawnedGiftImage.Get());
    }
    if (Panel() != nullptr) {
        Panel()->SetActive(false);
    }
    if (auto* animator = gameObject()->GetComponent<platform::Animator>()) {
        // Switched off until PlayState needs it for the next showing.
        animator->SetEnabled(false);
    }
    if (EnvironmentController* env = EnvironmentController::GetInstance()) {
        env->initOverPanelEndAnim();
    }
}

void MissionCompleteManager::LevelEnterSound() {
    platform::AudioSystem::PlayOneShot("event:/UI/General/Menu Enter");
}

void MissionCompleteManager::LevelExitSound() {
    platform::AudioSystem::PlayOneShot("event:/UI/General/Menu Exit");
}

void MissionCompleteManager::MissionsSlideSound() {
    platform::AudioSystem::PlayOneShot("event:/UI/General/Slide");
}

void MissionCompleteManager::LevelUpSound() {
    platform::AudioSystem::PlayOneShot("event:/UI/Gifts/Prize");
}

// This sound and StarJumpSound are not in the method table: the coroutines play them directly,
// this one as a star nears the bar and the other as it takes off.
void MissionCompleteManager::StarScoreSound() {
    platform::AudioSystem::PlayOneShot("event:/UI/General/StarsScore");
}

void MissionCompleteManager::StarJumpSound() {
    platform::AudioSystem::PlayOneShot("event:/UI/General/StarsScoreJump");
}
