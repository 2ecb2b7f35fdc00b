/*
 * Tests the prize display that GiftSceneParts::BuildPrizeDisplay puts on a root object. One test
 * shows a rare cloth while the time scale is 0 and follows its particles frame by frame, checking
 * that the other kinds' sparkles stay off. The other picks two head clothes from the store's
 * goods, one with colours and one without, and checks the sprite and tint that DressCloth gives
 * them.
 */
#include "game/art/SpriteLibrary.hpp"
#include "game/models/CustomClothInfo.hpp"
#include "game/scenes/GiftSceneParts.hpp"
#include "game/scenes/SceneKit.hpp"
#include "game/store/GiftPrize.hpp"
#include "game/store/StoreAssets.hpp"
#include "game/store/giftImage.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/engine/Time.hpp"
#include "platform/render/Material.hpp"
#include "platform/render/ParticleSystem.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/services/VirtualItem.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// The prize display the gifts and the level prizes share: shown over a frozen game, the sparkles of the
// prize's kind burst and flow in real time; the other kinds' sparkles stay off and unpainted.
TEST(GiftScenePartsTest, APrizeSparklesItsOwnKindInRealTimeAndLeavesTheOthersUnpainted) {
    // The time scale is global and outlives the scene. It is reset here and again at the end, so
    // that the freeze below does not reach other tests.
    platform::Time::Reset();
    SceneKit::RegisterShared();
    auto scene = std::make_unique<platform::Scene>("Game");
    platform::GameObject* root = scene->CreateGameObject("Display");
    root->AddComponent<platform::RectTransform>()->SetSizeDelta({520.0f, 520.0f});
    giftImage* display = GiftSceneParts::BuildPrizeDisplay(*root);
    // One tick passes at normal speed before the freeze, so the display has had its first frame
    // when the prize is shown.
    scene->Tick(1.0f / 60.0f);
    platform::Time::SetTimeScale(0.0f);

    GiftPrize::Outcome outcome;
    outcome.id = GiftPrize::kRareCloth;
    outcome.given = true;
    // The prize is set before the animation plays, because the prize's kind decides which sparkles
    // the animation may set off.
    display->ShowPrize(outcome, {"title", "detail"});
    root->GetComponent<platform::Animator>()->Play("ShowImage");
    int burst = 0;
    int flow = 0;
    // Sixty ticks of a sixtieth make one second of real time. The highest counts are kept, because
    // particles of a short burst can be gone again by the last tick.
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
        // Three separate signs of an unused kind: its object is off, it has no particles, and its
        // material never got a texture. The last one shows that the display paints only the kind
        // it needs.
        EXPECT_FALSE((*other)->gameObject()->activeSelf()) << (*other)->gameObject()->name();
        EXPECT_EQ((*other)->particleCount(), 0) << (*other)->gameObject()->name();
        EXPECT_EQ((*other)->material()->mainTexture(), nullptr) << (*other)->gameObject()->name();
    }
    scene.reset();
    platform::Time::Reset();
}

// A cloth prize's picture: the cloth's own, tinted in the colour the player keeps for it when it takes
// colours; a stored colour outside its list shows the first, and a cloth without colours is not tinted.
TEST(GiftScenePartsTest, AClothPrizeShowsItsPictureInTheKeptColour) {
    SceneKit::RegisterShared();
    std::optional<Models::CustomClothInfo> coloured;
    std::optional<Models::CustomClothInfo> plain;
    const std::vector<platform::VirtualItem> goods = StoreAssets().GetGoods();
    for (const std::string& id : StoreAssets::CC_HEAD_CATEGORY.itemIds) {
        const auto good = std::find_if(goods.begin(), goods.end(),
                                       [&](const platform::VirtualItem& item) { return item.itemId == id; });
        // Every id of the head category must have an entry in the goods; the iterator is
        // dereferenced on the next line, so a miss has to end the test here.
        ASSERT_NE(good, goods.end()) << id;
        const Models::CustomClothInfo info = Models::CustomClothInfo::FromJson(good->description);
        // Two colours are the least that will do: the first case asks for colour 1, which must be
        // in the list and have an index other than the fallback's 0. The first match is kept and
        // later ones are passed over.
        if (info.GetColorsCount() >= 2 && !coloured) {
            coloured = info;
        } else if (!info.HasColor() && !plain) {
            plain = info;
        }
    }
    // Both samples are dereferenced in the table below, so a catalogue lacking either kind stops
    // the test here.
    ASSERT_TRUE(coloured && plain);
    struct Case {
        const char* name;
        // A reference into the two optionals above, which must therefore stay alive and unchanged
        // while the cases run.
        const Models::CustomClothInfo& cloth;
        int colour;
        std::optional<platform::Color> tint;  // none: the picture keeps the default look
    };
    const Case cases[] = {
        {"the kept colour", *coloured, 1, coloured->GetColor(1)},
        {"a colour outside the list", *coloured, 99, coloured->GetColor(0)},
        {"a cloth without colours", *plain, 1, std::nullopt},
    };
    for (const Case& c : cases) {
        // Each case gets a new scene and display, so a tint left by the case before cannot make
        // this one pass.
        auto scene = std::make_unique<platform::Scene>("Game");
        platform::GameObject* root = scene->CreateGameObject("Display");
        root->AddComponent<platform::RectTransform>();
        giftImage* display = GiftSceneParts::BuildPrizeDisplay(*root);
        // DressCloth does two things that are checked apart: it returns the sprite, and it sets
        // the material on the image inside the display.
        const std::shared_ptr<platform::Sprite> picture = display->DressCloth(c.cloth, c.colour);
        const std::string type = c.cloth.Type.value_or("");
        // The type appears twice in the path, as the folder and after the index: type Hat with
        // PathIndex 3 would give Custom/Hat/3Hat.
        EXPECT_EQ(picture,
                  Art::SpriteLibrary::Get("Custom/" + type + "/" + std::to_string(c.cloth.PathIndex) + type))
            << c.name;
        // The picture is found by position, as the root's third child, so a change in the order of
        // the display's children breaks this lookup.
        const auto* image = root->transform()->GetChild(2)->gameObject()->GetComponent<platform::Image>();
        if (c.tint) {
            ASSERT_NE(image->material, nullptr) << c.name;
            EXPECT_EQ(image->material->GetColor("_Color"), *c.tint) << c.name;
            // The tint material also needs its mask texture; the colour alone is not enough.
            EXPECT_NE(image->material->GetTexture("_TexMask"), nullptr) << c.name;
        } else {
            EXPECT_EQ(image->material, nullptr) << c.name;
        }
    }
}

}  // namespace
