/*
 * Keeps a field of gears and bombs on two side walls, taken from two fixed-size pools that are
 * filled from child objects at start. A self-rescheduling draw picks a wall and a height, checks
 * the spacing, and hands the place to the routine that reuses or makes a gear and sets it up on
 * its wall. Each frame fades the wall tint, scrolls the walls, turns a new touch into an
 * activation, a link or a bomb hit, and then runs down the time window of the chain. The gear in
 * progress and that window are the state shared by taps, head start and countdown. Placement needs
 * the start-up step first, because the pool roots are found there. The tutorial coroutines use the
 * same placement with their own waits and retries.
 */
#include "game/climbing/CogGen.hpp"

#include <stdexcept>

#include "game/climbing/CogController.hpp"
#include "game/climbing/RacoonAnim.hpp"
#include "game/climbing/RopeGen.hpp"
#include "game/climbing/SwipeController.hpp"
#include "game/core/EnvironmentController.hpp"
#include "game/core/Game.hpp"
#include "game/core/OptionsManager.hpp"
#include "game/core/ScoreController.hpp"
#include "game/core/startLine.hpp"
#include "game/hazards/PowerUpsGen.hpp"
#include "game/hazards/backgroundSide.hpp"
#include "game/menus/TutorialHelpBird.hpp"
#include "game/models/Constants.hpp"
#include "game/models/MissionType.hpp"
#include "game/progression/MissionManager.hpp"
#include "game/progression/headStartButton.hpp"
#include "game/services/GPSConstants.hpp"
#include "game/services/SocialHelper.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/audio/AudioSystem.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Mathf.hpp"
#include "platform/engine/Random.hpp"
#include "platform/engine/Time.hpp"
#include "platform/input/Input.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/Material.hpp"
#include "platform/render/Renderer.hpp"

using platform::Color;
using platform::Mathf;
using platform::Random;
using platform::Vector2;
using platform::Vector3;

namespace {

constexpr float kGearZ = -2.0f;
// During a chain, taps this close to the shaft's middle belong to neither wall.
constexpr float kMiddleStrip = 2.5f;
// A practice or combo-tutorial draw that never finds its place gives up after this many tries.
constexpr int kMaxDraws = 1000;

// The gear component of a base: on child 0 of its child 0, or below.
CogController* FindCog(const platform::Transform& base) {
    if (base.childCount() == 0 || base.GetChild(0)->childCount() == 0) {
        throw std::logic_error("CogGen: a gear's component belongs on child 0 of child 0 of its base");
    }
    CogController* cog =
        base.GetChild(0)->GetChild(0)->gameObject()->GetComponentInChildren<CogController>(true);
    if (cog == nullptr) {
        throw std::logic_error("CogGen: a pooled gear has no CogController");
    }
    return cog;
}

// Slots are filled in child order without gaps, and the searches in ForEachPlaced and PlaceCog
// rely on that by taking the first empty slot as the end of the pool. The size test comes first,
// so a root with too many gears throws before a slot is written. Init runs here for gears already
// in the scene; PlaceCog runs it for gears made later.
template <std::size_t N>
void Fill(std::array<platform::Ref<CogController>, N>& pool, const platform::Transform& root) {
    if (root.childCount() > static_cast<int>(N)) {
        throw std::logic_error("CogGen: a pool root holds more gears than its pool");
    }
    for (int i = 0; i < root.childCount(); ++i) {
        CogController* cog = FindCog(*root.GetChild(i));
        pool[static_cast<std::size_t>(i)] = cog;
        cog->Init();
    }
}

// Every gear of a pool that stands on a wall, in slot order up to the first empty slot.
template <std::size_t N, class F>
void ForEachPlaced(const std::array<platform::Ref<CogController>, N>& pool, F&& action) {
    for (const auto& slot : pool) {
        CogController* cog = slot.Get();
        if (cog == nullptr) {
            return;
        }
        if (cog->isActive) {
            action(*cog);
        }
    }
}

// The child order under the field is fixed: 0 left wall, 1 right wall, 2 gear pool root, 3 bomb
// pool root, 4 and 5 the two smoke roots. Start asks for them in that order, so reordering the
// children in the scene would swap their roles without an error.
platform::Transform* Child(const platform::Transform& parent, int index) {
    if (parent.childCount() <= index) {
        throw std::logic_error("CogGen: the field needs its six children");
    }
    return parent.GetChild(index);
}

void PlayOn(const platform::GameObject& object, const char* state) {
    if (auto* animator = object.GetComponent<platform::Animator>()) {
        animator->Play(state);
    }
}

}  // namespace

// Maps names to methods for calls made by string. spawnCog schedules itself under its own name, so
// the entry here and the string in its Invoke call must stay equal. The table is a function
// static, built at the first call and shared by later ones.
const platform::MethodTable& CogGen::Methods() const {
    static const auto table = platform::MethodTable::Of<CogGen>({
        {"spawnCog", &CogGen::spawnCog},
        {"StartSpawns", &CogGen::StartSpawns},
        {"spawnStarterCogs", &CogGen::spawnStarterCogs},
        {"RemoveAllGears", &CogGen::RemoveAllGears},
        {"StopAndRemoveGears", &CogGen::StopAndRemoveGears},
        {"spawnTutorialStarterGears", &CogGen::spawnTutorialStarterGears},
        {"spawnTutorialComboGears", &CogGen::spawnTutorialComboGears},
        {"ResolveFailedTutCombo", &CogGen::ResolveFailedTutCombo},
        {"TutorialStarterGears", &CogGen::TutorialStarterGears},
        {"TutorialComboGears", &CogGen::TutorialComboGears},
        {"RetryTutorialCombo", &CogGen::RetryTutorialCombo},
    });
    return table;
}

