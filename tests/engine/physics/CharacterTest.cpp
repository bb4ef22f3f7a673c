/*
 * Tests the character capsule directly on the physics World, without game objects. A walker is
 * added, moved by simpleMove, which brings gravity, or by move, which doesn't, and then its
 * position and the MoveResult of the move are checked. A character travels only in those calls,
 * while world.step advances the bodies around it, so the loops call both in turn. Cases that need
 * different surroundings build a world of their own inside the test. The expected positions come
 * from the radius and skin below, because the capsule comes to rest a skin width away from what it
 * meets.
 */
#include "PhysicsTestSupport.hpp"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace engine::physics {
namespace {

using test::box;
using test::kStep;

constexpr float kRadius = 0.4f;
constexpr float kSkin = 0.08f;
// Half the height plus the skin: 0.9 + 0.08 = 0.98.
constexpr float kStandY = 0.9f + kSkin; // capsule centre of a 1.8 m character standing on y = 0

// Returns the first hit on the collider, or null if the move didn't touch it. The pointer leads
// into result.hits, so the MoveResult has to be kept in a variable for as long as it is used.
const ControllerHit* hitOn(const MoveResult& result, ColliderId collider) {
    const auto it = std::find_if(result.hits.begin(), result.hits.end(),
                                 [&](const ControllerHit& h) { return h.collider == collider; });
    return it == result.hits.end() ? nullptr : &*it;
}

class CharacterScene : public ::testing::Test {
  protected:
    void SetUp() override { ground = test::addGround(world); }

    // Adds a walker that by default stands on the ground at the origin. Its limits are written out
    // here, whereas the tests that fill a CharacterDesc themselves leave the step offset and slope
    // limit at their defaults.
    CharacterId addWalker(glm::vec3 position = {0, kStandY, 0}) {
        CharacterDesc desc;
        desc.position = position;
        desc.radius = kRadius;
        desc.height = 1.8f;
        desc.stepOffset = 0.3f;
        desc.slopeLimit = 45;
        desc.skinWidth = kSkin;
        // Only the address matters: a ray that hits the capsule hands it back, which shows whose
        // collider it was.
        desc.user = &walkerTag;
        return world.addCharacter(desc);
    }

    // Walks at a velocity for some seconds, keeping the result of the last move.
    MoveResult walk(CharacterId walker, glm::vec3 velocity, float seconds) {
        MoveResult last;
        // Rounded, since the float quotient can land just below a whole number and a plain cast
        // would then drop a step. 2 s at 0.02 s gives 100 moves.
        for (int i = 0; i < static_cast<int>(std::lround(seconds / kStep)); ++i) {
            last = world.simpleMove(walker, velocity, kStep);
            world.step(kStep);
        }
        return last;
    }

