/*
 * Runs whole scenes through the physics system and checks that components and the physics world
 * stay in step: who hears of a touch, how bodies and transforms move each other, and when changes
 * by game code take effect. Each test loads a scene, runs frames, changes something through a
 * component or transform, and reads back positions, spies or rays cast downwards. Spies and bodies
 * are captured by pointer while the scene loads, and other objects are looked up by path
 * afterwards.
 */
#include "PhysicsSceneFixture.hpp"
#include "engine/physics/Raycast.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

using namespace physicstest;

// Runs a reaction when its object's body or collider starts touching something.
class OnContact : public Component {
    HC_COMPONENT(OnContact)
  public:
    // Must be set before the first contact arrives, because calling an empty std::function throws.
    std::function<void(OnContact&, const Collision&)> react;
    void onCollisionEnter(const Collision& c) override { react(*this, c); }
};
void OnContact::describe(Schema<OnContact>&) {}

// True only if the first thing below is the named object. A ray that meets something else gives
// false just as a miss does, so a false result does not show that the spot is empty.
bool rayDownHits(Scene& s, Vec3 from, const std::string& name) {
    RaycastHit hit;
    return raycast(s, from, {0, -1, 0}, hit) && hit.gameObject()->name() == name;
}

class PhysicsSystemTest : public ::testing::Test {
  protected:
    PhysicsScene p;
};

TEST_F(PhysicsSystemTest, ContactEnterOncePerTouchToBothSidesWithTheOthersNameAndTag) {
    ReportSpy* crateSpy = nullptr;
    ReportSpy* groundSpy = nullptr;
    RigidBody* crateBody = nullptr;
    p.load([&](Scene& s) {
        groundSpy = &add<ReportSpy>(ground(s));
        GameObject& crate = object(s, "crate", {0, 1, 0});
        crate.setTag("Cargo");
        box(crate, {1, 1, 1});
        crateBody = &body(crate, 2.0f);
        crateSpy = &add<ReportSpy>(crate);
    });
    p.seconds(2);
    EXPECT_EQ(crateSpy->heard, (std::vector<std::string>{"contact ground Ground"}));
    EXPECT_EQ(groundSpy->heard, (std::vector<std::string>{"contact crate Cargo"}));
    ASSERT_EQ(groundSpy->collisions.size(), 1u);
    EXPECT_EQ(groundSpy->collisions[0].rigidbody, crateBody);
    EXPECT_EQ(groundSpy->collisions[0].gameObject, &p.find("crate"));
    // The ground has a collider but no RigidBody, so the crate's report has no body for the other
    // side.
    EXPECT_EQ(crateSpy->collisions[0].rigidbody, nullptr);
    // The velocity is seen from the receiver: the crate's own downward motion minus the ground's
    // zero, hence negative. The crate falls only 0.5 before it lands, which keeps the speed
    // between the two bounds.
    EXPECT_GT(crateSpy->collisions[0].relativeVelocity.y, -5.0f);
    EXPECT_LT(crateSpy->collisions[0].relativeVelocity.y, -1.0f); // it was falling onto the ground

    // Lifted by game code, it parts from the ground and touches it again once.
    p.find("crate").transform().setPosition({0, 3, 0});
    p.seconds(2);
    EXPECT_EQ(crateSpy->count("contact ground Ground"), 2);
    EXPECT_EQ(groundSpy->count("contact crate Cargo"), 2);
}

