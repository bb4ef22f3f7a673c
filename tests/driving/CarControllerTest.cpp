/*
 * Drives a car built by buildCar with scripted touch or mouse frames and checks what the
 * controller makes of them: latches, motor and brake torque, engine note, gear, horn, interior
 * camera and pad positions. The touch, mouse and button tests take a table row, load a ground and
 * a car, play the row's frames in order and compare the end state once. Platform, preferences and
 * screen size are set before the load that creates the controller. The gas and brake latches and
 * TimeController's flags are static, so they are read or set without going through a particular
 * car.
 */
#include "driving/CarController.hpp"

#include "CarRig.hpp"
#include "engine/components/AudioSource.hpp"
#include "engine/components/Camera.hpp"
#include "engine/components/SpriteRenderer.hpp"
#include "engine/physics/RigidBody.hpp"
#include "engine/physics/WheelCollider.hpp"
#include "shell/TimeController.hpp"
#include "shell/Utilsss.hpp"

#include <gtest/gtest.h>
#include <optional>

namespace game::testing {
namespace {

using engine::Platform;
using engine::TouchPhase;

// A touch platform that is neither Android nor iPhone: no-touch frames keep the latches.
constexpr auto kOtherTouch = static_cast<Platform>(17);

enum class On { Gas, Brake, Gear, Off };

// Looks the pad up through the pad camera at the moment of the call, so it belongs after the load,
// once the controller has moved the pads to their places.
engine::Vec2 pointOn(const CarRig& rig, On on) {
    switch (on) {
    case On::Gas:
        return rig.screenOf(rig.gas);
    case On::Brake:
        return rig.screenOf(rig.brake);
    case On::Gear:
        return rig.screenOf(rig.gear);
    case On::Off:
        return kOffPads;
    }
    // Reached only if on holds a value outside the enumerators; it gives the function a result on
    // that path too.
    return kOffPads;
}

// The tables fill this by position, so a field inserted in the middle would shift the values
// behind it. Trailing fields that a row leaves out keep their defaults.
struct Expect {
    bool gas;
    bool brakes;
    // Signed, negative in reverse gear. With the rig's default engine power of 500, 0.6 means a
    // motor torque of 300 and -0.6 means -300.
    float throttle;                                   // power / enginePower
    bool braking;                                     // all four wheels hold 0.5 × mass of brake torque
    // Left empty, the pitch isn't checked. A pair with equal ends, such as 1.0 and 1.0, asks for
    // exactly that pitch.
    std::optional<std::pair<float, float>> note = {}; // engine note pitch, inclusive range
    bool forwardGear = true;
    const char* logLine = nullptr; // written at least once
};

struct Fixture {
    DrivingWorld world;
    CarRig rig;

    // The platform is set first, so the controller is created and runs its frames under it. The
    // load callback fills rig, which the rest of the constructor and check then use.
    explicit Fixture(Platform platform, bool enginePlaying) {
        world.engine.setPlatform(platform);
        world.load([this](engine::Scene& s) {
            ground(s);
            rig = buildCar(s);
        });
        // The engine sound starts 2 s after the car is created.
        if (enginePlaying) world.seconds(2.1f);
        // Checked both ways, so a row that asks for a silent engine fails here if the sound is
        // already playing.
        EXPECT_EQ(rig.controller->carIdle_audio->isPlaying(), enginePlaying);
    }

