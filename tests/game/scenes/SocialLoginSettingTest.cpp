/*
 * Checks that a failed social login turns its own setting off again, in the record and in the
 * store, and raises one dialog. The local profile service is told to fail first, then
 * SocialHelper::Login runs against it.
 */
#include <string>

#include "game/core/OptionsManager.hpp"
#include "game/menus/ModalOptionsManager.hpp"
#include "game/menus/ModalsManager.hpp"
#include "game/savedata/SecurePlayerPrefs.hpp"
#include "game/services/SocialHelper.hpp"
#include "platform/services/LocalSocialProfile.hpp"
#include "tests/game/scenes/GameSceneFixture.hpp"

namespace {

class SocialLoginSettingTest : public GameSceneFixture {};

TEST_F(SocialLoginSettingTest, AFailedLoginSwitchesItsSettingOffThroughTheSettingsScreen) {
    ReachHome();
    ASSERT_NE(ModalOptionsManager::GetInstance(), nullptr) << "the settings screen is set up at home";
    auto* service = dynamic_cast<platform::LocalSocialProfile*>(platform::SocialProfile::Active());
    ASSERT_NE(service, nullptr);
    const std::string id = "ZIBBET_SETTINGS_IDS_TWITTER_LOGIN";
    // Adds the login setting to the live list, switched on, so that the lookup by id finds it and
    // being switched off is a visible change.
    OptionsManager::GetInstance()->persistentDataManager->AvailableSettings.push_back(
        {id, "tw", std::nullopt, true});

    // The answer must be chosen before Login is called.
    service->SetLoginAnswer(platform::LocalSocialProfile::LoginAnswer::Fail);
    SocialHelper::Login(platform::Provider::TWITTER);
    RunFrames(2);
    EXPECT_FALSE(OptionsManager::GetInstance()->GetSettingByID(id).active);
    // Looks for "false" in the saved text, which shows that the change was stored as well as made
    // in memory.
    EXPECT_NE(SecurePlayerPrefs::GetString(id).find("false"), std::string::npos);
    EXPECT_EQ(ModalsManager::GetInstance()->transform()->childCount(), 1) << "the \"Try again\" dialog";
}

}  // namespace