TEST_F(PhysicsSystemTest, ContactOfAChildColliderGoesToItsBodysObject) {
    ReportSpy* vanSpy = nullptr;
    ReportSpy* hullSpy = nullptr;
    ReportSpy* groundSpy = nullptr;
    p.load([&](Scene& s) {
        groundSpy = &add<ReportSpy>(ground(s));
        GameObject& van = object(s, "van", {0, 1, 0});
        body(van, 800.0f);
        vanSpy = &add<ReportSpy>(van);
        GameObject& hull = object(s, "hull", {0, 1, 0}, &van);
        box(hull, {2, 1, 4});
        hullSpy = &add<ReportSpy>(hull);
    });
    p.seconds(2);
    EXPECT_EQ(vanSpy->heard, (std::vector<std::string>{"contact ground Ground"}));
    // The child has a spy as well, but the report goes to the object with the body, so this one
    // hears nothing.
    EXPECT_TRUE(hullSpy->heard.empty());
    ASSERT_EQ(groundSpy->collisions.size(), 1u);
    // The report still tells both: collider names the child that was touched, gameObject the
    // parent that carries the body.
    EXPECT_EQ(groundSpy->collisions[0].collider->gameObject().name(), "hull");
    EXPECT_EQ(groundSpy->collisions[0].gameObject, &p.find("van"));
    // The hull rests on the ground: its object's centre is half its height up.
    EXPECT_NEAR(p.find("van/hull").transform().position().y, 0.5f, 0.02f);
}

TEST_F(PhysicsSystemTest, KinematicSwitchFreezesAFallingBodyAndLetsItFallAgainFromRest) {
    RigidBody* b = nullptr;
    p.load([&](Scene& s) {
        // High up and with no floor in the scene, so nothing but the kinematic switch can stop the
        // fall.
        GameObject& crate = object(s, "crate", {0, 50, 0});
        box(crate, {1, 1, 1});
        b = &body(crate);
    });
    Transform& t = p.find("crate").transform();
    p.seconds(0.5);
    EXPECT_LT(b->velocity().y, -4.0f);
    b->setKinematic(true);
    const Vec3 frozen = t.position();
    p.seconds(1);
    // Compared without a tolerance: while it is kinematic, the simulation must not move the body
    // at all.
    EXPECT_EQ(t.position(), frozen);
    EXPECT_EQ(b->velocity(), Vec3(0.0f));

    b->setKinematic(false);
    // With Earth-like gravity one step of 0.02 s adds about 0.2 to the speed, just under the 0.25
    // allowed. Had the old speed been kept, it would be above 4.
    p.steps(1);
    // From rest: one step of falling, not the speed it had before.
    EXPECT_GT(b->velocity().y, -0.25f);
    p.seconds(0.5);
    EXPECT_LT(t.position().y, frozen.y - 1.0f);
}

TEST_F(PhysicsSystemTest, KinematicFlagSetAsAFieldIsPickedUpToo) {
    RigidBody* b = nullptr;
    p.load([&](Scene& s) {
        GameObject& crate = object(s, "crate", {0, 50, 0});
        box(crate, {1, 1, 1});
        b = &body(crate, 1.0f, true);
    });
    p.seconds(0.5);
    // Exactly 50 after half a second shows that the body did start out kinematic, so the fall
    // below is due to the field change.
    EXPECT_EQ(p.find("crate").transform().position().y, 50.0f);
    // As a scenario's "set RigidBody.isKinematic no" does.
    componentType<RigidBody>().field("isKinematic")->set(*b, Value(false));
    // The test makes no setKinematic call here, so the system must act on the field's new value.
    // Half a second of free fall covers about 1.2, enough to pass below 49.
    p.seconds(0.5);
    EXPECT_LT(p.find("crate").transform().position().y, 49.0f);
}

TEST_F(PhysicsSystemTest, TeleportedDynamicBodyStaysWhereGameCodePutIt) {
    p.load([&](Scene& s) {
        ground(s);
        GameObject& crate = object(s, "crate", {0, 0.5f, 0});
        box(crate, {1, 1, 1});
        body(crate);
    });
    p.seconds(1);
    Transform& t = p.find("crate").transform();
    // Moved sideways at its resting height. A pose written back from the old simulation state
    // would return it to x = 0, and the checks on position and rays would both show it.
    t.setPosition({5, 0.5f, 0});
    p.seconds(1);
    EXPECT_NEAR(t.position().x, 5.0f, 0.01f);
    EXPECT_NEAR(t.position().y, 0.5f, 0.02f);
    EXPECT_TRUE(rayDownHits(p.scene(), {5, 5, 0}, "crate"));
    // The ray at the old place meets the ground instead, which counts as false because the name
    // differs.
    EXPECT_FALSE(rayDownHits(p.scene(), {0, 5, 0}, "crate"));
}