void CogGen::Start() {
    gearHitEv.clear();
    // One sound instance per slot, so hits that follow each other quickly can overlap instead of
    // restarting one sound. PlayGearHitSound goes round these slots.
    for (int i = 0; i < maxGearSoundNumber; ++i) {
        gearHitEv.push_back(platform::AudioSystem::CreateInstance(fireGear));
    }
    bombGearEv = platform::AudioSystem::CreateInstance(bombGear);

    bool graphics = true;
    if (OptionsManager* options = OptionsManager::GetInstance()) {
        graphics = options->GetSettingByID(Constants::SETTINGS_IDS_GRAPHICS).active;
    }
    // Entry 0 is the material for the graphics setting switched on, entry 1 for switched off.
    // Without an options manager the setting counts as on. If the chosen entry is absent,
    // sideLight keeps the value it already had.
    const std::size_t lightIndex = graphics ? 0 : 1;
    if (lightIndex < sideMaterials.size()) {
        sideLight = sideMaterials[lightIndex];
    }
    shaderSpecial = platform::Material::PropertyToID("_Special");
    shaderLight = platform::Material::PropertyToID("_light");
    shaderSpecialColor = platform::Material::PropertyToID("_SpecialColor");
    // The panels are given one shared material, so a later colour or float written to sideLight
    // reaches both walls at once. The base colour and a power tint of 0 are written here so that
    // the run begins with the untinted walls.
    if (sideLight) {
        for (const auto& renderer : sideRenderers) {
            if (renderer) {
                renderer->sharedMaterial = sideLight;
            }
        }
        if (!normalColor.empty()) {
            sideLight->SetColor(normalColor[0]);
        }
        sideLight->SetFloat(shaderSpecial, 0.0f);
        sideLight->SetTexture(shaderLight, lightLowTexture);
    }

    parallaxMulti = SidePanelsParallax() * 0.6f * Game::baseParallaxMulti;
    maxVelocity = Game::maxVelocity;
    EnvironmentController* controller = EnvironmentController::GetInstance();
    // The first stage boundary is where bombs begin to appear; PlaceCog computes its bomb odds
    // from this value.
    if (controller != nullptr && !controller->stageMeters.empty()) {
        bombStartMeters = controller->stageMeters[0];
    }

    ropeSpawnEv = platform::AudioSystem::CreateInstance(ropeSpawn);
    ropePanParam = ropeSpawnEv.GetParameter("PAN");
    ropePanParam.SetValue(0.0f);

    leftSide = Child(*transform(), 0);
    rightSide = Child(*transform(), 1);
    gears = Child(*transform(), 2);
    bombs = Child(*transform(), 3);
    smokes = Child(*transform(), 4);
    smokePool = Child(*transform(), 5);

    Fill(gearsPool, *gears);
    Fill(bombsPool, *bombs);

    comboText.clear();
    comboText.reserve(6);
    if (controller != nullptr) {
        if (controller->mainCamera) {
            mainCamera = controller->mainCamera;
        }
        // Parts of the scene built after the field are found here.
        if (!scoreController) {
            scoreController = controller->scoreCtrl;
        }
        if (!ropeGen) {
            ropeGen = controller->ropeGen ? controller->ropeGen.Get() : RopeGen::Instance;
        }
        if (!swipeController) {
            swipeController = controller->GetComponent<SwipeController>();
        }
    }
}

// Taps are read before the countdown, so a tap in the very frame in which the window would run out
// still counts: it refills countDown to gearTime first, and the countdown then takes one frame off
// the new window instead of ending the chain.
void CogGen::Update() {
    UpdateWallLight();
    ScrollWalls();
    ReadTaps();
    UpdateCountDown();
}

void CogGen::OnDestroy() {
    ropeSpawnEv.Stop(platform::StopMode::Immediate);
    ropeSpawnEv.Release();
    for (platform::EventInstance& hit : gearHitEv) {
        if (hit.IsValid()) {
            hit.Stop(platform::StopMode::Immediate);
            hit.Release();
        }
    }
    // The bomb's instance is ours too; it would otherwise outlive the scene.
    if (bombGearEv.IsValid()) {
        bombGearEv.Stop(platform::StopMode::Immediate);
        bombGearEv.Release();
    }
}