    World world;
    ColliderId ground;
    int walkerTag = 0;
};

TEST_F(CharacterScene, SlidesAlongAWallAndReportsWallAndGround) {
    const ColliderId wall = world.addCollider(box({1.5f, 1, 0}, {0.5f, 1, 20}));
    const CharacterId walker = addWalker();
    const MoveResult last = walk(walker, {2, 0, 2}, 2.0f);
    const glm::vec3 at = world.characterPosition(walker);
    // The wall's face is at x = 1, so the centre stops at 1 - 0.4 - 0.08 = 0.52.
    EXPECT_NEAR(at.x, 1 - kRadius - kSkin, 0.01f) << "kept its skin from the wall";
    EXPECT_NEAR(at.z, 4.0f, 0.1f) << "slid on at full speed along it";
    EXPECT_NEAR(at.y, kStandY, 0.01f);
    EXPECT_TRUE(last.grounded);
    EXPECT_TRUE(last.sides);
    const ControllerHit* wallHit = hitOn(last, wall);
    ASSERT_NE(wallHit, nullptr) << "the wall is reported on every move that touches it";
    EXPECT_NEAR(wallHit->normal.x, -1.0f, 1e-3f);
    EXPECT_NEAR(wallHit->point.x, 1.0f, 0.01f);
    // The wanted direction is diagonal, with about 0.7 in x. The hit tells the way the character
    // was going when it met the wall, not the slide that follows.
    EXPECT_GT(wallHit->moveDirection.x, 0.5f);
    const ControllerHit* groundHit = hitOn(last, ground);
    ASSERT_NE(groundHit, nullptr) << "and so is the ground";
    EXPECT_NEAR(groundHit->normal.y, 1.0f, 1e-3f);
    // The ground is a static collider, so its hit carries an empty body id.
    EXPECT_FALSE(groundHit->body);
}

struct StepCase {
    const char* what;
    float height; // m
    bool climbs;
};

// Each block has its front face at z = 2 and its top at the height of the case. In 150 moves of
// 0.04 m a walker that isn't stopped covers 6 m, which takes it well onto the block, while a
// blocked one stays before the face.
TEST_F(CharacterScene, ClimbsSmallStepsAndStopsAtHighOnes) {
    const StepCase cases[] = {
        {"kerb", 0.1f, true},
        {"stair", 0.25f, true},
        {"just over the step offset", 0.35f, false},
        {"wall", 1.5f, false},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.what);
        World scene;
        test::addGround(scene);
        const ColliderId step = scene.addCollider(box({0, c.height / 2, 6}, {5, c.height / 2, 4}));
        CharacterDesc desc;
        desc.position = {0, kStandY, 0};
        desc.radius = kRadius;
        desc.height = 1.8f;
        desc.skinWidth = kSkin;
        const CharacterId walker = scene.addCharacter(desc);
        MoveResult last;
        bool metStep = false;
        for (int i = 0; i < 150; ++i) {
            last = scene.simpleMove(walker, {0, 0, 2}, kStep);
            // Kept over all moves, because a single one need not touch the step. It proves that
            // the walker did arrive there, so a blocked case can't pass by never reaching it.
            metStep = metStep || hitOn(last, step);
            scene.step(kStep);
        }
        const glm::vec3 at = scene.characterPosition(walker);
        EXPECT_TRUE(metStep);
        EXPECT_TRUE(last.grounded);
        if (c.climbs) {
            EXPECT_NEAR(at.y, kStandY + c.height, 0.01f) << "stands on the step";
            EXPECT_GT(at.z, 5.5f);
            EXPECT_NE(hitOn(last, step), nullptr) << "the step is now its ground";
        } else {
            EXPECT_NEAR(at.y, kStandY, 0.01f) << "still on the ground";
            // Below the capsule's round bottom a ledge lets it come closer than a wall does, but never in.
            EXPECT_GE(at.z, 2 - kRadius - kSkin - 0.01f);
            // The front of the capsule may come right up to the face but not beyond it, apart from
            // 1 mm for rounding.
            EXPECT_LE(at.z + kRadius, 2.001f) << "stopped at the face";
        }
    }
}

TEST_F(CharacterScene, WalksUpAndDownStairsWithoutLeavingThem) {
    // Five stairs of 0.2 m by 0.4 m up to a landing 1 m high.
    for (int i = 0; i < 5; ++i) {
        // The tops rise from 0.2 to 1.0 m. The first stair begins at z = 7 and the fifth ends at z
        // = 9, where the landing takes over at the same height.
        const float top = 0.2f * static_cast<float>(i + 1);
        world.addCollider(box({0, top / 2, 7.2f + 0.4f * static_cast<float>(i)}, {3, top / 2, 0.2f}));
    }
    world.addCollider(box({0, 0.5f, 11.5f}, {3, 0.5f, 2.5f}));
    // 150 moves of 0.04 m carry it 6 m, from z = 5 to 11 on the landing, and the other 150 bring
    // it back.
    const CharacterId walker = addWalker({0, kStandY, 5});
    for (int i = 0; i < 300; ++i) {
        const MoveResult result = world.simpleMove(walker, {0, 0, i < 150 ? 2.0f : -2.0f}, kStep);
        // Going down is the harder half: each edge leaves a drop of 0.2 m under the walker, and it
        // must follow the stairs instead of floating for a few moves.
        ASSERT_TRUE(result.grounded) << "move " << i;
        world.step(kStep);
        // The last move before it turns round.
        if (i == 149) {
            EXPECT_NEAR(world.characterPosition(walker).y, kStandY + 1, 0.01f) << "up on the landing";
            EXPECT_NEAR(world.characterPosition(walker).z, 11.0f, 0.05f) << "at full speed";
        }
    }
    EXPECT_NEAR(world.characterPosition(walker).y, kStandY, 0.01f);
    EXPECT_NEAR(world.characterPosition(walker).z, 5.0f, 0.05f);
}

TEST_F(CharacterScene, CornerHoldsItWhereverItIsPushed) {
    world.addCollider(box({1.5f, 1, 0}, {0.5f, 1, 5}));
    world.addCollider(box({0, 1, 3.5f}, {5, 1, 0.5f}));
    const CharacterId walker = addWalker();
    // The same walker is pushed on from where the last push left it, so creeping a little deeper
    // into the corner with each push would add up and show.
    for (const glm::vec3 push : {glm::vec3(3, 0, 3), glm::vec3(3, 0, 1), glm::vec3(1, 0, 3)}) {
        walk(walker, push, 1.0f);
        // Pushed in at a slant it keeps within its skin of each wall, never touching.
        const glm::vec3 at = world.characterPosition(walker);
        EXPECT_GE(at.x, 1 - kRadius - kSkin - 1e-3f);
        // The faces are at x = 1 and z = 3. The centre may use up at most half of the skin, so x
        // stays between about 0.52 and 0.56.
        EXPECT_LT(at.x, 1 - kRadius - kSkin / 2);
        EXPECT_GE(at.z, 3 - kRadius - kSkin - 1e-3f);
        EXPECT_LT(at.z, 3 - kRadius - kSkin / 2);
    }
}

