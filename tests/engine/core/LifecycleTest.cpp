#include "TestEngine.hpp"

#include "engine/core/Schema.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

std::vector<std::string> journal;

class Spy : public Component {
    HC_COMPONENT(Spy)
public:
    std::string label = "spy";
    void awake() override { journal.push_back(label + ":created"); }
    void onEnable() override { journal.push_back(label + ":enabled"); }
    void start() override { journal.push_back(label + ":start"); }
    void update() override { journal.push_back(label + ":update"); }
    void onDisable() override { journal.push_back(label + ":disabled"); }
    void onDestroy() override { journal.push_back(label + ":destroyed"); }
};
void Spy::describe(Schema<Spy>& s) { s.field("label", &Spy::label); }

Spy& addSpy(GameObject& o, std::string label, bool enabled = true) {
    auto& spy = static_cast<Spy&>(o.attachUnstarted(std::make_unique<Spy>()));
    spy.label = std::move(label);
    spy.setEnabled(enabled);
    return spy;
}

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { journal.clear(); }
    testing::TestEngine t;
};

TEST_F(LifecycleTest, CreatedEnabledThenStartBeforeFirstUpdate) {
    t.load([](Scene& s) { addSpy(s.createObject("a"), "a"); });
    EXPECT_EQ(journal, (std::vector<std::string>{"a:created", "a:enabled"}));
    t.frames(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"a:created", "a:enabled", "a:start", "a:update", "a:update"}));
}

TEST_F(LifecycleTest, DisabledComponentStartsWhenFirstEnabled) {
    Spy* spy = nullptr;
    t.load([&](Scene& s) { spy = &addSpy(s.createObject("a"), "a", false); });
    t.frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"a:created"}));
    spy->setEnabled(true);
    t.frames(1);
    spy->setEnabled(false);
    t.frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"a:created", "a:enabled", "a:start", "a:update", "a:disabled"}));
}

TEST_F(LifecycleTest, InactiveObjectIsCreatedOnFirstActivationOnly) {
    GameObject* o = nullptr;
    t.load([&](Scene& s) {
        o = &s.createObject("hidden");
        o->setActive(false);
        addSpy(*o, "h");
    });
    t.frames(1);
    EXPECT_TRUE(journal.empty());
    o->setActive(true);
    o->setActive(false);
    o->setActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"h:created", "h:enabled", "h:disabled", "h:enabled"}));
}

TEST_F(LifecycleTest, HidingAParentDisablesTheSubtreeAndDestroyIsDeferred) {
    GameObject* parent = nullptr;
    t.load([&](Scene& s) {
        parent = &s.createObject("p");
        addSpy(s.createObject("c", parent), "c");
    });
    t.frames(1);
    journal.clear();
    parent->setActive(false);
    EXPECT_EQ(journal, (std::vector<std::string>{"c:disabled"}));
    parent->setActive(true);
    journal.clear();
    t.scene().destroy(*parent);
    EXPECT_NE(t.scene().findPath("p/c", true), nullptr) << "destroy waits for the end of the frame";
    t.frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"c:update", "c:disabled", "c:destroyed"}));
    EXPECT_EQ(t.scene().findPath("p", true), nullptr);
}

TEST_F(LifecycleTest, SceneLoadRequestedInAFrameHappensAfterIt) {
    t.load([](Scene& s) { addSpy(s.createObject("old"), "old"); });
    t.frames(1);
    journal.clear();
    t.engine.requestSceneLoad(4);
    t.source.make = [](Scene& s) { addSpy(s.createObject("new"), "new"); };
    EXPECT_EQ(t.engine.sceneIndex(), 3);
    t.frames(1);
    EXPECT_EQ(t.engine.sceneIndex(), 4);
    EXPECT_EQ(journal, (std::vector<std::string>{"old:update", "old:disabled", "old:destroyed", "new:created",
                                                 "new:enabled"}));
}

TEST_F(LifecycleTest, InstantiateCopiesFieldsAndRemapsInnerReferences) {
    GameObject* original = nullptr;
    t.load([&](Scene& s) {
        original = &s.createObject("effect");
        addSpy(*original, "copy-me");
        s.createObject("part", original);
    });
    journal.clear();
    GameObject& copy = t.scene().instantiate(*original, {1, 2, 3}, Quat(1, 0, 0, 0));
    EXPECT_EQ(copy.name(), "effect(Clone)");
    EXPECT_EQ(copy.transform().position(), Vec3(1, 2, 3));
    ASSERT_NE(copy.child(0), nullptr);
    EXPECT_EQ(copy.getComponent<Spy>()->label, "copy-me");
    EXPECT_EQ(journal, (std::vector<std::string>{"copy-me:created", "copy-me:enabled"}));
}

// Holds references the way scene fields do.
class Holder : public Component {
    HC_COMPONENT(Holder)
public:
    GameObject* target = nullptr;
    Spy* spy = nullptr;
    std::vector<GameObject*> list;
};
void Holder::describe(Schema<Holder>& s) {
    s.field("target", &Holder::target).field("spy", &Holder::spy).field("list", &Holder::list);
}

TEST_F(LifecycleTest, FieldsNamingADestroyedObjectReadAsEmpty) {
    Holder* holder = nullptr;
    GameObject* keep = nullptr;
    GameObject* doomed = nullptr;
    t.load([&](Scene& s) {
        doomed = &s.createObject("plane");
        GameObject& part = s.createObject("wing", doomed);
        keep = &s.createObject("tree");
        holder = &static_cast<Holder&>(s.createObject("holder").attachUnstarted(std::make_unique<Holder>()));
        holder->target = doomed;
        holder->spy = &addSpy(part, "wing");
        holder->list = {keep, &part, doomed};
    });
    t.scene().destroy(*doomed);
    t.scene().destroy(*doomed->child(0)); // queued with its parent: goes once, with the parent
    t.frames(1);
    EXPECT_EQ(holder->target, nullptr);
    EXPECT_EQ(holder->spy, nullptr) << "a component on a destroyed child";
    EXPECT_EQ(holder->list, (std::vector<GameObject*>{keep, nullptr, nullptr}));
    EXPECT_EQ(journal.back(), "wing:destroyed");
}

} // namespace
} // namespace engine
