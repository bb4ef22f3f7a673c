/*
 * Checks what a collider looks like from outside: its bounds, how it answers rays, how it follows
 * changes and which input is refused. The bounds and error tests run tables of cases, with a new
 * world for each case so that no collider or id is left over from the one before. The other tests
 * change one world step by step, and their later expectations build on the earlier calls. Bounds
 * are read straight after a change, without a step, so they have to be up to date at once.
 */
#include "PhysicsTestSupport.hpp"

#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace engine::physics {
namespace {

using test::box;

// The scale changes the shape, then localPose places it on the body and bodyPose places the body
// in the world. In the row with an offset, a turn of 90 degrees takes (0, 0, 2) to (2, 0, 0). With
// the body at x = 1 the centre is at 3, and half a metre each way gives 2.5 to 3.5. The sphere
// shows that localPose isn't scaled: its centre stays at y = 1 while its radius grows to 3.
struct BoundsCase {
    const char* what;
    Shape shape;
    Pose localPose;
    glm::vec3 scale;
    Pose bodyPose; // the collider is on a body at this pose
    Aabb expected;
};

// clang-format off
const BoundsCase kBoundsCases[] = {
    {"box", BoxShape{{1, 2, 3}}, test::at({0, 0, 0}), {1, 1, 1}, test::at({10, 0, 0}), {{9, -2, -3}, {11, 2, 3}}},
    {"box scaled, negative scale counts as positive", BoxShape{{1, 1, 1}}, test::at({0, 0, 0}), {2, -1, 0.5f},
     test::at({0, 0, 0}), {{-2, -1, -0.5f}, {2, 1, 0.5f}}},
    {"box turned by its body", BoxShape{{1, 0.5f, 2}}, test::at({0, 0, 0}), {1, 1, 1}, {{0, 0, 0}, test::yaw(90)},
     {{-2, -0.5f, -1}, {2, 0.5f, 1}}},
    {"offset inside a turned body", BoxShape{{0.5f, 0.5f, 0.5f}}, test::at({0, 0, 2}), {1, 1, 1},
     {{1, 0, 0}, test::yaw(90)}, {{2.5f, -0.5f, -0.5f}, {3.5f, 0.5f, 0.5f}}},
    {"sphere takes the largest scale", SphereShape{1}, test::at({0, 1, 0}), {1, 3, 2}, test::at({0, 0, 0}),
     {{-3, -2, -3}, {3, 4, 3}}},
    {"capsule along x, height end to end", CapsuleShape{0.5f, 4, Axis::X}, test::at({0, 0, 0}), {1, 1, 1},
     test::at({0, 0, 0}), {{-2, -0.5f, -0.5f}, {2, 0.5f, 0.5f}}},
    {"capsule shorter than its caps is a sphere", CapsuleShape{1, 1, Axis::Y}, test::at({0, 0, 0}), {1, 1, 1},
     test::at({0, 0, 0}), {{-1, -1, -1}, {1, 1, 1}}},
};
// clang-format on

TEST(ColliderBounds, FollowShapeScalePoseAndBody) {
    for (const BoundsCase& c : kBoundsCases) {
        SCOPED_TRACE(c.what);
        World world;
        BodyDesc bodyDesc;
        bodyDesc.pose = c.bodyPose;
        bodyDesc.kinematic = true;
        ColliderDesc desc;
        desc.shape = c.shape;
        desc.localPose = c.localPose;
        desc.scale = c.scale;
        desc.body = world.addBody(bodyDesc);
        const Aabb bounds = world.colliderBounds(world.addCollider(desc));
        // The distance between corners covers all three axes in a single check.
        EXPECT_NEAR(glm::distance(bounds.min, c.expected.min), 0.0f, 1e-4f);
        EXPECT_NEAR(glm::distance(bounds.max, c.expected.max), 0.0f, 1e-4f);
    }
}

TEST(ColliderBounds, DisabledColliderStillHasItsBounds) {
    World world;
    ColliderDesc desc = box({3, 0, 0}, {1, 1, 1});
    // Disabling must not empty the bounds, so they can be asked for whether or not the collider
    // takes part in the world.
    desc.enabled = false;
    EXPECT_NEAR(world.colliderBounds(world.addCollider(desc)).centre().x, 3.0f, 1e-6f);
}

TEST(ColliderMesh, StaticMeshIsSolidAndHitByRays) {
    World world;
    // A 20 m square ramp rising 5 m along +z.
    ColliderDesc desc;
    // Two triangles that share the edge from corner 0 to corner 2. The slope is 5 in 20, so the
    // surface at z = 10 is 2.5 m high.
    desc.shape = MeshShape{{{-10, 0, 0}, {10, 0, 0}, {10, 5, 20}, {-10, 5, 20}}, {0, 1, 2, 0, 2, 3}};
    const ColliderId ramp = world.addCollider(desc);
    const std::optional<RayHit> hit = world.raycast({{0, 10, 10}, {0, -1, 0}});
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->collider, ramp);
    EXPECT_NEAR(hit->point.y, 2.5f, 1e-3f);
    // On a slope of one in four the normal has a y of about 0.97, and a positive sign means that
    // it faces the ray from above.
    EXPECT_GT(hit->normal.y, 0.9f);
    const BodyId ball = world.addBody({test::at({0, 6, 10})});
    ColliderDesc ballDesc;
    ballDesc.shape = SphereShape{0.5f};
    ballDesc.body = ball;
    world.addCollider(ballDesc);
    test::simulate(world, 1.0f);
    // With no ramp in its way the ball would have fallen from 6 m to about 1.1 m in this second,
    // so 1.5 m tells being held from passing through.
    EXPECT_GT(world.bodyPose(ball).position.y, 1.5f) << "rests on or rolls down the ramp, not through it";
}