// Runs three independent fades. The wall colour moves toward alpha2 at 0.5 per second, so a full
// change from 0 to 1 takes 2 s; the power tint moves at 2 per second and takes 0.5 s. Min and Max
// stop each fade exactly on its target: alpha 0.995 with a frame of 0.02 s would give 1.005 and is
// held at 1, after which the comparison is false and the material is no longer written.
void CogGen::UpdateWallLight() {
    const float dt = platform::Time::deltaTime();
    bool moved = false;
    if (alpha < alpha2) {
        alpha = Mathf::Min(alpha + 0.5f * dt, alpha2);
        moved = true;
    } else if (alpha > alpha2) {
        alpha = Mathf::Max(alpha - 0.5f * dt, alpha2);
        moved = true;
    }
    if (moved && sideLight && normalColor.size() >= 2) {
        sideLight->SetColor(Color::Lerp(normalColor[0], normalColor[1], alpha));
    }

    if (powerUpEnabled) {
        if (timer < 1.0f) {
            timer = Mathf::Min(timer + 2.0f * dt, 1.0f);
            if (sideLight) {
                sideLight->SetFloat(shaderSpecial, timer);
            }
        }
    } else if (timer > 0.0f) {
        timer = Mathf::Max(timer - 2.0f * dt, 0.0f);
        if (sideLight) {
            sideLight->SetFloat(shaderSpecial, timer);
        }
    }

    // Blends from one power colour to the next in 0.5 s, separately from the tint strength above.
    // specialColor holds the colour reached so far, which SetUsingPowerUp takes as the start of
    // the next blend.
    if (changeSpecial) {
        specialTimer += 2.0f * dt;
        if (specialTimer > 1.0f) {
            specialTimer = 1.0f;
            changeSpecial = false;
        }
        specialColor = Color::Lerp(oldSpecialNormal, newSpecialNormal, specialTimer);
        if (sideLight) {
            sideLight->SetColor(shaderSpecialColor, specialColor);
        }
    }
}

// Moves the walls by the change in the shown points since the last frame, not to an absolute
// position. With parallaxMulti 0.5, going from 10 to 12 points moves both walls down by 1, and the
// gears parented to them go along. The right wall takes its height from the left one instead of
// adding its own step, so the two cannot drift apart.
void CogGen::ScrollWalls() {
    if (!leftSide || !rightSide) {
        return;
    }
    const float shown = Game::animPoints.GetValue();
    sidesPosition = leftSide->localPosition;
    sidesPosition.y += (tempAnimPoints - shown) * parallaxMulti;
    leftSide->localPosition = sidesPosition;
    rightSide->localPosition = {rightSide->localPosition.x, sidesPosition.y, sidesPosition.z};
    tempAnimPoints = shown;
}

// Reads the first touch, and only in the frame in which it begins. Holding or dragging a finger
// therefore does nothing further, and a second finger is not read while the first is still down.
void CogGen::ReadTaps() {
    if (platform::Input::touchCount() < 1 || !Game::inGame) {
        return;
    }
    const platform::Touch touch = platform::Input::GetTouch(0);
    if (touch.phase != platform::TouchPhase::Began || !mainCamera) {
        return;
    }
    const Vector3 world = mainCamera->ScreenToWorldPoint({touch.position.x, touch.position.y, 0.0f});
    mousePos = {world.x, world.y};
    GearTouchManager(mousePos);
}

// The early return makes the end of a chain happen once, in the frame where the window crosses
// zero. Code that ends a chain itself, such as a bomb tap, sets countDown to 0 and so keeps this
// step from running for the same chain.
void CogGen::UpdateCountDown() {
    if (countDown <= 0.0f) {
        return;
    }
    countDown -= platform::Time::deltaTime();
    // A frame that lands exactly on zero ends the chain too.
    if (countDown <= 0.0f) {
        if (CogController* inProgress = cogBeingConnected.Get()) {
            inProgress->DeactivateGear();
        }
        if (comboActive && scoreController) {
            scoreController->ResetCombo();
        }
    }
}

// spawnCog schedules its own next call, so running this twice would leave two draws going side by
// side and place gears at twice the rate. gameStarted prevents that, and also limits the outfit
// mission and achievement below to one count per field.
void CogGen::StartSpawns() {
    if (gameStarted) {
        return;
    }
    spawnCog();
    if (startLineCtrl) {
        startLineCtrl->end = true;
    }
    RopeGen* ropes = ropeGen ? ropeGen.Get() : RopeGen::Instance;
    if (ropes != nullptr && ropes->raccoonRef && ropes->raccoonRef->numberOfEquipedItems == 6) {
        if (MissionManager* missions = MissionManager::GetInstance()) {
            missions->IncrementMission(MissionType::CLOTHES, 1);
        }
        SocialHelper::UnlockAchievement(GPSConstants::achievement_stylish_raccoon, "");
    }
    if (HeadStartBtn) {
        HeadStartBtn->HeadStartHide();
    }
    gameStarted = true;
}

