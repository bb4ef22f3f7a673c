#pragma once

// A scripted stand-in for the engine: it answers from plain state that a test sets up, and writes
// every operation it is asked for into `calls`, so a test sees what the runner did and in what order.

#include "scenario/ScenarioHost.hpp"

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace scenario::testing {

struct FakeObject {
    std::string path;
    bool active = true;
    std::map<std::string, bool> flags; // "widget", "kinematic", "camera", "button", "audio", or a class name
    std::optional<std::string> text;
    Vec3 position;
};

struct FakeState {
    std::vector<std::string> calls;
    std::deque<FakeObject> objects; // the id of an object is its place in this list, from 1
    std::map<std::string, std::pair<FieldKind, Value>> fields; // by "Type.field"
    std::map<std::string, std::int32_t> prefs;
    std::vector<std::string> log;     // every line written; the host hands new ones to its watcher
    std::size_t logKept = SIZE_MAX;   // how many of the newest lines the log keeps
    std::optional<int> scene;
    std::optional<std::string> url;
    bool quit = false;
    double timeScale = 1;
    double volume = 1;
    int frames = 0;
    std::set<std::string> failing;           // operations that answer with an error
    std::function<void(FakeState&)> onFrame; // runs at the end of every frame

    // An object that a reference spelt exactly so resolves to; its path is the spelling.
    FakeObject& add(const std::string& spelling);
};

class FakeHost : public ScenarioHost {
  public:
    explicit FakeHost(std::shared_ptr<FakeState> state) : state_(std::move(state)) {}

    HostStatus reset() override;
    HostStatus restart() override;
    HostStatus clearPrefs() override;
    HostStatus setPref(const std::string& key, std::int32_t value) override;
    HostStatus setPlatform(Platform platform) override;
    HostStatus setScreenSize(int width, int height) override;
    HostStatus setFrameTime(double seconds) override;
    HostStatus setSeed(std::uint64_t seed) override;
    HostStatus setAdsFill(bool fill) override;
    HostStatus setAdsDelay(double seconds) override;
    HostStatus loadScene(int index) override;
    HostStatus runFrame() override;
    std::optional<ObjectId> resolve(const Ref& ref) override;
    std::string describe(ObjectId object) override;
    HostResult<ScreenPoint> screenPoint(ObjectId object, std::optional<ObjectId> cameraObject) override;
    HostStatus pointerDown(ScreenPoint point) override;
    HostStatus pointerUp() override;
    HostStatus touchBegin(int id, ScreenPoint point) override;
    HostStatus touchMove(int id, ScreenPoint point) override;
    HostStatus touchEnd(int id) override;
    HostStatus mouseMove(ScreenPoint point) override;
    HostStatus mouseButton(bool down) override;
    HostStatus key(const std::string& name, bool down) override;
    HostStatus axis(const std::string& name, double value) override;
    HostStatus accelerometer(Vec3 reading) override;
    HostStatus joystickHold(const std::string& name, double x, double y) override;
    HostStatus joystickRelease(const std::string& name) override;
    HostStatus physicsEvent(PhysicsEventKind kind, ObjectId first, ObjectId second) override;
    HostStatus call(const MemberTarget& operation, const std::vector<Value>& args) override;
    HostStatus startSequence(const MemberTarget& sequence, const std::vector<Value>& args) override;
    HostResult<FieldKind> fieldKind(const MemberTarget& field) override;
    HostStatus setField(const MemberTarget& field, const Value& value) override;
    HostStatus setActive(ObjectId object, bool active) override;
    HostStatus setEnabled(ObjectId object, const std::string& type, bool enabled) override;
    HostStatus place(ObjectId object, Vec3 position, std::optional<double> yawDegrees) override;
    HostStatus spawn(const SpawnSpec& spec) override;
    std::optional<int> sceneIndex() override { return state_->scene; }
    HostResult<bool> isActive(ObjectId object) override;
    HostResult<bool> isEnabled(ObjectId object, const std::string& type) override;
    HostResult<bool> widgetOn(ObjectId object) override { return flag(object, "widget"); }
    HostResult<bool> isKinematic(ObjectId object) override { return flag(object, "kinematic"); }
    HostResult<bool> cameraOn(ObjectId object) override { return flag(object, "camera"); }
    HostResult<bool> buttonOn(ObjectId object) override { return flag(object, "button"); }
    HostResult<bool> audioOn(ObjectId object) override { return flag(object, "audio"); }
    HostResult<std::string> text(ObjectId object) override;
    HostResult<std::string> sprite(ObjectId object) override;
    HostResult<std::string> clip(ObjectId object) override;
    HostResult<Vec3> position(ObjectId object) override;
    HostResult<Value> field(const MemberTarget& field) override;
    std::optional<std::int32_t> pref(const std::string& key) override;
    double timeScale() override { return state_->timeScale; }
    double masterVolume() override { return state_->volume; }
    void watchLog(std::function<void(std::string_view)> sink) override;
    std::vector<std::string> recentLogLines() override;
    std::optional<std::string> lastUrl() override { return state_->url; }
    bool quitRequested() override { return state_->quit; }

  private:
    HostStatus record(const std::string& operation, const std::string& details = "");
    FakeObject& object(ObjectId id);
    HostResult<bool> flag(ObjectId id, const std::string& name);
    std::string fieldKey(const MemberTarget& target);

    void handOverLog();

    std::shared_ptr<FakeState> state_;
    std::function<void(std::string_view)> logSink_;
    std::size_t logHandedOver_ = 0;
};

// Describes a value the way FakeHost writes it into `calls`.
std::string showValue(const Value& value);

} // namespace scenario::testing
