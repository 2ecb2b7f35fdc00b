/*
 * Checks which CharactersManager counts as the current one and which character it reports. A
 * manager registers itself when it is added, the newest replaces the one before, and one that goes
 * away clears the place just when it still holds it. The active character is read from the
 * economy's equipped item at each call.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "game/models/Constants.hpp"
#include "game/savedata/CharactersManager.hpp"
#include "game/store/StoreAssets.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/process/ProcessState.hpp"
#include "platform/services/Economy.hpp"
#include "tests/game/store/EconomyFolder.hpp"

namespace {

class CharactersManagerTest : public EconomyFolder {
  protected:
    void SetUp() override {
        EconomyFolder::SetUp();
        platform::ResetProcessState();
    }

    // The scenes go first, so the managers leave while the process state they registered in is
    // still there.
    void TearDown() override {
        scenes.clear();
        platform::ResetProcessState();
        EconomyFolder::TearDown();
    }

    // A scene of its own for each manager lets a test destroy them separately, as when an old
    // scene goes after its successor has loaded.
    CharactersManager* AddManager() {
        scenes.push_back(std::make_unique<platform::Scene>("Game"));
        return scenes.back()->CreateGameObject("CharactersManager")->AddComponent<CharactersManager>();
    }

    std::vector<std::unique_ptr<platform::Scene>> scenes;
};

TEST_F(CharactersManagerTest, RegistersAtCreationAndLeavesOnlyItsOwnPlace) {
    EXPECT_EQ(CharactersManager::GetInstance(), nullptr);
    CharactersManager* first = AddManager();
    EXPECT_EQ(CharactersManager::GetInstance(), first);
    CharactersManager* second = AddManager();
    EXPECT_EQ(CharactersManager::GetInstance(), second);

    // The old scene going away after the new one registered leaves the new one in place.
    scenes.front().reset();
    EXPECT_EQ(CharactersManager::GetInstance(), second);
    scenes.back().reset();
    EXPECT_EQ(CharactersManager::GetInstance(), nullptr);
}

TEST_F(CharactersManagerTest, TheActiveCharacterIsTheEquippedOne) {
    CharactersManager* manager = AddManager();
    EXPECT_THROW(manager->GetActiveCharacter(), std::logic_error) << "no economy running";

    platform::Economy::Initialize(StoreAssets(), folder / "economy.sqlite");
    // With nothing equipped the answer is an empty record, not an exception.
    EXPECT_EQ(manager->GetActiveCharacter(), Models::CharacterInfo{});

    const std::string raccoon(Constants::STORE_CHARACTERS_RACCOON);
    const std::string fox(Constants::STORE_CHARACTERS_FOX);
    platform::Economy::GiveItem(raccoon, 1);
    platform::Economy::GiveItem(fox, 1);
    platform::Economy::EquipVirtualGood(raccoon);
    EXPECT_EQ(manager->GetActiveCharacter().PathName, "Racoon");

    platform::Economy::EquipVirtualGood(fox);
    const Models::CharacterInfo active = manager->GetActiveCharacter();
    EXPECT_EQ(active.PathName, "Fox");
    EXPECT_EQ(active.Description, "What does the fox say?");
}

}  // namespace