TEST(ColliderChanges, ShapeBodyAndTriggerCanChangeAtAnyTime) {
    World world;
    test::addGround(world);
    const auto [body, own] = test::addBoxBody(world, {0, 0.5f, 0}, {0.5f, 0.5f, 0.5f});
    const ColliderId extra = world.addCollider(box({5, 1, 0}, {0.5f, 0.5f, 0.5f}));
    test::simulate(world, 0.5f);

    world.setColliderShape(extra, SphereShape{1}, {2, 2, 2});
    // A sphere of radius 1 at scale 2 has radius 2, and around a centre at y = 1 its top is at 3.
    EXPECT_NEAR(world.colliderBounds(extra).max.y, 3.0f, 1e-5f);

    world.setColliderBody(extra, body);
    EXPECT_EQ(world.colliderBody(extra), body);
    EXPECT_NEAR(glm::distance(world.colliderBounds(extra).centre(), glm::vec3(5, 1.5f, 0)), 0.0f, 0.01f)
        << "the local pose is kept, now relative to the body";
    world.setBodyPose(body, test::at({0, 10, 0}));
    // Moving the body carries the collider along without a step: 10 from the body plus 1 from the
    // local pose.
    EXPECT_NEAR(glm::distance(world.colliderBounds(extra).centre(), glm::vec3(5, 11, 0)), 0.0f, 1e-4f);

    // With both colliders triggers nothing holds the body up.
    world.setColliderTrigger(extra, true);
    world.setColliderTrigger(own, true);
    test::simulate(world, 2.0f);
    // Free fall for 2 s covers about 19.6 m from y = 10, so a body well below zero has gone right
    // through the ground.
    EXPECT_LT(world.bodyPose(body).position.y, -5.0f);
}

// One refused call. It gets a world with nothing in it and must throw, and message has to occur
// somewhere in the error text.
struct BadCall {
    const char* what;
    std::function<void(World&)> call;
    const char* message; // part of the error text
};

TEST(ColliderErrors, BadInputIsRefusedWithAClearMessage) {
    const BadCall cases[] = {
        {"flat box",
         [](World& w) {
             // Flat in y only, so a single half extent of zero is enough for a refusal.
             w.addCollider(box({0, 0, 0}, {1, 0, 1}));
         },
         "positive half extents"},
        {"negative radius",
         [](World& w) {
             ColliderDesc d;
             d.shape = SphereShape{-1};
             w.addCollider(d);
         },
         "sphere radius"},
        {"mesh index out of range",
         [](World& w) {
             ColliderDesc d;
             // Three corners allow indices 0 to 2. The bad value 3 stands at position 2 of the
             // list, and the message has to name both numbers.
             d.shape = MeshShape{{{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}, {0, 1, 3}};
             w.addCollider(d);
         },
         "mesh index 2 is 3"},
        {"mesh on a body",
         [](World& w) {
             ColliderDesc d;
             // The mesh itself is valid here, so the refusal must come from attaching it to a
             // body.
             d.shape = MeshShape{{{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}, {0, 1, 2}};
             d.body = w.addBody({});
             w.addCollider(d);
         },
         "static only"},
        {"layer out of range",
         [](World& w) {
             ColliderDesc d;
             d.layer = 32;
             w.addCollider(d);
         },
         "layer 32"},
        {"unknown body",
         [](World& w) {
             w.addCollider(box({0, 0, 0}, {1, 1, 1}, BodyId{99}));
         },
         "unknown body 99"},
        {"removed collider",
         [](World& w) {
             const ColliderId id = w.addCollider(box({0, 0, 0}, {1, 1, 1}));
             // The id was good a moment ago. Once removed it must count as unknown and not act on
             // some other collider.
             w.removeCollider(id);
             w.setColliderEnabled(id, false);
         },
         "unknown collider"},
        {"zero mass",
         [](World& w) {
             w.addBody({test::at({0, 0, 0}), 0.0f});
         },
         "mass"},
        {"not a rotation",
         [](World& w) {
             // A quaternion of four zeros has no length and can't be normalised to a rotation.
             w.addBody({{{0, 0, 0}, {0, 0, 0, 0}}});
         },
         "rotation"},
        {"character capsule through the collider calls",
         [](World& w) { w.removeCollider(w.characterCollider(w.addCharacter({}))); }, "capsule of character"},
        {"step with no time", [](World& w) { w.step(0); }, "dt"},
    };
    for (const BadCall& c : cases) {
        SCOPED_TRACE(c.what);
        World world;
        try {
            c.call(world);
            // Reached only when the call didn't throw. An exception of another type isn't caught
            // below and fails the test through GoogleTest.
            ADD_FAILURE() << "accepted";
        } catch (const std::invalid_argument& e) {
            // Looks for a part of the text, so the rest of a message can be reworded without
            // breaking the case.
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

} // namespace
} // namespace engine::physics