void CogGen::spawnCog() {
    if (PowerUpsGen* powerUps = powerUpsGen.Get(); powerUps != nullptr && !powerUps->Started) {
        powerUps->StartPowerUps();
    }
    // Share of top speed, which drives the height, spacing and delay of this draw. Without a score
    // controller it is 0, the setting for standing still.
    const float v = scoreController ? scoreController->velocity / maxVelocity : 0.0f;
    canGenerate = true;
    if (stop) {
        canGenerate = false;
    } else {
        const int r = Random::Range(0, 100);
        // lastGearSide is true when the last placed gear went left. After a left gear roughly a
        // quarter of the draws stay left, after a right gear roughly three quarters go left, so
        // the walls mostly alternate without being predictable.
        sideSpawn = lastGearSide ? r < 26 : r < 76;
        // The height band rises with speed: from -3.5 to 3.5 at standstill, from 1.75 to 9.75 at
        // half speed, and from 7 to 16 at full speed. Gears sink with the walls, so at high speed
        // they have to start farther up to stay reachable for long enough.
        randPos = {sideSpawn ? leftX : rightX,
                   Random::Range(Mathf::Lerp(-3.5f, 7.0f, v), Mathf::Lerp(3.5f, 16.0f, v)), kGearZ};
        // A squared distance, as CanPlaceCog compares it with SqrMagnitude: 3.61 is a spacing of
        // 1.9 and 6.25 a spacing of 2.5.
        minDist = Mathf::Lerp(3.61f, 6.25f, v);
        canGenerate = CanPlaceCog(randPos, minDist);
        if (canGenerate && PlaceCog(randPos) != nullptr) {
            lastGearSide = sideSpawn;
        }
    }
    // The next draw is scheduled whether or not this one placed a gear, and also while stop is
    // set, so clearing stop is enough to resume. With the normal bounds of 0.2 and 0.5 s the
    // longest wait is 0.5 s at standstill, about 0.46 s at half speed and 0.33 s at full speed.
    Invoke("spawnCog", Random::Range(cogTmin, Mathf::Lerp(cogTmax, cogTmax / 1.5f, v * v)));
}

// Tells whether p is free on its own wall; m is the squared minimum distance, and gears on the
// other wall do not matter for it. The exact comparison with leftX works because callers pass
// leftX or rightX unchanged. A computed x that is slightly off would be treated as the right wall.
bool CogGen::CanPlaceCog(Vector3 p, float m) const {
    const bool left = p.x == leftX;
    bool free = true;
    auto test = [&](const CogController& cog) {
        if (free && cog.leftSideCog == left && cog.gearBase &&
            (cog.gearBase->position() - p).SqrMagnitude() < m) {
            free = false;
        }
    };
    for (const auto& slot : gearsPool) {
        if (slot && slot->isActive) {
            test(*slot);
        }
    }
    for (const auto& slot : bombsPool) {
        if (slot && slot->isActive) {
            test(*slot);
        }
    }
    if (!free || !leftSide || !rightSide) {
        return free;
    }
    const platform::Transform& own = left ? *leftSide : *rightSide;
    const platform::Transform& other = left ? *rightSide : *leftSide;
    // Keeps the walls balanced: a wall may lead the other by at most two children when a gear is
    // added. With 5 children on the left and 3 on the right a left gear is still allowed, with 6
    // and 3 it is refused.
    return own.childCount() <= other.childCount() + 2;
}

// Takes the first idle gear of the right pool, or makes one in the first empty slot, then moves it
// to its wall. It does not check spacing; callers that need it ask CanPlaceCog first. The result
// is null when the pool is exhausted, so callers must test it.
CogController* CogGen::PlaceCog(Vector3 p) {
    const int face = Random::Range(0, 3);
    randSprite =
        face < static_cast<int>(cogSprites.size()) ? cogSprites[static_cast<std::size_t>(face)] : nullptr;
    rot = Random::Range(0.0f, 360.0f);
    sideSpawn = p.x < 0.0f;

    const int a = Random::Range(0, 100);
    const float shown = Game::animPoints.GetValue();
    // Bomb odds grow linearly from none at bombStartMeters to about 10 in 100 at 1000 meters. With
    // a start of 200, 600 meters gives a limit of 5, so draws 0 to 4 make a bomb. Before the start
    // the limit is negative and no draw can fall below it. The speed condition must hold as well.
    bomb = static_cast<float>(a) <
               Mathf::Lerp(0.0f, 10.0f, (shown - bombStartMeters) / (1000.0f - bombStartMeters)) &&
           Game::currentVelocity > 0.75f;

    const Vector3 place(p.x, p.y, kGearZ);
    platform::Transform* root = bomb ? bombs.Get() : gears.Get();
    platform::Ref<CogController>* pool = bomb ? bombsPool.data() : gearsPool.data();
    const int size = bomb ? kBombPoolSize : kGearPoolSize;
    if (root == nullptr) {
        throw std::logic_error("CogGen: gears are placed only after the field's set-up");
    }

    CogController* cog = nullptr;
    if (root->childCount() > 0) {
        for (int i = 0; i < size && pool[i]; ++i) {
            CogController* pooled = pool[i].Get();
            if (!pooled->isActive) {
                cog = pooled;
                // The position is set while the gear is still inactive, so it does not show for a
                // moment where it last stood.
                cog->gearBase->SetPosition(place);
                if (!bomb && cog->gearMaterial && randSprite) {
                    cog->gearMaterial->SetMainTexture(randSprite);
                }
                cog->gearBase->gameObject()->SetActive(true);
                break;
            }
        }
    }
    if (cog == nullptr) {
        lastElement = 0;
        // Counts the filled slots, which gives the index of the first empty one: with slots 0 to 7
        // filled the new gear goes into slot 8. Reaching size means there is no room left.
        while (lastElement < size && pool[lastElement]) {
            ++lastElement;
        }
        if (lastElement == size) {
            // Every gear of the pool is on a wall: skip this one rather than grow past the pool.
            bool& logged = bomb ? bombPoolFullLogged_ : gearPoolFullLogged_;
            // Draws come several times a second, so the warning is given once per pool and stays
            // quiet until a placement from that pool succeeds and clears the flag.
            if (!logged) {
                platform::Log::Warning("CogGen: the {} pool is full; gears are not placed until one is free",
                                       bomb ? "bomb" : "gear");
                logged = true;
            }
            return nullptr;
        }
        // Template 0 is the ordinary gear, 1 the bomb. InvalidateStage copies these templates from
        // cogPrefabs, so it has to have run before a pool needs a gear beyond those in the scene,
        // unless the list was filled otherwise.
        const std::size_t kind = bomb ? 1 : 0;
        if (kind >= currentCogPrefabs.size() || !currentCogPrefabs[kind]) {
            throw std::logic_error("CogGen: no template for a new gear");
        }
        platform::GameObject* made = platform::Object::Instantiate(currentCogPrefabs[kind], place,
                                                                   platform::Quaternion::identity(), root);
        cog = FindCog(*made->transform());
        pool[lastElement] = cog;
        cog->Init();
    }
    newCog = cog;
    (bomb ? bombPoolFullLogged_ : gearPoolFullLogged_) = false;

    if (cog->gearInner) {
        cog->gearInner->SetRotation(platform::Quaternion::Euler(0.0f, 0.0f, rot));
    }
    cog->scoreController = scoreController;
    // The controller list holds rotation for left and right at 0 and 1, then movement for left and
    // right at 2 and 3. A list that is too short leaves the gear with the controller it had.
    const std::size_t rotation = sideSpawn ? 0 : 1;
    const std::size_t movement = sideSpawn ? 2 : 3;
    if (cog->animRotate && rotation < animControllers.size()) {
        cog->animRotate->controller = animControllers[rotation];
    }
    if (cog->animMove && movement < animControllers.size()) {
        cog->animMove->controller = animControllers[movement];
    }
    // Parenting to the wall makes the gear scroll with it and adds to the child count that
    // CanPlaceCog balances. Setup comes last because it mirrors the gear by wall and should find
    // the parent and the references in place.
    cog->gearBase->SetParent(sideSpawn ? leftSide.Get() : rightSide.Get());
    cog->ropeGenCtrl = ropeGen;
    cog->cogGenCtrl = this;
    cog->swipeController = swipeController;
    cog->Setup();
    return cog;
}

