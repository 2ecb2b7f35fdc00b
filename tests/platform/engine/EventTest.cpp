/*
 * Checks the lifetime rules between an Event and the Subscription tokens it hands out. A handler
 * is called for as long as its token lives, and either side may go first, even while the event is
 * being raised. The last test ties this to components, where a token held as a member ends the
 * subscription along with its owner.
 */
#include <gmock/gmock.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "EngineTest.hpp"
#include "platform/engine/Engine.hpp"

namespace platform {
namespace {

TEST(Events, ATokenUnsubscribesWhenDestroyed) {
    Event<int> changed;
    std::vector<int> seen;
    {
        const Subscription token = changed.Subscribe([&](int value) { seen.push_back(value); });
        changed.Invoke(1);
    }
    changed.Invoke(2);
    EXPECT_THAT(seen, ::testing::ElementsAre(1));
    EXPECT_EQ(changed.subscriberCount(), 0u);
}

TEST(Events, HandlersMayUnsubscribeThemselvesAndOthersDuringDispatch) {
    Event<> fired;
    std::vector<std::string> calls;
    // Declared ahead of the handlers, which capture them by reference and reset them during the
    // dispatch.
    std::optional<Subscription> first;
    std::optional<Subscription> second;
    std::optional<Subscription> third;
    std::optional<Subscription> late;
    first = fired.Subscribe([&] {
        calls.push_back("first");
        // The handler goes on using its captures after this, so the running callable must stay
        // alive until it returns.
        first.reset();  // itself
        third.reset();  // one not yet called
        late = fired.Subscribe([&] { calls.push_back("late"); });
    });
    second = fired.Subscribe([&] { calls.push_back("second"); });
    third = fired.Subscribe([&] { calls.push_back("third"); });
    fired.Invoke();
    EXPECT_THAT(calls, ::testing::ElementsAre("first", "second"));  // a new handler waits for the next raise
    // First and third are gone by now, which leaves second and then late, in subscription order.
    fired.Invoke();
    EXPECT_THAT(calls, ::testing::ElementsAre("first", "second", "second", "late"));
}

TEST(Events, TheEventMayDieBeforeItsTokensAndDuringItsOwnDispatch) {
    auto owned = std::make_unique<Event<>>();
    Subscription survivor = owned->Subscribe([] {});
    // Frees the event inside its own Invoke, which must then touch no member and call no further
    // handler.
    Subscription killer = owned->Subscribe([&] { owned.reset(); });
    Subscription after = owned->Subscribe([] { FAIL() << "the event is gone"; });
    owned->Invoke();
    EXPECT_EQ(owned, nullptr);
    EXPECT_FALSE(survivor.active());
    survivor.Unsubscribe();  // harmless
}

class Listener : public Component {
  public:
    Event<int>* source = nullptr;
    int received = 0;
    Subscription token;
    void Awake() override {}
    void Listen() {
        // The handler captures this, so the token must not outlive the Listener; as a member it
        // cannot. Set source before calling.
        token = source->Subscribe([this](int value) { received += value; });
    }
};

using ComponentEvents = EngineTest;

TEST_F(ComponentEvents, ADestroyedComponentIsUnsubscribedThroughItsToken) {
    // Declared before the scene, so it outlives every component subscribed to it.
    Event<int> balanceChanged;
    Scene scene("Test");
    Listener* listener = scene.CreateGameObject("Listener")->AddComponent<Listener>();
    listener->source = &balanceChanged;
    listener->Listen();
    balanceChanged.Invoke(5);
    EXPECT_EQ(listener->received, 5);
    Object::DestroyImmediate(listener->gameObject());
    EXPECT_EQ(balanceChanged.subscriberCount(), 0u);
    balanceChanged.Invoke(5);  // would touch freed memory if still subscribed
}

}  // namespace
}  // namespace platform
