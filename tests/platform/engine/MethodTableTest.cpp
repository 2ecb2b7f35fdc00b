/*
 * Exercises calling component methods by name through a MethodTable, directly with CallMethod, on
 * a timer with Invoke and across an object with SendMessage. Hazard offers one method for each
 * kind of parameter, and Boulder derives from it to show how a table extends and overrides its
 * base. The fixture puts both on one object and gives them the same journal, so the entries show
 * which method ran, on which component and with what converted argument.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "EngineTest.hpp"
#include "platform/engine/Engine.hpp"

namespace platform {
namespace {

using Journal = std::vector<std::string>;

class Hazard : public Component {
  public:
    // Set by the fixture's SetUp. The methods below use it without a check, so it must be set
    // before any of them is called.
    Journal* journal = nullptr;
    const MethodTable& Methods() const override {
        static const auto table = MethodTable::Of<Hazard>({
            {"explode", &Hazard::Explode},
            {"setSpeed", &Hazard::SetSpeed},
            {"setCount", &Hazard::SetCount},
            {"say", &Hazard::Say},
            {"hit", &Hazard::Hit},
        });
        return table;
    }

  protected:
    void Explode() { journal->push_back("explode"); }
    void SetSpeed(float speed) { journal->push_back("speed " + std::to_string(speed)); }
    void SetCount(int count) { journal->push_back("count " + std::to_string(count)); }
    void Say(const std::string& text) { journal->push_back("say " + text); }
    void Hit(GameObject* other) { journal->push_back("hit " + (other != nullptr ? other->name() : "null")); }
};

// Inherits the base's names and replaces one.
class Boulder : public Hazard {
  public:
    const MethodTable& Methods() const override {
        // The base table is passed in so that names missing here are still found. The qualified
        // call matters: a plain Methods() would come back to this override while its static is
        // still being built.
        static const auto table = MethodTable::Of<Boulder>(
            {{"explode", &Boulder::Shatter}, {"roll", &Boulder::Roll}}, Hazard::Methods());
        return table;
    }

  private:
    void Shatter() { journal->push_back("shatter"); }
    void Roll() { journal->push_back("roll"); }
};

class Bystander : public Component {};

class Methods : public EngineTest {
  protected:
    Journal journal;
    Scene scene{"Test"};
    GameObject* object = scene.CreateGameObject("Rock");
    // Added before the plain Hazard. SendMessage visits components in this order, and a test below
    // depends on it.
    Boulder* boulder = object->AddComponent<Boulder>();
    Hazard* hazard = object->AddComponent<Hazard>();

    void SetUp() override {
        boulder->journal = &journal;
        hazard->journal = &journal;
    }
};

// "roll" exists only in the derived table, "explode" is in both and the derived entry wins, and
// "setCount" comes from the base.
TEST_F(Methods, DerivedTablesKeepTheBaseNamesAndMayReplaceThem) {
    boulder->CallMethod("roll");
    boulder->CallMethod("explode");
    boulder->CallMethod("setCount", 3);
    EXPECT_THAT(journal, ::testing::ElementsAre("roll", "shatter", "count 3"));
}

TEST_F(Methods, ArgumentsConvertWhereTheyFitAndFailWhereTheyDoNot) {
    hazard->CallMethod("setSpeed", 2);  // an int serves a float
    hazard->CallMethod("setSpeed");     // no argument: zero
    hazard->CallMethod("say", std::string("hi"));
    hazard->CallMethod("hit", object);
    hazard->CallMethod("explode", 7);  // ignored by a method without parameters
    EXPECT_THAT(journal,
                ::testing::ElementsAre("speed 2.000000", "speed 0.000000", "say hi", "hit Rock", "explode"));
    try {
        hazard->CallMethod("setCount", 1.5f);
        // Reached only if nothing was thrown. FAIL records the failure and returns from the test,
        // so the handler does not run.
        FAIL() << "a float must not narrow to an int";
    } catch (const std::logic_error& error) {
        EXPECT_THAT(error.what(), ::testing::HasSubstr("Hazard.setCount"));
    }
    // The cast hides the real type from the compiler, so the mismatch has to be found at run time.
    EXPECT_THROW(hazard->CallMethod("hit", static_cast<Object*>(hazard)),
                 std::logic_error);  // not a GameObject
}

TEST_F(Methods, UnknownNamesThrowNamingClassAndMethod) {
    try {
        boulder->CallMethod("spawnCog");
        FAIL() << "an unknown name must throw";
    } catch (const std::logic_error& error) {
        EXPECT_THAT(error.what(), ::testing::HasSubstr("Boulder"));
        EXPECT_THAT(error.what(), ::testing::HasSubstr("spawnCog"));
    }
    // Bystander has no table of its own. The name is checked when Invoke is called, not when the
    // delay has passed, so the error appears at the caller.
    EXPECT_THROW(object->AddComponent<Bystander>()->Invoke("explode", 0.0f), std::logic_error);
}

TEST_F(Methods, SendMessageReachesEveryComponentThatHasTheName) {
    object->AddComponent<Bystander>();
    object->SendMessage("explode");
    EXPECT_THAT(journal, ::testing::ElementsAre("shatter", "explode"));
    // Only Boulder knows "roll"; one receiver is enough to satisfy the option.
    object->SendMessage("roll", {}, SendMessageOptions::RequireReceiver);
    EXPECT_EQ(journal.back(), "roll");
    // Without an explicit option a receiver is required, so a message that nobody takes throws.
    EXPECT_THROW(object->SendMessage("fly"), std::logic_error);
    EXPECT_NO_THROW(object->SendMessage("fly", {}, SendMessageOptions::DontRequireReceiver));
}

}  // namespace
}  // namespace platform