// One gear per wall, so no spacing test is needed between them. Either can be null if its pool is
// full, and the loop then skips it.
void CogGen::spawnStarterCogs() {
    const float leftY = Random::Range(-3.5f, 3.5f);
    leftStartCog = PlaceCog({leftX, leftY, kGearZ});
    const float rightY = Random::Range(-3.5f, 3.5f);
    rightStartCog = PlaceCog({rightX, rightY, kGearZ});
    for (CogController* starter : {leftStartCog.Get(), rightStartCog.Get()}) {
        if (starter != nullptr) {
            starter->startCog = true;
            starter->startLineCtrl = startLineCtrl;
            starter->swipeController = swipeController;
        }
    }
}

void CogGen::headStart(float meters, float speed) {
    // The left starter has to be the gear in progress before the link, as it would be after a
    // player's tap. The field is later cleared directly and not through SetCogController, which
    // would also overwrite nextCog of the gear in progress with null.
    SetCogController(leftStartCog.Get());
    if (CogController* left = leftStartCog.Get()) {
        left->headStartConnectGears(rightStartCog.Get());
    }
    if (scoreController) {
        scoreController->addHeadStartPoints(meters, speed);
    }
    // The starters have done their work: a later tap must not link from a gear that left long ago.
    cogBeingConnected = nullptr;
}

float CogGen::SidePanelsParallax() const {
    return sidePanels ? sidePanels->parallaxMultiplier : 1.0f;
}

// Switches the hit sounds to those of the current stage. An instance belongs to the path it was
// created from, so each one is released and made anew. UNDERGROUND has no path here and leaves the
// present sounds as they are.
void CogGen::InvalidateStage() {
    currentCogPrefabs = cogPrefabs;
    const std::string* path = nullptr;
    switch (Game::gameStage) {
        case GameStage::UNDERWATER:
            path = &waterGear;
            break;
        case GameStage::FOREST:
            path = &forestGear;
            break;
        case GameStage::SKY:
            path = &skyGear;
            break;
        case GameStage::SPACE:
            path = &spaceGear;
            break;
        case GameStage::UNDERGROUND:
            break;
    }
    if (path == nullptr) {
        return;
    }
    gearHitEv.resize(static_cast<std::size_t>(maxGearSoundNumber));
    for (platform::EventInstance& hit : gearHitEv) {
        hit.Release();
        hit = platform::AudioSystem::CreateInstance(*path);
    }
}

// Shortens the wait between draws from 0.2 to 0.5 s down to 0.1 to 0.2 s. A draw that is already
// scheduled keeps its old delay; the new bounds apply from the one after it.
void CogGen::SetMulticog(bool enable) {
    cogTmin = enable ? 0.1f : 0.2f;
    cogTmax = enable ? 0.2f : 0.5f;
    multiGearEnabled = enable;
}

