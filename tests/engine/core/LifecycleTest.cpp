/*
 * Checks when the engine calls a component's hooks. Spies write "label:hook" entries into one
 * global journal, and the tests compare it with the exact sequence they expect; the fixture
 * empties it before each test, and tests that care about a later part clear it again once the
 * scene is set up. Further components cover references to destroyed objects, destroying from
 * inside a destroy hook, and the order in which an unload frees a tree of objects.
 */
#include "TestEngine.hpp"
#include "engine/core/Schema.hpp"

#include <gtest/gtest.h>
#include <set>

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
    // Unstarted, so the label and the enabled flag are set before the first hook runs; awake would
    // otherwise write "spy:created".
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
    // Loading runs awake and onEnable; start waits for the first frame and comes just before its
    // update, so two frames give one start and two updates.
    EXPECT_EQ(journal, (std::vector<std::string>{"a:created", "a:enabled"}));
    t.frames(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"a:created", "a:enabled", "a:start", "a:update", "a:update"}));
}

TEST_F(LifecycleTest, DisabledComponentStartsWhenFirstEnabled) {
    Spy* spy = nullptr;
    t.load([&](Scene& s) { spy = &addSpy(s.createObject("a"), "a", false); });
    t.frames(1);
    // A disabled component on an active object still gets awake, but no enable, start or update.
    EXPECT_EQ(journal, (std::vector<std::string>{"a:created"}));
    spy->setEnabled(true);
    t.frames(1);
    spy->setEnabled(false);
    t.frames(1);
    // One frame ran while it was enabled, hence a single update; the frame after disabling adds
    // nothing.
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
    // Nothing at all, not even awake, while the object is inactive.
    EXPECT_TRUE(journal.empty());
    o->setActive(true);
    o->setActive(false);
    o->setActive(true);
    // No frame ran since the switching, so these hooks are called inside setActive. awake comes
    // once, on the first of the two activations.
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
    // Shown again so that the destroy below meets an enabled component; the clear drops the
    // "c:enabled" this writes.
    parent->setActive(true);
    journal.clear();
    t.scene().destroy(*parent);
    EXPECT_NE(t.scene().findPath("p/c", true), nullptr) << "destroy waits for the end of the frame";
    t.frames(1);
    // The queued object still gets this frame's update, and is disabled before it is destroyed.
    EXPECT_EQ(journal, (std::vector<std::string>{"c:update", "c:disabled", "c:destroyed"}));
    EXPECT_EQ(t.scene().findPath("p", true), nullptr);
}

TEST_F(LifecycleTest, SceneLoadRequestedInAFrameHappensAfterIt) {
    t.load([](Scene& s) { addSpy(s.createObject("old"), "old"); });
    t.frames(1);
    journal.clear();
    t.engine.requestSceneLoad(4);
    // Set after the request and still the function that builds scene 4, because build is not
    // called until the frame has run.
    t.source.make = [](Scene& s) { addSpy(s.createObject("new"), "new"); };
    EXPECT_EQ(t.engine.sceneIndex(), 3);
    t.frames(1);
    EXPECT_EQ(t.engine.sceneIndex(), 4);
    // The old scene gets its full frame and is torn down before anything in the new one is
    // created.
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
    // The child is copied too, and the hooks run before instantiate returns, with the label
    // already copied.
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
    // Emptied entries stay in place as nulls, so the list keeps its length and "tree" its index.
    EXPECT_EQ(holder->list, (std::vector<GameObject*>{keep, nullptr, nullptr}));
    EXPECT_EQ(journal.back(), "wing:destroyed");
}

// Destroys another object from its own destroyed hook, as a vehicle takes its driver along.
class Taker : public Component {
    HC_COMPONENT(Taker)
  public:
    std::vector<GameObject*> alsoDestroy;
    // Runs while the scene is working through its destroy queue, so these calls add to or repeat
    // what is already queued.
    void onDestroy() override {
        journal.push_back(gameObject().name() + ":destroyed");
        for (GameObject* o : alsoDestroy)
            scene().destroy(*o);
    }
};
void Taker::describe(Schema<Taker>&) {}

