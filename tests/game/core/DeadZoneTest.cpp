#include "game/core/DeadZone.hpp"
#include "game/core/Game.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/engine/Ref.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/engine/Time.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/process/ProcessState.hpp"

namespace {

class DeadZoneTest : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::ResetProcessState();
        Game::ResetForNewProcess();
        scene = std::make_unique<platform::Scene>("Game");
        zone = scene->CreateGameObject("DeadZone")->AddComponent<DeadZone>();
    }
    void TearDown() override {
        scene.reset();
        platform::ResetProcessState();
        Game::ResetForNewProcess();
    }

    platform::GameObject* Make(const std::string& name, const std::string& tag,
                               platform::GameObject* parent) {
        platform::GameObject* object = scene->CreateGameObject(name, parent ? parent->transform() : nullptr);
        object->SetTag(tag);
        return object;
    }
    platform::Collider2D* Enter(platform::GameObject& object) {
        auto* collider = object.AddComponent<platform::BoxCollider2D>();
        zone->OnTriggerEnter2D(collider);
        // Destruction happens at the end of the frame.
        scene->Tick(1.0f / 60.0f);
        return collider;
    }

    std::unique_ptr<platform::Scene> scene;
    DeadZone* zone = nullptr;
};

TEST_F(DeadZoneTest, PiecesAndAcornsAreRemoved) {
    for (const char* tag : {"rockPiece", "woodPiece", "meteorPiece", "meteor", "Coin"}) {
        platform::Ref<platform::GameObject> piece = Make("Piece", tag, nullptr);
        Enter(*piece);
        EXPECT_FALSE(piece) << tag;
    }
}

TEST_F(DeadZoneTest, ASharkGoesWithItsParentButFreesItsSecondChild) {
    platform::Ref<platform::GameObject> body = Make("SharkRoot", "", nullptr);
    platform::Ref<platform::GameObject> shark = Make("Shark", "shark", body.Get());
    platform::Ref<platform::GameObject> second = Make("Bubbles", "", body.Get());
    Enter(*shark);
    EXPECT_FALSE(body);
    EXPECT_FALSE(shark);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->transform()->parent(), nullptr);
}

TEST_F(DeadZoneTest, ASharkAloneUnderItsParentTakesNothingAlong) {
    platform::Ref<platform::GameObject> body = Make("SharkRoot", "", nullptr);
    platform::Ref<platform::GameObject> shark = Make("Shark", "shark", body.Get());
    platform::Ref<platform::GameObject> bystander = Make("Bystander", "", nullptr);
    Enter(*shark);
    EXPECT_FALSE(body);
    EXPECT_FALSE(shark);
    EXPECT_TRUE(bystander);
}

TEST_F(DeadZoneTest, AFallenCharacterPartHidesItsRoot) {
    platform::Ref<platform::GameObject> root = Make("Raccoon", "Player", nullptr);
    platform::GameObject* body = Make("Body", "", root.Get());
    platform::GameObject* arm = Make("Arm", "", body);
    Enter(*arm);
    ASSERT_TRUE(root);
    EXPECT_FALSE(root->activeSelf());
}

TEST_F(DeadZoneTest, OtherObjectsPassThroughUnchanged) {
    // No grandparent; a grandparent that is not the character; the character's own body (no grandparent).
    platform::Ref<platform::GameObject> loose = Make("Loose", "", nullptr);
    platform::Ref<platform::GameObject> top = Make("Top", "wood", nullptr);
    platform::Ref<platform::GameObject> middle = Make("Middle", "", top.Get());
    platform::Ref<platform::GameObject> leaf = Make("Leaf", "", middle.Get());
    platform::Ref<platform::GameObject> player = Make("Raccoon", "Player", nullptr);
    platform::Ref<platform::GameObject> direct = Make("Body", "", player.Get());
    for (platform::GameObject* object : {loose.Get(), leaf.Get(), direct.Get()}) {
        Enter(*object);
    }
    for (const auto& object : {loose, top, middle, leaf, player, direct}) {
        ASSERT_TRUE(object);
        EXPECT_TRUE(object->activeSelf()) << object->name();
    }
}

}  // namespace