// Frames of 0.01 s: every other one ends half way to the next step.
TEST_F(PhysicsSystemTest, AnInterpolatingBodyIsDrawnBetweenItsLastTwoStepsUntilGameCodeMovesIt) {
    p.load([&](Scene& s) {
        // Three bodies separate the conditions: "smooth" is dynamic with interpolation, "plain" is
        // dynamic without it, and "held" has interpolation on but is kinematic. Only the first
        // should get a drawn pose.
        for (const char* name : {"smooth", "plain", "held"}) {
            GameObject& o = object(s, name, {0, 50, 0});
            box(o, {1, 1, 1});
            RigidBody& b = body(o, 1.0f, std::string_view(name) == "held");
            b.interpolate = std::string_view(name) != "plain";
        }
    });
    // After 21 frames the clock is at 0.21 s, which is ten steps and a half. Frame 22 completes
    // step 11 and frame 23 ends half way to step 12, so previous and last hold the poses of steps
    // 10 and 11.
    p.t.frames(21, 0.01f); // odd: the last frame runs no step
    Transform& smooth = p.find("smooth").transform();
    const Vec3 previous = smooth.position();
    p.t.frames(1, 0.01f);
    const Vec3 last = smooth.position();
    ASSERT_LT(last.y, previous.y - 1e-3f) << "the frame ran a step";
    p.t.frames(1, 0.01f); // half way to the next step: no step runs
    ASSERT_EQ(smooth.position(), last) << "the rules read the last step's pose";
    const DrawnPoses& drawn = p.scene().drawnPoses();
    // Ends the test if there is no drawn pose, since the next check dereferences it.
    ASSERT_NE(drawn.find(smooth), nullptr);
    // Column 3 of the matrix is the translation. Half way between steps, the drawn position is the
    // even mix of the last two, while the transform itself keeps the latest one.
    EXPECT_TRUE(near(Vec3((*drawn.find(smooth))[3]), glm::mix(previous, last, 0.5f)));
    EXPECT_EQ(drawn.find(p.find("plain").transform()), nullptr) << "interpolation off";
    EXPECT_EQ(drawn.find(p.find("held").transform()), nullptr) << "kinematic: moved by its transform";

    smooth.setPosition({5, 50, 0});
    // No frame has run since the move, so the old drawn pose must already be ignored at lookup.
    // Otherwise the body would appear to slide from its former place.
    EXPECT_EQ(drawn.find(smooth), nullptr) << "moved by game code: drawn where it was put";
    EXPECT_TRUE(near(Vec3(drawnWorldMatrix(drawn, smooth)[3]), {5, 50, 0}));
}

TEST_F(PhysicsSystemTest, KinematicBodyFollowsItsTransformAndItsParents) {
    p.load([&](Scene& s) {
        GameObject& truck = object(s, "truck", {0, 0, 0});
        GameObject& ramp = object(s, "ramp", {0, 1, 0}, &truck);
        box(ramp, {1, 1, 1});
        body(ramp, 100.0f, true);
    });
    p.steps(1);
    // Only the parent is moved. The ramp's world position changes with it, and the next step must
    // carry its kinematic body along to x = 10.
    p.find("truck").transform().setPosition({10, 0, 0});
    p.steps(1);
    EXPECT_TRUE(rayDownHits(p.scene(), {10, 5, 0}, "ramp"));
    EXPECT_FALSE(rayDownHits(p.scene(), {0, 5, 0}, "ramp"));
}

TEST_F(PhysicsSystemTest, NothingMovesWhileTheClockIsStopped) {
    p.load([&](Scene& s) {
        GameObject& crate = object(s, "crate", {0, 10, 0});
        box(crate, {1, 1, 1});
        body(crate);
    });
    p.seconds(0.2);
    const Vec3 before = p.find("crate").transform().position();
    // Frames go on running for the next second but game time stands still. The exact comparison
    // shows that not a single step moved the crate.
    p.t.engine.clock().setTimeScale(0.0f);
    p.t.seconds(1);
    EXPECT_EQ(p.find("crate").transform().position(), before);
    p.t.engine.clock().setTimeScale(1.0f);
    p.t.seconds(0.2);
    EXPECT_LT(p.find("crate").transform().position().y, before.y);
}