struct SlopeCase {
    const char* what;
    float degrees;
    bool climbs;
};

// Runs each angle in its own world with the slope limit left at its default. The ramp starts at z
// = 2 and 200 moves of 0.04 m make 8 m of walking, so a climber gets far up while the steep ramp
// holds the walker at its foot.
TEST_F(CharacterScene, WalksUpGentleSlopesOnly) {
    const SlopeCase cases[] = {{"gentle", 20, true}, {"near the limit", 40, true}, {"steep", 60, false}};
    for (const SlopeCase& c : cases) {
        SCOPED_TRACE(c.what);
        World scene;
        test::addGround(scene);
        // Height gained over the 10 m that the ramp runs along z, for example about 3.6 m at 20
        // degrees.
        const float rise = 10 * std::tan(glm::radians(c.degrees));
        ColliderDesc ramp;
        // Four corners make two triangles that share the diagonal from corner 0 to corner 2.
        ramp.shape = MeshShape{{{-5, 0, 2}, {5, 0, 2}, {5, rise, 12}, {-5, rise, 12}}, {0, 1, 2, 0, 2, 3}};
        scene.addCollider(ramp);
        CharacterDesc desc;
        desc.position = {0, kStandY, 0};
        desc.radius = kRadius;
        desc.height = 1.8f;
        desc.skinWidth = kSkin;
        const CharacterId walker = scene.addCharacter(desc);
        for (int i = 0; i < 200; ++i) {
            scene.simpleMove(walker, {0, 0, 2}, kStep);
            scene.step(kStep);
        }
        const glm::vec3 at = scene.characterPosition(walker);
        if (c.climbs) {
            EXPECT_GT(at.z, 5.0f);
            // Compares the height with that of the ramp at the z it reached. Measuring from 2.5
            // instead of 2 and taking nine tenths leaves slack for how the round bottom rests on a
            // slope.
            EXPECT_GT(at.y, kStandY + (at.z - 2.5f) * std::tan(glm::radians(c.degrees)) * 0.9f);
        } else {
            EXPECT_LT(at.z, 2.2f);
            EXPECT_LT(at.y, kStandY + 0.35f) << "no higher than a step";
        }
    }
}

TEST_F(CharacterScene, StandsOnTheGroundUnderGravityAndFallsOffEdges) {
    const CharacterId walker = addWalker();
    // Even with no speed the walker has to meet the ground again in every move, or grounded would
    // flicker while it stands.
    for (int i = 0; i < 50; ++i) {
        const MoveResult result = world.simpleMove(walker, {0, 0, 0}, kStep);
        ASSERT_TRUE(result.grounded);
        ASSERT_NE(hitOn(result, ground), nullptr) << "move " << i;
        world.step(kStep);
    }
    EXPECT_NEAR(world.characterPosition(walker).y, kStandY, 1e-3f);
    EXPECT_TRUE(world.isGrounded(walker));

    // Puts it about 4 m above its standing height. That fall takes roughly 0.9 s, so the 2 s below
    // are enough to land.
    world.setCharacterPosition(walker, {0, 5, 0});
    const MoveResult first = world.simpleMove(walker, {0, 0, 0}, kStep);
    EXPECT_FALSE(first.grounded);
    // The state kept by the world must agree with the result of the last move.
    EXPECT_FALSE(world.isGrounded(walker));
    walk(walker, {0, 0, 0}, 2.0f);
    EXPECT_NEAR(world.characterPosition(walker).y, kStandY, 1e-3f) << "fell and landed";
    EXPECT_TRUE(world.isGrounded(walker));
}

TEST_F(CharacterScene, MoveAppliesNoGravityOfItsOwn) {
    const CharacterId walker = addWalker({0, 3, 0});
    for (int i = 0; i < 20; ++i)
        world.move(walker, {0.05f, 0, 0});
    // Twenty moves in the air without losing height: the caller of move has to add any fall
    // itself. The x parts add up to 20 × 0.05 = 1 m.
    EXPECT_NEAR(world.characterPosition(walker).y, 3.0f, 1e-5f);
    EXPECT_NEAR(world.characterPosition(walker).x, 1.0f, 1e-4f);
}

