/*
 * Checks that static fields registered with classField keep their values across scene loads, go
 * back to their registered start values on resetToAppStart, and can be set by name.
 */
#include "TestEngine.hpp"

#include "engine/scene/ComponentRegistry.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

class Counter : public Component {
    HC_COMPONENT(Counter)
public:
    static int count;        // kept across scene loads
    static bool flag;
    void awake() override { ++count; }
};
int Counter::count = 0;
bool Counter::flag = false;
// The last argument is the value a reset restores. flag is defined as false but registered with
// true, so finding it true proves that the reset wrote it.
void Counter::describe(Schema<Counter>& s) { s.classField("count", &Counter::count, 0).classField("flag", &Counter::flag, true); }

TEST(ClassStateTest, ClassWideFieldsSurviveSceneLoadsAndResetOnANewRun) {
    ComponentRegistry registry;
    registry.add<Counter>();
    registry.resetToAppStart();
    EXPECT_EQ(Counter::count, 0);
    EXPECT_TRUE(Counter::flag);

    testing::TestEngine t;
    t.load([](Scene& s) { s.createObject("a").addComponent<Counter>(); });
    t.load([](Scene& s) { s.createObject("b").addComponent<Counter>(); }, 4);
    EXPECT_EQ(Counter::count, 2);

    const ComponentType& type = componentType<Counter>();
    type.classField("flag")->set(Value(false));
    EXPECT_FALSE(Counter::flag);
    // A fraction is refused for an int field, not rounded.
    EXPECT_THROW(type.classField("count")->set(Value(1.5)), BindError);

    registry.resetToAppStart();
    EXPECT_EQ(Counter::count, 0);
    EXPECT_TRUE(Counter::flag);
}

} // namespace
} // namespace engine
