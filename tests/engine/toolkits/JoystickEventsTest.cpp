/*
 * Checks how a scene's event hub delivers joystick moves and move-ends, and how the token returned
 * by subscribe() controls who hears them. The tests raise events on the hub directly, so no
 * joystick and no running frames are needed. Subscribers made by listen() write a labelled line
 * into a journal, and comparing the whole journal checks both who heard an event and in what
 * order.
 */
#include "engine/toolkits/JoystickEvents.hpp"

#include "../core/TestEngine.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

class JoystickEventsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        t.load([](Scene&) {});
    }
    // Looked up anew on each call, so after another load() it gives the hub of the scene that is
    // current then.
    JoystickEvents& hub() { return JoystickEvents::of(t.scene()); }
    // The label is copied into the callbacks but the journal is held by reference, so the journal
    // must outlive the subscription. The tests declare it before their tokens, which are therefore
    // destroyed first.
    JoystickSubscription listen(std::string label, std::vector<std::string>& journal) {
        return hub().subscribe(
            [&journal, label](const JoystickMove& e) {
                journal.push_back(label + " move " + e.joystickName);
            },
            [&journal, label](const JoystickMove& e) {
                journal.push_back(label + " end " + e.joystickName);
            });
    }
    testing::TestEngine t;
};

TEST_F(JoystickEventsTest, EverySubscriberHearsEveryJoysticksEventsInSubscriptionOrder) {
    std::vector<std::string> journal;
    auto a = listen("a", journal);
    auto b = listen("b", journal);
    // With an empty second callback, c takes no part in the move-end, and the journal below has no
    // "c end".
    auto movesOnly =
        hub().subscribe([&](const JoystickMove& e) { journal.push_back("c move " + e.joystickName); }, {});
    hub().raiseMove({"Move_Turn_Joystick", 0.5f, -1.0f});
    hub().raiseMoveEnd({"Other", 0.0f, 0.0f});
    EXPECT_EQ(journal, (std::vector<std::string>{"a move Move_Turn_Joystick", "b move Move_Turn_Joystick",
                                                 "c move Move_Turn_Joystick", "a end Other", "b end Other"}));
    EXPECT_EQ(&hub(), &JoystickEvents::of(t.scene())) << "one hub per scene";
}

TEST_F(JoystickEventsTest, ATokenThatIsResetMovedOverOrDestroyedHearsNoMore) {
    struct Case {
        const char* why;
        std::function<void(JoystickSubscription&)> end;
    };
    const Case cases[] = {
        {"reset", [](JoystickSubscription& s) { s.reset(); }},
        {"moved over by an empty token", [](JoystickSubscription& s) { s = JoystickSubscription(); }},
        {"destroyed",
         [](JoystickSubscription& s) { [[maybe_unused]] JoystickSubscription gone(std::move(s)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        std::vector<std::string> journal;
        // The second subscriber shows that ending one token leaves the others connected. Both
        // tokens go at the end of the pass, so the next case starts without them.
        auto token = listen("a", journal);
        auto other = listen("b", journal);
        c.end(token);
        EXPECT_FALSE(token.connected());
        EXPECT_TRUE(other.connected());
        hub().raiseMove({"j", 1.0f, 0.0f});
        EXPECT_EQ(journal, (std::vector<std::string>{"b move j"}));
    }
}

TEST_F(JoystickEventsTest, AMovedTokenKeepsTheSubscription) {
    std::vector<std::string> journal;
    auto first = listen("a", journal);
    JoystickSubscription second = std::move(first);
    first.reset(); // the moved-from token is empty: resetting it ends nothing
    EXPECT_TRUE(second.connected());
    hub().raiseMoveEnd({"j", 0.0f, 0.0f});
    EXPECT_EQ(journal, (std::vector<std::string>{"a end j"}));
}

TEST_F(JoystickEventsTest, SubscribingOrLeavingDuringADeliveryTakesEffectAtOnce) {
    std::vector<std::string> journal;
    JoystickSubscription late;
    JoystickSubscription b;
    // The callback changes b and late through references, so both are declared first and start out
    // empty. Subscribing a before b puts b behind it in the delivery, still waiting when a resets
    // it.
    auto a = hub().subscribe(
        [&](const JoystickMove&) {
            journal.push_back("a");
            b.reset();                      // b, later in the list, must not hear this event
            late = listen("late", journal); // nor must a subscriber added now
        },
        {});
    b = listen("b", journal);
    hub().raiseMove({"j", 0.0f, 1.0f});
    EXPECT_EQ(journal, (std::vector<std::string>{"a"}));
    // If a stayed, it would replace late with a fresh subscription during the next event as well,
    // and late would again hear nothing.
    a.reset();
    hub().raiseMove({"j", 0.0f, 1.0f});
    EXPECT_EQ(journal, (std::vector<std::string>{"a", "late move j"}));
}

TEST_F(JoystickEventsTest, ATokenOutlivingItsSceneIsHarmless) {
    std::vector<std::string> journal;
    auto token = listen("a", journal);
    t.load([](Scene&) {}, 4); // the old scene and its hub are gone
    EXPECT_FALSE(token.connected());
    token.reset();
    // Raised on the new scene's hub, to show that the old subscription was not carried over.
    JoystickEvents::of(t.scene()).raiseMove({"j", 1.0f, 1.0f});
    EXPECT_TRUE(journal.empty());
}

} // namespace
} // namespace engine