TEST_F(CharacterScene, NeverPassesThroughEvenInOneLongMove) {
    // Only 0.1 m thick, so a move of 50 m that tested just its end point would jump over it. The
    // near face is at z = 9.95.
    const ColliderId wall = world.addCollider(box({0, 1, 10}, {5, 1, 0.05f}));
    const CharacterId walker = addWalker();
    const MoveResult result = world.move(walker, {0, -0.01f, 50});
    EXPECT_NEAR(world.characterPosition(walker).z, 10 - 0.05f - kRadius - kSkin, 0.01f);
    EXPECT_NE(hitOn(result, wall), nullptr);
    // Tries again from a start already resting against the wall, where the way to the first
    // contact is almost nothing.
    world.move(walker, {0, -0.01f, 50});
    EXPECT_LT(world.characterPosition(walker).z, 10.0f);
}

TEST_F(CharacterScene, BodiesBlockItAndAreNotPushed) {
    // This wall begins at z = 3.5, half a metre behind the crate. A crate that was pushed would
    // have room to slide, so the check that it stays does mean something.
    world.addCollider(box({0, 1, 4}, {5, 1, 0.5f}));
    const auto [crate, crateCollider] = test::addBoxBody(world, {0, 0.5f, 2.5f}, {0.5f, 0.5f, 0.5f}, 10);
    // Lets the crate settle first, so its position isn't still changing when it is noted.
    test::simulate(world, 0.5f);
    const glm::vec3 crateAt = world.bodyPose(crate).position;
    const CharacterId walker = addWalker();
    const MoveResult last = walk(walker, {0, 0, 3}, 2.0f);
    EXPECT_NEAR(world.characterPosition(walker).z, 2 - kRadius - kSkin, 0.01f);
    EXPECT_NEAR(glm::distance(world.bodyPose(crate).position, crateAt), 0.0f, 0.01f) << "the crate stays";
    const ControllerHit* crateHit = hitOn(last, crateCollider);
    ASSERT_NE(crateHit, nullptr);
    // The hit on a crate names its body as well as its collider, which tells it apart from a
    // static one.
    EXPECT_EQ(crateHit->body, crate);
}

TEST_F(CharacterScene, ItsCapsuleIsAColliderOfTheWorld) {
    const CharacterId walker = addWalker({0, kStandY, 5});
    const ColliderId capsule = world.characterCollider(walker);
    std::optional<RayHit> hit = world.raycast({{0, 1, 0}, {0, 0, 1}});
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->collider, capsule);
    EXPECT_EQ(hit->colliderUser, &walkerTag);
    // The ray meets the capsule at its radius: 5 - 0.4 = 4.6. The skin is a gap kept while moving
    // and no part of the collider.
    EXPECT_NEAR(hit->distance, 5 - kRadius, 1e-4f);

    world.move(walker, {0, 0, 2});
    // Read with no world step in between, so move itself must carry the collider along.
    EXPECT_NEAR(world.raycast({{0, 1, 0}, {0, 0, 1}})->distance, 7 - kRadius, 1e-4f)
        << "the capsule moved along";

    // Switching off the capsule through the ordinary collider call takes the whole character out:
    // rays miss it, and move reports no hits and changes nothing.
    world.setColliderEnabled(capsule, false);
    EXPECT_FALSE(world.raycast({{0, 1, 0}, {0, 0, 1}}).has_value());
    EXPECT_TRUE(world.move(walker, {0, 0, 1}).hits.empty());
    EXPECT_NEAR(world.characterPosition(walker).z, 7.0f, 1e-5f) << "a disabled character stays put";

    // A dynamic body falling on the character lands on its capsule.
    world.setColliderEnabled(capsule, true);
    const BodyId ball = world.addBody({test::at({0, 4, 7})});
    ColliderDesc ballDesc;
    ballDesc.shape = SphereShape{0.2f};
    ballDesc.body = ball;
    world.addCollider(ballDesc);
    test::simulate(world, 0.5f);
    EXPECT_GT(world.bodyPose(ball).position.y, kStandY + 0.5f);

    world.removeCharacter(walker);
    // The capsule belongs to its character and goes with it, so its id is no longer known
    // afterwards.
    EXPECT_FALSE(world.contains(capsule));
    EXPECT_FALSE(world.raycast({{0, 1, 0}, {0, 0, 1}}).has_value());
}

TEST_F(CharacterScene, StepsOutOfABodyPlacedOnIt) {
    const CharacterId walker = addWalker();
    // A kinematic crate placed overlapping the character's side.
    test::addBoxBody(world, {0.7f, 1, 0}, {0.5f, 1, 0.5f}, 1, true);
    // The crate's side is at x = 0.2 and the capsule reaches x = 0.4, so they overlap by 0.2 m.
    // The speed is zero, which leaves pushing out of the overlap as the only cause for a move to
    // the side.
    world.simpleMove(walker, {0, 0, 0}, kStep);
    EXPECT_LT(world.characterPosition(walker).x, 0.2f - kRadius + 1e-3f) << "pushed out to the -x side";
}

} // namespace
} // namespace engine::physics
