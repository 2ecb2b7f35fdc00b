/*
 * Checks how Object::Instantiate turns a Template into live objects: the builder callback fills
 * the root and its children first, and only then do the active components wake, still inside the
 * call. GearTemplate is the shared recipe, and its components write to a Journal so that building
 * and waking can be told apart. The later tests cover world placement under a parent and the two
 * ways the call is refused.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "EngineTest.hpp"
#include "platform/engine/Engine.hpp"

namespace platform {
namespace {

using Journal = std::vector<std::string>;

class Tooth : public Component {};

// Looks for its child's component in Awake: the whole template must be built by then.
class Gear : public Component {
  public:
    explicit Gear(Journal& journal) : journal_(journal) {}
    bool sawTooth = false;
    void Awake() override {
        // Stays false if Awake runs as soon as the component is added, because the builder adds
        // the tooth after the gear.
        sawTooth = GetComponentInChildren<Tooth>() != nullptr;
        journal_.push_back("Gear:Awake");
    }
    void OnEnable() override { journal_.push_back("Gear:OnEnable"); }

  private:
    Journal& journal_;
};

class Sleeper : public Component {
  public:
    explicit Sleeper(Journal& journal) : journal_(journal) {}
    void Awake() override { journal_.push_back("Sleeper:Awake"); }

  private:
    Journal& journal_;
};

Template GearTemplate(Journal& journal) {
    // The callback keeps a reference to the journal, so the journal must outlive the template and
    // the clones made from it.
    return Template("Gear", [&journal](GameObject& root) {
        root.transform()->localPosition = {1.0f, 2.0f, 0.0f};
        root.AddComponent<Gear>(journal);
        GameObject* tooth = root.scene()->CreateGameObject("Tooth", root.transform());
        tooth->AddComponent<Tooth>();
        GameObject* spare = root.scene()->CreateGameObject("Spare", root.transform());
        // An inactive child keeps Sleeper from waking with the rest of the clone. Its Awake comes
        // when the test activates the child.
        spare->SetActive(false);
        spare->AddComponent<Sleeper>(journal);
        journal.push_back("built");
    });
}

using Instantiate = EngineTest;

TEST_F(Instantiate, BuildsTheSubtreeAndWakesItInsideTheCall) {
    Journal journal;
    Scene scene("Test");
    GameObject* clone = Object::Instantiate(GearTemplate(journal));
    EXPECT_EQ(clone->name(), "Gear(Clone)");
    EXPECT_EQ(clone->scene(), &scene);
    EXPECT_THAT(journal, ::testing::ElementsAre("built", "Gear:Awake", "Gear:OnEnable"));
    EXPECT_TRUE(clone->GetComponent<Gear>()->sawTooth);
    EXPECT_EQ(clone->transform()->localPosition, Vector3(1.0f, 2.0f, 0.0f));
    EXPECT_EQ(clone->transform()->childCount(), 2);

    clone->transform()->Find("Spare")->gameObject()->SetActive(true);
    EXPECT_EQ(journal.back(), "Sleeper:Awake");
}

TEST_F(Instantiate, PlacesTheRootInWorldSpaceUnderTheParent) {
    Journal journal;
    Scene scene("Test");
    GameObject* holder = scene.CreateGameObject("Holder");
    holder->transform()->localPosition = {10.0f, 0.0f, 0.0f};
    holder->transform()->localScale = {2.0f, 2.0f, 1.0f};
    // The given position is in world space and replaces the one set by the builder. Under a holder
    // at x 10 with scale 2 the local position becomes (12 - 10) / 2 = 1 and 4 / 2 = 2.
    GameObject* clone = Object::Instantiate(GearTemplate(journal), {12.0f, 4.0f, 0.0f},
                                            Quaternion::Euler(0.0f, 0.0f, 90.0f), holder->transform());
    EXPECT_EQ(clone->transform()->parent(), holder->transform());
    EXPECT_EQ(clone->transform()->position(), Vector3(12.0f, 4.0f, 0.0f));
    EXPECT_EQ(clone->transform()->localPosition, Vector3(1.0f, 2.0f, 0.0f));
    EXPECT_NEAR(clone->transform()->eulerAngles().z, 90.0f, 1e-3f);
}

TEST_F(Instantiate, AnEmptyTemplateIsALogicError) {
    Scene scene("Test");
    EXPECT_THROW(Object::Instantiate(Template()), std::logic_error);
}

TEST_F(Instantiate, WithoutAnActiveSceneIsALogicError) {
    Journal journal;
    // No Scene exists in this test, so there is no active scene to receive the clone.
    EXPECT_THROW(Object::Instantiate(GearTemplate(journal)), std::logic_error);
}

}  // namespace
}  // namespace platform