// stop blocks further placements while the gears crawl out, though spawnCog goes on scheduling
// itself. RemoveAllGears leaves stop alone, so new gears keep coming after it.
void CogGen::StopAndRemoveGears() {
    stop = true;
    ForEachPlaced(gearsPool, [](CogController& cog) { cog.initCrawlOut(); });
    ForEachPlaced(bombsPool, [](CogController& cog) { cog.initCrawlOut(); });
}

void CogGen::RemoveAllGears() {
    ForEachPlaced(gearsPool, [](CogController& cog) { cog.FastExit(); });
    ForEachPlaced(bombsPool, [](CogController& cog) { cog.FastExit(); });
}

// Decides what a tap means from the gear in progress. With none, a gear on either wall starts a
// chain; otherwise the tapped side decides between a link across the shaft and a move on the same
// wall. A tap that hits no gear changes nothing, and the window keeps running.
void CogGen::GearTouchManager(Vector2 position) {
    CogController* inProgress = cogBeingConnected.Get();
    const float x = position.x;
    if (inProgress == nullptr) {
        CogController* tapped = VerifyIfTouchInsideOtherSideGear(position, false);
        gearToConnect = tapped;
        if (tapped == nullptr) {
            return;
        }
        if (comboActive && scoreController) {
            scoreController->ResetCombo();
        }
        if (tapped->cogType == CogType::BOMB) {
            countDown = 0.0f;
            tapped->ActivateGearBomb();
            return;
        }
        tapped->ActivateGear(true);
        countDown = gearTime;
    } else {
        const bool left = inProgress->leftSideCog;
        // With the gear in progress on the left, a tap at x 3 tries to link, one at -3 tries to
        // move the chain, and one at 1 falls in the middle strip and is ignored.
        const bool opposite = left ? x > kMiddleStrip : x < -kMiddleStrip;
        const bool same = left ? x < -kMiddleStrip : x > kMiddleStrip;
        if (opposite) {
            CogController* tapped = VerifyIfTouchInsideOtherSideGear(position, false);
            gearToConnect = tapped;
            if (tapped == nullptr) {
                return;
            }
            if (tapped->cogType == CogType::BOMB) {
                inProgress->DeactivateGear();
                if (comboActive && scoreController) {
                    scoreController->ResetCombo();
                }
                countDown = 0.0f;
                tapped->ActivateGearBomb();
                return;
            }
            inProgress->ConnectGears(tapped);
            // Read again after the link, since ConnectGears can change which gear is in progress.
            // The rope sound is panned by the wall of that gear: 1 for left, -1 otherwise.
            const CogController* now = cogBeingConnected.Get();
            ropePanParam.SetValue(now != nullptr && now->leftSideCog ? 1.0f : -1.0f);
            ropeSpawnEv.Start();
            countDown = gearTime;
        } else if (same) {
            CogController* tapped = VerifyIfTouchInsideOtherSideGear(position, true);
            gearToConnect = tapped;
            if (tapped == nullptr) {
                return;
            }
            // The old gear's turn ends before the new one is activated, so that ending it cannot
            // disturb the chain that has just moved to the tapped gear.
            inProgress->DeactivateGear();
            if (tapped->cogType == CogType::BOMB) {
                countDown = 0.0f;
                tapped->ActivateGearBomb();
                return;
            }
            tapped->ActivateGear(false);
            countDown = gearTime;
            return;
        } else {
            return;
        }
    }
    // Reached after a first activation or a link; bomb taps and moves on the same wall have
    // returned earlier. This is how the player's first tap starts the run, while a head start or
    // the tutorial holds the draws back.
    if (!gameStarted && !Game::headStart && !Game::inTutorial) {
        StartSpawns();
    }
}

// Despite the name it searches the wall chosen by sameSide, or both walls when no gear is in
// progress. Gears are tried before bombs, so where both overlap the tap goes to the gear. Gears
// that are already linked are not filtered out here.
CogController* CogGen::VerifyIfTouchInsideOtherSideGear(Vector2 position, bool sameSide) const {
    const CogController* inProgress = cogBeingConnected.Get();
    const bool anyWall = inProgress == nullptr;
    const bool wallLeft =
        inProgress != nullptr && (sameSide ? inProgress->leftSideCog : !inProgress->leftSideCog);
    auto hit = [&](const platform::Ref<CogController>& slot) {
        const CogController* cog = slot.Get();
        return cog != nullptr && cog->isActive && (anyWall || cog->leftSideCog == wallLeft) &&
               cog->gearInner && IsWithinBounds(position, *cog->gearInner);
    };
    for (const auto& slot : gearsPool) {
        if (hit(slot)) {
            return slot.Get();
        }
    }
    for (const auto& slot : bombsPool) {
        if (hit(slot)) {
            return slot.Get();
        }
    }
    return nullptr;
}

bool CogGen::IsWithinBounds(Vector2 position, const platform::Transform& gear) const {
    const float v = Game::currentVelocity / Game::maxVelocity;
    const float h = 0.9f + Mathf::Lerp(-0.15f, 0.1f, v);
    const Vector3 centre = gear.position();
    return centre.x - h < position.x && position.x < centre.x + h && centre.y - h < position.y &&
           position.y < centre.y + h + Mathf::Lerp(0.0f, 0.15f, v);
}

