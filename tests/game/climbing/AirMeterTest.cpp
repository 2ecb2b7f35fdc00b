/*
 * Runs the character's air meter frame by frame in the hazards' scene, from entering the water to
 * drowning, bubbles, shields and revival. The meter counts air used: 0 is a full breath and it
 * climbs underwater until the character drowns. Tests set the global stage and the height, then
 * call InvalidateStage so the character looks at them again. Two further groups cover the teleport
 * and the wall-hit easter egg, the latter with a real economy stored in a temporary folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <random>
#include <string>

#include "game/hazards/EnemyGen.hpp"
#include "game/hazards/bubble.hpp"
#include "game/models/CustomClothInfo.hpp"
#include "game/scenes/CharacterSceneParts.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/render/Material.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/services/Economy.hpp"
#include "tests/game/hazards/HazardFixture.hpp"

namespace {

using platform::Vector3;

// The currency and the prices below must share this id, or the goods would be priced in a currency
// the catalogue does not have.
constexpr const char* kAcorn = "ZIBBET_STORE_IDS_CURRENCY_ACORN";
constexpr float kFrame = HazardFixture::kFrame;

std::string BreathLevel(int n) {
    return std::string(RacoonAnim::kBreathUpgradeId) + "_LVL_" + std::to_string(n);
}

// The breath upgrade with its six levels and the easter egg's hair.
platform::EconomyCatalogue Catalogue() {
    platform::EconomyCatalogue catalogue;
    catalogue.version = 1;
    catalogue.currencies = {platform::VirtualItem::Currency("Acorn", "", kAcorn)};
    const std::string good = RacoonAnim::kBreathUpgradeId;
    catalogue.goods.push_back(
        platform::VirtualItem::LifetimeGood(good, "", good, platform::Purchase::Virtual(kAcorn, 10)));
    // The levels form a chain through their next and previous ids: level 3 names 4 and 2, while
    // level 1 has an empty previous and level 6 an empty next.
    for (int n = 1; n <= 6; ++n) {
        catalogue.goods.push_back(platform::VirtualItem::UpgradeLevel(
            good, n < 6 ? BreathLevel(n + 1) : "", n > 1 ? BreathLevel(n - 1) : "", good, "", BreathLevel(n),
            platform::Purchase::Virtual(kAcorn, 100)));
    }
    Models::CustomClothInfo hair;
    hair.Type = "Head";
    hair.PathIndex = 23;
    // The hair's id appears both here and in the Head category below, and the tests look up its
    // balance by that same id.
    catalogue.goods.push_back(platform::VirtualItem::EquippableGood(
        platform::EquippingModel::Category, "Vexleyete", hair.ToJson(), RacoonAnim::kVexleyHairId,
        platform::Purchase::Virtual(kAcorn, 100)));
    catalogue.categories = {{"Head", {RacoonAnim::kVexleyHairId}}};
    return catalogue;
}

// The character in the hazards' scene, with the run controller making its air gauge. No air bubble comes
// unasked: the scheduler's bubble template is taken away.
class AirMeterTest : public HazardFixture {
  protected:
    void SetUp() override {
        // The base class goes first, because env and gen are used straight after it.
        HazardFixture::SetUp();
        env->enemyGen = gen;
        env->airGauge = CharacterSceneParts::AirGaugeTemplate();
        // The template has to be saved before the scheduler's own is cleared, since the bubble
        // tests make their bubbles from it.
        bubbleTemplate = gen->bubble;
        gen->bubble = {};
        // A random suffix keeps test processes running at the same time out of each other's
        // database.
        folder = std::filesystem::temp_directory_path() /
                 ("gorvane-air-test-" + std::to_string(std::random_device{}()));
    }

    void TearDown() override {
        // The economy is closed before its folder is deleted, so the database file is no longer in
        // use. Tests that did not start it have no folder, and the error code form of remove_all
        // takes that without throwing.
        platform::Economy::Shutdown();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
        HazardFixture::TearDown();
    }

    void StartEconomy() {
        std::filesystem::create_directories(folder);
        platform::Economy::Initialize(Catalogue(), folder / "economy.sqlite");
    }

    // Underwater, past the stage's start height.
    void Underwater() {
        Game::gameStage = GameStage::UNDERWATER;
        SetHeight(gen->underwaterStartMeters + 20.0f);
    }

    // A character that knows the scheduler's stage heights, as the rope system hands it over.
    RacoonAnim& Character(Vector3 at = {0.0f, -2.2f, 0.0f}) {
        RacoonAnim& character = MakeCharacter(at);
        character.enemyGen = gen;
        return character;
    }

    // Puts a character underwater with a given amount of air used. The stage and height must be
    // set before InvalidateStage, which reads them to start water mode. The air comes last, so the
    // test's value is the one that stands.
    RacoonAnim& InWater(float air = 0.0f) {
        RacoonAnim& character = Character();
        Underwater();
        character.InvalidateStage();
        character.ApplyAir(air);
        return character;
    }

    int Gauges() const {
        int count = 0;
        for (platform::GameObject* object : scene->AllGameObjects()) {
            // Instantiated copies carry the (Clone) suffix, so the template itself is not counted.
            count += object->name() == "AirGauge(Clone)" ? 1 : 0;
        }
        return count;
    }

    platform::Template bubbleTemplate;
    std::filesystem::path folder;
};

TEST_F(AirMeterTest, TheBreathUpgradeSetsHowLongTheCharacterLastsUnderwater) {
    struct Case {
        std::optional<int> level;  // none: the economy is not running
        float seconds;
    };
    // The times fit a breath value of 0.7 plus 0.14 per level, used up at 0.06 per second: 0.7 /
    // 0.06 is 11.67 s, and level 6 gives 1.54 / 0.06 = 25.67 s. A missing economy must act like
    // level 0.
    const Case cases[] = {{std::nullopt, 11.67f},
                          {0, 11.67f},
                          {1, 14.0f},
                          {2, 16.33f},
                          {3, 18.67f},
                          {4, 21.0f},
                          {5, 23.33f},
                          {6, 25.67f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level.has_value() ? "level " + std::to_string(*c.level) : "no economy");
        if (c.level.has_value()) {
            StartEconomy();
            if (*c.level > 0) {
                // Only the level under test is given, without the lower ones.
                platform::Economy::GiveItem(BreathLevel(*c.level), 1);
            }
        }
        RacoonAnim& character = InWater();
        ASSERT_TRUE(character.isInWater);
        int frames = 0;
        // The cap is 40 seconds of frames, well past the longest case, so a character that does
        // not drown fails the time check instead of looping forever.
        while (!character.getDead() && frames < 40 * 60) {
            Frame();
            ++frames;
        }
        EXPECT_NEAR(static_cast<float>(frames) * kFrame, c.seconds, 0.02f);
        EXPECT_EQ(Deaths(), 4.0f);  // drowned
        EXPECT_FLOAT_EQ(RootOf(character).GetComponent<platform::Rigidbody2D>()->gravityScale(), -0.5f);
        env->CancelInvoke();  // no game-over step between the cases
        // Destruction takes effect with the next frame. Closing the economy and deleting its
        // folder then keeps one case's level from reaching the next.
        platform::Object::Destroy(&RootOf(character));
        Frame();
        platform::Economy::Shutdown();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
}

TEST_F(AirMeterTest, TheGaugeAndTheBodyShowTheAirUsedAndTheAmbienceHearsIt) {
    gen->AddUnderwaterSounds();
    RacoonAnim& character = InWater(0.5f);
    ASSERT_TRUE(character.airGauge);
    EXPECT_EQ(Gauges(), 1);
    RunSeconds(1.0f);
    const float used = character.airMeter;
    // One second uses 0.06 / 0.7, about 0.086, at the base breath value, so 0.5 rises to about
    // 0.586.
    EXPECT_NEAR(used, 0.5f + 0.06f / 0.7f, 0.002f);
    auto* gauge = character.airGauge->GetComponent<platform::SpriteRenderer>();
    EXPECT_FLOAT_EQ(gauge->material()->GetFloat("_time"), used);
    // The body's material gets the square of the meter, about 0.34 here, so it changes slowly at
    // first and faster near the end.
    EXPECT_FLOAT_EQ(character.racoonMat->GetFloat("_air"), used * used);
    // The fallback of -1 lies outside the meter's range, so a parameter that was not sent fails
    // the check.
    EXPECT_EQ(LastSound("event:/Gameplay/Enemies/Air Bubbles", "AIR").value_or(-1.0f), used);
}

TEST_F(AirMeterTest, InABubbleTheMeterFallsAQuarterPerSecondAndTheBubbleBurstsWhenTheBreathIsFull) {
    RacoonAnim& character = InWater(0.5f);
    // The bubble is made well below the character and the contact is reported by hand, so the test
    // does not depend on physics bringing them together. The frame in between lets the new object
    // start up first.
    platform::GameObject* made = platform::Object::Instantiate(bubbleTemplate, {0.0f, -8.0f, 0.0f}, {});
    Frame();
    bubble* air = made->transform()->GetChild(0)->GetComponent<bubble>();
    air->OnTriggerEnter2D(RootOf(character).GetComponent<platform::Collider2D>());
    ASSERT_TRUE(character.isInBubble);

    RunSeconds(1.0f);
    EXPECT_NEAR(character.airMeter, 0.25f, 0.005f);
    EXPECT_FALSE(air->bursting);
    // Counting starts at 60 for the second already run. Falling from 0.5 by 0.25 per second, the
    // meter is empty at 2 s, and 240 frames end the loop if the bubble does not burst.
    int frames = 60;
    while (character.isInBubble && frames < 240) {
        Frame();
        ++frames;
    }
    EXPECT_NEAR(static_cast<float>(frames) * kFrame, 2.0f, 1.5f * kFrame);
    EXPECT_TRUE(air->bursting);
    EXPECT_LE(character.airMeter, 0.0f);
}

TEST_F(AirMeterTest, ABubbleEnteredWithFullBreathIsKept) {
    RacoonAnim& character = InWater(0.0f);
    platform::GameObject* made = platform::Object::Instantiate(bubbleTemplate, {0.0f, -8.0f, 0.0f}, {});
    Frame();
    bubble* air = made->transform()->GetChild(0)->GetComponent<bubble>();
    // The frame above already used a little air, and a meter above zero would count as a breath to
    // refill and then burst the bubble.
    character.ApplyAir(0.0f);
    air->OnTriggerEnter2D(RootOf(character).GetComponent<platform::Collider2D>());
    RunSeconds(1.0f);
    EXPECT_TRUE(character.isInBubble);
    EXPECT_FALSE(air->bursting);
    EXPECT_EQ(character.airMeter, 0.0f);
}

TEST_F(AirMeterTest, LeavingTheWaterAtHalfBreathDrainsTheMeterInTwoSecondsAndFadesTheGauge) {
    RacoonAnim& character = InWater(0.5f);
    Game::gameStage = GameStage::FOREST;
    // Changing the global stage is not enough; this call makes the character leave the water at
    // once.
    character.InvalidateStage();
    EXPECT_FALSE(character.isInWater);
    EXPECT_TRUE(character.airGauge->GetComponent<platform::Animator>()->GetCurrentAnimatorStateInfo(0).IsName(
        "endAirGauge"));
    RunSeconds(1.0f);
    EXPECT_NEAR(character.airMeter, 0.25f, 0.005f);
    // The extra frame carries the meter past the end of its two seconds, where it must stop at
    // exactly zero and not go below.
    RunSeconds(1.0f + kFrame);
    EXPECT_EQ(character.airMeter, 0.0f);
}

TEST_F(AirMeterTest, BelowTheStartHeightWaterModeBeginsAtTheFirstRetryAfterPassingIt) {
    RacoonAnim& character = Character();
    Game::gameStage = GameStage::UNDERWATER;
    SetHeight(gen->underwaterStartMeters - 5.0f);
    character.InvalidateStage();
    EXPECT_FALSE(character.isInWater);
    // The retries come one second apart, so this ends halfway between the first and the second.
    RunSeconds(1.5f);  // the first retry, still below
    EXPECT_FALSE(character.isInWater);
    SetHeight(gen->underwaterStartMeters + 1.0f);
    // The clock is now at 1.9 s: passing the height does nothing by itself until the retry looks
    // at it.
    RunSeconds(0.4f);
    EXPECT_FALSE(character.isInWater);
    EXPECT_EQ(Gauges(), 0);
    RunSeconds(0.2f);  // the second retry, at 2 s
    EXPECT_TRUE(character.isInWater);
    EXPECT_EQ(Gauges(), 1);
    RunSeconds(3.0f);
    EXPECT_EQ(Gauges(), 1);  // no more retries once in the water
}

TEST_F(AirMeterTest, ARetryThatFiresInTheForestLeavesTheCharacterDry) {
    RacoonAnim& character = Character();
    Game::gameStage = GameStage::UNDERWATER;
    SetHeight(gen->underwaterStartMeters - 5.0f);
    character.InvalidateStage();
    // A fast climb: the forest begins before the retry, and the start height is long passed.
    Game::gameStage = GameStage::FOREST;
    SetHeight(gen->forestStartMeters + 5.0f);
    RunSeconds(3.0f);
    EXPECT_FALSE(character.isInWater);
    EXPECT_EQ(Gauges(), 0);
    // Longer than the 11.67 s a full breath lasts, so a meter filling unseen would have killed the
    // character by now.
    RunSeconds(12.0f);
    EXPECT_FALSE(character.getDead());
}

TEST_F(AirMeterTest, TheReviveShieldKeepsTheCharacterBreathingAndItsEndTakesItIntoTheWater) {
    RacoonAnim& character = Character();
    Underwater();
    character.InitRevive();
    // The shield ends between 4.0 and 4.2 s. Its end starts water mode without a call to
    // InvalidateStage from the test.
    RunSeconds(4.0f);
    EXPECT_TRUE(character.isInShield);
    EXPECT_FALSE(character.isInWater);
    RunSeconds(0.2f);
    EXPECT_FALSE(character.isInShield);
    EXPECT_TRUE(character.isInWater);
    EXPECT_EQ(Gauges(), 1);

    // A shield underwater: the meter does not fill, it recovers as out of the water.
    character.ApplyAir(0.5f);
    // Setting the flag directly starts no countdown, so the shield holds for the whole second
    // while the meter falls from 0.5 to 0.25.
    character.isInShield = true;
    RunSeconds(1.0f);
    EXPECT_NEAR(character.airMeter, 0.25f, 0.005f);
}

TEST_F(AirMeterTest, ARevivedCharacterTakesOverTheWaterModeAndGaugeWithFullBreath) {
    RacoonAnim& dead = InWater(0.9f);
    platform::GameObject* gauge = dead.airGauge.Get();
    ASSERT_NE(gauge, nullptr);
    dead.setDead(4.0f, "shark", 1.0f, true);
    // A Ref turns false once its object is destroyed, which a raw pointer could not show.
    const platform::Ref<platform::GameObject> deadRef = &RootOf(dead);
    EnemyGen* const scheduler = dead.enemyGen.Get();  // the dead character is gone after the frame

    platform::GameObject* second = scene->CreateGameObject("Raccoon(Clone)");
    second->SetTag("Player");
    second->AddComponent<platform::Rigidbody2D>()->SetGravityScale(0.0f);
    platform::GameObject* skeleton = scene->CreateGameObject("Skeleton", second->transform());
    skeleton->AddComponent<platform::SkeletonAnimation>();
    auto* handed = skeleton->AddComponent<RacoonAnim>();
    // Must be set before the first frame, in which the new character takes over from the dead one
    // and removes it.
    handed->deadRaccoon = &dead;
    Frame();

    EXPECT_TRUE(handed->isInWater);
    EXPECT_EQ(handed->airGauge.Get(), gauge);
    EXPECT_EQ(handed->enemyGen.Get(), scheduler);
    // That is about 0.0014. Had the old meter been carried over, it would be above 0.9.
    EXPECT_NEAR(handed->airMeter, kFrame * 0.06f / 0.7f, 1e-6f);  // one frame from full breath
    EXPECT_FALSE(deadRef);                                        // the dead character's whole object is gone
}

TEST_F(AirMeterTest, AHandOverFromACharacterAlreadyGoneTakesNothing) {
    RacoonAnim& dead = InWater(0.9f);
    platform::GameObject* gauge = dead.airGauge.Get();
    platform::GameObject* root = scene->CreateGameObject("Raccoon(Clone)");
    // Kept inactive so that the new character does not start, and take anything over, before the
    // dead one is destroyed.
    root->SetActive(false);
    root->AddComponent<platform::Rigidbody2D>()->SetGravityScale(0.0f);
    platform::GameObject* skeleton = scene->CreateGameObject("Skeleton", root->transform());
    skeleton->AddComponent<platform::SkeletonAnimation>();
    auto* handed = skeleton->AddComponent<RacoonAnim>();
    handed->deadRaccoon = &dead;
    platform::Object::Destroy(&RootOf(dead));
    Frame();
    // Only now does the new character start, with deadRaccoon pointing at something already gone.
    root->SetActive(true);
    Frame();

    EXPECT_FALSE(handed->isInWater);
    EXPECT_FALSE(handed->airGauge);
    // The gauge is an object of its own: it outlives its character and is left in the scene, not
    // adopted.
    const platform::Ref<platform::GameObject> kept = gauge;
    EXPECT_TRUE(kept);
    EXPECT_TRUE(root->activeSelf());
}

TEST_F(AirMeterTest, ATeleportOverFiveUnitsTakesTenFrames) {
    RacoonAnim& character = Character({0.0f, -2.0f, 0.0f});
    platform::Transform* root = RootOf(character).transform();
    // From (0, -2) to (3, 2) is 3 across and 4 up, so exactly 5 units. At 0.5 per frame, nine
    // frames leave 0.5 and the tenth arrives.
    character.teleport({3.0f, 2.0f, 0.0f});
    EXPECT_EQ(RootOf(character).layer(), 15);
    for (int frame = 1; frame <= 9; ++frame) {
        Frame();
        ASSERT_TRUE(character.isTeleporting) << "frame " << frame;
        EXPECT_NEAR(Vector3::Distance(root->position(), {3.0f, 2.0f, 0.0f}), 5.0f - 0.5f * frame, 1e-3f);
    }
    Frame();
    EXPECT_FALSE(character.isTeleporting);
    // The layer is 15 only during the flight. On arrival it is 8 again and the body is back under
    // physics.
    EXPECT_EQ(RootOf(character).layer(), 8);
    EXPECT_FALSE(RootOf(character).GetComponent<platform::Rigidbody2D>()->isKinematic());
}

// The easter egg: hits on the left (L) or right (R) wall, or a wait of over 3 s (W).
TEST_F(AirMeterTest, TheWallHitEasterEggCountsTenAndTenAndStartsOverOnAMixUpOrAPause) {
    struct Case {
        const char* hits;
        int left;
        int right;
        bool rewarded;
    };
    // In LLLLLRL the five left hits are wiped by the R, which is not counted itself, and the last
    // L begins a new series at 1. A full ten survives a pause, but a break in the second series
    // clears both counts.
    const Case cases[] = {
        {"LLLLLLLLLLRRRRRRRRRR", 10, 10, true},
        {"RRRRRRRRRRLLLLLLLLLL", 10, 10, true},
        {"LLLLLLLLLLWRRRRRRRRRR", 10, 10, true},  // the first series was complete
        {"LLLLLR", 0, 0, false},                  // the other wall mid-series
        {"LLLLLRL", 1, 0, false},                 // ...and the count starts over
        {"LLLLLW", 0, 0, false},                  // too slow
        {"LLLLLLLLLLRRRRRW", 0, 0, false},
        {"LLLLLLLLLLRRRRRL", 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hits);
        RacoonAnim& character = Character();
        // Armed by hand, since no economy runs here to do it.
        character.vexleyEaster = true;
        for (const char* hit = c.hits; *hit != '\0'; ++hit) {
            if (*hit == 'W') {
                RunSeconds(3.1f);
                continue;
            }
            // The sign of x tells the character which wall it hit.
            RootOf(character).transform()->SetPosition({*hit == 'L' ? -1.0f : 1.0f, -2.2f, 0.0f});
            character.VexleyHitWall();
            Frame();
        }
        EXPECT_EQ(character.leftHitsCount, c.left);
        EXPECT_EQ(character.rightHitsCount, c.right);
        // A finished egg disarms itself, so the flag still being set means no reward was reached.
        EXPECT_EQ(character.vexleyEaster, !c.rewarded);
        // A new character for each case starts with both counts at zero.
        platform::Object::Destroy(&RootOf(character));
        Frame();
    }
}

TEST_F(AirMeterTest, TheEconomyArmsTheEasterEggForAPlayerWithoutTheHairAndTheRewardGivesIt) {
    RacoonAnim& character = Character();
    // The character must exist before the economy starts, because it is armed by the ready report
    // and not by looking later.
    StartEconomy();
    Frame();  // the ready report
    ASSERT_TRUE(character.vexleyEaster);
    EXPECT_NEAR(character.breathLongerUpgradeLevel, 0.7f, 1e-6f);
    RacoonAnim& later = Character({0.0f, 1.0f, 0.0f});
    EXPECT_FALSE(later.vexleyEaster);  // born after the report

    // Ten hits on the left, then ten on the right, with no frame between them, so the pause limit
    // cannot interfere.
    for (float x : {-1.0f, 1.0f}) {
        RootOf(character).transform()->SetPosition({x, -2.2f, 0.0f});
        for (int i = 0; i < 10; ++i) {
            character.VexleyHitWall();
        }
    }
    EXPECT_FALSE(character.vexleyEaster);
    EXPECT_EQ(platform::Economy::GetItemBalance(RacoonAnim::kVexleyHairId), 1);

    platform::Economy::Shutdown();
    // Opens the same database file again, so the hair given above is still owned when this
    // character hears the report.
    StartEconomy();
    RacoonAnim& owner = Character({0.0f, 3.0f, 0.0f});
    Frame();
    EXPECT_FALSE(owner.vexleyEaster);  // the hair is already owned
}

}  // namespace