TEST_F(PhysicsSystemTest, HiddenBodyLeavesTheWorldAndComesBackWhereItsTransformIs) {
    p.load([&](Scene& s) {
        ground(s);
        GameObject& crate = object(s, "crate", {0, 0.5f, 0});
        box(crate, {1, 1, 1});
        body(crate);
    });
    p.seconds(0.5);
    GameObject& crate = p.find("crate");
    crate.setActive(false);
    // Checked with no frame in between: the body must already be gone when the ray is cast. The
    // ray then meets the ground and the name does not match.
    EXPECT_FALSE(rayDownHits(p.scene(), {0, 5, 0}, "crate"));
    crate.transform().setPosition({4, 3, 0});
    p.seconds(0.5);
    EXPECT_EQ(crate.transform().position(), Vec3(4, 3, 0)); // out of the world, nothing moves it
    crate.setActive(true);
    // Again no frame has run, so the body must be back at the position set while it was hidden,
    // above the ground and not at its old resting place.
    EXPECT_TRUE(rayDownHits(p.scene(), {4, 5, 0}, "crate"));
    p.seconds(2);
    EXPECT_NEAR(crate.transform().position().x, 4.0f, 0.01f);
    EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.02f);
}

TEST_F(PhysicsSystemTest, ChangesMadeWhileReportingWaitUntilTheReportsAreOut) {
    OnContact* reaction = nullptr;
    ReportSpy* groundSpy = nullptr;
    p.load([&](Scene& s) {
        groundSpy = &add<ReportSpy>(ground(s));
        // All three crates start at y = 0.6, with a gap of 0.1 below them, so they land in the
        // same step and their reports go out together. Only the first one carries the reaction,
        // which then interferes with the others.
        GameObject& first = object(s, "first", {0, 0.6f, 0});
        box(first, {1, 1, 1});
        body(first);
        reaction = &add<OnContact>(first);
        for (const char* name : {"second", "third"}) {
            // Places "second" at x = 3 and "third" at x = 6, told apart by their first letter.
            GameObject& crate = object(s, name, {name[0] == 's' ? 3.0f : 6.0f, 0.6f, 0});
            box(crate, {1, 1, 1});
            body(crate);
        }
    });
    std::string refused;
    // Assigned after loading but before the first frame, so it is in place when the crate lands.
    // It writes to a local of the test, which outlives the frames run below.
    reaction->react = [&](OnContact& self, const Collision&) {
        Scene& s = self.scene();
        // Hide one crate, destroy another, freeze this one, and drop the ground's collider from the world.
        s.findPath("second", true)->setActive(false);
        s.destroy(*s.findPath("third", true));
        self.gameObject().getComponent<RigidBody>()->setKinematic(true);
        s.findPath("ground", true)->getComponent<BoxCollider>()->setEnabled(false);
        // Asking for the world in order to change it must throw while reports are going out. The
        // message is kept and checked after the run; without a throw the text stays empty and that
        // check fails.
        try {
            PhysicsSystem::of(s)->worldForChange("a test");
        } catch (const std::logic_error& e) {
            refused = e.what();
        }
    };
    p.seconds(1);
    EXPECT_NE(refused.find("while it steps or reports"), std::string::npos) << refused;
    // The crates landed in the same step and the ground heard every one of them; the changes came
    // in once the reports were out (the destroy at the end of that frame).
    EXPECT_EQ(groundSpy->count("contact first Untagged"), 1);
    EXPECT_EQ(groundSpy->count("contact second Untagged"), 1);
    EXPECT_EQ(groundSpy->count("contact third Untagged"), 1);
    // Uses findPath directly because the fixture's find dereferences its result, and here the
    // object must be gone.
    EXPECT_EQ(p.scene().findPath("third", true), nullptr);
    EXPECT_FALSE(rayDownHits(p.scene(), {6, 5, 0}, "third"));
    EXPECT_TRUE(p.find("first").getComponent<RigidBody>()->isKinematic());
    EXPECT_FALSE(rayDownHits(p.scene(), {3, 5, 0}, "second"));
    RaycastHit hit;
    // No crate stands at x = 10, so only the ground could be met there. The miss shows that its
    // collider has left the world.
    EXPECT_FALSE(raycast(p.scene(), Vec3(10, 5, 0), Vec3(0, -1, 0), hit));
    const float y = p.find("first").transform().position().y;
    p.seconds(1);
    EXPECT_EQ(p.find("first").transform().position().y, y); // kinematic, although the ground is gone
}

