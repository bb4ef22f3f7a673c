/*
 * Checks the digging component on a whole DigSite level, and the turntable component on a small
 * scene of its own. Digging tests tap the lever, run frames and compare public fields, scene
 * objects and the log. Two timers run side by side in a load: the swing advances by frames and the
 * clip by seconds, so the frame time decides which ends first. Tests that dig run one frame before
 * the first tap, which brings the body to rest with yamount below zero.
 */
#include "excavator/excavatormovement.hpp"

#include "DigSite.hpp"
#include "driving/CarController.hpp"
#include "driving/Rotation.hpp"
#include "engine/components/AnimationPlayer.hpp"
#include "engine/components/Camera.hpp"
#include "engine/physics/RigidBody.hpp"
#include "excavator/rotationexcavator.hpp"

#include <gtest/gtest.h>

namespace game::excavatortest {
namespace {

// The turns of the 140 frames grow by 0.005 from zero: 0 + 0.005 + ... + 0.695 = 0.005 * 139 * 140
// / 2 = 48.65.
constexpr float kOutTurn = 48.65f;    // degrees turned by a whole out-swing
constexpr float kLastOutStep = 0.69f; // the swing back's first step, taken in the out-swing's last frame
// The way back undoes 0.69 down to 0, which is 0.005 * 138 * 139 / 2 = 47.955, and its closing
// step of -0.005 turns the body outwards again: 48.65 - 47.955 + 0.005 = 0.7.
constexpr float kNetTurn = 0.7f;      // degrees each load leaves the body turned further

// Tests done before each frame, so nothing runs when it already holds. ASSERT_TRUE needs a void
// function and on failure leaves this helper alone; the calling test goes on.
void runUntil(DigSite& site, const std::function<bool()>& done, const char* what) {
    for (int i = 0; i < 2000 && !done(); ++i)
        site.world.frame();
    ASSERT_TRUE(done()) << what;
}

TEST(excavatormovement, SwingsOut140FramesAndBack140FramesWhateverTheFrameTime) {
    for (float dt : {1.0f / 60.0f, 1.0f / 20.0f}) {
        SCOPED_TRACE("frame time " + std::to_string(dt));
        // Five loads are needed and three are dug, so no load hands over to the dumper and the
        // lever stays usable.
        DigSite site({.loadsAt18 = 5, .dt = dt});
        site.world.frame();
        // With no tap yet, yamount goes from 0 to -0.005 and the body turns by the opposite
        // amount.
        EXPECT_NEAR(site.digger->yamount, -0.005f, 1e-6f) << "the first frame swings back once";
        EXPECT_NEAR(site.bodyYaw(), 0.005f, 1e-5f);
        for (int load = 1; load <= 3; ++load) {
            SCOPED_TRACE("load " + std::to_string(load));
            const float rest = site.bodyYaw();
            site.world.log.clear();
            site.tapLever(); // the tap frame, then the first out-swing frame
            int out = 1;
            while (site.digger->status && out < 500) {
                EXPECT_TRUE(site.bucketSand->activeSelf()) << "sand in the bucket during the out-swing";
                site.world.frame();
                ++out;
            }
            EXPECT_EQ(out, 140);
            EXPECT_NEAR(site.bodyYaw(), rest + kOutTurn - kLastOutStep, 2e-3f);
            EXPECT_FALSE(site.bucketSand->activeSelf());
            EXPECT_TRUE(site.pile->activeSelf());
            EXPECT_EQ(site.world.logCount("0.6949995"), 1) << "the turn that ended the out-swing";
            // The frame that ended the out-swing also made the first step back, hence one.
            int back = 1;
            while (site.digger->yamount >= 0.0f && back < 500) {
                site.world.frame();
                ++back;
            }
            EXPECT_EQ(back, 140);
            EXPECT_NEAR(site.bodyYaw(), rest + kNetTurn, 2e-3f);
            runUntil(
                site, [&] { return !site.digger->isJoyStickPressed; }, "the lever comes free");
        }
        EXPECT_NEAR(site.bodyYaw(), 0.005f + 3 * kNetTurn, 5e-3f);
    }
}

// The digging clip lasts 3.5 s; the out-swing 140 frames: 2.33 s at 60 frames a second,
// 4.67 s at 30.
TEST(excavatormovement, RaisesThePileFromTheSecondLoadAndHandsOverOnTheLast) {
    // At 60 frames a second the clip takes 210 frames and outlasts the 140 of the out-swing; at 30
    // it takes 105 and ends inside it. Each pile list needs as many entries as loads, since it is
    // read at load - 1.
    const struct {
        const char* name;
        float dt;
        int loads;
        std::vector<float> pile; // height scale after each load
        bool clipEndsMidSwing;   // the lever comes free before the out-swing is over
    } rows[] = {
        {"one load", 1.0f / 60.0f, 1, {1.0f}, false},
        {"clip longer than the out-swing", 1.0f / 60.0f, 3, {1.0f, 1.5f, 2.0f}, false},
        {"clip shorter than the out-swing: the last load is not raised",
         1.0f / 30.0f,
         3,
         {1.0f, 1.5f, 1.5f},
         true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        DigSite site({.loadsAt18 = row.loads, .dt = row.dt});
        site.world.frame();
        const engine::Vec3 promptAt = site.prompt->transform().localPosition();
        for (int load = 1; load <= row.loads; ++load) {
            SCOPED_TRACE("load " + std::to_string(load));
            const bool last = load == row.loads;
            // Moved off its place first, so the position check after the tap proves that the tap
            // puts it back.
            site.prompt->transform().setLocalPosition(promptAt +
                                                      engine::Vec3(0, 1, 0)); // as a bobbing prompt might
            site.world.log.clear();
            site.tapLever();
            EXPECT_EQ(site.digger->Counter, load);
            EXPECT_EQ(site.leverFace(), "joyReverse");
            EXPECT_FALSE(site.prompt->activeSelf());
            EXPECT_EQ(site.prompt->transform().localPosition(), promptAt);
            EXPECT_EQ(site.world.logCount("new Lever"), 1);
            EXPECT_EQ(site.digger->gameObject().getComponent<engine::AnimationPlayer>()->current(),
                      "Take 001");
            runUntil(
                site, [&] { return !site.digger->isJoyStickPressed; }, "the clip ends");
            EXPECT_EQ(site.digger->status, row.clipEndsMidSwing);
            runUntil(
                site, [&] { return !site.digger->status && site.digger->yamount < 0.0f; },
                "the body comes to rest");
            EXPECT_TRUE(site.pile->activeSelf());
            EXPECT_FLOAT_EQ(site.pileHeight(), row.pile[static_cast<std::size_t>(load - 1)]);
            EXPECT_EQ(site.leverFace(), "joyForward");
            // The last load makes the handover: prompt and lever go away, the arrow appears, and
            // the dumper gets its driving components and leaves kinematic mode.
            EXPECT_EQ(site.prompt->activeSelf(), !last);
            EXPECT_EQ(site.lever->activeSelf(), !last);
            EXPECT_EQ(site.arrow->activeSelf(), last);
            EXPECT_EQ(site.dumperDriven(), last);
            EXPECT_EQ(site.dumper->getComponent<Rotation>()->enabled(), last);
            EXPECT_EQ(site.dumper->getComponent<engine::RigidBody>()->isKinematic(), !last);
            EXPECT_EQ(site.world.logCount("Car Change"), last ? 1 : 0);
        }
        EXPECT_TRUE(site.digger->dumped);
        site.tapLever();
        EXPECT_EQ(site.digger->Counter, row.loads) << "the hidden lever takes no more taps";
    }
}

TEST(excavatormovement, IgnoresTapsOffTheLeverAndWhileALoadIsDug) {
    const struct {
        const char* name;
        bool digFirst; // a load is being dug when the tap comes
        void (*act)(DigSite&);
    } rows[] = {
        {"a tap on another collider", false, [](DigSite& s) { s.world.tap(*s.otherButton, *s.tapCamera); }},
        {"a tap that meets nothing", false,
         [](DigSite& s) {
             s.world.tapAt({5.0f, 5.0f});
         }},
        {"a finger resting on the lever", false,
         [](DigSite& s) {
             const engine::Vec3 at = s.tapCamera->worldToScreenPoint(s.lever->transform().position());
             // Held is set without pressed, so these frames carry no new press, and resting on the
             // lever must not count as a tap.
             engine::InputFrame held;
             held.mousePosition = {at.x, at.y};
             held.mouseHeld = true;
             for (int i = 0; i < 3; ++i)
                 s.world.frame(held);
         }},
        {"a second tap on the lever while digging", true, [](DigSite& s) { s.tapLever(); }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        DigSite site;
        site.world.frame();
        if (row.digFirst) {
            site.tapLever();
            // The out-swing is 11 frames old after this and the second tap takes two more, well
            // inside its 140, so status should still read true.
            site.world.frames(10);
        }
        const int counter = site.digger->Counter;
        const bool status = site.digger->status;
        const long taps = site.world.logCount("new Lever");
        const std::string face = site.leverFace();
        row.act(site);
        EXPECT_EQ(site.digger->Counter, counter);
        EXPECT_EQ(site.digger->status, status);
        EXPECT_EQ(site.world.logCount("new Lever"), taps);
        EXPECT_EQ(site.leverFace(), face);
    }
}

TEST(excavatormovement, ATapDuringTheOutSwingTurnsTheBodyBackAtOnce) {
    DigSite site({.loadsAt18 = 5, .dt = 1.0f / 30.0f}); // the 3.5 s clip ends 105 frames into the out-swing
    site.world.frame();
    site.tapLever();
    runUntil(
        site, [&] { return !site.digger->isJoyStickPressed; }, "the clip ends");
    ASSERT_TRUE(site.digger->status);
    const float turned = site.bodyYaw();
    site.tapLever(); // out one more step in the tap frame, then back
    // A tap accepted in mid-swing counts as a load but leaves status false, so the body starts
    // back instead of finishing its 140 frames.
    EXPECT_FALSE(site.digger->status);
    EXPECT_EQ(site.digger->Counter, 2);
    EXPECT_EQ(site.leverFace(), "joyReverse");
    const float reached = site.digger->yamount;
    site.world.frame();
    EXPECT_NEAR(site.digger->yamount, reached - 0.005f, 1e-6f);
    // Three frames have run since turned was read. Had all gone outwards, the body would have
    // gained about three times reached, so staying below two shows that it reversed.
    EXPECT_LT(site.bodyYaw(), turned + 2 * reached) << "the body turns back";
}

TEST(excavatormovement, TakesTheLoadsNeededFromTheTableBySceneIndex) {
    // Read from a component outside any scene. The size matters to DigSite, which appends the
    // entry for scene 18 and counts on it landing at index 18.
    const std::vector<int> defaults = excavatormovement().pictimeCal;
    ASSERT_EQ(defaults.size(), 18u) << "one entry per scene 0 to 17";
    const struct {
        int scene;
        int loadsAt18; // appended to the default table for scene 18; -1 leaves it short
        int expected;
        bool complains;
    } rows[] = {
        {0, -1, 0, false},  {2, -1, 0, false}, {3, -1, 1, false},
        {17, -1, 1, false}, {18, 3, 3, false}, // the excavator level stores its own entry
        {18, -1, 0, true},                     // a table that stops short needs no loads and says so
    };
    for (const auto& row : rows) {
        SCOPED_TRACE("scene " + std::to_string(row.scene));
        DigSite site({.sceneIndex = row.scene, .loadsAt18 = row.loadsAt18});
        EXPECT_EQ(site.digger->howManyTimesPick, row.expected);
        EXPECT_FALSE(site.particles->activeSelf());
        EXPECT_EQ(site.digger->fillAgainTextMeshPos, engine::Vec3(-3, 2, 8));
        const std::string complaint =
            "excavatormovement: pictimeCal has no entry for scene 18 (it has 18); no loads are needed";
        EXPECT_EQ(site.world.logCount(complaint), row.complains ? 1 : 0);
    }
}

TEST(excavatormovement, WithNoLoadsNeededTheDumperNeverTakesOver) {
    // Counter is 1 after the first load and so already beyond the 0 needed. A check for at least
    // that many loads would hand over at once, which this test rules out.
    DigSite site({.sceneIndex = 2}); // 0 in the default table
    site.world.frame();
    for (int load = 1; load <= 3; ++load) {
        site.digLoad();
        EXPECT_EQ(site.digger->Counter, load);
        EXPECT_TRUE(site.prompt->activeSelf()) << "the prompt comes back after load " << load;
        EXPECT_TRUE(site.lever->activeSelf());
    }
    EXPECT_FALSE(site.dumperDriven());
    EXPECT_FALSE(site.arrow->activeSelf());
    EXPECT_EQ(site.world.logCount("Car Change"), 0);
}

TEST(rotationexcavator, TurnsEighteenDegreesPerSecondOfGameTime) {
    // Frames times frame time is one second in each row, so the turn is 18 degrees times the clock
    // speed: 18, 18, 9 and 0.
    const struct {
        float dt;
        float timeScale;
        int frames; // one second of real time
    } rows[] = {{1.0f / 60.0f, 1.0f, 60},
                {1.0f / 20.0f, 1.0f, 20},
                {1.0f / 30.0f, 0.5f, 30},
                {1.0f / 30.0f, 0.0f, 30}};
    for (const auto& row : rows) {
        SCOPED_TRACE("frame time " + std::to_string(row.dt) + ", clock speed " +
                     std::to_string(row.timeScale));
        ExcavatorWorld world;
        world.dt = row.dt;
        engine::GameObject* table = nullptr;
        world.load(
            [&](engine::Scene& s) {
                table = &object(s, "Turntable", {0, 0, 0});
                // Tilted so that the object's own vertical axis differs from the world's; upright,
                // a turn about either would look the same.
                table->transform().setLocalEulerAngles({10, 0, 0});
                add<rotationexcavator>(*table);
            },
            1);
        world.engine.clock().setTimeScale(row.timeScale);
        const engine::Quat start = table->transform().localRotation();
        world.frames(row.frames);
        const engine::Quat expected = start * engine::angleAxis(18.0f * row.timeScale, engine::kUp);
        // The absolute value is taken because q and -q are the same rotation. The dot is the
        // cosine of half the angle between the two, so 1e-6 allows about 0.16 degrees.
        EXPECT_NEAR(glm::abs(glm::dot(table->transform().localRotation(), expected)), 1.0f, 1e-6f)
            << "about its own vertical axis";
    }
}

} // namespace
} // namespace game::excavatortest
