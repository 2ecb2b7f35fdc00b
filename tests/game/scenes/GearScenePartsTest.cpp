/*
 * Tests the gear field that GearSceneParts::Build makes: its pools and wiring, how a placed gear
 * is laid out for its wall, the tint of a running power and the combo light of the walls. The
 * set-up loads the stages, makes both walls, builds the field and only then runs a frame, so the
 * tests start from a field that can take gears. They drive it through PlaceCog, SetUsingPowerUp or
 * alpha2, let time pass, and read the outcome from the gears and from sideLight, the one material
 * both walls share.
 */
#include <gtest/gtest.h>

#include <set>

#include "game/climbing/CogController.hpp"
#include "game/climbing/CogGen.hpp"
#include "game/core/Game.hpp"
#include "game/scenes/GearSceneParts.hpp"
#include "game/scenes/SceneKit.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/render/Material.hpp"
#include "platform/render/ParticleSystem.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/render/TextLabel.hpp"
#include "tests/game/core/EnvironmentControllerScene.hpp"

namespace {

// The run controller's scene with two side walls, the gear field built beside it, in its first frame.
class GearScenePartsTest : public EnvironmentControllerScene {
  protected:
    void SetUp() override {
        EnvironmentControllerScene::SetUp();
        SceneKit::RegisterShared();
        // The first stage length, 100, is also the distance the field must later report as
        // bombStartMeters.
        Load({.stageMeters = {100.0f, 225.0f, 455.0f, 700.0f}});
        platform::GameObject* walls = scene->CreateGameObject("Walls");
        // The walls are made before the field and its first frame. Build is given no list of them,
        // yet sideRenderers must end up holding exactly these two.
        for (const char* name : {"WallLeft", "WallRight"}) {
            scene->CreateGameObject(name, walls->transform())->AddComponent<platform::SpriteRenderer>();
        }
        field = &GearSceneParts::Build(*scene, *env);
        Frame();
    }

    // Height 0 and depth -2 are fixed, so x alone decides which wall the gear belongs to. The pool
    // must still have a gear to give, because the result is dereferenced at once.
    CogController& Place(float x) { return *field->PlaceCog({x, 0.0f, -2.0f}); }