TEST_F(PhysicsSystemTest, ColliderFollowsItsObjectsScaleAndFieldChanges) {
    BoxCollider* collider = nullptr;
    p.load([&](Scene& s) {
        GameObject& sign = object(s, "sign", {0, 0, 0});
        GameObject& board = object(s, "board", {0, 0, 0}, &sign);
        collider = &box(board, {1, 2, 1});
    });
    Bounds b = collider->bounds();
    EXPECT_NEAR(b.max.y - b.min.y, 2.0f, 1e-4f);
    // The scale is set on the parent, so the child's collider must take it in: a height of 2 * 3 =
    // 6.
    p.find("sign").transform().setLocalScale({1, 3, 1});
    p.steps(1);
    b = collider->bounds();
    EXPECT_NEAR(b.max.y - b.min.y, 6.0f, 1e-4f);
    // Plain field writes with no setter call; they are expected to show in the bounds after the
    // next step. The height becomes 1 * 3 = 3 and the centre 2 * 3 = 6.
    collider->size = {1, 1, 1};
    collider->center = {0, 2, 0};
    p.steps(1);
    b = collider->bounds();
    EXPECT_NEAR(b.max.y - b.min.y, 3.0f, 1e-4f);
    EXPECT_NEAR(b.center().y, 6.0f, 1e-4f); // the centre offset is scaled with its object
}

TEST_F(PhysicsSystemTest, ColliderTurnedIntoATriggerLetsBodiesFallThrough) {
    ReportSpy* floorSpy = nullptr;
    p.load([&](Scene& s) {
        GameObject& floor = object(s, "floor", {0, -0.5f, 0});
        box(floor, {20, 1, 20});
        floorSpy = &add<ReportSpy>(floor);
        GameObject& crate = object(s, "crate", {0, 0.5f, 0});
        box(crate, {1, 1, 1});
        body(crate);
    });
    p.seconds(0.5);
    // The crate is resting on the floor when the flag changes. The contact reported on landing
    // stays in the list, one trigger report follows, and with nothing to hold it the crate falls
    // on through.
    p.find("floor").getComponent<BoxCollider>()->isTrigger = true;
    p.seconds(1);
    EXPECT_LT(p.find("crate").transform().position().y, -2.0f);
    EXPECT_EQ(floorSpy->heard,
              (std::vector<std::string>{"contact crate Untagged", "trigger crate Untagged"}));
}

TEST_F(PhysicsSystemTest, ColliderWithNoExtentStaysOutOfTheWorldUntilItHasOne) {
    p.load([&](Scene& s) {
        GameObject& flat = object(s, "flat", {0, 0, 0});
        flat.transform().setLocalScale({1, 0, 1});
        box(flat, {1, 1, 1});
    });
    // No frame has run since loading, and the zero scale in y leaves the box with no height. The
    // ray must miss it, and exactly one log line must name the collider and its object.
    EXPECT_FALSE(rayDownHits(p.scene(), {0, 5, 0}, "flat"));
    const auto& lines = p.t.log.lines();
    ASSERT_EQ(lines.size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this checks the prefix
    // and leaves the rest of the message free.
    EXPECT_EQ(lines.front().rfind("BoxCollider on flat: ", 0), 0u) << lines.front();
    p.find("flat").transform().setLocalScale({1, 1, 1});
    // A proper scale is enough to bring the collider in, with neither a frame nor a call on the
    // collider in between.
    EXPECT_TRUE(rayDownHits(p.scene(), {0, 5, 0}, "flat"));
}

} // namespace
} // namespace engine