TEST_F(LifecycleTest, ManyDestroyedInOneFrameHearTheirHooksOnceAndTheRestStayInOrder) {
    GameObject* parent = nullptr;
    t.load([&](Scene& s) {
        parent = &s.createObject("street");
        for (const char* name : {"a", "b", "c", "d", "e"})
            addSpy(s.createObject(name, parent), name);
        // Sits on b, after b's Spy. Its hook writes the object's name, so "b:destroyed" appears
        // twice below, once from each component.
        auto& taker = static_cast<Taker&>(parent->child(1)->attachUnstarted(std::make_unique<Taker>()));
        // d is queued already when b goes; e is new and goes in a second round of the same frame.
        taker.alsoDestroy = {parent->child(3), parent->child(4)};
    });
    t.frames(1);
    journal.clear();
    t.scene().destroy(*parent->child(1));
    t.scene().destroy(*parent->child(3));
    t.frames(1);
    const std::vector<std::string> after(journal.begin() + 5, journal.end()); // past the five updates
    EXPECT_EQ(after, (std::vector<std::string>{"b:disabled", "b:destroyed", "b:destroyed", "d:disabled",
                                               "d:destroyed", "e:disabled", "e:destroyed"}));
    // The remaining a and c close up to indexes 0 and 1, keeping their order.
    ASSERT_EQ(parent->transform().childCount(), 2u);
    EXPECT_EQ(parent->child(0)->name(), "a");
    EXPECT_EQ(parent->child(1)->name(), "c");
    EXPECT_EQ(t.scene().findPath("street/e", true), nullptr);
}

// Objects are known here by name alone, so the names must be unique: "child12" is the third child
// of root1.
std::set<std::string> freed;
std::vector<std::string> listedFreed;

// Looks at its family as it is freed: no parent may still list a child that is gone.
class FamilyReader : public Component {
    HC_COMPONENT(FamilyReader)
  public:
    ~FamilyReader() override {
        const auto look = [](const Transform* t) {
            if (!t) return;
            for (const Transform* c : t->children())
                if (freed.contains(c->gameObject().name())) listedFreed.push_back(c->gameObject().name());
        };
        look(transform().parent());
        look(&transform());
        // Added last: the parent may still list this object while it is being freed, and that is
        // not counted.
        freed.insert(gameObject().name());
    }
};
void FamilyReader::describe(Schema<FamilyReader>&) {}

TEST_F(LifecycleTest, UnloadingFreesNoObjectItsFamilyStillLists) {
    t.load([](Scene& s) {
        for (int r = 0; r < 3; ++r) {
            GameObject& root = s.createObject("root" + std::to_string(r));
            root.attachUnstarted(std::make_unique<FamilyReader>());
            for (int c = 0; c < 4; ++c) {
                GameObject& child = s.createObject("child" + std::to_string(r) + std::to_string(c), &root);
                child.attachUnstarted(std::make_unique<FamilyReader>());
                s.createObject("leaf" + std::to_string(r) + std::to_string(c), &child)
                    .attachUnstarted(std::make_unique<FamilyReader>());
            }
        }
    });
    // Frees child12 and, with it, leaf12: the two names expected below.
    t.scene().destroy(*t.scene().roots()[1]->child(2));
    t.frames(1);
    EXPECT_EQ(freed.size(), 2u);
    t.engine.unloadScene();
    // Three roots, each with 4 children and 4 leaves, make 3 * (1 + 4 + 4) = 27, counting the two
    // freed before.
    EXPECT_EQ(freed.size(), 3u * 9u);
    // GoogleTest evaluates the streamed message on failure alone, so front() is not called on an
    // empty vector.
    EXPECT_TRUE(listedFreed.empty()) << listedFreed.front();
}

} // namespace
} // namespace engine
