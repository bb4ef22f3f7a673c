#pragma once

// What the scenario runner needs from the engine. The runner reads the file and decides what to
// do and when (frame counts, tolerances, the two frames of a tap, the loop of `until`); the host
// only knows the engine: it finds objects, queues input, runs frames and answers queries.
//
// Every operation that can fail returns HostResult or HostStatus with a text saying what could
// not be done ("no component LevelStart on controllers/pause", "contact needs the physics
// engine"); the runner reports it as a failed check and never as a pass.

#include "scenario/Command.hpp"
#include "scenario/HostTypes.hpp"
#include "scenario/Ref.hpp"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace scenario {

class ScenarioHost {
  public:
    virtual ~ScenarioHost() = default;

    // ---- set-up ----

    // A fresh install and a fresh run: an empty preference store in a temporary place (never the
    // player's own), class-wide fields at app-start values, no scene, an empty log, no URL opened,
    // no quit asked. The runner sets platform, screen, frame time, seed and adverts itself after.
    virtual HostStatus reset() = 0;
    // A new run of the app: class-wide fields back to app-start values, adverts forgotten, the
    // preference store and the log kept, no scene loaded.
    virtual HostStatus restart() = 0;
    virtual HostStatus clearPrefs() = 0;
    virtual HostStatus setPref(const std::string& key, std::int32_t value) = 0;
    virtual HostStatus setPlatform(Platform platform) = 0;
    virtual HostStatus setScreenSize(int width, int height) = 0; // pixels
    virtual HostStatus setFrameTime(double seconds) = 0;         // of the frames that follow
    virtual HostStatus setSeed(std::uint64_t seed) = 0;
    virtual HostStatus setAdsFill(bool fill) = 0;       // false: later requests fail with a message
    virtual HostStatus setAdsDelay(double seconds) = 0; // real time from request to loaded

    // ---- time ----

    // Loads scene `index` now, as the app does at start (the old scene destroyed first).
    virtual HostStatus loadScene(int index) = 0;
    // One frame in the engine's frame order, with the input and events queued since the last one;
    // a scene load requested during it happens at its end.
    virtual HostStatus runFrame() = 0;

    // ---- objects ----

    // The object a reference names in the current scene, or nothing. Scene order is depth-first
    // pre-order over the root objects in the order of the scene file, inactive objects and
    // disabled components included; names and tags compare exactly. A path is the first match in
    // that order. A Field reference to a field holding a component names that component's object.
    virtual std::optional<ObjectId> resolve(const Ref& ref) = 0;
    // The object's path from the scene root, for messages.
    virtual std::string describe(ObjectId object) = 0;
    // The centre of the object's collider bounds, else its position, seen through the main camera
    // or through the camera of `cameraObject`.
    virtual HostResult<ScreenPoint> screenPoint(ObjectId object, std::optional<ObjectId> cameraObject) = 0;

    // ---- input, taking effect from the next frame; each is held until changed ----

    // The primary pointer: touch 0 on touch platforms, mouse button 0 on editor and desktop ones.
    virtual HostStatus pointerDown(ScreenPoint point) = 0;
    virtual HostStatus pointerUp() = 0;
    virtual HostStatus touchBegin(int id, ScreenPoint point) = 0;
    virtual HostStatus touchMove(int id, ScreenPoint point) = 0;
    virtual HostStatus touchEnd(int id) = 0;
    virtual HostStatus mouseMove(ScreenPoint point) = 0;
    virtual HostStatus mouseButton(bool down) = 0;
    // A key by SDL's name ("W", "Left"; "escape" is the back key), or a gamepad button
    // ("gamepad-a"); an unknown name is an error. A release is seen in the next frame.
    virtual HostStatus key(const std::string& name, bool down) = 0;
    virtual HostStatus axis(const std::string& name, double value) = 0;
    virtual HostStatus accelerometer(Vec3 reading) = 0;
    // The stick held at (x, y): a move event every frame, and it drives its character controller.
    virtual HostStatus joystickHold(const std::string& name, double x, double y) = 0;
    // The stick returns: one move-end event.
    virtual HostStatus joystickRelease(const std::string& name) = 0;

