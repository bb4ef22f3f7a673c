/*
 * Checks how control passes between vehicles and how the small spinning and sounding components
 * behave from frame to frame. Each test fills a scene inside the callback given to world.load,
 * wiring components by hand, then acts and reads the state back from the components or from the
 * world's log. The vehicle tests share the Site fixture; the others build only the few objects
 * they need. Pedal state reaches the bike through PadVehicle's rotate and speed2, which the test
 * sets directly before running a frame.
 */
#include "DrivingWorld.hpp"
#include "driving/CarController.hpp"
#include "driving/Rotation.hpp"
#include "driving/VehicleController.hpp"
#include "driving/cuberotatecamera.hpp"
#include "driving/rotateBikeTyres.hpp"
#include "driving/s.hpp"
#include "driving/tyrerotate.hpp"
#include "driving/tyrerotate1.hpp"
#include "engine/components/AudioSource.hpp"
#include "engine/components/SpriteRenderer.hpp"
#include "engine/physics/RigidBody.hpp"
#include "engine/toolkits/PadVehicle.hpp"

#include <gtest/gtest.h>
#include <optional>

namespace game::testing {
namespace {

// Three excavators and a dumper truck, each with the touch controls (no wheels needed here).
struct Site {
    DrivingWorld world;
    VehicleController* switcher = nullptr;
    // These pointers are filled in by the load callback and refer to objects of the scene in
    // world, so they are of use only while that scene lives.
    std::vector<engine::GameObject*> excavators;
    engine::GameObject* dumper = nullptr;
    engine::GameObject* dumperGear = nullptr;

