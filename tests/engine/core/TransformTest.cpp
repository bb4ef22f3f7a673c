/*
 * Checks the conventions of the engine's rotation maths, the bits of its matrix product, and the
 * way transforms and object lookup behave inside a scene. The maths cases call free functions
 * directly. The scene cases start a TestEngine, build objects inside the load callback and keep
 * plain pointers to them, so those pointers are good only while that engine stands. Rotations are
 * judged mainly by where they send the forward axis, because different Euler angles can describe
 * the same rotation.
 */
#include "TestEngine.hpp"
#include "engine/core/MatrixProduct.hpp"

#include <cstring>
#include <gtest/gtest.h>
#include <random>

namespace engine {
namespace {

// Compares with a tolerance because a quarter turn in floats leaves a residue of about 4e-8 where
// the exact answer is zero.
void expectNear(const Vec3& a, const Vec3& b, float tol = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

// Angles are degrees as (pitch, yaw, roll), with forward along +Z. The last case fixes the order:
// pitching 30 takes forward to (0, -0.5, 0.866), and yawing 90 then swings the z part onto x. Yaw
// first would give (1, 0, 0), which a pitch about x leaves alone, so the -0.5 would be missing.
TEST(MathTest, EulerAnglesTurnTheForwardAxisAsEditorsDo) {
    struct Case {
        Vec3 euler;
        Vec3 forward;
        const char* why;
    };
    const Case cases[] = {
        {{0, 90, 0}, {1, 0, 0}, "yaw right turns forward to +X"},
        {{90, 0, 0}, {0, -1, 0}, "positive pitch looks down"},
        {{0, 0, 90}, {0, 0, 1}, "roll keeps forward"},
        {{30, 90, 0}, {0.8660254f, -0.5f, 0}, "pitch is applied before yaw"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        expectNear(quatFromEuler(c.euler) * kForward, c.forward);
    }
}

// World matrices feed physics and the state hash: the quick product must give glm's bits exactly,
// signed zeros included, or recorded plays would drift.
TEST(MathTest, MultiplyGivesGlmsProductBitForBit) {
    // The fixed seed repeats the same sequence on each run, so a trial number in a failure message
    // leads back to the same pair of matrices.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> spread(-50.0f, 50.0f);
    // Exact zeros of either sign, ones and plain values, as rotations, scales and placements hold them.
    const float special[] = {0.0f, -0.0f, 1.0f, -1.0f, 1e-30f, 3e30f};
    // Picks 0 to 5 take a special value and 6 to 9 a plain one, so about six entries in ten are
    // special and most products mix both sorts.
    const auto entry = [&] {
        const auto pick = static_cast<std::size_t>(random() % 10);
        return pick < 6 ? special[pick] : spread(random);
    };
    for (int trial = 0; trial < 2000; ++trial) {
        Mat4 a, b;
        for (int c = 0; c < 4; ++c)
            for (int r = 0; r < 4; ++r) {
                a[c][r] = entry();
                b[c][r] = entry();
            }
        const Mat4 quick = multiply(a, b);
        const Mat4 reference = a * b;
        // Bytes are compared because == would accept 0.0f for -0.0f and would reject a NaN that
        // matches. NaNs can occur here: 3e30 times 3e30 overflows to infinity, and two infinities
        // of opposite sign may then be added.
        ASSERT_EQ(std::memcmp(&quick, &reference, sizeof(Mat4)), 0) << "trial " << trial;
    }
}

// The angles that come back may differ from those put in, so the rotations are compared and the
// angles are held only to their range.
TEST(MathTest, EulerRoundTripAndRange) {
    const Vec3 angles[] = {{10, 20, 30}, {350, 10, 200}, {0, 270, 0}, {45, 0, 315}};
    for (const Vec3& a : angles) {
        const Vec3 back = eulerFromQuat(quatFromEuler(a));
        const Quat q1 = quatFromEuler(a), q2 = quatFromEuler(back);
        // Unit quaternions q and -q are the same rotation, so a dot product of -1 is as good a
        // match as 1.
        EXPECT_NEAR(std::abs(glm::dot(q1, q2)), 1.0f, 1e-5f);
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(back[i], 0.0f);
            // The range is half open: a full turn has to come back as 0, not as 360.
            EXPECT_LT(back[i], 360.0f);
        }
    }
}

TEST(MathTest, MoveTowardsLandsExactlyOnTheTarget) {
    // The distance is 5 and the step 10, so the move must stop on the target itself, hence the
    // exact comparison. With a step of 1 the result is a fifth of the way, (0.6, 0.8, 0).
    EXPECT_EQ(moveTowards({0, 0, 0}, {3, 4, 0}, 10.0f), Vec3(3, 4, 0));
    expectNear(moveTowards({0, 0, 0}, {3, 4, 0}, 1.0f), {0.6f, 0.8f, 0});
}

TEST(TransformTest, ChildrenFollowParentsAndKeepWorldPoseWhenReparented) {
    testing::TestEngine t;
    GameObject *parent = nullptr, *child = nullptr;
    t.load([&](Scene& s) {
        parent = &s.createObject("car");
        child = &s.createObject("wheel", parent);
    });
    parent->transform().setPosition({10, 0, 0});
    parent->transform().setEulerAngles({0, 90, 0});
    child->transform().setLocalPosition({0, 0, 2});
    // The parent's yaw turns the child's local (0, 0, 2) into (2, 0, 0), and adding the parent's
    // (10, 0, 0) gives 12.
    expectNear(child->transform().position(), {12, 0, 0});
    expectNear(child->transform().forward(), {1, 0, 0});
    // Detaching has to rewrite the child's local pose: left at (0, 0, 2) without a parent, the
    // child would jump there.
    child->transform().setParent(nullptr);
    expectNear(child->transform().position(), {12, 0, 0});
    EXPECT_EQ(parent->transform().childCount(), 0u);
}

TEST(TransformTest, RotateTurnsAboutTheObjectsOwnAxes) {
    testing::TestEngine t;
    GameObject* o = nullptr;
    t.load([&](Scene& s) { o = &s.createObject("o"); });
    o->transform().setEulerAngles({0, 0, 90});
    // Rolled 90 degrees, the object's own x axis points world up: pitching about it turns
    // forward towards world +X instead of down.
    o->transform().rotate(kRight, 90.0f);
    expectNear(o->transform().forward(), {1, 0, 0});
    // The object stands at the origin, so the target lies straight along -Z. The up check shows
    // that lookAt also drops the roll left by the earlier turns.
    o->transform().lookAt({0, 0, -5});
    expectNear(o->transform().forward(), {0, 0, -1});
    expectNear(o->transform().up(), {0, 1, 0});
}

TEST(TransformTest, FindByPathSeesInactiveObjectsOnlyWhenAsked) {
    testing::TestEngine t;
    t.load([](Scene& s) {
        GameObject& controllers = s.createObject("controllers");
        s.createObject("pause", &controllers);
        s.createObject("hidden", &controllers).setActive(false);
        s.createObject("Main Camera").setTag("MainCamera");
    });
    Scene& s = t.scene();
    ASSERT_NE(s.find("controllers/pause"), nullptr);
    EXPECT_EQ(s.find("controllers/pause")->name(), "pause");
    // The plain find passes over an inactive object, while findPath with true returns it. Child
    // indices count inactive objects too, which is why "hidden" is child 1 further down.
    EXPECT_EQ(s.find("controllers/hidden"), nullptr);
    EXPECT_NE(s.findPath("controllers/hidden", true), nullptr);
    EXPECT_EQ(s.find("controllers/missing"), nullptr);
    EXPECT_EQ(s.findWithTag("MainCamera")->name(), "Main Camera");
    EXPECT_EQ(s.find("controllers")->child(1)->name(), "hidden");
}

} // namespace
} // namespace engine
