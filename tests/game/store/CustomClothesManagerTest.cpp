/*
 * Runs the dresser against an economy and a hand-built scene, then looks at what it left behind:
 * attachments in the skeleton's slots, materials and regions on the environment controller, the
 * worn count and the recorded achievement requests. The fixture wires the manager up but leaves
 * the economy off, so a test that needs clothes starts it first. Clothes then go on and off
 * through the manager, or are equipped in the economy and picked up by a re-dress. Economy and
 * character hold the outfit separately, so many checks look at both.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/art/SpriteLibrary.hpp"
#include "game/climbing/RacoonAnim.hpp"
#include "game/climbing/RopeGen.hpp"
#include "game/core/EnvironmentController.hpp"
#include "game/core/Game.hpp"
#include "game/models/CustomClothInfo.hpp"
#include "game/savedata/PersistentDataManager.hpp"
#include "game/savedata/SecurePlayerPrefs.hpp"
#include "game/scenes/RaccoonSkeleton.hpp"
#include "game/services/GPSConstants.hpp"
#include "game/services/SocialHelper.hpp"
#include "game/store/CustomClothesManager.hpp"
#include "platform/anim/Skeleton.hpp"
#include "platform/anim/SkeletonAnimation.hpp"
#include "platform/anim/SkeletonAtlasRegion.hpp"
#include "platform/anim/SkeletonAttachment.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/engine/SceneManager.hpp"
#include "platform/process/ProcessState.hpp"
#include "platform/render/Graphics.hpp"
#include "platform/render/Material.hpp"
#include "platform/render/Shader.hpp"
#include "platform/render/Texture2D.hpp"
#include "platform/services/Economy.hpp"
#include "platform/services/VirtualItemNotFoundException.hpp"
#include "platform/storage/KeyValueStore.hpp"
#include "tests/game/store/EconomyFolder.hpp"

namespace {

const std::string kAcorn = "ZIBBET_STORE_IDS_ACORN_CURRENCY";
const std::string kBoyCap = "ZIBBET_STORE_IDS_CLOTH_BOY_CAP";
const std::string kTricorne = "ZIBBET_STORE_IDS_CLOTH_PIRATE_TRICORNE";
const std::string kCowboy = "ZIBBET_STORE_IDS_CLOTH_COWBOY";
const std::string kMouse = "ZIBBET_STORE_IDS_CLOTH_MOUSE";
const std::string kBowTie = "ZIBBET_STORE_IDS_CLOTH_BOW_TIE";
const std::string kDiamond = "ZIBBET_STORE_IDS_DIAMOND_ACORN_CURRENCY";
const std::string kMonocle = "ZIBBET_STORE_IDS_CLOTH_MONOCLE";
const std::string kBeard = "ZIBBET_STORE_IDS_CLOTH_SMALL_BEARD";
const std::string kLeftSneaker = "ZIBBET_STORE_IDS_CLOTH_LEFT_SNEAKER";
const std::string kRightSneaker = "ZIBBET_STORE_IDS_CLOTH_RIGHT_SNEAKER";
// Seeds the colour map, grants ownership and drives the last check of the sequence tests, so a
// cloth added to the catalogue belongs here too. It copies the strings above and must stay below
// them.
const std::vector<std::string> kEveryCloth = {kBoyCap,  kTricorne, kCowboy,      kMouse,       kBowTie,
                                              kMonocle, kBeard,    kLeftSneaker, kRightSneaker};

const platform::Color kCowboyFirst(0.8f, 0.5f, 0.2f, 1.0f);

// Type and path index together name the art: Head with 2 leads to Custom/Head/2Head. Rarity goes
// from 0 to 3 in this catalogue, and 3 earns the legendary achievement. RemoveParts says whether
// the cloth hides the body part under it.
Models::CustomClothInfo Record(const char* type, int pathIndex, int rarity, bool removeParts) {
    Models::CustomClothInfo cloth;
    cloth.Type = type;
    cloth.PathIndex = pathIndex;
    cloth.Rarity = rarity;
    cloth.RemoveParts = removeParts;
    return cloth;
}

// The one record with colours, and the one whose art has a mask. The tests expect the
// Sprites/Cloth shader for it and Sprites/Default for the cap, which has neither.
Models::CustomClothInfo CowboyRecord() {
    Models::CustomClothInfo cloth = Record("Head", 11, 0, true);
    const std::vector<platform::Color> colors = {kCowboyFirst, {0.1f, 0.2f, 0.9f, 1.0f}};
    cloth.SetColors(colors);
    return cloth;
}

// The record travels as JSON text inside the item, so a field that does not survive the round trip
// is lost to the dresser. Category equipping lets one cloth of a category be worn at a time.
platform::VirtualItem Cloth(const std::string& id, const Models::CustomClothInfo& record,
                            const std::string& currency = kAcorn, int price = 100) {
    return platform::VirtualItem::EquippableGood(platform::EquippingModel::Category, id, record.ToJson(), id,
                                                 platform::Purchase::Virtual(currency, price));
}

platform::EconomyCatalogue Clothes() {
    platform::EconomyCatalogue catalogue;
    catalogue.version = 1;
    catalogue.currencies = {platform::VirtualItem::Currency("Acorn", "", kAcorn),
                            platform::VirtualItem::Currency("Diamond", "", kDiamond)};
    catalogue.goods = {
        Cloth(kBoyCap, Record("Head", 2, 3, false), kDiamond, 17),
        Cloth(kTricorne, Record("Head", 3, 2, true), kAcorn, 150),
        Cloth(kCowboy, CowboyRecord()),
        Cloth(kMouse, Record("Head", 16, 1, true)),
        Cloth(kBowTie, Record("Chest", 10, 0, false)),
        Cloth(kMonocle, Record("Eyes", 3, 1, false)),
        Cloth(kBeard, Record("Mouth", 1, 0, false)),
        // The paws' clothes hide the paw here, so that the paws' side of the dresser is reached.
        Cloth(kLeftSneaker, Record("PawL", 1, 2, true)),
        Cloth(kRightSneaker, Record("PawR", 1, 2, true)),
        // The default character the economy-ready set-up gives.
        platform::VirtualItem::LifetimeGood("Raccoon", "", "ZIBBET_STORE_IDS_CHARACTERS_RACCOON",
                                            platform::Purchase{}),
    };
    // The four hats share a category, so equipping the cap takes off the tricorne in the economy.
    // The sneakers have one category each, so that left and right can be worn together.
    catalogue.categories = {{"Head", {kBoyCap, kTricorne, kCowboy, kMouse}},
                            {"Chest", {kBowTie}},
                            {"Eyes", {kMonocle}},
                            {"Mouth", {kBeard}},
                            {"PawL", {kLeftSneaker}},
                            {"PawR", {kRightSneaker}}};
    return catalogue;
}

// Cloth art for the records above; the mouse (16) has none.
void RegisterClothArt() {
    // The name repeats the type around the path index: Head and 11 give Custom/Head/11Head, with
    // mask in front of the number for the tint mask. The spelling must match what the dresser
    // builds, or the cloth counts as having no art.
    for (const char* name : {"Custom/Head/2Head", "Custom/Head/3Head", "Custom/Head/11Head",
                             "Custom/Head/mask11Head", "Custom/Chest/10Chest", "Custom/Eyes/3Eyes",
                             "Custom/Mouth/1Mouth", "Custom/PawL/1PawL", "Custom/PawR/1PawR"}) {
        // The tests compare texture pointers, which rests on the library giving the same texture
        // each time a name is asked for.
        Art::SpriteLibrary::Register(
            name, [] { return platform::Sprite::Create(platform::Texture2D::Create(8, 8)); });
    }
}

// Counts requests, not distinct achievements, so two dressings that each ask for the same
// achievement give 2. Requests of another kind are passed over even when the id matches.
int Unlocks(const std::string& achievement) {
    int count = 0;
    for (const SocialHelper::Request& request : SocialHelper::Requests()) {
        count += request.kind == SocialHelper::Request::Kind::Unlock && request.id == achievement ? 1 : 0;
    }
    return count;
}

// The dresser with what it reaches: a run controller that only holds data, the saved-data owner's colour
// map, the rope system's live character (a body skeleton, never woken) and an economy of five clothes.
class CustomClothesManagerTest : public EconomyFolder {
  protected:
    // The process-wide resets come before the scene is built, so that state from an earlier test
    // does not reach it. The economy stays off because two tests check the manager without it.
    void SetUp() override {
        EconomyFolder::SetUp();
        platform::ResetProcessState();
        Game::ResetForNewProcess();
        platform::Graphics::InitHeadless(540, 960);
        RegisterClothArt();
        // The achievement ids are writable globals. They are kept for TearDown and replaced with
        // the plain words that Unlocks is asked for.
        savedMuchStyle = GPSConstants::achievement_much_style;
        savedLegendary = GPSConstants::achievement_legendary;
        GPSConstants::achievement_much_style = "much_style";
        GPSConstants::achievement_legendary = "legendary";
        scene = std::make_unique<platform::Scene>("Game");

        platform::GameObject* controllerObject = scene->CreateGameObject("Main Camera");
        // Switched off before the component is added, so the controller does not wake and run a
        // game; its fields just receive what the dresser writes. The static instance is therefore
        // set by hand.
        controllerObject->SetActive(false);
        env = controllerObject->AddComponent<EnvironmentController>();
        EnvironmentController::instance = env;

        platform::GameObject* dataObject = scene->CreateGameObject("PersistentData");
        dataObject->SetActive(false);
        data = dataObject->AddComponent<PersistentDataManager>();
        for (const std::string& id : kEveryCloth) {
            // An entry of -1 stands for a colour the player has not chosen. The tint test relies
            // on it: the dresser then takes the first of the cowboy's two colours.
            data->ClothEquipedColorsMap[id] = -1;
        }

        platform::GameObject* root = scene->CreateGameObject("Raccoon(Clone)");
        root->SetActive(false);
        platform::GameObject* body = scene->CreateGameObject("Skeleton", root->transform());
        body->AddComponent<platform::SkeletonAnimation>()->SetSkeletonData(RaccoonSkeleton::Data());
        character = body->AddComponent<RacoonAnim>();

        platform::GameObject* ropeObject = scene->CreateGameObject("RopeGen");
        ropeObject->SetActive(false);
        auto* ropes = ropeObject->AddComponent<RopeGen>();
        ropes->raccoonRef = character;

        manager = scene->CreateGameObject("CustomClothesManager")->AddComponent<CustomClothesManager>();
        manager->persistDataManager = data;
        manager->ropeGen = ropes;
    }

    // The scene owns the controller, so the static pointer to it is cleared straight after the
    // scene goes. The economy is shut down last, by the base class.
    void TearDown() override {
        scene.reset();
        EnvironmentController::instance = nullptr;
        platform::ResetProcessState();
        Game::ResetForNewProcess();
        GPSConstants::achievement_much_style = savedMuchStyle;
        GPSConstants::achievement_legendary = savedLegendary;
        EconomyFolder::TearDown();
    }

    // Items are given, not bought, so no currency is needed. Nothing is worn yet: owning a cloth
    // and wearing it are separate states.
    void StartOwningEveryCloth() {
        StartEconomy(Clothes());
        for (const std::string& id : kEveryCloth) {
            platform::Economy::GiveItem(id, 1);
        }
    }

    platform::Skeleton& Skeleton() const {
        return *character->GetComponent<platform::SkeletonAnimation>()->skeleton();
    }
    platform::Slot& Slot(const char* name) const { return *Skeleton().FindSlot(name); }
    // The texture the slot shows, or null.
    platform::Texture* Shown(const char* slot) const {
        const auto& attachment = Slot(slot).attachment();
        return attachment ? attachment->texture() : nullptr;
    }
    static platform::Texture* ArtOf(const char* name) {
        return Art::SpriteLibrary::Get(name)->texture().get();
    }
    CustomClothesManager::Cloth Pair(const std::string& id) const { return {id, manager->GetClothByID(id)}; }

    std::unique_ptr<platform::Scene> scene;
    EnvironmentController* env = nullptr;
    PersistentDataManager* data = nullptr;
    RacoonAnim* character = nullptr;
    CustomClothesManager* manager = nullptr;
    std::string savedMuchStyle;
    std::string savedLegendary;
};

TEST_F(CustomClothesManagerTest, ReequipDressesNothingWithoutTheEconomyOrWithNothingEquipped) {
    // Called with no economy running: it has to return quietly, not throw. The second call below
    // covers the other empty case, where everything is owned but nothing is worn.
    manager->ReequipCustomClothes();
    EXPECT_EQ(character->numberOfEquipedItems, 0);

    StartOwningEveryCloth();
    manager->ReequipCustomClothes();
    EXPECT_EQ(character->numberOfEquipedItems, 0);
    for (const char* slot : {"HeadCustom", "ChestCustom"}) {
        EXPECT_EQ(Shown(slot), nullptr) << slot;
    }
    EXPECT_EQ(env->CMat_head, nullptr);
    EXPECT_TRUE(SocialHelper::Requests().empty());
}

TEST_F(CustomClothesManagerTest, ReequipDressesEveryEquippedClothInItsSlotWithItsOwnMaterial) {
    StartOwningEveryCloth();
    // Equipped straight in the economy, which leaves the skeleton bare until ReequipCustomClothes
    // carries the outfit over to it.
    platform::Economy::EquipVirtualGood(kBoyCap);
    platform::Economy::EquipVirtualGood(kBowTie);

    manager->ReequipCustomClothes();

    EXPECT_EQ(character->numberOfEquipedItems, 2);
    EXPECT_EQ(Shown("HeadCustom"), ArtOf("Custom/Head/2Head"));
    EXPECT_EQ(Shown("ChestCustom"), ArtOf("Custom/Chest/10Chest"));
    EXPECT_EQ(Shown("EyesCustom"), nullptr);
    ASSERT_NE(env->CMat_head, nullptr);
    EXPECT_EQ(env->CMat_head->shader().name(), "Sprites/Default");
    EXPECT_EQ(env->CMat_head->mainTexture().get(), ArtOf("Custom/Head/2Head"));
    // The slot's region draws with the slot's material.
    ASSERT_NE(env->At_neck, nullptr);
    // Clothes of type Chest use the fields named neck. The comparison is by address, so an equal
    // copy of the material would fail.
    EXPECT_EQ(env->At_neck->pageMaterial(), env->CMat_neck.get());
    EXPECT_EQ(Slot("ChestCustom").attachment()->region(), env->At_neck);
    // Both dressings count as style; only the cap is legendary.
    EXPECT_EQ(Unlocks("much_style"), 2);
    // The cap has rarity 3 and the bow tie 0, so one of the two dressings asks for the legendary
    // achievement.
    EXPECT_EQ(Unlocks("legendary"), 1);
}

TEST_F(CustomClothesManagerTest, EquipWearsTheClothAndSwappingInTheSameSlotKeepsTheCount) {
    EXPECT_EQ(CustomClothesManager::GetInstance(), manager);
    StartOwningEveryCloth();
    // Kept before a hat goes on, because the tricorne empties this slot and the later check wants
    // the very same attachment back.
    const auto earSetup = Slot("Ear_L").attachment();
    ASSERT_NE(earSetup, nullptr);

    manager->Equip(Pair(kTricorne));
    EXPECT_TRUE(platform::Economy::IsVirtualGoodEquipped(kTricorne));
    EXPECT_EQ(character->numberOfEquipedItems, 1);
    EXPECT_EQ(Shown("HeadCustom"), ArtOf("Custom/Head/3Head"));
    EXPECT_EQ(Slot("Ear_L").attachment(), nullptr);
    EXPECT_EQ(Slot("Ear_R").attachment(), nullptr);

    // Swapping needs no Unequip in between. The count stays 1 because the head slot was already
    // filled, and the ears return because the cap's record does not remove parts while the
    // tricorne's did.
    manager->Equip(Pair(kBoyCap));
    EXPECT_TRUE(platform::Economy::IsVirtualGoodEquipped(kBoyCap));
    EXPECT_FALSE(platform::Economy::IsVirtualGoodEquipped(kTricorne));
    EXPECT_EQ(character->numberOfEquipedItems, 1);
    EXPECT_EQ(Shown("HeadCustom"), ArtOf("Custom/Head/2Head"));
    EXPECT_EQ(Slot("Ear_L").attachment(), earSetup);
    EXPECT_NE(Slot("Ear_R").attachment(), nullptr);

    manager->Equip(Pair(kBowTie));
    EXPECT_EQ(character->numberOfEquipedItems, 2);
}

TEST_F(CustomClothesManagerTest, AColourNeverChosenTintsWithTheFirstColourThroughTheMask) {
    StartOwningEveryCloth();
    manager->Equip(Pair(kCowboy));

    ASSERT_NE(env->CMat_head, nullptr);
    const platform::Material& material = *env->CMat_head;
    EXPECT_EQ(material.shader().name(), "Sprites/Cloth");
    EXPECT_EQ(material.GetColor("_Color"), kCowboyFirst);
    EXPECT_EQ(material.GetTexture("_TexMask").get(), ArtOf("Custom/Head/mask11Head"));
    EXPECT_EQ(material.mainTexture().get(), ArtOf("Custom/Head/11Head"));
    EXPECT_EQ(env->At_head->pageMaterial(), &material);
}

TEST_F(CustomClothesManagerTest, AClothWithoutArtIsLoggedAndLeavesTheSlotAsItWas) {
    StartOwningEveryCloth();
    platform::ScopedLogCapture log;

    // The mouse is Head with path index 16, for which no art is registered. Its record asks to
    // hide the ears, yet they stay, so the art has to be found before parts are removed or the
    // count goes up.
    manager->Equip(Pair(kMouse));

    EXPECT_TRUE(log.Contains("Custom/Head/16Head"));
    EXPECT_EQ(Shown("HeadCustom"), nullptr);
    EXPECT_NE(Slot("Ear_L").attachment(), nullptr);
    EXPECT_EQ(character->numberOfEquipedItems, 0);
    EXPECT_EQ(env->CMat_head, nullptr);
}

TEST_F(CustomClothesManagerTest, SetupDressesTheEquippedClothesAndEachDressingCountsAsStyle) {
    StartOwningEveryCloth();
    platform::Economy::EquipVirtualGood(kTricorne);
    platform::Economy::EquipVirtualGood(kMonocle);

    // Setup gets no list of clothes: it takes from the economy what is worn. Tricorne and monocle
    // have rarities 2 and 1, both below 3, so neither unlocks the legendary achievement.
    manager->Setup();

    EXPECT_TRUE(manager->IsCustomClothEquiped(kTricorne));
    EXPECT_FALSE(manager->IsCustomClothEquiped(kBoyCap));
    EXPECT_EQ(character->numberOfEquipedItems, 2);
    EXPECT_EQ(Shown("HeadCustom"), ArtOf("Custom/Head/3Head"));
    EXPECT_EQ(Shown("EyesCustom"), ArtOf("Custom/Eyes/3Eyes"));
    EXPECT_EQ(Slot("Ear_L").attachment(), nullptr);
    EXPECT_EQ(Unlocks("much_style"), 2);
    EXPECT_EQ(Unlocks("legendary"), 0);
}

TEST_F(CustomClothesManagerTest, TheEconomyReadySetUpDressesTheCharacterOnceTheColoursAreKnown) {
    StartOwningEveryCloth();
    platform::Economy::EquipVirtualGood(kBowTie);
    // The set-up does more than dress the character, so preferences are opened and their keys set
    // before it starts. The file lies in the test's own folder and is closed again before the
    // checks, which read memory alone.
    platform::PlayerPrefs::Open(folder / "prefs.sqlite");
    SecurePlayerPrefs::setKeys({"key-zero", "key-one", "key-two", "key-three", "key-four"});

    data->onStoreInitialized();
    platform::PlayerPrefs::Close();

    const auto& steps = data->setUpSteps;
    const auto colours = std::find(steps.begin(), steps.end(), "clothColours");
    // Both asserts guard the dereference of the next element. The order matters because dressing
    // looks up the chosen colour of a cloth, so the colour map has to be filled by the step
    // directly before.
    ASSERT_NE(colours, steps.end());
    ASSERT_NE(colours + 1, steps.end());
    EXPECT_EQ(*(colours + 1), "clothes");
    EXPECT_EQ(Shown("ChestCustom"), ArtOf("Custom/Chest/10Chest"));
    EXPECT_EQ(character->numberOfEquipedItems, 1);
}

TEST_F(CustomClothesManagerTest, NothingIsEquippedWhileTheEconomyIsNotRunning) {
    EXPECT_FALSE(manager->IsCustomClothEquiped(kBoyCap));
}

// What the dresser leaves after a sequence of wardrobe taps: the worn count, the head cloth shown, whether
// the ears and the left paw show, and what the economy has equipped.
struct DressCase {
    const char* name;
    std::vector<std::pair<char, std::string>> steps;  // 'e' equip, 'u' unequip
    int worn;
    const char* head;  // art shown in "HeadCustom", or null
    bool ears;
    bool leftPaw;
    std::vector<std::string> equipped;
};

class DresserSequence : public CustomClothesManagerTest, public ::testing::WithParamInterface<DressCase> {};

TEST_P(DresserSequence, LeavesTheCharacterAndTheEconomyAsWorn) {
    const DressCase& c = GetParam();
    StartOwningEveryCloth();
    for (const auto& [action, id] : c.steps) {
        if (action == 'e') {
            manager->Equip(Pair(id));
        } else {
            manager->Unequip(Pair(id));
        }
    }

    EXPECT_EQ(character->numberOfEquipedItems, c.worn);
    EXPECT_EQ(Shown("HeadCustom"), c.head ? ArtOf(c.head) : nullptr);
    EXPECT_EQ(Slot("Ear_L").attachment() != nullptr, c.ears);
    EXPECT_EQ(Slot("Ear_R").attachment() != nullptr, c.ears);
    EXPECT_EQ(Slot("Paw_L").attachment() != nullptr, c.leftPaw);
    // Holds for every case, so a case that puts on the right sneaker would need a flag of its own
    // here.
    EXPECT_NE(Slot("Paw_R").attachment(), nullptr);
    for (const std::string& id : kEveryCloth) {
        // All nine clothes are checked, not just those in the list, so a hat replaced by another
        // must read as taken off.
        const bool expected = std::find(c.equipped.begin(), c.equipped.end(), id) != c.equipped.end();
        EXPECT_EQ(manager->IsCustomClothEquiped(id), expected) << id;
    }
}

// The worn count follows slots that really show something. Sneaker on, cap on, sneaker off runs 1,
// 2, 1. Cap on, off, off again, then taking off a bow tie that was not worn runs 1, 0, 0, 0. Each
// name becomes part of a test name, so it must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Wardrobe, DresserSequence,
    ::testing::Values(
        DressCase{
            "HidingHatHidesBothEars", {{'e', kTricorne}}, 1, "Custom/Head/3Head", false, true, {kTricorne}},
        DressCase{"TakingOffAHidingHatBringsTheEarsBack",
                  {{'e', kTricorne}, {'u', kTricorne}},
                  0,
                  nullptr,
                  true,
                  true,
                  {}},
        DressCase{"SwapToAPlainHatShowsTheEarsAndKeepsTheCount",
                  {{'e', kTricorne}, {'e', kBoyCap}},
                  1,
                  "Custom/Head/2Head",
                  true,
                  true,
                  {kBoyCap}},
        DressCase{"SneakerHidesTheLeftPawAndGivesItBack",
                  {{'e', kLeftSneaker}, {'e', kBoyCap}, {'u', kLeftSneaker}},
                  1,
                  "Custom/Head/2Head",
                  true,
                  true,
                  {kBoyCap}},
        DressCase{
            "SneakerWornHidesTheLeftPaw", {{'e', kLeftSneaker}}, 1, nullptr, true, false, {kLeftSneaker}},
        DressCase{"TakingOffTwiceNeverGoesBelowNothing",
                  {{'e', kBoyCap}, {'u', kBoyCap}, {'u', kBoyCap}, {'u', kBowTie}},
                  0,
                  nullptr,
                  true,
                  true,
                  {}},
        // The mouse has no art: it was never shown, so taking it off leaves the bow tie counted.
        DressCase{"TakingOffAClothNeverShownKeepsTheOthersCounted",
                  {{'e', kBowTie}, {'e', kMouse}, {'u', kMouse}},
                  1,
                  nullptr,
                  true,
                  true,
                  {kBowTie}}),
    [](const ::testing::TestParamInfo<DressCase>& p) { return std::string(p.param.name); });

TEST_F(CustomClothesManagerTest, TakingOffAPlainHatLeavesTheEarsAsTheyAre) {
    StartOwningEveryCloth();
    manager->Equip(Pair(kBoyCap));
    // Something else hid the ears meanwhile: a cloth that never hid them must not bring them back.
    Slot("Ear_L").SetAttachment(nullptr);

    manager->Unequip(Pair(kBoyCap));

    EXPECT_EQ(Slot("Ear_L").attachment(), nullptr);
    EXPECT_NE(Slot("Ear_R").attachment(), nullptr);
}

TEST_F(CustomClothesManagerTest, TakingOffForgetsTheSlotsMaterialAndRegion) {
    StartOwningEveryCloth();
    manager->Equip(Pair(kCowboy));
    manager->Equip(Pair(kBowTie));
    ASSERT_NE(env->CMat_head, nullptr);

    // The active pair is cleared although the bow tie, put on last, is still worn. The bow tie's
    // own material, kept under neck, has to survive.
    manager->Unequip(Pair(kCowboy));

    EXPECT_EQ(env->CMat_head, nullptr);
    EXPECT_EQ(env->At_head, nullptr);
    EXPECT_EQ(env->activeMaterial, nullptr);
    EXPECT_EQ(env->activeAt, nullptr);
    EXPECT_NE(env->CMat_neck, nullptr);
}

TEST_F(CustomClothesManagerTest, SixSlotsDressedCountSixSwappingKeepsSixTakingOneOffGivesFive) {
    StartOwningEveryCloth();
    for (const std::string& id : {kBoyCap, kBowTie, kMonocle, kBeard, kLeftSneaker, kRightSneaker}) {
        manager->Equip(Pair(id));
    }
    EXPECT_EQ(character->numberOfEquipedItems, 6);

    // The tricorne takes over the slot the cap filled: one off, one on, so 6 stays 6.
    manager->Equip(Pair(kTricorne));
    EXPECT_EQ(character->numberOfEquipedItems, 6);

    manager->Unequip(Pair(kMonocle));
    EXPECT_EQ(character->numberOfEquipedItems, 5);
    EXPECT_EQ(Shown("EyesCustom"), nullptr);
}

// The price is in acorns or in diamond acorns; the wallet holds 100 acorns and 16 diamond acorns.
struct BuyCase {
    const char* name;
    std::string id;
    bool bought;
    int acornsLeft;
    int diamondsLeft;
};

class DresserBuy : public CustomClothesManagerTest, public ::testing::WithParamInterface<BuyCase> {};

TEST_P(DresserBuy, BuysWhatThePlayerCanPayAndNothingElse) {
    const BuyCase& c = GetParam();
    // The clothes are not given here, so a balance of 1 afterwards can come from the purchase
    // alone.
    StartEconomy(Clothes());
    platform::Economy::GiveItem(kAcorn, 100);
    platform::Economy::GiveItem(kDiamond, 16);

    EXPECT_EQ(manager->Buy(c.id), c.bought);

    EXPECT_EQ(platform::Economy::GetItemBalance(c.id), c.bought ? 1 : 0);
    EXPECT_EQ(platform::Economy::GetItemBalance(kAcorn), c.acornsLeft);
    EXPECT_EQ(platform::Economy::GetItemBalance(kDiamond), c.diamondsLeft);
    // Buying does not dress.
    EXPECT_FALSE(manager->IsCustomClothEquiped(c.id));
    EXPECT_EQ(character->numberOfEquipedItems, 0);
}

// The bow tie costs 100 and the wallet holds exactly 100, so an exact amount is enough and 0 is
// left. The cap costs 17 diamond acorns against 16 held; the 100 acorns beside them do not make up
// for the missing one.
INSTANTIATE_TEST_SUITE_P(Store, DresserBuy,
                         ::testing::Values(BuyCase{"PaidInAcorns", kBowTie, true, 0, 16},
                                           BuyCase{"TooFewAcorns", kTricorne, false, 100, 16},
                                           BuyCase{"TooFewDiamondAcorns", kBoyCap, false, 100, 16}),
                         [](const ::testing::TestParamInfo<BuyCase>& p) {
                             return std::string(p.param.name);
                         });

TEST_F(CustomClothesManagerTest, BuyPassesOnFailuresOtherThanTooFewFunds) {
    StartEconomy(Clothes());
    // Buy turns too few funds into false. An unknown id is a different failure and has to reach
    // the caller as the economy's own exception.
    EXPECT_THROW(manager->Buy("ZIBBET_STORE_IDS_CLOTH_NOT_THERE"), platform::VirtualItemNotFoundException);
}

}  // namespace