    CogGen* field = nullptr;
};

TEST_F(GearScenePartsTest, TheFieldIsBuiltWithFullPoolsAndWiredToTheRunController) {
    EXPECT_EQ(env->cogGen.Get(), field);
    EXPECT_EQ(field->mainCamera.Get(), env->mainCamera.Get());
    EXPECT_EQ(field->startLineCtrl.Get(), env->StarLine.Get());
    EXPECT_NE(field->tutorialScript.Get(), nullptr);
    EXPECT_FLOAT_EQ(field->bombStartMeters, 100.0f);

    std::set<CogType> kinds;
    for (const auto& slot : field->gearsPool) {
        // A fatal check, since the lines after it dereference the slot.
        ASSERT_TRUE(slot);
        EXPECT_FALSE(slot->isActive);
        EXPECT_FALSE(slot->gearBase->gameObject()->activeSelf());
        EXPECT_NE(slot->gearMaterial, nullptr);
        kinds.insert(slot->cogType);
    }
    // Comparing whole sets catches both a missing kind and a stray one, such as a BOMB that got
    // into the gear pool.
    EXPECT_EQ(kinds, (std::set<CogType>{CogType::RED, CogType::GREEN, CogType::SPECIAL}));
    EXPECT_EQ(field->gearsPool[0]->cogType, field->gearsPool[1]->cogType) << "the starters can link";
    for (const auto& slot : field->bombsPool) {
        ASSERT_TRUE(slot);
        EXPECT_EQ(slot->cogType, CogType::BOMB);
    }

    ASSERT_EQ(field->sideRenderers.size(), 2u);
    for (const auto& wall : field->sideRenderers) {
        // Both walls must point at the same material object. The tint and combo tests look only at
        // sideLight, which stands for the walls only while this holds.
        EXPECT_EQ(wall->sharedMaterial, field->sideLight);
    }
    EXPECT_EQ(field->sideLight->GetTexture("_light"), field->lightLowTexture);
}

TEST_F(GearScenePartsTest, APlacedGearIsMirroredByItsWall) {
    CogController& left = Place(GearSceneParts::kLeftX);
    CogController& right = Place(GearSceneParts::kRightX);
    struct Expected {
        CogController* cog;
        float sign;
        float particlesX;
        float sprayZ;
        float sparksZ;
        float labelZ;
        std::size_t rotation;
        std::size_t movement;
    };
    // Euler angles read back between 0 and 360, so the right label's tilt of -10 degrees appears
    // as 350. The particle values are written out for each side because they are not exact
    // mirrors: 1.2 pairs with -1.4, and 250 with 115 where a plain mirror would give 110.
    for (const Expected& e : {Expected{&left, 1.0f, 1.2f, 250.0f, 315.0f, 10.0f, 0, 2},
                              Expected{&right, -1.0f, -1.4f, 115.0f, 150.0f, 350.0f, 1, 3}}) {
        const CogController& cog = *e.cog;
        EXPECT_EQ(cog.leftSideCog, e.sign > 0.0f);
        EXPECT_FLOAT_EQ(cog.comboTxt->transform()->localScale.x, e.sign);
        // The sign turns one number into both expectations: 1.625 on the left and -1.625 on the
        // right.
        EXPECT_FLOAT_EQ(cog.comboTxt->transform()->localPosition.x, 1.625f * e.sign);
        EXPECT_NEAR(cog.comboTxt->transform()->localEulerAngles().z, e.labelZ, 1e-3f);
        for (const auto* particles : {&cog.particleSystem1, &cog.particleSystem2, &cog.particleSystem3}) {
            EXPECT_FLOAT_EQ((*particles)->transform()->localPosition.x, e.particlesX);
        }
        EXPECT_NEAR(cog.particleSystem1->transform()->localEulerAngles().z, e.sprayZ, 1e-3f);
        EXPECT_NEAR(cog.particleSystem2->transform()->localEulerAngles().z, e.sprayZ, 1e-3f);
        EXPECT_NEAR(cog.particleSystem3->transform()->localEulerAngles().z, e.sparksZ, 1e-3f);
        EXPECT_FLOAT_EQ(cog.gearMiddle->localPosition.x, 0.85f * e.sign);
        // The order of animControllers matters: entries 0 and 1 are the left and right rotation,
        // entries 2 and 3 the left and right movement.
        EXPECT_EQ(cog.animRotate->controller, field->animControllers[e.rotation]);
        EXPECT_EQ(cog.animMove->controller, field->animControllers[e.movement]);
        EXPECT_EQ(cog.gearBase->parent(), e.sign > 0.0f ? field->leftSide.Get() : field->rightSide.Get());
    }
}

TEST_F(GearScenePartsTest, APowerTintsTheWallsAndGearsOverHalfASecondAndFadesBack) {
    static const int colour = platform::Material::PropertyToID("_color");
    CogController& before = Place(GearSceneParts::kLeftX);
    // Copied before the power starts, because the same gear must come back to exactly this colour
    // at the end.
    const platform::Color own = before.normalColor;
    // Index 2 matches the power number handed to SetUsingPowerUp below; a different number would
    // need a different entry here.
    const platform::Color magnet = field->sideSpecialColors[2];

    field->SetUsingPowerUp(true, 2);
    RunRealSeconds(0.25f);
    // A quarter of a second into a half-second fade should give about 0.5. The wide band only
    // proves that the change is gradual and neither jumps nor stalls.
    const float halfway = field->sideLight->GetFloat("_Special");
    EXPECT_GT(halfway, 0.2f);
    EXPECT_LT(halfway, 0.8f);
    // Together with the first wait this makes 0.55 seconds, just past the half second, so the
    // value must have stopped at exactly 1.
    RunRealSeconds(0.3f);
    EXPECT_FLOAT_EQ(field->sideLight->GetFloat("_Special"), 1.0f);
    EXPECT_EQ(field->sideLight->GetColor("_SpecialColor"), magnet);
    EXPECT_FLOAT_EQ(before.timer, 1.0f);
    EXPECT_EQ(before.gearMaterial->GetColor(colour), magnet);

    CogController& during = Place(GearSceneParts::kRightX);
    EXPECT_FLOAT_EQ(during.timer, 1.0f) << "a gear placed while a power runs starts tinted";
    EXPECT_EQ(during.gearMaterial->GetColor(colour), magnet);

    field->SetUsingPowerUp(false, 0);
    RunRealSeconds(0.55f);
    EXPECT_FLOAT_EQ(field->sideLight->GetFloat("_Special"), 0.0f);
    EXPECT_FLOAT_EQ(before.timer, 0.0f);
    EXPECT_EQ(before.gearMaterial->GetColor(colour), own);
}

TEST_F(GearScenePartsTest, TheWallsBrightenWithTheComboAndFadeBackAtHalfAPerSecond) {
    // alpha2 is the target and alpha follows it at 0.5 a second, so one second brings alpha from 0
    // to about 0.5. The tolerance allows for time advancing in whole frames.
    field->alpha2 = 1.0f;
    RunRealSeconds(1.0f);
    EXPECT_NEAR(field->alpha, 0.5f, 0.02f);
    const platform::Color lit = field->sideLight->color();
    // The colour is worked out from the alpha actually reached, not from 0.5, so it can be
    // compared exactly.
    EXPECT_EQ(lit, platform::Color::Lerp(field->normalColor[0], field->normalColor[1], field->alpha));
    field->alpha2 = 0.0f;
    // Falling from 0.5 takes one second, and from the highest alpha accepted above, 0.52, it takes
    // 1.04, so 1.1 seconds is enough in either case.
    RunRealSeconds(1.1f);
    EXPECT_FLOAT_EQ(field->alpha, 0.0f);
    EXPECT_EQ(field->sideLight->color(), field->normalColor[0]);
}

}  // namespace
