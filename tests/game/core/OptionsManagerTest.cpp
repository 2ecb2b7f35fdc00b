/*
 * Checks that a setting is looked up by id in the list the data manager owns. The lookup returns a
 * reference into that list, so a change made through it is seen by the next lookup but is lost on
 * reload unless it is saved. The static instance follows the newest scene and becomes null once
 * that scene is destroyed.
 */
#include "game/core/OptionsManager.hpp"

#include "game/models/Constants.hpp"
#include "game/savedata/PersistentDataManager.hpp"
#include "tests/game/savedata/SaveDataScene.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using OptionsManagerTest = SaveDataScene;

TEST_F(OptionsManagerTest, ReturnsTheListsOwnRecord) {
    PersistentDataManager& data = Load();
    OptionsManager* options = OptionsManager::GetInstance();
    ASSERT_NE(options, nullptr);

    Models::SettingsOption& battery = options->GetSettingByID(Constants::SETTINGS_IDS_BATTERY);
    // Addresses are compared because a copy with equal fields would pass a comparison by value.
    EXPECT_EQ(&battery, &data.AvailableSettings[3]);
    EXPECT_FALSE(battery.active);
    EXPECT_TRUE(options->GetSettingByID(Constants::SETTINGS_IDS_SOUND).active);

    battery.active = true;
    EXPECT_TRUE(options->GetSettingByID(Constants::SETTINGS_IDS_BATTERY).active);

    // Not passed to UpdateSettings: the next load has forgotten it.
    Load();
    EXPECT_FALSE(OptionsManager::GetInstance()->GetSettingByID(Constants::SETTINGS_IDS_BATTERY).active);
}

TEST_F(OptionsManagerTest, UnknownIdThrowsAndChangesNothing) {
    PersistentDataManager& data = Load();
    // A copy of the list, not a reference, so an entry added or altered by the failed lookup would
    // show.
    const auto before = data.AvailableSettings;
    try {
        OptionsManager::GetInstance()->GetSettingByID("ZIBBET_SETTINGS_IDS_SOUN");
        FAIL() << "expected std::logic_error";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "Setting not found");
    }
    EXPECT_EQ(data.AvailableSettings, before);
}

TEST_F(OptionsManagerTest, OldSceneDestroyedLaterLeavesTheNewInstance) {
    Load();
    // Moving the first scene out keeps it alive while the second loads, so the older component is
    // destroyed last and must not clear the newer instance.
    auto old = std::move(scene);
    Load();
    OptionsManager* fresh = scene->GetRootGameObjects().front()->GetComponent<OptionsManager>();
    EXPECT_EQ(OptionsManager::GetInstance(), fresh);
    old.reset();
    EXPECT_EQ(OptionsManager::GetInstance(), fresh);
    scene.reset();
    EXPECT_EQ(OptionsManager::GetInstance(), nullptr);
}

TEST_F(OptionsManagerTest, FindsTheDataOwnerAddedAfterIt) {
    scene = std::make_unique<platform::Scene>("Game");
    platform::GameObject* object = scene->CreateGameObject("PersistentData");
    // The data owner does not exist yet at this point, so it has to be found later than this
    // component's creation.
    OptionsManager* options = object->AddComponent<OptionsManager>();
    object->AddComponent<PersistentDataManager>();
    EXPECT_FALSE(options->GetSettingByID(Constants::SETTINGS_IDS_BATTERY).active);
}

}  // namespace