    void check(const Expect& e) const {
        const CarController& c = *rig.controller;
        EXPECT_EQ(CarController::apply_gas, e.gas);
        EXPECT_EQ(CarController::apply_brakes, e.brakes);
        EXPECT_FLOAT_EQ(c.power, e.throttle * c.enginePower);
        // Wheel 2, the rear left, stands for the driven wheels here; the four-wheel-drive test
        // reads all four.
        EXPECT_FLOAT_EQ(rig.wheel(2).motorTorque, e.throttle * c.enginePower);
        // A braking car of the default 1000 kg must show 500 on each wheel. Otherwise the torque
        // must be zero, so a brake that stays on after its release fails the row.
        const float held = e.braking ? 0.5f * rig.body->mass : 0.0f;
        for (int i = 0; i < 4; ++i)
            EXPECT_FLOAT_EQ(rig.wheel(i).brakeTorque, held) << "wheel " << i;
        if (e.note) {
            EXPECT_GE(c.carIdle_audio->pitch, e.note->first);
            EXPECT_LE(c.carIdle_audio->pitch, e.note->second);
        }
        EXPECT_EQ(c.isForwardGear, e.forwardGear);
        // buildCar gives the two gear sprites these names, so the sprite's name tells which face
        // the controller has put on the pad.
        const std::string face = rig.gear->getComponent<engine::SpriteRenderer>()->sprite.name;
        EXPECT_EQ(face, e.forwardGear ? "gearForward" : "gearReverse");
        if (e.logLine) {
            EXPECT_GE(world.logCount(e.logLine), 1);
        }
    }
};

struct Press {
    int finger;
    On on;
    TouchPhase phase;
};
// repeat plays the same touches again with the same phase, so a Began gets a frame of its own and
// the holding after it is written as Stationary. An empty touches list is a frame without fingers.
struct TouchFrame {
    std::vector<Press> touches;
    int repeat = 1;
};
struct TouchRow {
    const char* name;
    std::vector<Platform> platforms;
    bool enginePlaying;
    std::vector<TouchFrame> frames;
    Expect expect;
};

// Each row lists frames and then the end state; {{}} is one frame without fingers and {{}, 10} is
// ten of them. The climbing-note row shows how lengths are chosen: the note starts near 0.98 and
// gains 0.01 per frame on the pad, so it reaches 1.41 after about 43 frames, and the 81 frames
// played prove that it stops there. Shortening that row below the climb would make its range fail.
const TouchRow kTouchRows[] = {
    {"a touch that begins on the gas pad latches the gas at once",
     {Platform::Android, Platform::IPhone, kOtherTouch},
     false,
     {{{{0, On::Gas, TouchPhase::Began}}}},
     {true, false, 0.6f, false, std::pair{1.0f, 1.0f}}},
    {"the gas held while the engine note climbs to just above 1.4 and stays there",
     {Platform::Android},
     true,
     {{{{0, On::Gas, TouchPhase::Began}}}, {{{0, On::Gas, TouchPhase::Stationary}}, 80}},
     {true, false, 0.6f, false, std::pair{1.405f, 1.415f}}},
    {"with no finger on the gas pad the note falls below 1.0 and the gas goes",
     {Platform::Android},
     true,
     {{{{0, On::Gas, TouchPhase::Began}}},
      {{{0, On::Gas, TouchPhase::Stationary}}, 50},
      {{{0, On::Off, TouchPhase::Moved}}},
      {{{0, On::Off, TouchPhase::Stationary}}, 40}},
     {false, false, 0.0f, false, std::pair{0.985f, 0.995f}}},
    {"lifting every finger on Android and iPhone releases the gas in the next frame",
     {Platform::Android, Platform::IPhone},
     false,
     {{{{0, On::Gas, TouchPhase::Began}}}, {{{0, On::Off, TouchPhase::Ended}}}, {{}}},
     {false, false, 0.0f, false}},
    {"lifting every finger on Android and iPhone releases the brake in the next frame",
     {Platform::Android, Platform::IPhone},
     false,
     {{{{0, On::Brake, TouchPhase::Began}}}, {{{0, On::Off, TouchPhase::Ended}}}, {{}}},
     {false, false, 0.0f, false}},
    {"on another touch platform a latched gas outlives the fingers",
     {kOtherTouch},
     false,
     {{{{0, On::Gas, TouchPhase::Began}}}, {{{0, On::Off, TouchPhase::Ended}}}, {{}, 10}},
     {true, false, 0.6f, false}},
    {"a finger lifted over the gas pad releases it, and its ending touch latches it again while the engine "
     "plays",
     {Platform::Android},
     true,
     {{{{0, On::Gas, TouchPhase::Began}}}, {{{0, On::Gas, TouchPhase::Ended}}}},
     // Idling has already brought the note from 1.0 to 0.98; two frames on the pad add 0.02.
     {true, false, 0.6f, false, std::pair{0.995f, 1.005f}}},
    {"before the engine sound plays a finger lifted over the gas pad releases it for good",
     {Platform::Android},
     false,
     {{{{0, On::Gas, TouchPhase::Began}}}, {{{0, On::Gas, TouchPhase::Ended}}}},
     {false, false, 0.0f, false}},
    {"a touch that begins on the brake pad latches the brake and releases the gas",
     {Platform::Android, kOtherTouch},
     false,
     {{{{0, On::Gas, TouchPhase::Began}}},
      {{{0, On::Gas, TouchPhase::Stationary}, {1, On::Brake, TouchPhase::Began}}}},
     {false, true, 0.0f, true}},
    {"gas beats brake: a finger resting on the gas latches it again in the brake's frame",
     {Platform::Android},
     true,
     {{{{0, On::Gas, TouchPhase::Began}}},
      {{{0, On::Gas, TouchPhase::Stationary}, {1, On::Brake, TouchPhase::Began}}}},
     {true, false, 0.6f, false}},
    {"reverse gear: the gear pad flips the gear and its face, gas drives backwards",
     {Platform::Android},
     false,
     {{{{0, On::Gear, TouchPhase::Began}}},
      {{{0, On::Gear, TouchPhase::Ended}}},
      {{{0, On::Gas, TouchPhase::Began}}}},
     {true, false, -0.6f, false, std::nullopt, false}},
};

// GoogleTest finds this overload by argument type, so it must stay in the row's namespace. It
// makes a failure show the sentence in name instead of the raw bytes of the row.
void PrintTo(const TouchRow& row, std::ostream* os) {
    *os << row.name;
}

class TouchPath : public ::testing::TestWithParam<TouchRow> {};

TEST_P(TouchPath, LatchesAndDrives) {
    const TouchRow& row = GetParam();
    for (Platform platform : row.platforms) {
        SCOPED_TRACE("platform " + std::to_string(static_cast<int>(platform)));
        // A new world and car for each platform, so no car, note or gear carries over from the
        // platform before.
        Fixture f(platform, row.enginePlaying);
        for (const TouchFrame& frame : row.frames) {
            std::vector<engine::Touch> touches;
            for (const Press& p : frame.touches)
                touches.push_back(finger(p.finger, pointOn(f.rig, p.on), p.phase));
            f.world.frames(frame.repeat, fingers(touches));
        }
        // Only the state after the last frame counts; what the earlier frames did shows through
        // the latches, gear and note they leave behind.
        f.check(row.expect);
    }
}

// Test names may hold only letters, digits and underscores, so the suffix is the row's index and
// not its sentence.
INSTANTIATE_TEST_SUITE_P(CarController, TouchPath, ::testing::ValuesIn(kTouchRows),
                         [](const auto& row) { return "row" + std::to_string(row.index); });

// held is the button's state, while pressed and released mark the frame in which it changes. Since
// repeat copies all three, the frames with a pressed or released flag in the table are played once
// and only steady ones are repeated.
struct Click {
    On on;
    bool held;
    bool pressed;
    bool released;
    int repeat = 1;
};
struct MouseRow {
    const char* name;
    std::vector<Click> frames;
    Expect expect;
};

// The first row plays one press and nine held frames: ten steps of 0.01 take the note from 1.0 to
// 1.10, the middle of its range. The expected log lines are the names that buildCar gives the
// brake and gear pads, so renaming those objects breaks the last two rows.
const MouseRow kMouseRows[] = {
    {"the held mouse latches the gas and climbs the note even before the engine sound plays",
     {{On::Gas, true, true, false}, {On::Gas, true, false, false, 9}},
     {true, false, 0.6f, false, std::pair{1.095f, 1.105f}}},
    {"releasing the mouse anywhere but over a pedal keeps the gas",
     {{On::Gas, true, true, false},
      {On::Off, true, false, false},
      {On::Off, false, false, true},
      {On::Off, false, false, false, 5}},
     {true, false, 0.6f, false}},
    {"releasing the mouse over the gas pad releases the gas",
     {{On::Gas, true, true, false}, {On::Gas, false, false, true}},
     {false, false, 0.0f, false}},
    {"a click on the brake pad logs its name and latches the brake",
     {{On::Brake, true, true, false}, {On::Off, true, false, false, 3}},
     {false, true, 0.0f, true, std::nullopt, true, "BreakPad"}},
    {"a click on the gear pad logs its name and reverses",
     {{On::Gear, true, true, false}, {On::Gear, false, false, true}, {On::Gas, true, true, false}},
     {true, false, -0.6f, false, std::nullopt, false, "GearPad"}},
};

void PrintTo(const MouseRow& row, std::ostream* os) {
    *os << row.name;
}

class MousePath : public ::testing::TestWithParam<MouseRow> {};

// The editors (codes 0 and 7) and our desktop build (13) drive with the mouse.
TEST_P(MousePath, LatchesAndDrives) {
    const MouseRow& row = GetParam();
    for (Platform platform : {Platform::EditorMac, Platform::EditorWin, Platform::Linux}) {
        SCOPED_TRACE("platform " + std::to_string(static_cast<int>(platform)));
        Fixture f(platform, false);
        // The position is looked up anew for each entry, and the values follow Mouse's field
        // order: at, held, pressed, released.
        for (const Click& c : row.frames)
            f.world.frames(c.repeat, mouse({pointOn(f.rig, c.on), c.held, c.pressed, c.released}));
        f.check(row.expect);
    }
}

INSTANTIATE_TEST_SUITE_P(CarController, MousePath, ::testing::ValuesIn(kMouseRows),
                         [](const auto& row) { return "row" + std::to_string(row.index); });

TEST(CarController, FourWheelDriveBrakesAllFourAndLeavesTheFrontMotorAsItWas) {
    DrivingWorld world;
    // Written before the car is built; the assertion after the load confirms that the controller
    // took the setting over, as the torque checks on the front wheels would mean nothing without
    // it.
    world.prefs.setInt("fourwheeldrive", 1);
    world.engine.setPlatform(Platform::Android);
    CarRig rig;
    world.load([&](engine::Scene& s) {
        ground(s);
        rig = buildCar(s);
    });
    ASSERT_TRUE(rig.controller->isFourWheelDrive);
    world.frame(fingers({finger(0, rig.screenOf(rig.gas), TouchPhase::Began)}));
    const float drive = 0.6f * rig.controller->enginePower;
    for (int i = 0; i < 4; ++i)
        EXPECT_FLOAT_EQ(rig.wheel(i).motorTorque, drive) << "wheel " << i;

    // Finger 0 is missing from this frame, so the gas pad is no longer touched and the brake wins.
    // The front wheels keep their 300 of motor torque while the rear ones drop to zero, and all
    // four take 500 of brake torque.
    world.frame(fingers({finger(1, rig.screenOf(rig.brake), TouchPhase::Began)}));
    for (int i = 0; i < 4; ++i)
        EXPECT_FLOAT_EQ(rig.wheel(i).brakeTorque, 0.5f * rig.body->mass) << "wheel " << i;
    EXPECT_FLOAT_EQ(rig.wheel(0).motorTorque, drive);
    EXPECT_FLOAT_EQ(rig.wheel(1).motorTorque, drive);
    EXPECT_FLOAT_EQ(rig.wheel(2).motorTorque, 0.0f);
    EXPECT_FLOAT_EQ(rig.wheel(3).motorTorque, 0.0f);
    // Braking moves the centre of mass from z = 0 to z = 0.6, towards the front axle at z = 1.3.
    EXPECT_EQ(rig.body->centerOfMass(), rig.controller->Center_of_Mass_Break);
}

// apply is a plain function pointer, so the lambdas in the table can't capture anything. They
// reach the car through the argument, or set a static flag of TimeController and ignore it.
struct Suspension {
    const char* name;
    void (*apply)(CarController&);
};

const Suspension kSuspensions[] = {
    {"paused", [](CarController& c) { c.Pause(true); }},
    {"game over after a crash", [](CarController& c) { c.SetGameOverWithCrash(true); }},
    {"game not started", [](CarController& c) { c.isGameStarted(false); }},
    {"time over", [](CarController&) { TimeController::isTimeOver = true; }},
    {"level paused", [](CarController&) { TimeController::isGamePaused = true; }},
};

void PrintTo(const Suspension& row, std::ostream* os) {
    *os << row.name;
}

class SuspendedFrame : public ::testing::TestWithParam<Suspension> {};

// The control frame is skipped, but the tyres keep spinning with wheel 0's rpm.
TEST_P(SuspendedFrame, IgnoresThePadsWhileTheTyresSpin) {
    DrivingWorld world;
    world.engine.setPlatform(Platform::Android);
    CarRig rig;
    world.load([&](engine::Scene& s) {
        ground(s);
        rig = buildCar(s);
    });
    world.seconds(0.5f);
    // At 8 m/s a wheel of radius 0.35 m rolls at about 22.9 rad/s, or 218 rpm, far above the 50
    // rpm the test asks for later. The five frames after this run before the suspension is
    // applied, while the car is still under control.
    rig.body->setVelocity({0.0f, 0.0f, 8.0f});
    world.frames(5);
    GetParam().apply(*rig.controller);
    // Compared with itself after the frame: the suspended controller must leave the torque as it
    // was, whatever that value is.
    const float gasTorqueBefore = rig.wheel(2).motorTorque;

    std::vector<engine::Quat> before;
    for (auto* t : rig.tyres)
        before.push_back(t->transform().localRotation());
    // This one frame is both the ignored press on the gas and the step over which the tyres' turn
    // is measured.
    world.frame(fingers({finger(0, rig.screenOf(rig.gas), TouchPhase::Began)}));

    EXPECT_FALSE(CarController::apply_gas);
    EXPECT_FLOAT_EQ(rig.wheel(2).motorTorque, gasTorqueBefore);
    const float rpm = rig.wheel(0).rpm();
    // Without this, a standing car would pass the loop below, since tyres that don't turn agree
    // with an rpm of zero.
    ASSERT_GT(rpm, 50.0f) << "the car should be rolling";
    for (std::size_t i = 0; i < rig.tyres.size(); ++i) {
        // Undoing the old rotation first leaves just the turn made in this frame, in the tyre's
        // own axes.
        const engine::Quat turn = glm::inverse(before[i]) * rig.tyres[i]->transform().localRotation();
        // A unit quaternion's w is the cosine of half the angle. The absolute value treats q and
        // -q as the same rotation, and the cap at 1 keeps a rounding excess from making acos
        // return NaN. Turns up to 180 degrees per frame can be told apart this way.
        const float degrees = glm::degrees(2.0f * std::acos(std::min(1.0f, std::abs(turn.w))));
        // One rpm is 360 degrees in 60 s, or 6 degrees per second; 200 rpm is 1200 degrees per
        // second, which kFrame scales to a single frame.
        EXPECT_NEAR(degrees, rpm * 6.0f * kFrame, 0.05f) << "tyre " << i << " turns by wheel 0's rpm";
    }
}

INSTANTIATE_TEST_SUITE_P(CarController, SuspendedFrame, ::testing::ValuesIn(kSuspensions),
                         [](const auto& row) { return "row" + std::to_string(row.index); });

// input is a function and not a list of frames because the buttons' screen positions exist only
// once a car has been loaded. The last three fields describe the state after the final frame.
struct ButtonRow {
    const char* name;
    Platform platform;
    bool startTheCar;
    bool engineStart;
    // The frames' input, given where the buttons show.
    std::vector<engine::InputFrame> (*input)(const CarRig&);
    std::uint64_t hornShots;
    bool interiorShown;
    const char* joystickFace;
};

engine::InputFrame touchBegan(const CarRig& rig, const engine::GameObject* button) {
    return fingers({finger(0, rig.screenOf(button), TouchPhase::Began)});
}
// The button counts as held either way; pressed separates the first frame of a click from the
// frames that merely hold it.
engine::InputFrame mouseOn(const CarRig& rig, const engine::GameObject* button, bool pressed) {
    return mouse({rig.screenOf(button), true, pressed, false});
}

// Horn rows differ by path: one touch gives one shot, while three held mouse frames give three.
// The camera click is followed by a held frame and must still show the interior, so holding
// doesn't toggle it back. In the two-touch row an empty frame lifts the finger between the
// touches.
const ButtonRow kButtonRows[] = {
    {"a touch on the horn sounds it once while StartTheCar is set", Platform::Android, true, true,
     [](const CarRig& r) {
         return std::vector{touchBegan(r, r.horn), fingers({})};
     },
     1, false, "joyForward"},
    {"the horn is silent on the touch path while StartTheCar is clear", Platform::Android, false, false,
     [](const CarRig& r) { return std::vector{touchBegan(r, r.horn)}; }, 0, false, "joyForward"},
    {"the held mouse sounds the horn every frame while EngineStart is clear", Platform::Linux, false, false,
     [](const CarRig& r) {
         return std::vector{mouseOn(r, r.horn, true), mouseOn(r, r.horn, false), mouseOn(r, r.horn, false)};
     },
     3, false, "joyForward"},
    {"the horn is silent on the mouse path while EngineStart is set", Platform::EditorWin, true, true,
     [](const CarRig& r) { return std::vector{mouseOn(r, r.horn, true)}; }, 0, false, "joyForward"},
    {"a touch on the camera button shows the interior camera, a second one hides it", Platform::Android,
     false, true,
     [](const CarRig& r) {
         return std::vector{touchBegan(r, r.cameraButton), fingers({}), touchBegan(r, r.cameraButton)};
     },
     0, false, "joyForward"},
    {"a click on the camera button shows the interior camera", Platform::EditorMac, false, true,
     [](const CarRig& r) {
         return std::vector{mouseOn(r, r.cameraButton, true), mouseOn(r, r.cameraButton, false)};
     },
     0, true, "joyForward"},
    {"a touch on the joystick button only swaps its face", Platform::IPhone, false, true,
     [](const CarRig& r) { return std::vector{touchBegan(r, r.joystick)}; }, 0, false, "joyReverse"},
};

void PrintTo(const ButtonRow& row, std::ostream* os) {
    *os << row.name;
}

class Buttons : public ::testing::TestWithParam<ButtonRow> {};

TEST_P(Buttons, HornCameraAndJoystick) {
    const ButtonRow& row = GetParam();
    DrivingWorld world;
    world.engine.setPlatform(row.platform);
    CarRig rig;
    world.load([&](engine::Scene& s) {
        ground(s);
        rig = buildCar(s);
        // Both flags are set inside the load callback, so they are in place before the row's first
        // frame.
        rig.controller->StartTheCar = row.startTheCar;
        rig.controller->EngineStart = row.engineStart;
    });
    for (const engine::InputFrame& f : row.input(rig))
        world.frame(f);
    // The horn plays on the car's first audio source, here the engine note's.
    EXPECT_EQ(rig.car->getComponent<engine::AudioSource>()->oneShotCount(), row.hornShots);
    EXPECT_EQ(rig.interior->activeSelf(), row.interiorShown);
    EXPECT_EQ(rig.controller->camS, row.interiorShown);
    EXPECT_FALSE(CarController::apply_gas) << "no button is a pedal";
    EXPECT_EQ(rig.joystick->getComponent<engine::SpriteRenderer>()->sprite.name, row.joystickFace);
}

INSTANTIATE_TEST_SUITE_P(CarController, Buttons, ::testing::ValuesIn(kButtonRows),
                         [](const auto& row) { return "row" + std::to_string(row.index); });

struct Screen {
    int width;
    int height;
};

class PadPlacement : public ::testing::TestWithParam<Screen> {};

// Gas 70, brake 180 and gear 100 design pixels from the right edge; their height stays.
TEST_P(PadPlacement, MeasuresFromTheRightScreenEdge) {
    const Screen screen = GetParam();
    DrivingWorld world;
    // The pads are measured straight after the load without playing a frame here, so the size has
    // to be known before the controller places them.
    world.engine.setScreenSize(screen.width, screen.height);
    CarRig rig;
    world.load([&](engine::Scene& s) {
        ground(s);
        rig = buildCar(s);
    });
    // localY repeats the heights that buildCar gives the pads, so changing them there means
    // changing them here.
    const struct {
        engine::GameObject* pad;
        float fromRight;
        float localY;
    } pads[] = {{rig.gas, 70.0f, -1.0f}, {rig.brake, 180.0f, -1.0f}, {rig.gear, 100.0f, 0.3f}};
    for (const auto& p : pads) {
        const engine::Vec3 s = rig.padCamera->worldToScreenPoint(p.pad->transform().position());
        // getX turns the design distance into pixels of the current screen, so the expected place
        // is the screen's width less that result.
        EXPECT_NEAR(s.x, static_cast<float>(screen.width) - Utilsss::getX(world.engine, p.fromRight), 0.01f)
            << p.pad->name();
        // worldToScreenPoint returns the distance from the camera as z; buildCar puts the pads 3
        // in front of it.
        EXPECT_NEAR(s.z, 3.0f, 1e-4f) << p.pad->name() << " keeps its depth";
        EXPECT_NEAR(p.pad->transform().localPosition().y, p.localY, 1e-4f)
            << p.pad->name() << " keeps its height";
    }
}

// The three sizes have different proportions, about 1.67, 1.78 and 2.22 to 1, so a placement that
// fits just one shape fails.
INSTANTIATE_TEST_SUITE_P(CarController, PadPlacement,
                         ::testing::Values(Screen{800, 480}, Screen{1280, 720}, Screen{2400, 1080}));

} // namespace
} // namespace game::testing
