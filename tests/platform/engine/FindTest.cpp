/*
 * Checks which objects and components the search functions return in a small hierarchy with one
 * switched-off branch. The fixture puts the same tag and the same Marker on one visible and one
 * hidden object, so each search shows whether it respects activity. Tests then switch the branch
 * on, pass the flag that includes inactive objects, or move a root into the persistent scene.
 */
#include <gmock/gmock.h>

#include "EngineTest.hpp"
#include "platform/engine/Engine.hpp"

namespace platform {
namespace {

class Marker : public Component {};

// Builds Canvas with the children Menu and Hidden, Play under Menu and Deep under Hidden. Members
// are initialised in declaration order, so the scene must stay first and each parent must precede
// its children.
class Finding : public EngineTest {
  protected:
    Scene scene{"Test"};
    GameObject* canvas = scene.CreateGameObject("Canvas");
    GameObject* menu = scene.CreateGameObject("Menu", canvas->transform());
    GameObject* play = scene.CreateGameObject("Play", menu->transform());
    GameObject* hiddenPanel = scene.CreateGameObject("Hidden", canvas->transform());
    GameObject* underHidden = scene.CreateGameObject("Deep", hiddenPanel->transform());

    void SetUp() override {
        hiddenPanel->SetActive(false);
        play->SetTag("Button");
        underHidden->SetTag("Button");
        play->AddComponent<Marker>();
        underHidden->AddComponent<Marker>();
    }
};

TEST_F(Finding, FindSeesOnlyObjectsActiveInTheHierarchy) {
    EXPECT_EQ(GameObject::Find("Play"), play);
    EXPECT_EQ(GameObject::Find("Canvas/Menu/Play"), play);
    EXPECT_EQ(GameObject::Find("Menu/Play"), nullptr);  // a path starts at a root
    EXPECT_EQ(GameObject::Find("Hidden"), nullptr);
    EXPECT_EQ(GameObject::Find("Deep"), nullptr);
    // Deep's own flag was never cleared; it is hidden only through its parent, so activating the
    // parent is enough.
    EXPECT_TRUE(underHidden->activeSelf());
    EXPECT_FALSE(underHidden->activeInHierarchy());
    hiddenPanel->SetActive(true);
    EXPECT_EQ(GameObject::Find("Deep"), underHidden);
}

TEST_F(Finding, TagsFindActiveObjectsOnly) {
    EXPECT_TRUE(play->CompareTag("Button"));
    EXPECT_EQ(GameObject::FindWithTag("Button"), play);
    EXPECT_THAT(GameObject::FindGameObjectsWithTag("Button"), ::testing::ElementsAre(play));
    hiddenPanel->SetActive(true);
    // The order matters to ElementsAre: Play comes before Deep.
    EXPECT_THAT(GameObject::FindGameObjectsWithTag("Button"), ::testing::ElementsAre(play, underHidden));
    EXPECT_EQ(GameObject::FindWithTag("Nothing"), nullptr);
}

TEST_F(Finding, ComponentSearchesFollowTheHierarchy) {
    EXPECT_EQ(canvas->GetComponentInChildren<Marker>(), play->GetComponent<Marker>());
    EXPECT_EQ(canvas->GetComponentsInChildren<Marker>().size(), 1u);
    EXPECT_EQ(canvas->GetComponentsInChildren<Marker>(true).size(), 2u);
    // Neither the panel nor Deep below it is active, so nothing qualifies without the flag.
    EXPECT_EQ(hiddenPanel->GetComponentInChildren<Marker>(), nullptr);
    EXPECT_EQ(hiddenPanel->GetComponentInChildren<Marker>(true), underHidden->GetComponent<Marker>());
    EXPECT_EQ(play->GetComponentInParent<Transform>(), play->transform());
    // The upward search starts at the object itself, which is why a component's own holder can be
    // the answer.
    EXPECT_EQ(underHidden->GetComponentInParent<Marker>(), underHidden->GetComponent<Marker>());
    // Play's Marker sits below Menu, and this search only goes up.
    EXPECT_EQ(menu->GetComponentInParent<Marker>(), nullptr);
}

TEST_F(Finding, PersistentObjectsAreFoundToo) {
    GameObject* keys = scene.CreateGameObject("KeyHolder");
    Object::DontDestroyOnLoad(keys);
    EXPECT_EQ(keys->scene(), &SceneManager::PersistentScene());
    EXPECT_EQ(GameObject::Find("KeyHolder"), keys);

    // Must exist before the refused call, which leaves Play in its scene and reports through the
    // log.
    const ScopedLogCapture capture;
    Object::DontDestroyOnLoad(play);  // not a root
    EXPECT_EQ(play->scene(), &scene);
    EXPECT_TRUE(capture.Contains("DontDestroyOnLoad"));
}

}  // namespace
}  // namespace platform