// The old gear must get its nextCog before the field is overwritten, since this is the link along
// which a chain later fades out gear by gear. Passing null ends the chain and also clears that
// link on the old gear.
void CogGen::SetCogController(CogController* cog) {
    if (CogController* inProgress = cogBeingConnected.Get()) {
        inProgress->nextCog = cog;
    }
    cogBeingConnected = cog;
}

CogController* CogGen::GetCogController() const {
    return cogBeingConnected.Get();
}

// Switching off needs no colours: UpdateWallLight fades the tint back to 0 and the last power
// colour stays stored. Switching on requires an entry for the power in both colour tables and
// throws otherwise.
void CogGen::SetUsingPowerUp(bool enable, int power) {
    powerUpEnabled = enable;
    if (!enable) {
        return;
    }
    if (power < 0 || static_cast<std::size_t>(power) >= sideSpecialColors.size() ||
        static_cast<std::size_t>(power) >= gearSpecialColors.size()) {
        throw std::logic_error("CogGen: no power colours for power " + std::to_string(power));
    }
    const std::size_t index = static_cast<std::size_t>(power);
    currentPower = power;
    // Starts from the colour now shown, not from the previous target, so a second power that
    // arrives in the middle of a blend causes no jump.
    oldSpecialNormal = specialColor;
    newSpecialNormal = sideSpecialColors[index];
    specialTimer = 0.0f;
    changeSpecial = true;
    ForEachPlaced(gearsPool, [&](CogController& cog) {
        cog.SetNewSpecialColor(sideSpecialColors[index], gearSpecialColors[index]);
    });
}

Color CogGen::GetCurrentSpecialColor(int type) const {
    // Before a power has been used the index is 6, the entry for no power. A table with six
    // entries ends at index 5, so the result is then white, as it is for a type other than 0 or 1.
    const std::size_t index = currentPower < 0 ? 6 : static_cast<std::size_t>(currentPower);
    const std::vector<Color>* colors = type == 0   ? &sideSpecialColors
                                       : type == 1 ? &gearSpecialColors
                                                   : nullptr;
    if (colors == nullptr || index >= colors->size()) {
        return Color::white();
    }
    return (*colors)[index];
}

void CogGen::PlayGearHitSound(bool isBomb) {
    if (isBomb) {
        bombGearEv.Start();
        return;
    }
    if (gearHitEv.empty()) {
        return;
    }
    // With three sounds the order is 0, 1, 2, 0. The modulo keeps the index valid even if the list
    // is shorter than maxGearSoundNumber.
    gearHitEv[static_cast<std::size_t>(gearNumber) % gearHitEv.size()].Start();
    gearNumber += 1;
    if (gearNumber >= maxGearSoundNumber) {
        gearNumber = 0;
    }
}

// The tutorial's gears.

void CogGen::spawnTutorialStarterGears() {
    StartCoroutine(TutorialStarterGears());
}

void CogGen::spawnTutorialComboGears() {
    StartCoroutine(TutorialComboGears());
}

// Draws places until one is free, with 4.5 as the squared spacing, about 2.12 units. A full pool
// ends the search at once, because more draws in the same frame would not free a gear. Callers
// must handle null.
CogController* CogGen::PlacePracticeGear() {
    for (int draw = 0; draw < kMaxDraws; ++draw) {
        const float x = Random::Range(0, 100) <= 50 ? leftX : rightX;
        const Vector3 candidate(x, Random::Range(-3.5f, 3.5f), kGearZ);
        if (!CanPlaceCog(candidate, 4.5f)) {
            continue;
        }
        CogController* cog = PlaceCog(candidate);
        if (cog != nullptr) {
            tutCog1 = cog;
            cog->tutorialGear = true;
        }
        return cog;
    }
    platform::Log::Warning("CogGen: no free place for a practice gear");
    return nullptr;
}

void CogGen::PointHandAt(const CogController& cog) {
    if (!tutorialScript || !tutorialScript->tutorialHand || !cog.gearBase) {
        return;
    }
    platform::GameObject& hand = *tutorialScript->tutorialHand;
    const Vector3 base = cog.gearBase->position();
    const bool leftWall = base.x < 0.0f;
    // The hand stands on the shaft side of the gear and is turned to match: a gear at x -4 puts it
    // at -2.95 with 90 degrees, one at 4 puts it at 2.95 with -90 degrees.
    const float offset = leftWall ? 1.05f : -1.05f;
    hand.transform()->SetPositionAndRotation(
        {base.x + offset, base.y, base.z - 2.0f},
        platform::Quaternion::Euler(0.0f, 0.0f, leftWall ? 90.0f : -90.0f));
    if (!hand.activeSelf()) {
        hand.SetActive(true);
    }
    PlayOn(hand, "In");
    if (hand.transform()->childCount() > 0) {
        PlayOn(*hand.transform()->GetChild(0)->gameObject(), "press");
    }
}

