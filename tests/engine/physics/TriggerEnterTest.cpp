/*
 * Checks trigger reports at the level of game objects, where a spy component records each report
 * as text naming the other object and its tag. A walking character, a kinematic body with its
 * collider on a child, and a trigger that is hidden and shown again each have to produce one
 * report per entry. Each test builds its scene in the load callback, then advances time and reads
 * the spies.
 */
#include "PhysicsSceneFixture.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

using namespace physicstest;

// A trigger zone 2 m wide around x = 5, and a spy on it.
struct Zone {
    // Null until build has run inside the load callback; the tests read it only afterwards.
    ReportSpy* spy = nullptr;
    void build(Scene& s) {
        GameObject& zone = object(s, "zone", {5, 1, 0});
        zone.setTag("Finish");
        box(zone, {2, 2, 2}, true);
        spy = &add<ReportSpy>(zone);
    }
};

TEST(TriggerEnterTest, CharacterWalkingThroughATriggerEntersOnceAndAgainAfterLeaving) {
    PhysicsScene p;
    Zone zone;
    ReportSpy* walkerSpy = nullptr;
    Walker* walker = nullptr;
    p.load([&](Scene& s) {
        ground(s);
        zone.build(s);
        GameObject& boy = object(s, "boy", {0, 0, 0});
        boy.setTag("Player");
        add<CharacterController>(boy);
        walker = &add<Walker>(boy);
        walker->speed = {2, 0, 0};
        walkerSpy = &add<ReportSpy>(boy);
    });
    Transform& boy = p.find("boy").transform();
    // 2 m/s for 2.5 s covers 5 m, from x = 0 to the middle of the zone.
    p.seconds(2.5); // at x = 5, inside
    EXPECT_NEAR(boy.position().x, 5.0f, 0.1f);
    EXPECT_EQ(zone.spy->heard, (std::vector<std::string>{"trigger boy Player"}));
    EXPECT_EQ(walkerSpy->count("trigger zone Finish"), 1);
    // The zone ends at x = 6, so the character has left it; leaving must add no report.
    p.seconds(2); // out at x = 9
    EXPECT_EQ(zone.spy->count("trigger boy Player"), 1);
    walker->speed = {-2, 0, 0};
    p.seconds(2.5); // back in
    EXPECT_EQ(zone.spy->count("trigger boy Player"), 2);
    EXPECT_EQ(walkerSpy->count("trigger zone Finish"), 2);
    // The ground never counts as a trigger.
    EXPECT_EQ(walkerSpy->count("trigger ground Ground"), 0);
}

TEST(TriggerEnterTest, KinematicBodyPlacedIntoATriggerEntersOnceAndAgainAfterLeaving) {
    PhysicsScene p;
    Zone zone;
    ReportSpy* vanSpy = nullptr;
    p.load([&](Scene& s) {
        zone.build(s);
        GameObject& van = object(s, "van", {0, 1, 0});
        van.setTag("Van");
        body(van, 800.0f, true);
        vanSpy = &add<ReportSpy>(van);
        // The collider sits on a child while the body is on the van, which separates the object
        // that entered from the object owning the body.
        box(object(s, "hull", {0, 1, 0}, &van), {1, 1, 1});
    });
    Transform& van = p.find("van").transform();
    p.steps(5);
    EXPECT_TRUE(zone.spy->heard.empty());
    van.setPosition({5, 1, 0});
    p.steps(5);
    // The trigger's side hears the collider that entered; the van's root hears it as the body's object.
    EXPECT_EQ(zone.spy->heard, (std::vector<std::string>{"trigger hull Untagged"}));
    EXPECT_EQ(vanSpy->heard, (std::vector<std::string>{"trigger zone Finish"}));
    van.setPosition({5, 1, 0.5f}); // moving inside is no new entry
    p.steps(5);
    van.setPosition({0, 1, 0});
    p.steps(5);
    van.setPosition({5, 1, 0});
    p.steps(5);
    EXPECT_EQ(zone.spy->count("trigger hull Untagged"), 2);
    EXPECT_EQ(vanSpy->count("trigger zone Finish"), 2);
}

TEST(TriggerEnterTest, HiddenTriggerReportsNothingAndShownAgainReportsWhatIsInside) {
    PhysicsScene p;
    Zone zone;
    p.load([&](Scene& s) {
        zone.build(s);
        GameObject& crate = object(s, "crate", {5, 1, 0});
        box(crate, {1, 1, 1});
        // Kinematic, so the crate stays at the zone's centre although this scene has no ground.
        body(crate, 1.0f, true);
    });
    p.steps(2);
    EXPECT_EQ(zone.spy->count("trigger crate Untagged"), 1);
    p.find("zone").setActive(false);
    p.steps(5);
    p.find("zone").setActive(true);
    p.steps(2);
    // The crate never moved, so the second report comes from hiding and showing the zone alone.
    EXPECT_EQ(zone.spy->count("trigger crate Untagged"), 2);
}

} // namespace
} // namespace engine
