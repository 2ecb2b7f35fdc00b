/*
 * Gives a WarningSigns component numbered sign templates and distinct pictures, then moves the
 * climbed height and checks which signs appear, where they hang and when they go. The height lives
 * in Game's static fields, so set-up and tear-down both reset them to keep tests apart. A typical
 * test runs one frame for the start-up, calls StartWarnings to fill slots 0 and 1 with the opening
 * pair, then sets heights and ticks the scene. Texts without a translation come out as their own
 * keys, which lets labels identify signs.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/core/Game.hpp"
#include "game/hazards/SceneryRandom.hpp"
#include "game/hazards/WarningSigns.hpp"
#include "game/models/Constants.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Random.hpp"
#include "platform/engine/Transform.hpp"
#include "platform/process/ProcessState.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/render/TextLabel.hpp"
#include "platform/render/Texture2D.hpp"
#include "platform/services/Economy.hpp"
#include "platform/text/Localisation.hpp"
#include "tests/game/savedata/SaveDataScene.hpp"

namespace {

using platform::GameObject;

// Every template alike: a board, child 0 a frame holding the picture, then the label.
platform::Template SignTemplate(int index) {
    return platform::Template("Sign" + std::to_string(index), [](GameObject& root) {
        root.AddComponent<platform::SpriteRenderer>();
        // The frame must be created before the label: PictureOf reaches the picture as child 0 of
        // child 0.
        GameObject* frame = root.scene()->CreateGameObject("Frame", root.transform());
        root.scene()
            ->CreateGameObject("Picture", frame->transform())
            ->AddComponent<platform::SpriteRenderer>();
        root.scene()->CreateGameObject("Label", root.transform())->AddComponent<platform::TextLabel>();
    });
}

// Returns the first label found, which for a tip with a second bubble is the sign's own. The
// fallback text matches no key, so a missing label shows up as a failed comparison and not as a
// null access.
std::string LabelOf(const GameObject& object) {
    auto* label = object.GetComponentInChildren<platform::TextLabel>(true);
    return label != nullptr ? label->text : "<no label>";
}

std::shared_ptr<platform::Sprite> PictureOf(const GameObject& sign) {
    return sign.transform()
        ->GetChild(0)
        ->GetChild(0)
        ->gameObject()
        ->GetComponent<platform::SpriteRenderer>()
        ->sprite;
}

class WarningSignsTest : public SaveDataScene {
  protected:
    void SetUp() override {
        SaveDataScene::SetUp();
        platform::ResetProcessState();
        Game::ResetForNewProcess();
        platform::Localisation::Clear();
        Load();
        GameObject* object = scene->CreateGameObject("WarningSigns");
        signs = object->AddComponent<WarningSigns>();
        signs->parallaxMultiplier = 0.5f;
        // Twelve templates and, below, fifteen pictures are the fewest that CheckSceneData
        // accepts; one less of either makes it throw.
        for (int i = 0; i < 12; ++i) {
            signs->warningSign.push_back(SignTemplate(i));
        }
        for (int i = 0; i < 15; ++i) {
            signs->roundSprite.push_back(platform::Sprite::Create(platform::Texture2D::Create(2, 2)));
        }
    }
    void TearDown() override {
        platform::Economy::Shutdown();
        SaveDataScene::TearDown();
        platform::Localisation::Clear();
        Game::ResetForNewProcess();
        platform::ResetProcessState();
    }

    void Frame() { scene->Tick(1.0f / 60.0f); }
    void RunSeconds(float seconds) {
        // Adding 0.5 rounds to the nearest frame, so 1.1 s is 66 frames whichever way the float
        // product errs.
        for (int i = 0; i < static_cast<int>(seconds * 60.0f + 0.5f); ++i) {
            Frame();
        }
    }
    // A height the display is still easing toward, so the signs scroll.
    void SetHeight(float shown) {
        Game::animPoints.SetValue(shown);
        Game::points.SetValue(shown + 5.0f);
    }
    std::vector<GameObject*> Live() const {
        std::vector<GameObject*> live;
        for (const auto& sign : signs->signsSpawned) {
            if (sign) {
                live.push_back(sign.Get());
            }
        }
        return live;
    }

    WarningSigns* signs = nullptr;
};

TEST_F(WarningSignsTest, ARunOpensWithTwoSignsOncePerScene) {
    platform::Localisation::Add("en-US", "warning_sign_40", "Tap a gear!");
    platform::Localisation::Add("en-US", "warning_sign_41", "Swipe to swing!");
    Frame();
    signs->StartWarnings();
    ASSERT_TRUE(signs->signsSpawned[0]);
    ASSERT_TRUE(signs->signsSpawned[1]);
    GameObject& first = *signs->signsSpawned[0];
    GameObject& second = *signs->signsSpawned[1];
    EXPECT_EQ(first.name(), "Sign3(Clone)");
    EXPECT_EQ(first.transform()->position(), platform::Vector3(2.0f, 2.0f, 3.0f));
    EXPECT_EQ(LabelOf(first), "Tap a gear!");
    EXPECT_EQ(second.name(), "Sign4(Clone)");
    EXPECT_EQ(second.transform()->position(), platform::Vector3(-2.0f, 3.5f, 3.0f));
    EXPECT_EQ(LabelOf(second), "Swipe to swing!");
    EXPECT_EQ(first.transform()->parent(), signs->transform());

    // A repeated call must add nothing. The child count would also reveal a sign that was created
    // but not kept in a slot.
    signs->StartWarnings();
    EXPECT_EQ(Live().size(), 2u);
    EXPECT_EQ(signs->transform()->childCount(), 2);
}

TEST_F(WarningSignsTest, TheSettingOffAtTheStartSwitchesTheSignsOffForTheScene) {
    OptionsManager::GetInstance()->GetSettingByID(Constants::SETTINGS_IDS_HELP_SIGNS).active = false;
    // The saved data, made first, starts the economy in its first frame: the signs find it ready.
    Frame();
    EXPECT_FALSE(signs->connectedWarnings);
    signs->StartWarnings();
    EXPECT_FALSE(signs->gameObject()->activeSelf());
    EXPECT_TRUE(Live().empty());

    // Switching it on later in the scene brings nothing back.
    signs->activateOptions(true);
    // A mark at 5 is already passed at height 10, so it would bring a sign if the component were
    // still running.
    signs->meters = {5};
    signs->Messages = {"k"};
    signs->signType = {1};
    signs->image = {0};
    SetHeight(10.0f);
    RunSeconds(2.0f);
    EXPECT_TRUE(Live().empty());
}

TEST_F(WarningSignsTest, TheSettingIsReadWhenTheStoreBecomesReady) {
    // The signs start before the saved data has started the economy.
    scene = std::make_unique<platform::Scene>("Game");
    // Creation order decides which object runs first, so the signs are made ahead of the data
    // objects. The new scene replaces the fixture's, which leaves the signs member unusable in
    // this test.
    auto* early = scene->CreateGameObject("WarningSigns")->AddComponent<WarningSigns>();
    GameObject* data = scene->CreateGameObject("PersistentData");
    data->AddComponent<PersistentDataManager>();
    data->AddComponent<OptionsManager>();
    OptionsManager::GetInstance()->GetSettingByID(Constants::SETTINGS_IDS_HELP_SIGNS).active = false;
    Frame();
    EXPECT_TRUE(early->connectedWarnings);  // not ready yet: signs stay on
    platform::Economy::Update();
    EXPECT_FALSE(early->connectedWarnings);
}

TEST_F(WarningSignsTest, MarksPlaceTheirSignsOnTheirSideInTheNextFreeSlots) {
    platform::Localisation::Add("en-US", "mark_a", "A");
    // At height 25 the marks 10 and 20 are due and become -1, 30 is still ahead, and 0 is no mark
    // at all and stays as it is.
    signs->meters = {10, 20, 30, 0};
    signs->Messages = {"mark_a", "help", "mark_c", "mark_d"};
    signs->signType = {1, 8, 7, 2};
    signs->image = {0, 3, 4, 0};
    Frame();
    signs->StartWarnings();
    Game::points.SetValue(25.0f);
    Game::animPoints.SetValue(25.0f);  // settled: the opening pair stays in slots 0 and 1
    RunSeconds(1.1f);

    EXPECT_EQ(signs->meters, (std::vector<int>{-1, -1, 30, 0}));
    ASSERT_TRUE(signs->signsSpawned[2]);
    ASSERT_TRUE(signs->signsSpawned[3]);
    GameObject& plain = *signs->signsSpawned[2];
    GameObject& picture = *signs->signsSpawned[3];
    EXPECT_EQ(plain.name(), "Sign1(Clone)");
    EXPECT_FLOAT_EQ(plain.transform()->position().x, 2.0f);
    EXPECT_EQ(LabelOf(plain), "A");
    // Type 8 is the left-hand picture sign: it hangs on the left. "help" is only a text key here.
    EXPECT_EQ(picture.name(), "Sign8(Clone)");
    EXPECT_FLOAT_EQ(picture.transform()->position().x, -2.0f);
    EXPECT_EQ(LabelOf(picture), "help");
    EXPECT_EQ(PictureOf(picture), signs->roundSprite[3]);
    // Type 1 is a plain sign: its image entry of 0 is ignored, so picture 0 is not put on it.
    EXPECT_EQ(PictureOf(plain), nullptr);
}

TEST_F(WarningSignsTest, FaultySceneDataIsCaughtWhenChecked) {
    signs->meters = {10, 20};
    signs->Messages = {"a", "b"};
    // Valid data to spoil: type 9 exists among templates 0 to 11, and 14 is the last of the
    // fifteen pictures.
    signs->signType = {1, 9};
    signs->image = {0, 14};
    EXPECT_NO_THROW(signs->CheckSceneData());
    struct Fault {
        const char* name;
        std::function<void(WarningSigns&)> spoil;
    };
    const Fault faults[] = {
        {"a short array", [](WarningSigns& s) { s.image.pop_back(); }},
        {"a template past the end", [](WarningSigns& s) { s.signType[1] = 12; }},
        {"a negative picture", [](WarningSigns& s) { s.image[0] = -1; }},
        {"too few tip pictures", [](WarningSigns& s) { s.roundSprite.resize(14); }},
        {"too few tip templates", [](WarningSigns& s) { s.warningSign.resize(11); }},
    };
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.name);
        // A fresh copy for each fault keeps the faults from adding up, so a throw comes from the
        // one named.
        WarningSigns copy;
        copy.meters = signs->meters;
        copy.Messages = signs->Messages;
        copy.signType = signs->signType;
        copy.image = signs->image;
        copy.warningSign = signs->warningSign;
        copy.roundSprite = signs->roundSprite;
        fault.spoil(copy);
        EXPECT_THROW(copy.CheckSceneData(), std::logic_error);
    }
}

TEST_F(WarningSignsTest, SidesFollowTheTemplates) {
    // Even types below 10 hang left and odd ones right; 10 breaks the pattern and goes right.
    const std::map<int, float> sides = {{0, -2.0f}, {1, 2.0f}, {2, -2.0f}, {3, 2.0f}, {4, -2.0f}, {5, 2.0f},
                                        {6, -2.0f}, {7, 2.0f}, {8, -2.0f}, {9, 2.0f}, {10, 2.0f}, {11, 2.0f}};
    for (const auto& [type, x] : sides) {
        EXPECT_FLOAT_EQ(WarningSigns::SideOf(type), x) << "type " << type;
    }
}

TEST_F(WarningSignsTest, MarksPassedDuringAHeadStartAreUsedUpWithoutSigns) {
    signs->meters = {10};
    signs->Messages = {"k"};
    signs->signType = {1};
    signs->image = {0};
    Frame();
    signs->StartWarnings();
    Game::headStart = true;
    // Height 12 passes the mark at 10 while the head start is on, which spends it. After the head
    // start ends the height is still past 10, so only the -1 keeps the sign from appearing late.
    SetHeight(12.0f);
    RunSeconds(1.1f);
    Game::headStart = false;
    RunSeconds(1.1f);
    EXPECT_EQ(signs->meters[0], -1);
    EXPECT_EQ(Live().size(), 2u);  // only the opening pair
}

TEST_F(WarningSignsTest, WithEveryFiveSlotsTakenFurtherMarksAreLost) {
    signs->meters = {1, 2, 3, 4};
    signs->Messages = {"a", "b", "c", "d"};
    signs->signType = {1, 1, 1, 1};
    signs->image = {0, 0, 0, 0};
    Frame();
    signs->StartWarnings();
    Game::points.SetValue(5.0f);
    Game::animPoints.SetValue(5.0f);  // settled: nothing scrolls away
    // The opening pair leaves three slots: a, b and c take 2, 3 and 4. The mark d is spent all the
    // same, and no object is created for it.
    RunSeconds(1.1f);
    EXPECT_EQ(Live().size(), 5u);
    EXPECT_EQ(signs->meters, (std::vector<int>{-1, -1, -1, -1}));
    EXPECT_EQ(LabelOf(*signs->signsSpawned[4]), "c");
    EXPECT_EQ(signs->transform()->childCount(), 5);
}

TEST_F(WarningSignsTest, SignsScrollOnlyWhileTheHeightEasesAndGoBelowTheView) {
    Frame();
    signs->StartWarnings();
    GameObject* first = signs->signsSpawned[0].Get();  // at y 2
    // A rise from 0 to 4 times the 0.5 multiplier moves the sign down 2, from y 2 to 0.
    SetHeight(4.0f);
    Frame();
    EXPECT_FLOAT_EQ(first->transform()->position().y, 0.0f);

    // Settled on the target: no motion this frame; it is applied with the next change.
    Game::animPoints.SetValue(8.0f);
    Game::points.SetValue(8.0f);
    Frame();
    EXPECT_FLOAT_EQ(first->transform()->position().y, 0.0f);
    // The rise is counted from 4, the last height applied, and not from the settled 8: 6 * 0.5 =
    // 3, which takes the sign to -3.
    SetHeight(10.0f);
    Frame();
    EXPECT_FLOAT_EQ(first->transform()->position().y, -3.0f);

    SetHeight(20.2f);  // y -8.1
    Frame();
    EXPECT_FALSE(signs->signsSpawned[0]);
    Frame();
    // The second sign started at 3.5 and has moved 10.1 down to -6.6, which is still high enough
    // to keep it.
    EXPECT_EQ(signs->transform()->childCount(), 1);
}

TEST_F(WarningSignsTest, HelpMarksDrawTipsWithTheirBubblesAndPictures) {
    struct Expected {
        std::string second;
        int picture;
        float scale;
    };
    std::map<std::string, Expected> tips = {{"warning_sign_29", {"", -1, 1.0f}}};
    for (int k = 30; k <= 39; ++k) {
        // Tips 30 to 37 use pictures 6 to 13, 38 has none, and 39 takes 14.
        const int picture = k == 38 ? -1 : (k == 39 ? 14 : k - 24);
        const float scale = k == 36 ? 2.4f : (k == 37 ? 0.6f : 1.0f);
        tips["warning_sign_" + std::to_string(k)] = {"warning_sign_" + std::to_string(k) + "_1", picture,
                                                     scale};
    }
    SceneryRandom::Reset();
    Frame();
    std::set<std::string> seen;
    // Draws are random, so the loop runs often enough to meet all 11 tips: if they are drawn
    // evenly, the chance that a given tip is missed by all 80 is about 1 in 2000.
    for (int draw = 0; draw < 80; ++draw) {
        signs->HelpGen(0);
        GameObject& sign = *signs->signsSpawned[0];
        const std::string key = LabelOf(sign);
        // Checked before the lookup below, since operator[] would insert an unknown key and so
        // falsify the final count.
        ASSERT_EQ(tips.count(key), 1u) << key;
        const Expected& expected = tips[key];
        seen.insert(key);
        const float x = sign.transform()->position().x;
        EXPECT_TRUE(x == -2.0f || x == 2.0f);
        EXPECT_FLOAT_EQ(sign.transform()->position().y, 6.5f);
        const bool left = x < 0.0f;
        // Boards come in left and right pairs: a tip with a picture uses 8 or 9, one without uses
        // 0 or 1.
        const int board = expected.picture >= 0 ? 8 : 0;
        EXPECT_EQ(sign.name(), "Sign" + std::to_string(board + (left ? 0 : 1)) + "(Clone)") << key;
        // A second bubble is attached as the sign's last child, after frame and label; it hangs
        // 0.6 above the sign's 6.5.
        platform::Transform* last = sign.transform()->GetChild(sign.transform()->childCount() - 1);
        if (expected.second.empty()) {
            EXPECT_EQ(sign.transform()->childCount(), 2) << key;
        } else {
            EXPECT_EQ(last->gameObject()->name(), std::string("Sign") + (left ? "10" : "11") + "(Clone)")
                << key;
            EXPECT_EQ(LabelOf(*last->gameObject()), expected.second);
            EXPECT_FLOAT_EQ(last->position().y, 7.1f);
        }
        if (expected.picture >= 0) {
            EXPECT_EQ(PictureOf(sign), signs->roundSprite[static_cast<std::size_t>(expected.picture)]) << key;
            EXPECT_FLOAT_EQ(sign.transform()->GetChild(0)->GetChild(0)->localScale.x, expected.scale) << key;
        } else {
            EXPECT_EQ(PictureOf(sign), nullptr) << key;
        }
        signs->RemoveSign(0);
        Frame();
    }
    EXPECT_EQ(seen.size(), tips.size());
}

}  // namespace
