/*
 * Checks that asking for components by class finds that class and the ones derived from it,
 * through getComponent on an object and through the scene's full and live lists. add puts a
 * labelled component on an object, and labels turns a list back into its labels, so one comparison
 * covers both membership and order. The fixture's scene holds sensors a to e, of which d sits on a
 * hidden object and e is disabled, so the full and live lists differ from the start. The later
 * tests switch, copy and destroy objects and compare the lists again.
 */
#include "TestEngine.hpp"
#include "engine/core/Schema.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

// A family the way the crash sensors are built: an abstract base, concrete members, and one
// member derived from another.
class Sensor : public Component {
    HC_COMPONENT_BASE(Sensor)
  public:
    std::string label;
};
class LeftSensor : public Sensor {
    HC_COMPONENT(LeftSensor)
};
class RightSensor : public Sensor {
    HC_COMPONENT(RightSensor)
};
class FarLeftSensor : public LeftSensor {
    HC_COMPONENT(FarLeftSensor)
};
// Has the same label field as Sensor but no relation to it, so a wrong match would show up as an
// extra label.
class Other : public Component {
    HC_COMPONENT(Other)
  public:
    std::string label;
};
void LeftSensor::describe(Schema<LeftSensor>&) {}
void RightSensor::describe(Schema<RightSensor>&) {}
void FarLeftSensor::describe(Schema<FarLeftSensor>&) {}
void Other::describe(Schema<Other>&) {}

template <class T> T& add(GameObject& o, std::string label) {
    auto& c = static_cast<T&>(o.attachUnstarted(std::make_unique<T>()));
    c.label = std::move(label);
    return c;
}

template <class T> std::vector<std::string> labels(ComponentList<T> list) {
    std::vector<std::string> out;
    for (T* c : list)
        out.push_back(c->label);
    return out;
}
using Labels = std::vector<std::string>;

TEST(ClassIdentityTest, ABaseFindsEveryClassDerivedFromItAndNothingElse) {
    testing::TestEngine t;
    GameObject* o = nullptr;
    t.load([&](Scene& s) {
        o = &s.createObject("car");
        add<Other>(*o, "other");
        add<FarLeftSensor>(*o, "far left");
        add<RightSensor>(*o, "right");
    });
    struct Case {
        const char* asked;
        Component* found;
        Component* expected;
    };
    // Other was attached first, so it is at 0, and a search for Sensor has to pass over it to
    // reach "far left" at 1.
    const auto& cs = o->components();
    const Case cases[] = {
        {"the base, first derived in order", o->getComponent<Sensor>(), cs[1].get()},
        {"a concrete class its subclass derives from", o->getComponent<LeftSensor>(), cs[1].get()},
        {"the subclass itself", o->getComponent<FarLeftSensor>(), cs[1].get()},
        {"a sibling class", o->getComponent<RightSensor>(), cs[2].get()},
        {"an unrelated class", o->getComponent<Other>(), cs[0].get()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.found, c.expected) << c.asked;
    EXPECT_EQ(o->getComponents<Sensor>().size(), 2u);
    EXPECT_EQ(t.scene().createObject("bare").getComponent<Sensor>(), nullptr);
}

class ClassIndexTest : public ::testing::Test {
  protected:
    void SetUp() override {
        t.load([this](Scene& s) {
            GameObject& first = s.createObject("first");
            add<LeftSensor>(first, "a");
            parent = &s.createObject("parent");
            add<RightSensor>(*parent, "b");
            GameObject& child = s.createObject("child", parent);
            add<FarLeftSensor>(child, "c");
            add<Other>(child, "x");
            hidden = &s.createObject("hidden");
            // Hidden before its sensor is attached, so "d" begins in the full list without being
            // live.
            hidden->setActive(false);
            add<LeftSensor>(*hidden, "d");
            GameObject& last = s.createObject("last");
            disabled = &add<RightSensor>(last, "e");
            disabled->setEnabled(false);
        });
    }
    Labels live() { return labels(t.scene().liveComponents<Sensor>()); }
    testing::TestEngine t;
    GameObject* parent = nullptr;
    GameObject* hidden = nullptr;
    Sensor* disabled = nullptr;
};

TEST_F(ClassIndexTest, ListsHoldTheirClassAndItsSubclassesInSceneOrder) {
    EXPECT_EQ(labels(t.scene().components<Sensor>()), (Labels{"a", "b", "c", "d", "e"}));
    EXPECT_EQ(live(), (Labels{"a", "b", "c"}));
    // The FarLeftSensor "c" counts as a LeftSensor; "d" is one too but is hidden.
    EXPECT_EQ(labels(t.scene().liveComponents<LeftSensor>()), (Labels{"a", "c"}));
    EXPECT_EQ(labels(t.scene().liveComponents<Other>()), (Labels{"x"}));
}

TEST_F(ClassIndexTest, LiveListsFollowEnablingShowingAndHidingInSceneOrder) {
    disabled->setEnabled(true);
    EXPECT_EQ(live(), (Labels{"a", "b", "c", "e"}));
    hidden->setActive(true); // created now, yet it sits before "e" in the scene
    EXPECT_EQ(live(), (Labels{"a", "b", "c", "d", "e"}));
    // Takes out "b" and also "c", which is on the child.
    parent->setActive(false);
    EXPECT_EQ(live(), (Labels{"a", "d", "e"}));
    parent->setActive(true);
    EXPECT_EQ(live(), (Labels{"a", "b", "c", "d", "e"}));
    // Disabling one component, unlike hiding its object, leaves the child's "c" live.
    parent->getComponent<Sensor>()->setEnabled(false);
    EXPECT_EQ(live(), (Labels{"a", "c", "d", "e"}));
}

TEST_F(ClassIndexTest, SpawnedCopiesJoinAndDestroyedObjectsLeaveAtTheFrameEnd) {
    GameObject& copy = t.scene().instantiate(*parent, Vec3(0.0f), Quat(1, 0, 0, 0));
    // New labels tell the copies from the "b" and "c" they were made from.
    copy.getComponent<Sensor>()->label = "b copy";
    copy.child(0)->getComponent<Sensor>()->label = "c copy";
    // The copies are live at once, without a frame, and come last in scene order.
    EXPECT_EQ(live(), (Labels{"a", "b", "c", "b copy", "c copy"}));
    t.scene().destroy(*parent);
    // The frame end removes parent together with its child, so "b" and "c" both go.
    t.frames(1);
    EXPECT_EQ(live(), (Labels{"a", "b copy", "c copy"}));
    EXPECT_EQ(labels(t.scene().components<Sensor>()), (Labels{"a", "d", "e", "b copy", "c copy"}));
}

} // namespace
} // namespace engine
