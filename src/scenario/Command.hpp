#pragma once

// The typed form of every scenario command, as the parser produces it.

#include "scenario/HostTypes.hpp"
#include "scenario/Lexer.hpp"
#include "scenario/Ref.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace scenario {

// ---- expectations ----

struct ExpectScene {
    int index = 0;
};

// The yes/no and on/off checks of one object (of one of its components for Enabled).
enum class FlagCheck { Active, Enabled, Widget, Kinematic, Camera, Button, Audio };
struct ExpectFlag {
    FlagCheck check = FlagCheck::Active;
    Ref ref;
    std::string type; // Enabled only: the component class
    bool expected = true;
};

// Checks of a name or text shown by an object.
enum class NameCheck { Text, Sprite, Clip };
struct ExpectName {
    NameCheck check = NameCheck::Text;
    Ref ref;
    std::string expected;
};

struct ExpectPosition {
    Ref ref;
    Vec3 expected;
    double tolerance = 0;
};

struct ExpectPref {
    std::string key;
    std::optional<std::int32_t> expected; // empty: the key is absent
};

// VALUE stays as words: how to read them depends on the kind of the field, known at run time.
struct ExpectField {
    std::optional<Ref> ref;
    std::string type;
    std::string field;
    std::vector<Word> value; // one word, or three numbers
    std::optional<double> tolerance;
};

enum class EngineNumber { TimeScale, Volume };
struct ExpectNumber {
    EngineNumber which = EngineNumber::TimeScale;
    double expected = 0;
};

enum class LogCheck { Exact, Count, Absent, Prefix };
struct ExpectLog {
    LogCheck check = LogCheck::Exact;
    std::string text;
    std::int64_t count = 0; // Count only
};

struct ExpectUrl {
    std::string url;
};

struct ExpectQuit {
    bool expected = true;
};

using Expectation = std::variant<ExpectScene, ExpectFlag, ExpectName, ExpectPosition, ExpectPref, ExpectField,
                                 ExpectNumber, ExpectLog, ExpectUrl, ExpectQuit>;

// ---- set-up ----

struct PrefsClear {};
struct PrefsSet {
    std::string key;
    std::int32_t value = 0;
};
struct Restart {};
struct SetPlatform {
    Platform platform = Platform::Android;
};
struct SetScreen {
    int width = 0;
    int height = 0;
};
struct SetFrameTime {
    double seconds = 0;
};
struct SetSeed {
    std::uint64_t seed = 0;
};
struct SetAdsFill {
    bool fill = true;
};
struct SetAdsDelay {
    double seconds = 0;
};

// ---- time ----

struct LoadScene {
    int index = 0;
};
struct RunFrames {
    std::int64_t count = 0;
};
struct RunSeconds {
    double seconds = 0;
};
struct Until {
    Expectation expectation;
    double seconds = 0;
};

// ---- input ----

// Where a pointer goes down: on an object seen through a camera, or at a screen point.
struct ObjectPoint {
    Ref ref;
    std::optional<Ref> via; // the object whose camera looks; the main camera when empty
};
using PointerTarget = std::variant<ObjectPoint, ScreenPoint>;

struct Tap {
    PointerTarget target;
};
struct Press {
    PointerTarget target;
};
struct Release {};

enum class TouchPhase { Begin, Move, End };
struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Begin;
    ScreenPoint point; // unused for End
};

struct MouseMove {
    ScreenPoint point;
};
struct MouseButton {
    bool down = true;
};
struct Key {
    std::string name;
    bool down = true;
};
struct Axis {
    std::string name;
    double value = 0;
};
struct Accel {
    Vec3 value;
};
struct JoystickHold {
    std::string name;
    double x = 0;
    double y = 0;
};
struct JoystickRelease {
    std::string name;
};

// ---- direct events ----

enum class PhysicsEventKind { Contact, Trigger, Bump };
struct PhysicsEvent {
    PhysicsEventKind kind = PhysicsEventKind::Contact;
    Ref first;
    Ref second;
};

// A call argument: a quoted word is text, a bare word a boolean, a number or else a reference.
using Argument = std::variant<bool, double, std::string, Ref>;

struct Call {
    bool sequence = false; // `sequence` starts a delayed sequence, `call` calls an operation
    std::optional<Ref> ref;
    std::string type;
    std::string member;
    std::vector<Argument> args;
};

// ---- editing ----

struct SetField {
    std::optional<Ref> ref;
    std::string type;
    std::string field;
    std::vector<Word> value; // one word, or three numbers
};
struct SetActive {
    Ref ref;
    bool active = true;
};
struct SetEnabled {
    Ref ref;
    std::string type;
    bool enabled = true;
};
struct Place {
    Ref ref;
    Vec3 position;
    std::optional<double> yawDegrees;
};
struct Spawn {
    SpawnSpec spec; // parent left empty: filled from `under`
    std::optional<Ref> under;
};

// ---- the rest ----

struct Expect {
    Expectation expectation;
};
struct LogClear {};
struct LogPrint {};
struct Screenshot {
    std::string file; // PNG written from the next frame drawn in a window
};

using CommandBody =
    std::variant<PrefsClear, PrefsSet, Restart, SetPlatform, SetScreen, SetFrameTime, SetSeed, SetAdsFill,
                 SetAdsDelay, LoadScene, RunFrames, RunSeconds, Until, Tap, Press, Release, Touch, MouseMove,
                 MouseButton, Key, Axis, Accel, JoystickHold, JoystickRelease, PhysicsEvent, Call, SetField,
                 SetActive, SetEnabled, Place, Spawn, Expect, LogClear, LogPrint, Screenshot>;

struct Command {
    int line = 0;
    std::vector<Word> words; // as lexed, for messages
    CommandBody body;
};

} // namespace scenario
