#pragma once

// Plain types shared by the scenario runner and the engine-side host that it drives.

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace scenario {

// An object of the running scene as the host identifies it; opaque to the runner.
struct ObjectId {
    std::uint64_t value = 0;
    friend bool operator==(ObjectId, ObjectId) = default;
};

struct Vec3 {
    double x = 0;
    double y = 0;
    double z = 0;
    friend bool operator==(const Vec3&, const Vec3&) = default;
};

// Pixels, origin at the bottom left of the screen.
struct ScreenPoint {
    double x = 0;
    double y = 0;
    friend bool operator==(const ScreenPoint&, const ScreenPoint&) = default;
};

// The value of an object-reference field; empty when the reference is unset.
struct ObjectValue {
    std::optional<ObjectId> object;
    friend bool operator==(const ObjectValue&, const ObjectValue&) = default;
};

// A field value or an operation argument. Whole numbers travel as double.
using Value = std::variant<bool, double, std::string, Vec3, ObjectValue>;

// What a scene field or class-wide field holds, so the runner can read VALUE words the right way.
enum class FieldKind { Bool, Int, Float, Text, Vector3, Object };

// The platform the game believes it runs on; its codes are 11, 8, 0, 7 and the desktop's own.
enum class Platform { Android, IPhone, EditorMac, EditorWin, Linux };

// A member of a component class: "Type.member", of the first Type component of `object` when
// given, else of the first Type component in scene order, else class-wide.
struct MemberTarget {
    std::optional<ObjectId> object;
    std::string type;
    std::string member;
};

enum class ColliderShape { Box, Sphere };

struct SpawnSpec {
    std::string name;
    std::optional<std::string> tag;
    ColliderShape shape = ColliderShape::Box;
    Vec3 boxSize{1, 1, 1};   // metres, used when shape is Box
    double sphereRadius = 0; // metres, used when shape is Sphere
    bool trigger = false;
    Vec3 position;                  // world position, metres
    std::optional<ObjectId> parent; // scene root when empty
};

// How well the following cameras kept their targets in sight over a file: frames in which level
// geometry stood between the camera that draws and what it follows.
struct SightRecord {
    std::int64_t followedFrames = 0; // frames in which a following camera drew
    std::int64_t blockedFrames = 0;  // of those, frames with something in the way
    double longestBlocked = 0;       // seconds, the longest run of blocked frames
    double longestFrom = 0;          // seconds into the file that run began
};

struct HostError {
    std::string message;
};

// The value of a host operation, or the text saying why it could not be done.
template <class T> class HostResult {
  public:
    HostResult(T value) : state_(std::move(value)) {}
    HostResult(HostError error) : state_(std::move(error)) {}

    bool ok() const { return state_.index() == 0; }
    const T& value() const { return std::get<0>(state_); }
    const std::string& error() const { return std::get<1>(state_).message; }

  private:
    std::variant<T, HostError> state_;
};

// The value of host operations that return nothing.
struct Done {};
using HostStatus = HostResult<Done>;

} // namespace scenario
