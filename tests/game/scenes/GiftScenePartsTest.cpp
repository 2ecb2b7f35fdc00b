#include "game/scenes/GiftSceneParts.hpp"
#include "game/scenes/SceneKit.hpp"
#include "game/store/GiftPrize.hpp"
#include "game/store/giftImage.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/engine/Time.hpp"
#include "platform/render/Material.hpp"
#include "platform/render/ParticleSystem.hpp"
#include "platform/ui/RectTransform.hpp"

#include <gtest/gtest.h>

#include <memory>

namespace {

// The prize display the gifts and the level prizes share: shown over a frozen game, the sparkles of the
// prize's kind burst and flow in real time; the other kinds' sparkles stay off and unpainted.
TEST(GiftScenePartsTest, APrizeSparklesItsOwnKindInRealTimeAndLeavesTheOthersUnpainted) {
    platform::Time::Reset();
    SceneKit::RegisterShared();
    auto scene = std::make_unique<platform::Scene>("Game");
    platform::GameObject* root = scene->CreateGameObject("Display");
    root->AddComponent<platform::RectTransform>()->SetSizeDelta({520.0f, 520.0f});
    giftImage* display = GiftSceneParts::BuildPrizeDisplay(*root);
    scene->Tick(1.0f / 60.0f);
    platform::Time::SetTimeScale(0.0f);

    GiftPrize::Outcome outcome;
    outcome.id = GiftPrize::kRareCloth;
    outcome.given = true;
    display->ShowPrize(outcome, {"title", "detail"});
    root->GetComponent<platform::Animator>()->Play("ShowImage");
    int burst = 0;
    int flow = 0;
    for (int frame = 0; frame < 60; ++frame) {
        scene->Tick(1.0f / 60.0f);
        burst = std::max(burst, display->starsBurst->particleCount());
        flow = std::max(flow, display->stars->particleCount());
    }
    EXPECT_GT(burst, 0) << "the display's growth bursts its sparkles";
    EXPECT_GT(flow, 0) << "and then they flow";
    EXPECT_EQ(display->stars->main.startColor, display->silver) << "a rare cloth sparkles silver";
    EXPECT_NE(display->stars->material()->mainTexture(), nullptr);
    for (const auto* other :
         {&display->starsL, &display->acornsD, &display->acornsG, &display->gifts, &display->giftsBurst}) {
        EXPECT_FALSE((*other)->gameObject()->activeSelf()) << (*other)->gameObject()->name();
        EXPECT_EQ((*other)->particleCount(), 0) << (*other)->gameObject()->name();
        EXPECT_EQ((*other)->material()->mainTexture(), nullptr) << (*other)->gameObject()->name();
    }
    scene.reset();
    platform::Time::Reset();
}

}  // namespace