// Tells whether a practice gear is gone without having been tapped. An absent or pooled gear
// counts as gone. Otherwise its centre must be below the lower edge of the view: with the camera
// at height 0 and an orthographic size of 5, that is below -5.
bool CogGen::PracticeGearLeft(const CogController* gear) const {
    if (gear == nullptr || !gear->isActive || !gear->gameObject()->activeInHierarchy()) {
        return true;
    }
    if (gear->connectedCog) {
        return false;  // tapped: its turn ends with its window
    }
    const platform::Camera* camera = mainCamera.Get();
    if (camera == nullptr || !gear->gearInner) {
        return false;
    }
    return gear->gearInner->position().y < camera->transform()->position().y - camera->orthographicSize;
}

platform::Routine CogGen::PracticeGearTurn(bool pointHand) {
    // Cleared before the gear appears, so that a signal left from an earlier turn cannot end this
    // one at once.
    nextGear = false;
    CogController* gear = PlacePracticeGear();
    if (gear == nullptr) {
        co_return;  // no place for it: the tutorial goes on without this gear
    }
    if (pointHand) {
        PointHandAt(*gear);
    }
    platform::Ref<CogController> placed = gear;
    for (;;) {
        // The lambda refers to placed, which lives in the coroutine's frame and so survives the
        // wait; the loop stores each replacement gear in it. nextGear is tested first after
        // waking, so a finished turn wins over a gear that leaves in the same frame.
        co_await platform::WaitUntil([this, &placed] { return nextGear || PracticeGearLeft(placed.Get()); });
        if (nextGear) {
            break;
        }
        // It went by untapped: it goes, and another takes its place.
        if (CogController* gone = placed.Get(); gone != nullptr && gone->isActive) {
            gone->tutorialGear = false;  // no longer a turn of its own
            gone->FastExit();
        }
        CogController* again = PlacePracticeGear();
        if (again == nullptr) {
            break;
        }
        if (pointHand) {
            PointHandAt(*again);
        }
        placed = again;
    }
    nextGear = false;
}

// Three turns run one after another, with the hand shown for the first alone. A turn that finds no
// place returns early, so continueTutorial is still set and the tutorial cannot hang here.
platform::Routine CogGen::TutorialStarterGears() {
    co_await PracticeGearTurn(true);
    if (tutorialScript && tutorialScript->tutorialHand) {
        tutorialScript->tutorialHand->SetActive(false);
    }
    co_await PracticeGearTurn(false);
    co_await PracticeGearTurn(false);
    if (tutorialScript) {
        tutorialScript->continueTutorial = true;
    }
}

// Places A on the right, B on the left and C on the right again, which makes a chain that crosses
// the shaft twice. The counter restarts at 3 on each attempt, and tutCog1 ends up as the last gear
// placed.
void CogGen::PlaceTutorialComboGears() {
    tutMultiGearsCount = 3;
    CogController* a = PlaceCog({rightX, Random::Range(-3.5f, 3.5f), kGearZ});
    if (a != nullptr) {
        tutCog1 = a;
        a->tutorialMultiGear = true;
    }
    CogController* b = PlaceCog({leftX, Random::Range(-3.5f, 3.5f), kGearZ});
    if (b != nullptr) {
        tutCog1 = b;
        b->tutorialMultiGear = true;
    }
    // C stands at least 3.5 from A; at A's height 0 only the ends qualify, so the draws are bounded.
    const float aY = a != nullptr && a->gearBase ? a->gearBase->position().y : 0.0f;
    float y = Random::Range(-3.5f, 3.5f);
    // 12.25 is 3.5 squared. With A at height 2, C has to be at -1.5 or lower. If the draws run
    // out, the last height is used as it is.
    for (int draw = 1; draw < kMaxDraws && (y - aY) * (y - aY) < 12.25f; ++draw) {
        y = Random::Range(-3.5f, 3.5f);
    }
    if (CogController* c = PlaceCog({rightX, y, kGearZ})) {
        tutCog1 = c;
        c->tutorialMultiGear = true;
    }
    if (a != nullptr) {
        PointHandAt(*a);
    }
}

platform::Routine CogGen::TutorialComboGears() {
    tutMultiGearsCount = 3;
    PlaceTutorialComboGears();
    // This wait spans failed attempts as well: a retry sets the counter back to 3 while the
    // coroutine is still waiting, so it must not be started again for each attempt.
    co_await platform::WaitWhile([this] { return tutMultiGearsCount > 0; });
    if (tutorialScript && tutorialScript->tutorialHand) {
        tutorialScript->tutorialHand->SetActive(false);
    }
    tutMultiGearsCount = 0;
    if (tutorialScript) {
        tutorialScript->continueTutorial = true;
    }
}

// The gears leave at once and the new set follows half a second later, which gives the old ones
// time to clear the walls. The waiting TutorialComboGears carries on and notices the success of a
// later attempt.
void CogGen::ResolveFailedTutCombo() {
    ForEachPlaced(gearsPool, [](CogController& cog) { cog.FastExit(); });
    StartCoroutine(RetryTutorialCombo());
}

platform::Routine CogGen::RetryTutorialCombo() {
    tutFailCount += 1;
    co_await platform::WaitForSeconds(0.5f);
    if (tutorialScript && tutorialScript->tutorialHand) {
        // The hand is hidden first; placing the new set turns it on again at the new gear A and
        // replays its entry animation.
        tutorialScript->tutorialHand->SetActive(false);
    }
    PlaceTutorialComboGears();
}
