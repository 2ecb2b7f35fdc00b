/*
 * Follows scene changes through SceneManager: a direct load, an asynchronous one held back by its
 * caller, and a reload asked for in the middle of a frame. Two small scenes are registered before
 * each test, and their components count builds, wakes and destructions in static fields, which
 * outlast the scenes themselves. The tests compare those counts with Refs taken before the change
 * to tell what was destroyed, rebuilt or carried over.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "EngineTest.hpp"
#include "platform/engine/Engine.hpp"

namespace platform {
namespace {

// Statics of the game survive a reload; the objects do not.
struct Survivor {
    static inline int builds = 0;
    static inline int destroyed = 0;
    static inline int highScore = 0;
};

class Tally : public Component {
  public:
    // Raised once for each woken Tally, so it serves as a count of builds that can be compared
    // after a reload.
    void Awake() override { ++Survivor::highScore; }
    void OnDestroy() override { ++Survivor::destroyed; }
};

class Reloader : public Component {
  public:
    void Update() override {
        // Acts on one frame only; without the check each rebuilt scene would ask for another
        // reload.
        if (Time::frameCount() == 2) {
            SceneManager::LoadScene("Game");
            // Still runs after LoadScene, because a load asked for during a frame waits until the
            // frame is over and this component is alive until then.
            loadAsked = true;
        }
    }
    bool loadAsked = false;
};

class Scenes : public EngineTest {
  protected:
    void SetUp() override {
        // Statics keep their values between tests in one process, so each test has to start from
        // zero.
        Survivor::builds = 0;
        Survivor::destroyed = 0;
        Survivor::highScore = 0;
        // The order of registration gives the build index: "Loader" is 0 and "Game" is 1.
        SceneManager::AddScene(
            "Loader", [](Scene& scene) { scene.CreateGameObject("LoaderBar")->AddComponent<Tally>(); });
        SceneManager::AddScene("Game", [](Scene& scene) {
            ++Survivor::builds;
            GameObject* root = scene.CreateGameObject("Controller");
            root->AddComponent<Tally>();
            root->AddComponent<Reloader>();
        });
    }
};

TEST_F(Scenes, AsyncLoadHoldsAtNinetyPercentUntilActivationIsAllowed) {
    // Outside a frame the load takes effect within the call, so the next line already sees the new
    // scene.
    SceneManager::LoadScene(0);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Loader");
    const Ref<GameObject> bar(GameObject::Find("LoaderBar"));
    const std::shared_ptr<AsyncOperation> load = SceneManager::LoadSceneAsync(1);
    // Must be set before the first tick. Progress then climbs by 0.3 a frame to 0.9 and stays
    // there, with the old scene still active.
    load->allowSceneActivation = false;
    std::vector<float> progress;
    for (int frame = 0; frame < 5; ++frame) {
        SceneManager::Tick(0.016f);
        progress.push_back(load->progress());
    }
    EXPECT_THAT(progress, ::testing::ElementsAre(::testing::FloatEq(0.3f), ::testing::FloatEq(0.6f),
                                                 ::testing::FloatEq(0.9f), ::testing::FloatEq(0.9f),
                                                 ::testing::FloatEq(0.9f)));
    // Loaders wait for "progress >= 0.9": the held value must not fall a rounding step short of it.
    EXPECT_GE(load->progress(), 0.9f);
    EXPECT_FALSE(load->isDone());
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Loader");
    EXPECT_TRUE(bar);

    load->allowSceneActivation = true;
    // One more frame finishes the load: the new scene becomes active and the old one is destroyed
    // with its one Tally.
    SceneManager::Tick(0.016f);
    EXPECT_TRUE(load->isDone());
    EXPECT_FLOAT_EQ(load->progress(), 1.0f);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Game");
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), 1);
    EXPECT_FALSE(bar);
    EXPECT_EQ(Survivor::destroyed, 1);
}

TEST_F(Scenes, ReloadAskedDuringAFrameRebuildsTheSceneAfterIt) {
    SceneManager::LoadScene("Game");
    GameObject* keys = SceneManager::GetActiveScene().CreateGameObject("Keys");
    // Takes the object out of the scene's fate, so its Ref must survive the reload while the
    // controller's does not.
    Object::DontDestroyOnLoad(keys);
    const Ref<GameObject> keysRef(keys);
    const Ref<GameObject> oldController(GameObject::Find("Controller"));
    const Ref<Reloader> reloader(oldController->GetComponent<Reloader>());
    SceneManager::Tick(0.016f);
    SceneManager::Tick(0.016f);  // asks for the reload in Update
    EXPECT_TRUE(reloader.Get() == nullptr);
    EXPECT_FALSE(oldController);
    // One build from the direct load and one from the reload. Only the first controller's Tally
    // has been destroyed.
    EXPECT_EQ(Survivor::builds, 2);
    EXPECT_EQ(Survivor::destroyed, 1);
    EXPECT_EQ(Survivor::highScore, 2);  // a static: counted across both builds
    EXPECT_TRUE(keysRef);
    GameObject* fresh = GameObject::Find("Controller");
    ASSERT_NE(fresh, nullptr);
    // The new controller must belong to the rebuilt scene, not to what is left of the old one.
    EXPECT_EQ(fresh->scene(), &SceneManager::GetActiveScene());
}

TEST_F(Scenes, PersistentObjectsKeepUpdatingAcrossLoads) {
    class Ticker : public Component {
      public:
        int updates = 0;
        void Update() override { ++updates; }
    };
    SceneManager::LoadScene(0);
    GameObject* holder = SceneManager::GetActiveScene().CreateGameObject("Holder");
    Ticker* ticker = holder->AddComponent<Ticker>();
    Object::DontDestroyOnLoad(holder);
    SceneManager::Tick(0.016f);
    SceneManager::LoadScene(1);
    SceneManager::Tick(0.016f);
    // One update under each scene. The raw pointer is still good because its object was kept
    // across the load.
    EXPECT_EQ(ticker->updates, 2);
}

TEST_F(Scenes, UnknownScenesAreALogicError) {
    EXPECT_THROW(SceneManager::LoadScene("Credits"), std::logic_error);
    // Only indices 0 and 1 are registered. The asynchronous form checks at the call too and does
    // not leave the error to a later frame.
    EXPECT_THROW(SceneManager::LoadScene(7), std::logic_error);
    EXPECT_THROW(SceneManager::LoadSceneAsync(-1), std::logic_error);
}

}  // namespace
}  // namespace platform