    explicit Site(std::optional<int> choice) {
        // Stored before the load so that the scene's components can find it from their first
        // moment. With nullopt the key stays absent, which is a different case from a stored 0.
        if (choice) world.prefs.setInt("choice", *choice);
        world.load([this](engine::Scene& s) {
            for (int i = 0; i < 3; ++i) {
                engine::GameObject& e = object(s, "Excavator" + std::to_string(i + 1), {10.0f * static_cast<float>(i), 0, 0});
                add<CarController>(e);
                add<Rotation>(e);
                excavators.push_back(&e);
            }
            dumper = &object(s, "Dumper", {0, 0, 20});
            // The dumper starts out parked: kinematic, both control components off and the gear
            // face on reverse. Each of these is the opposite of what ChangeCar must leave behind,
            // so a call that did nothing would fail.
            add<engine::RigidBody>(*dumper).setKinematic(true);
            dumperGear = &object(s, "GearPad", {0, -50, 0});
            add<engine::SpriteRenderer>(*dumperGear).sprite.name = "gearReverse";
            auto& car = add<CarController>(*dumper);
            car.GearPad = dumperGear;
            car.gearForward.name = "gearForward";
            car.setEnabled(false);
            add<Rotation>(*dumper).setEnabled(false);
            engine::GameObject& cam = object(s, "Main Camera", {0, 5, -10});
            switcher = &add<VehicleController>(cam);
            // The first excavator is reachable twice, as excavator1 and as exc[0]. exc is assigned
            // after the loop above, when the list is complete.
            switcher->excavator1 = excavators[0];
            switcher->dumper = dumper;
            switcher->exc = excavators;
        });
        // One frame runs here, so tests act on components that have already been through a frame.
        world.frame();
    }
    // Reports whether the touch controls are on, and checks on the way that both components agree.
    // A mismatch is recorded without ending the test, so the caller still gets the CarController's
    // state. The object must carry both components, since neither lookup is tested for null.
    bool controlled(const engine::GameObject* o) const {
        const bool car = o->getComponent<CarController>()->enabled();
        EXPECT_EQ(o->getComponent<Rotation>()->enabled(), car)
            << o->name() << ": wheel and controller go together";
        return car;
    }
};

TEST(VehicleController, ChangeCarKeepsOnlyTheChosenExcavatorAndHandsTheDumperOver) {
    const struct {
        std::optional<int> choice;
        bool kept[3];
    } rows[] = {
        {std::nullopt, {true, false, false}}, // no choice stored: excavator 0
        {1, {false, true, false}},
        {7, {false, false, false}}, // a choice beyond the list keeps none
    };
    for (const auto& row : rows) {
        // The -1 is only a label for the row without a stored choice; it never reaches the
        // preferences.
        SCOPED_TRACE("choice " + std::to_string(row.choice.value_or(-1)));
        Site site(row.choice);
        // Set to reverse so that the check below can tell a change of the gear's picture from a
        // change of the gear itself.
        site.dumper->getComponent<CarController>()->isForwardGear = false;
        // The second call shows that repeating the switch gives the same result. The picture is
        // put back to reverse after each pass, so the second call has to set it again.
        for (int call = 0; call < 2; ++call) {
            site.switcher->ChangeCar();
            for (std::size_t i = 0; i < 3; ++i)
                EXPECT_EQ(site.controlled(site.excavators[i]), row.kept[i]) << "excavator " << i;
            // The dumper is handed over in every row, even for choice 7, where no excavator stays
            // controlled.
            EXPECT_TRUE(site.controlled(site.dumper));
            EXPECT_FALSE(site.dumper->getComponent<engine::RigidBody>()->isKinematic());
            EXPECT_EQ(site.dumperGear->getComponent<engine::SpriteRenderer>()->sprite.name, "gearForward");
            EXPECT_FALSE(site.dumper->getComponent<CarController>()->isForwardGear)
                << "Default only changes the face";
            site.dumperGear->getComponent<engine::SpriteRenderer>()->sprite.name = "gearReverse";
        }
    }
}

TEST(VehicleController, ApplyBreaksMessagesTheFirstExcavatorThenTheDumper) {
    Site site(std::nullopt);
    // Drops whatever the load and the first frame logged, leaving only lines caused by the call
    // below.
    site.world.log.clear();
    site.switcher->ApplyBreaks(true);
    // Comparing the whole list checks the order too, and that Excavator2 and Excavator3 log
    // nothing.
    const std::vector<std::string> expected{"Excavator1 breaks", "Dumper breaks"};
    EXPECT_EQ(std::vector<std::string>(site.world.log.lines().begin(), site.world.log.lines().end()),
              expected);
}

TEST(rotateBikeTyres, SwitchesTheSpinnersWithThePedalFlagAndLogsTheSpeed) {
    DrivingWorld world;
    std::vector<engine::GameObject*> tyres;
    world.load([&](engine::Scene& s) {
        engine::GameObject& bike = object(s, "Bike", {0, 0, 0});
        auto& spinner = add<rotateBikeTyres>(bike);
        for (const char* name : {"Front1", "Front2", "Back"}) {
            engine::GameObject& t = object(s, name, {0, 0, 0}, &bike);
            // Spinners start off, so the first row proves they are switched on; the later rows
            // switch them off and on again.
            add<tyrerotate>(t).setEnabled(false);
            tyres.push_back(&t);
        }
        spinner.fTyre1 = tyres[0];
        spinner.fTyre2 = tyres[1];
        spinner.bTyre = tyres[2];
    });
    const struct {
        bool rotate;
        float speed2;
        const char* line;
    } rows[] = {
        {true, 7.5f, "speed = 7.5"}, {false, 0.0f, "speed = 0"}, {true, 12.3456789f, "speed = 12.34568"}};
    for (const auto& row : rows) {
        // Both values must be set before the frame, because the component acts on them while the
        // frame runs.
        engine::PadVehicle::rotate = row.rotate;
        engine::PadVehicle::speed2 = row.speed2;
        // Cleared for each row so that the count below covers a single frame, which must log its
        // speed exactly once.
        world.log.clear();
        world.frame();
        for (auto* t : tyres)
            EXPECT_EQ(t->getComponent<tyrerotate>()->enabled(), row.rotate) << t->name();
        EXPECT_EQ(world.logCount(row.line), 1) << row.line;
    }
}

TEST(FixedSpinners, TurnAFixedAngleEveryFrameWhateverTheFrameTime) {
    const struct {
        const char* name;
        void (*attach)(engine::GameObject&);
        engine::Vec3 axis;
        float degreesPerFrame;
    } rows[] = {
        {"tyrerotate", [](engine::GameObject& o) { add<tyrerotate>(o); }, {0, 0, 1}, 10.0f},
        {"tyrerotate1", [](engine::GameObject& o) { add<tyrerotate1>(o); }, {1, 0, 0}, 10.0f},
        {"cuberotatecamera", [](engine::GameObject& o) { add<cuberotatecamera>(o); }, {0, 1, 0}, 0.8f},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The second frame time is three times the first, so a turn scaled by time would miss the
        // expected angle in at least one of the two runs.
        for (float dt : {1.0f / 60.0f, 1.0f / 20.0f}) {
            DrivingWorld world;
            engine::GameObject* node = nullptr;
            world.load([&](engine::Scene& s) {
                node = &object(s, "Node", {0, 0, 0});
                // A quarter turn about y makes the node's own x and z axes differ from the
                // world's, so a spinner turning about a world axis would be caught for those two.
                node->transform().setLocalEulerAngles({0, 90, 0});
                row.attach(*node);
            });
            const engine::Quat start = node->transform().localRotation();
            for (int i = 0; i < 4; ++i)
                world.frame({}, dt);
            // Multiplying on the right turns about the node's own axis. Four frames give 40
            // degrees at 10 per frame and 3.2 degrees at 0.8.
            const engine::Quat expected = start * engine::angleAxis(4.0f * row.degreesPerFrame, row.axis);
            // A quaternion and its negative are the same rotation, so the absolute dot product is
            // compared with 1.
            EXPECT_NEAR(glm::abs(glm::dot(node->transform().localRotation(), expected)), 1.0f, 1e-5f)
                << "about its own axis, frame time " << dt;
        }
    }
}

TEST(s, RequestsPlayEveryFrame) {
    DrivingWorld world;
    engine::AudioSource* source = nullptr;
    world.load([&](engine::Scene& s) {
        engine::GameObject& o = object(s, "Radio", {0, 0, 0});
        source = &add<engine::AudioSource>(o);
        source->clip.name = "horn";
        // Off, so that playCount counts only the component's own requests.
        source->playOnAwake = false;
        // The qualified name is needed because the lambda's parameter s hides the class here.
        add<game::s>(o);
    });
    world.frames(5);
    EXPECT_EQ(source->playCount(), 5u);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0.0f) << "each request starts the clip again";
}

} // namespace
} // namespace game::testing
