/*
 * Checks the game's animation clips by measuring their motion instead of comparing stored keys. A
 * clip is looked up by name and its tracks by joint path; curve() turns one rotation or position
 * component into 64 samples, and correlation() and range() reduce these to timing and size.
 * Table-driven tests first hold the clips to their rigs, and the later ones check what single
 * motions must look like. Lookups throw when something is absent, which fails the running test.
 */
#include "GameCatalog.hpp"
#include "content/Rigs.hpp"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <gtest/gtest.h>
#include <numeric>
#include <span>
#include <vector>

namespace content {
namespace {

namespace hu = rig::humanoid;
namespace ho = rig::horse;
namespace ex = rig::excavator;

// Throws rather than returning null, so a misspelt or absent name fails the test with that name in
// the message.
const Clip& clip(const char* name) {
    const Clip* c = testing::gameCatalog().clip(name);
    if (!c) throw std::runtime_error(std::string("no clip ") + name);
    return *c;
}

// Gives the first track that fits both path and property. FigureClipsPoseEveryJoint relies on the
// exception to find joints that a clip leaves out.
const Track& track(const Clip& c, std::string_view path, Property p = Property::EulerRotation) {
    for (const Track& t : c.tracks)
        if (t.path == path && t.property == p) return t;
    throw std::runtime_error(c.name + " has no track for " + std::string(path));
}

// One component of a track, sampled evenly over the clip.
std::vector<float> curve(const Clip& c, std::string_view path, int axis,
                         Property p = Property::EulerRotation) {
    // Sample i lies at i/64 of the length, so index 32 is the middle and the end itself is not
    // taken; in a loop it would repeat the start.
    std::vector<float> out;
    for (int i = 0; i < 64; ++i)
        out.push_back(c.sample(track(c, path, p), c.length * float(i) / 64)[axis]);
    return out;
}

// The Pearson correlation of two curves of equal length: 1 when they move together, -1 when
// opposed, near 0 when a quarter cycle apart. It ignores how far they swing, so range() has to
// check that. A curve that never moves gives 0/0, a NaN, which fails the comparisons here.
float correlation(const std::vector<float>& a, const std::vector<float>& b) {
    const auto mean = [](const std::vector<float>& v) {
        return std::accumulate(v.begin(), v.end(), 0.0f) / float(v.size());
    };
    const float ma = mean(a), mb = mean(b);
    float ab = 0, aa = 0, bb = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        ab += (a[i] - ma) * (b[i] - mb);
        aa += (a[i] - ma) * (a[i] - ma);
        bb += (b[i] - mb) * (b[i] - mb);
    }
    return ab / std::sqrt(aa * bb);
}

// The full swing from lowest to highest sample. The list must not be empty, as both results are
// dereferenced.
float range(const std::vector<float>& v) {
    return *std::max_element(v.begin(), v.end()) - *std::min_element(v.begin(), v.end());
}

// Ties a clip to the rig it must fit. The first joint of the span is taken as the root, the one
// that needs a position track.
struct ClipOnRig {
    const char* name;
    std::span<const rig::Joint> joints;
    bool loops;
};

// Names are case-sensitive: "idle" belongs to the humanoid and "Idle" to the horse. A clip needs a
// row here to be covered by the two tests that walk this table.
const ClipOnRig clips[] = {
    {"walk", hu::joints, true},
    {"run", hu::joints, true},
    {"idle", hu::joints, true},
    {"pizzawalk", hu::joints, true},
    {"pizzaidle", hu::joints, true},
    {"death", hu::joints, false},
    {"idlebaba", hu::joints, true},
    {"Idle", ho::joints, true},
    {"Tarsus", ho::joints, true},
    {"Trot", ho::joints, true},
    {"horse/walk", ho::joints, true},
    {"horse/run", ho::joints, true},
    {"horse/idle", ho::joints, true},
    {"horse/pizzawalk", ho::joints, true},
    {"horse/pizzaidle", ho::joints, true},
    {"Take 001", ex::joints, false},
};

TEST(Animation, EveryClipDrivesJointsOfItsRigWithOrderedKeys) {
    for (const ClipOnRig& e : clips) {
        const Clip& c = clip(e.name);
        EXPECT_GT(c.length, 0) << e.name;
        EXPECT_EQ(c.loop, e.loops) << e.name;
        ASSERT_FALSE(c.tracks.empty()) << e.name;
        for (const Track& t : c.tracks) {
            const bool known = std::any_of(e.joints.begin(), e.joints.end(),
                                           [&](const rig::Joint& j) { return j.path == t.path; });
            EXPECT_TRUE(known) << e.name << " drives " << t.path << ", which its rig lacks";
            ASSERT_FALSE(t.keys.empty()) << e.name << " " << t.path;
            EXPECT_GE(t.keys.front().time, 0) << e.name << " " << t.path;
            // The small allowance is for rounding in key times computed as floats.
            EXPECT_LE(t.keys.back().time, c.length + 1e-5f) << e.name << " " << t.path;
            // Strictly rising times also rule out two keys at one moment, which would leave no
            // span to interpolate over.
            for (std::size_t k = 1; k < t.keys.size(); ++k)
                EXPECT_LT(t.keys[k - 1].time, t.keys[k].time) << e.name << " " << t.path;
            // A loop must come back to where it began, or the limb jumps at every repeat.
            if (c.loop) {
                // Sampled just before the end because time wraps in a loop: at the full length the
                // start could be compared with itself and hide a jump. For a rotation the limit
                // below is half a degree.
                const glm::vec3 d = c.sample(t, 0) - c.sample(t, c.length - 1e-4f);
                EXPECT_LT(glm::length(d), 0.5f) << e.name << " " << t.path << " jumps at the loop";
            }
        }
    }
}

// Cross-fading between clips of a figure only blends the joints the new clip drives: each clip must turn
// every joint and place the root joint, or a limb stays where the previous clip left it.
TEST(Animation, FigureClipsPoseEveryJoint) {
    for (const ClipOnRig& e : clips) {
        // Spans have no == of their own, so the rig is recognised by the address of its joint
        // table.
        if (e.joints.data() == ex::joints.data()) continue; // the excavator's body is the game's to swing
        const Clip& c = clip(e.name);
        for (const rig::Joint& j : e.joints)
            EXPECT_NO_THROW(track(c, j.path)) << e.name << " leaves " << j.path;
        EXPECT_NO_THROW(track(c, e.joints[0].path, Property::Position)) << e.name;
    }
}

TEST(Animation, WalkSwingsLegsInOppositePhaseAndArmsAgainstThem) {
    for (const char* name : {"walk", "run", "pizzawalk"}) {
        const Clip& c = clip(name);
        const auto legL = curve(c, hu::legL, 0), legR = curve(c, hu::legR, 0);
        // Close to -1 means that one leg is forward while the other is back. The swing of over 30
        // degrees is checked apart, since tiny opposed movements would correlate just as well.
        EXPECT_LT(correlation(legL, legR), -0.95f) << name;
        EXPECT_GT(range(legL), 30) << name;
    }
    const Clip& walk = clip("walk");
    // Each arm opposes the leg of its own side and so swings with the leg of the other side.
    EXPECT_LT(correlation(curve(walk, hu::armL, 0), curve(walk, hu::legL, 0)), -0.95f);
    EXPECT_LT(correlation(curve(walk, hu::armR, 0), curve(walk, hu::legR, 0)), -0.95f);
    // The hips rise at each passing step: twice a stride.
    const Track& hips = track(walk, hu::hips, Property::Position);
    // High at the start, lower after a quarter and back at the same height after half the clip:
    // the rise therefore comes twice in a full cycle.
    const float passing = walk.sample(hips, 0).y, stepping = walk.sample(hips, walk.length / 4).y;
    EXPECT_GT(passing - stepping, 0.02f);
    EXPECT_NEAR(walk.sample(hips, walk.length / 2).y, passing, 1e-3f);
}

TEST(Animation, RunIsQuickerAndWiderThanWalk) {
    const Clip& walk = clip("walk");
    const Clip& run = clip("run");
    EXPECT_LT(run.length, walk.length);
    // Compared as a ratio, so both clips can be retuned as long as the run's leg swing stays over
    // 1.3 times the walk's.
    EXPECT_GT(range(curve(run, hu::legL, 0)), 1.3f * range(curve(walk, hu::legL, 0)));
    EXPECT_GT(range(curve(run, hu::shinL, 0)), range(curve(walk, hu::shinL, 0)));
}

TEST(Animation, CarryingHoldsBothArmsForward) {
    for (const char* name : {"pizzawalk", "pizzaidle"}) {
        const Clip& c = clip(name);
        for (std::string_view arm : {hu::armL, hu::armR})
            for (float x : curve(c, arm, 0))
                EXPECT_LT(x, -45) << name << " " << arm;
    }
}

TEST(Animation, SecondFigureWavesWithARaisedArm) {
    const Clip& c = clip("idlebaba");
    // The upper arm has to stay raised through the whole clip; the waving itself is the forearm's
    // swing, checked below.
    for (float z : curve(c, hu::armR, 2))
        EXPECT_GT(z, 120);
    EXPECT_GT(range(curve(c, hu::forearmR, 2)), 30);
}

TEST(Animation, DeathEndsLyingOnTheGround) {
    const Clip& c = clip("death");
    EXPECT_FALSE(c.loop);
    const glm::vec3 hipsAt = c.sample(track(c, hu::hips, Property::Position), c.length);
    // Five seconds past the end the body must still lie flat: a clip that does not loop holds its
    // last pose.
    const glm::vec3 hipsTurn = c.sample(track(c, hu::hips), c.length + 5);
    EXPECT_LT(hipsAt.y, 0.3f);
    EXPECT_NEAR(hipsTurn.x, -90, 5);
    // The hips must start at standing height, or a clip that lies down throughout would pass.
    EXPECT_GT(c.sample(track(c, hu::hips, Property::Position), 0).y, 0.9f);
}

TEST(Animation, TrotIsQuickerThanTheWalkAndMovesDiagonalPairsTogether) {
    const Clip& walk = clip("Tarsus");
    const Clip& trot = clip("Trot");
    EXPECT_LT(trot.length, walk.length);
    EXPECT_GT(range(curve(trot, ho::legFL, 0)), range(curve(walk, ho::legFL, 0)));
    // A fore leg goes with the hind leg of the other side and against the other fore leg, which
    // gives the two beats of a trot.
    EXPECT_GT(correlation(curve(trot, ho::legFL, 0), curve(trot, ho::legBR, 0)), 0.95f);
    EXPECT_LT(correlation(curve(trot, ho::legFL, 0), curve(trot, ho::legFR, 0)), -0.95f);
    // The walk is four-beat: each fore leg moves as the hind leg of its side did a quarter stride before,
    // so no two legs move together.
    const Track& fore = track(walk, ho::legFL);
    // Holds the fore leg a quarter stride ahead. The last sample is at 63/64 + 0.25, about 1.23
    // lengths, so this counts on a looping clip wrapping its time.
    std::vector<float> foreLater;
    for (int i = 0; i < 64; ++i)
        foreLater.push_back(walk.sample(fore, walk.length * (float(i) / 64 + 0.25f)).x);
    const auto hindL = curve(walk, ho::legBL, 0);
    EXPECT_GT(correlation(foreLater, hindL), 0.99f);
    // Unshifted, the same two legs must be nearly uncorrelated, as equal waves a quarter cycle
    // apart are.
    EXPECT_LT(std::abs(correlation(curve(walk, ho::legFL, 0), hindL)), 0.1f);
}

TEST(Animation, DiggingClipLastsItsLengthAndComesBackToRest) {
    const Clip& c = clip("Take 001");
    EXPECT_FALSE(c.loop);
    EXPECT_FLOAT_EQ(c.length, 3.5f);
    // The game swings the body itself; the clip must leave it alone.
    EXPECT_TRUE(
        std::none_of(c.tracks.begin(), c.tracks.end(), [](const Track& t) { return t.path == ex::body; }));
    for (const rig::Joint& j : ex::joints) {
        // The body has no track in this clip, so looking it up would throw.
        if (j.path == ex::body) continue;
        const Track& t = track(c, j.path);
        // Compared without a tolerance: the track must start and end on exactly the rotation
        // stored in the rig, so the digger does not twitch when the clip begins or stops.
        EXPECT_EQ(c.sample(t, 0), j.rotation) << j.path;
        EXPECT_EQ(c.sample(t, c.length), j.rotation) << j.path;
    }
    // The boom dips into the ground first and lifts the load high later.
    const auto boom = curve(c, ex::boom, 0);
    const float rest = c.sample(track(c, ex::boom), 0).x;
    // The split at sample 28 of 64 lies at 28/64 of 3.5 seconds, about 1.5 seconds in. A larger
    // angle lowers the boom and a smaller one raises it, hence a maximum before the split and a
    // minimum after it.
    EXPECT_GT(*std::max_element(boom.begin(), boom.begin() + 28), rest + 15);
    EXPECT_LT(*std::min_element(boom.begin() + 28, boom.end()), rest - 10);
    EXPECT_GT(range(curve(c, ex::bucket, 0)), 60);
}

} // namespace
} // namespace content
