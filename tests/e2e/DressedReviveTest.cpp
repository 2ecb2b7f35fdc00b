// Clothes put on at home stay on the character: into the run, onto the new character a revive builds, and
// after the game is started again.
#include "app/GameHarness.hpp"
#include "game/art/SpriteLibrary.hpp"
#include "game/climbing/RacoonAnim.hpp"
#include "game/climbing/RopeGen.hpp"
#include "game/core/EnvironmentController.hpp"
#include "game/core/Game.hpp"
#include "game/models/Constants.hpp"
#include "game/store/CustomClothesManager.hpp"
#include "platform/anim/Skeleton.hpp"
#include "platform/anim/SkeletonAnimation.hpp"
#include "platform/anim/SkeletonAttachment.hpp"
#include "platform/anim/SkeletonSlot.hpp"
#include "platform/engine/Ref.hpp"
#include "platform/render/Screen.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/services/Economy.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

const std::string kTopHat(Constants::STORE_CLOTH_TOP_HAT);  // hides the ears
const std::string kMonocle(Constants::STORE_CLOTH_MONOCLE);
const std::string kBowTie(Constants::STORE_CLOTH_BOW_TIE);

// Looked up afresh on every call, since a revive and a restart each put a new character in place
// and a kept pointer would still mean the old one. Null when there is no dresser, no rope
// generator or no character.
RacoonAnim* LiveCharacter() {
    CustomClothesManager* dresser = CustomClothesManager::GetInstance();
    return dresser != nullptr && dresser->ropeGen ? dresser->ropeGen->raccoonRef.Get() : nullptr;
}

// The slot must exist in the skeleton: the lookup's result is dereferenced unchecked.
platform::Slot& SlotOf(RacoonAnim& character, const char* slot) {
    return *character.GetComponent<platform::SkeletonAnimation>()->skeleton()->FindSlot(slot);
}

// The character wears the top hat, the monocle and the bow tie, and no ears show under the hat.
void ExpectDressed(RacoonAnim& character, const char* when) {
    EXPECT_EQ(character.numberOfEquipedItems, 3) << when;
    const auto& hat = SlotOf(character, "HeadCustom").attachment();
    // A failed ASSERT leaves only this helper, not the test that called it; it keeps the texture
    // check below from reading through null.
    ASSERT_NE(hat, nullptr) << when;
    // Compares texture pointers, so it must be the hat's own picture and not just something in the
    // slot.
    EXPECT_EQ(hat->texture(), Art::SpriteLibrary::Get("Custom/Head/7Head")->texture().get()) << when;
    EXPECT_NE(SlotOf(character, "EyesCustom").attachment(), nullptr) << when;
    EXPECT_NE(SlotOf(character, "ChestCustom").attachment(), nullptr) << when;
    EXPECT_EQ(SlotOf(character, "MouthCustom").attachment(), nullptr) << when;
    EXPECT_EQ(SlotOf(character, "Ear_L").attachment(), nullptr) << when;
}

TEST(DressedReviveTest, ClothesWornIntoARunAreWornAgainAfterARevivesNewCharacterAndAfterARestart) {
    app::GameHarness game(3);
    game.Start();
    game.RunRealSeconds(6.0f);
    CustomClothesManager* dresser = CustomClothesManager::GetInstance();
    ASSERT_NE(dresser, nullptr);
    for (const std::string& id : {kTopHat, kMonocle, kBowTie}) {
        platform::Economy::GiveItem(id, 1);
        dresser->Equip({id, dresser->GetClothByID(id)});
    }
    ASSERT_NE(LiveCharacter(), nullptr);
    ExpectDressed(*LiveCharacter(), "at home");

    game.TapScreen({platform::Screen::width() * 0.5f, platform::Screen::height() * 0.3f});
    ASSERT_TRUE(game.RunGameSeconds(3.0f));
    ASSERT_TRUE(Game::inGame);
    // Held as a Ref, which turns empty once its object is gone, so a new character built at the
    // old address is not mistaken for the first.
    const platform::Ref<RacoonAnim> first(LiveCharacter());

    // Called straight on the controller, with no death or offer before it. Nothing is equipped
    // again from here on, so whatever the later characters wear was put on them by the game
    // itself.
    EnvironmentController::GetInstance()->Revive();
    game.RunFrames(2);
    RacoonAnim* revived = LiveCharacter();
    ASSERT_NE(revived, nullptr);
    ASSERT_NE(revived, first.Get()) << "the revive builds a new character";
    ExpectDressed(*revived, "after the revive");

    game.Restart();
    game.RunRealSeconds(6.0f);
    ASSERT_NE(LiveCharacter(), nullptr);
    ExpectDressed(*LiveCharacter(), "after a restart");
}

}  // namespace
