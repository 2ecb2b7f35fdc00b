/*
 * Leaves something behind in each module through its public static calls, resets the process once,
 * and reads everything back through the same kind of calls. The modules keep their state for the
 * whole process, so nothing but the reset stands between one test and the next. The test therefore
 * runs in three steps that must keep their order: fill, prove that it is filled, then reset and
 * compare.
 */
#include "platform/process/ProcessState.hpp"

#include <gtest/gtest.h>

#include "platform/audio/AudioSystem.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/engine/SceneManager.hpp"
#include "platform/engine/Time.hpp"
#include "platform/input/Device.hpp"
#include "platform/input/Input.hpp"
#include "platform/render/Graphics.hpp"
#include "platform/render/RenderTexture.hpp"
#include "platform/render/SortingLayers.hpp"
#include "platform/services/Economy.hpp"
#include "platform/text/Localisation.hpp"
#include "tests/platform/services/EconomyTestSupport.hpp"

namespace platform {
namespace {

// A process that ran for a while: every module holds something. One reset must put all of it back, or the
// next start (or the next test) inherits it.
TEST(ResetProcessStateTest, PutsEveryModuleBackToItsStartUpState) {
    // Read before anything changes it, because the expected rate is whatever the device starts
    // with; the 30 set further down must give way to it.
    const int startRate = Device::targetFrameRate();
    testing::EconomyFolder folder;
    Economy::Initialize(testing::TestCatalogue(), folder.path / "economy.sqlite");
    SceneManager::AddScene("Level", [](Scene& scene) { scene.CreateGameObject("Thing"); });
    SceneManager::LoadScene("Level");
    Input::SetMouseAsTouch(false);
    Input::InjectTouchDown(1, {10.0f, 20.0f});
    Input::Sample(0.1f);
    AudioSystem::UseRecordingBackend();
    const EventInstance sound = AudioSystem::CreateInstance("event:/Gameplay/Jump");
    Graphics::InitHeadless(64, 64);
    // Released as soon as it is obtained, so the texture waits in the pool; that gives the pooled
    // count of 1 asserted before the reset.
    RenderTexture::ReleaseTemporary(RenderTexture::GetTemporary(8, 8));
    Device::SetTargetFrameRate(30);
    SortingLayers::Add("Foreground");
    Localisation::Add("pt", "Hello", "Ola");
    Localisation::SetLanguage("pt");
    Time::SetTimeScale(0.25f);
    Time::BeginFrame(0.5f);
    // Without these checks, a set-up that silently did nothing would let the expectations after
    // the reset pass.
    ASSERT_EQ(Input::touchCount(), 1);
    ASSERT_TRUE(sound.IsValid());
    ASSERT_EQ(RenderTexture::pooledCount(), 1);

    ResetProcessState();

    EXPECT_FALSE(Economy::IsInitialized());
    EXPECT_EQ(SceneManager::activeScene(), nullptr);
    EXPECT_EQ(SceneManager::sceneCountInBuildSettings(), 0);
    EXPECT_TRUE(SceneManager::Systems().empty());
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_TRUE(Input::mouseAsTouch());
    // The handle itself outlives the reset, so it must notice that its instance is gone.
    EXPECT_FALSE(sound.IsValid());
    EXPECT_EQ(AudioSystem::LiveInstanceCount(), 0);
    EXPECT_FALSE(Graphics::HasDevice());
    EXPECT_EQ(RenderTexture::pooledCount(), 0);
    EXPECT_EQ(Device::targetFrameRate(), startRate);
    EXPECT_EQ(SortingLayers::Names(), std::vector<std::string>{"Default"});
    EXPECT_EQ(Localisation::Language(), "en-US");
    EXPECT_FALSE(Localisation::Has("Hello"));
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(Time::frameCount(), 0);
    EXPECT_EQ(Time::realtimeSinceStartup(), 0.0f);
}

}  // namespace
}  // namespace platform