    // ---- direct events, delivered in the next frame's physics phase ----

    // Contact: collision-enter on `first` with `second`'s collider. Trigger: trigger-enter on
    // `first` with the trigger `second`. Bump: `first`'s character controller hits `second`.
    virtual HostStatus physicsEvent(PhysicsEventKind kind, ObjectId first, ObjectId second) = 0;
    // A scene-bound call, at once; a class-wide operation needs no component.
    virtual HostStatus call(const MemberTarget& operation, const std::vector<Value>& args) = 0;
    // Starts a delayed sequence by name, at once.
    virtual HostStatus startSequence(const MemberTarget& sequence, const std::vector<Value>& args) = 0;

    // ---- editing ----

    virtual HostResult<FieldKind> fieldKind(const MemberTarget& field) = 0;
    // The value has the alternative that fieldKind names (a whole number as double for Int).
    virtual HostStatus setField(const MemberTarget& field, const Value& value) = 0;
    virtual HostStatus setActive(ObjectId object, bool active) = 0;
    virtual HostStatus setEnabled(ObjectId object, const std::string& type, bool enabled) = 0;
    // Moves the object and its body to a world position, turned to a heading when given.
    virtual HostStatus place(ObjectId object, Vec3 position, std::optional<double> yawDegrees) = 0;
    virtual HostStatus spawn(const SpawnSpec& spec) = 0;

    // ---- pictures ----

    // In a window the next frame drawn is also saved as a PNG at `file`; a host that draws nothing
    // has nothing to save and does nothing.
    virtual HostStatus screenshot(const std::string&) { return Done{}; }

    // ---- queries ----

    virtual std::optional<int> sceneIndex() = 0;            // empty when no scene is loaded
    virtual HostResult<bool> isActive(ObjectId object) = 0; // its own flag
    virtual HostResult<bool> isEnabled(ObjectId object, const std::string& type) = 0;
    virtual HostResult<bool> widgetOn(ObjectId object) = 0;    // its UI image widget
    virtual HostResult<bool> isKinematic(ObjectId object) = 0; // its rigid body
    virtual HostResult<bool> cameraOn(ObjectId object) = 0;    // its camera component is enabled
    virtual HostResult<bool> buttonOn(ObjectId object) = 0;    // its UI button is enabled
    virtual HostResult<bool> audioOn(ObjectId object) = 0;     // its audio source is switched on
    virtual HostResult<std::string> text(ObjectId object) = 0; // its text label
    virtual HostResult<std::string> sprite(ObjectId object) = 0;
    virtual HostResult<std::string> clip(ObjectId object) = 0; // last told to play or cross-fade to
    virtual HostResult<Vec3> position(ObjectId object) = 0;    // world position
    virtual HostResult<Value> field(const MemberTarget& field) = 0;
    virtual std::optional<std::int32_t> pref(const std::string& key) = 0; // empty when absent
    virtual double timeScale() = 0;
    virtual double masterVolume() = 0;
    // Hands every line the log holds now, then every later line as it is written, to `sink`; an
    // empty sink stops that. A reset starts a new log that hands its lines to no one.
    virtual void watchLog(std::function<void(std::string_view line)> sink) = 0;
    // The newest lines the log keeps, oldest first: it keeps only a bounded number.
    virtual std::vector<std::string> recentLogLines() = 0;
    virtual std::optional<std::string> lastUrl() = 0;
    virtual bool quitRequested() = 0;

    // ---- line of sight ----

    // Since reset; nothing from a host that cannot tell.
    virtual std::optional<SightRecord> sight() { return std::nullopt; }

    // ---- determinism ----

    // A hash of every object's transform and the game's class-wide state, equal for equal runs;
    // nothing from a host that cannot tell.
    virtual std::optional<std::string> stateHash() { return std::nullopt; }
};

} // namespace scenario
