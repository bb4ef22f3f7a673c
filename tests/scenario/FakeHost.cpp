/*
 * Answers the runner's requests from a FakeState that it shares with the test, and turns
 * operations into text lines in `calls`. Operations pass through record, which first looks for
 * their name in `failing`; queries read the state and leave `calls` alone. Ids come from resolve
 * and are turned back into objects by object, so both must count from 1 in the same list. Fields
 * are found under the text that fieldKey builds, which a test must use too when it sets them up.
 * The frame callback and the log handover hang on runFrame, so a script can change the state
 * between frames.
 */
#include "FakeHost.hpp"

#include "scenario/Format.hpp"

#include <algorithm>
#include <array>

namespace scenario::testing {
namespace {

std::string show(double value) {
    return describeNumber(value);
}
std::string show(ScreenPoint p) {
    return show(p.x) + " " + show(p.y);
}
std::string show(Vec3 v) {
    return show(v.x) + " " + show(v.y) + " " + show(v.z);
}
// A string literal passed to show would convert to bool and come out as "yes", so text is joined
// directly or goes through quoteWord instead.
std::string show(bool b) {
    return b ? "yes" : "no";
}

// Each argument brings its own leading space, so the result can be joined straight to the member's
// key, and an empty list adds nothing.
std::string showArgs(const std::vector<Value>& args) {
    std::string out;
    for (const Value& arg : args)
        out += " " + showValue(arg);
    return out;
}

} // namespace

std::string showValue(const Value& value) {
    if (const auto* b = std::get_if<bool>(&value)) return show(*b);
    if (const auto* d = std::get_if<double>(&value)) return show(*d);
    if (const auto* s = std::get_if<std::string>(&value)) return quoteWord(*s);
    if (const auto* v = std::get_if<Vec3>(&value)) return show(*v);
    // The last alternative uses std::get, which throws if Value ever gains a type that is not
    // tested above. An object with id 2 reads "#2".
    const auto& object = std::get<ObjectValue>(value).object;
    return object ? "#" + std::to_string(object->value) : "none";
}

// The reference stays good while more objects are added, because push_back on a deque does not
// move its elements. The new object's id is the list's size after the push.
FakeObject& FakeState::add(const std::string& spelling) {
    objects.push_back(FakeObject{spelling, true, {}, std::nullopt, {}});
    return objects.back();
}

// `failing` is matched against the operation without its details: "load" makes loading fail for
// every index, and the refused call is not written down. Otherwise "load" with details "3" becomes
// "load 3".
HostStatus FakeHost::record(const std::string& operation, const std::string& details) {
    if (state_->failing.count(operation)) return HostError{"the fake engine cannot " + operation};
    state_->calls.push_back(details.empty() ? operation : operation + " " + details);
    return Done{};
}

// Id 1 is element 0. Id 0 or an id past the end makes at() throw std::out_of_range rather than
// return an error.
FakeObject& FakeHost::object(ObjectId id) {
    return state_->objects.at(id.value - 1);
}

// Gives "van:Car.speed" for a member of the object van and "Car.speed" for a class-wide one, so
// the two are separate fields.
std::string FakeHost::fieldKey(const MemberTarget& target) {
    const std::string owner = target.object ? object(*target.object).path + ":" : "";
    return owner + target.type + "." + target.member;
}

// A flag that was not set up is an error, which keeps "has no such component" apart from "has it,
// switched off".
HostResult<bool> FakeHost::flag(ObjectId id, const std::string& name) {
    const FakeObject& o = object(id);
    const auto found = o.flags.find(name);
    if (found == o.flags.end()) return HostError{"no " + name + " on " + o.path};
    return found->second;
}

HostStatus FakeHost::reset() {
    return record("reset");
}
HostStatus FakeHost::restart() {
    return record("restart");
}
HostStatus FakeHost::clearPrefs() {
    state_->prefs.clear();
    return record("prefs clear");
}
HostStatus FakeHost::setPref(const std::string& key, std::int32_t value) {
    state_->prefs[key] = value;
    return record("prefs set", key + " " + std::to_string(value));
}
HostStatus FakeHost::setPlatform(Platform platform) {
    // The enumerator's value is the index, so the names must stay in the order of Platform.
    static constexpr std::array<const char*, 5> names{"android", "iphone", "editor-mac", "editor-win",
                                                      "linux"};
    return record("platform", names[static_cast<std::size_t>(platform)]);
}
HostStatus FakeHost::setScreenSize(int width, int height) {
    return record("screen", std::to_string(width) + " " + std::to_string(height));
}
HostStatus FakeHost::setFrameTime(double seconds) {
    return record("dt", show(seconds));
}
HostStatus FakeHost::setSeed(std::uint64_t seed) {
    return record("seed", std::to_string(seed));
}
HostStatus FakeHost::setAdsFill(bool fill) {
    return record("ads fill", show(fill));
}
HostStatus FakeHost::setAdsDelay(double seconds) {
    return record("ads delay", show(seconds));
}

HostStatus FakeHost::loadScene(int index) {
    const HostStatus status = record("load", std::to_string(index));
    // A refused load leaves the old scene index in place, so sceneIndex still reports the scene
    // from before.
    if (status.ok()) state_->scene = index;
    return status;
}

// A refused frame is not counted and does not run the callback. The callback comes before the
// handover so that lines it writes to the log reach the watcher within the same frame.
HostStatus FakeHost::runFrame() {
    const HostStatus status = record("frame");
    if (!status.ok()) return status;
    ++state_->frames;
    if (state_->onFrame) state_->onFrame(*state_);
    handOverLog();
    return status;
}

// A new watcher starts from the first line: the position goes back to 0 and all lines already in
// the log are handed over at once.
void FakeHost::watchLog(std::function<void(std::string_view)> sink) {
    logSink_ = std::move(sink);
    logHandedOver_ = 0;
    handOverLog();
}

// The position is kept between calls, so a line is handed over once per watcher. It counts from
// the start of the log, so the log should grow while it is watched: after 5 lines handed over, a
// log cut to 2 gives nothing until it has a sixth.
void FakeHost::handOverLog() {
    if (!logSink_) return;
    for (; logHandedOver_ < state_->log.size(); ++logHandedOver_) logSink_(state_->log[logHandedOver_]);
}

std::vector<std::string> FakeHost::recentLogLines() {
    const std::vector<std::string>& all = state_->log;
    // With 5 lines and a logKept of 2, the last two are returned; the default SIZE_MAX returns
    // them all. The limit applies here and not to the watcher.
    const std::size_t kept = std::min(all.size(), state_->logKept);
    return {all.end() - static_cast<std::ptrdiff_t>(kept), all.end()};
}

// The spelling must match the path exactly, and of two objects with the same path the first one
// added wins. Inactive objects are found as well.
std::optional<ObjectId> FakeHost::resolve(const Ref& ref) {
    for (std::size_t i = 0; i < state_->objects.size(); ++i)
        if (state_->objects[i].path == ref.spelling) return ObjectId{i + 1};
    return std::nullopt;
}

std::string FakeHost::describe(ObjectId id) {
    return object(id).path;
}

// Pretends that a camera sees world x, y as screen x, y, shifted by the camera object's x, y.
HostResult<ScreenPoint> FakeHost::screenPoint(ObjectId id, std::optional<ObjectId> cameraObject) {
    // `failing` is checked by hand because record would also add a line to `calls`, and this is a
    // query.
    if (state_->failing.count("screenPoint")) return HostError{"the fake engine cannot screenPoint"};
    const Vec3 p = object(id).position;
    const Vec3 shift = cameraObject ? object(*cameraObject).position : Vec3{};
    return ScreenPoint{p.x + shift.x, p.y + shift.y};
}

HostStatus FakeHost::pointerDown(ScreenPoint point) {
    return record("down", show(point));
}
HostStatus FakeHost::pointerUp() {
    return record("up");
}
// Begin, move and end share the operation name "touch", so one entry in `failing` refuses all
// three.
HostStatus FakeHost::touchBegin(int id, ScreenPoint point) {
    return record("touch", std::to_string(id) + " begin " + show(point));
}
HostStatus FakeHost::touchMove(int id, ScreenPoint point) {
    return record("touch", std::to_string(id) + " move " + show(point));
}
HostStatus FakeHost::touchEnd(int id) {
    return record("touch", std::to_string(id) + " end");
}
HostStatus FakeHost::mouseMove(ScreenPoint point) {
    return record("mouse", show(point));
}
HostStatus FakeHost::mouseButton(bool down) {
    return record("mouse", down ? "down" : "up");
}
HostStatus FakeHost::key(const std::string& name, bool down) {
    return record("key", name + (down ? " down" : " up"));
}
HostStatus FakeHost::axis(const std::string& name, double value) {
    return record("axis", name + " " + show(value));
}
HostStatus FakeHost::accelerometer(Vec3 reading) {
    return record("accel", show(reading));
}
HostStatus FakeHost::joystickHold(const std::string& name, double x, double y) {
    return record("joystick", name + " " + show(x) + " " + show(y));
}
HostStatus FakeHost::joystickRelease(const std::string& name) {
    return record("joystick", name + " release");
}

HostStatus FakeHost::physicsEvent(PhysicsEventKind kind, ObjectId first, ObjectId second) {
    // Indexed by the enumerator's value, so the order must follow PhysicsEventKind. The word is
    // itself the operation name, so a test can make "trigger" fail while "contact" works.
    static constexpr std::array<const char*, 3> names{"contact", "trigger", "bump"};
    return record(names[static_cast<std::size_t>(kind)], object(first).path + " " + object(second).path);
}

HostStatus FakeHost::call(const MemberTarget& operation, const std::vector<Value>& args) {
    return record("call", fieldKey(operation) + showArgs(args));
}

HostStatus FakeHost::startSequence(const MemberTarget& sequence, const std::vector<Value>& args) {
    return record("sequence", fieldKey(sequence) + showArgs(args));
}

HostResult<FieldKind> FakeHost::fieldKind(const MemberTarget& target) {
    const auto found = state_->fields.find(fieldKey(target));
    if (found == state_->fields.end()) return HostError{"no field " + fieldKey(target)};
    return found->second.first;
}

// A field must already exist in `fields`: an unknown one is refused before anything is recorded.
// The value is replaced while the kind beside it stays as the test declared it.
HostStatus FakeHost::setField(const MemberTarget& target, const Value& value) {
    const auto found = state_->fields.find(fieldKey(target));
    if (found == state_->fields.end()) return HostError{"no field " + fieldKey(target)};
    found->second.second = value;
    return record("set", fieldKey(target) + " " + showValue(value));
}

HostStatus FakeHost::setActive(ObjectId id, bool active) {
    // The two directions are recorded as different operations, "show" and "hide", so each can be
    // made to fail alone.
    object(id).active = active;
    return record(active ? "show" : "hide", object(id).path);
}

HostStatus FakeHost::setEnabled(ObjectId id, const std::string& type, bool enabled) {
    // Creates the flag if it is missing, so isEnabled answers for this class afterwards.
    object(id).flags[type] = enabled;
    return record(enabled ? "enable" : "disable", object(id).path + " " + type);
}

// The yaw goes into the recorded line alone, since FakeObject keeps no rotation; without one the
// line ends after the position.
HostStatus FakeHost::place(ObjectId id, Vec3 position, std::optional<double> yawDegrees) {
    object(id).position = position;
    return record("place",
                  object(id).path + " " + show(position) + (yawDegrees ? " " + show(*yawDegrees) : ""));
}

// Writes the request down but adds no object, so a reference to the spawned name resolves only if
// the test adds it itself. The parts come in a fixed order: tag, shape, trigger, position, parent.
HostStatus FakeHost::spawn(const SpawnSpec& spec) {
    std::string details = spec.name + (spec.tag ? " tag " + *spec.tag : "");
    details += spec.shape == ColliderShape::Box ? " box " + show(spec.boxSize)
                                                : " sphere " + show(spec.sphereRadius);
    details += spec.trigger ? " trigger" : "";
    details += " at " + show(spec.position);
    details += spec.parent ? " under " + object(*spec.parent).path : "";
    return record("spawn", details);
}

HostResult<bool> FakeHost::isActive(ObjectId id) {
    return object(id).active;
}
HostResult<bool> FakeHost::isEnabled(ObjectId id, const std::string& type) {
    return flag(id, type);
}

HostResult<std::string> FakeHost::text(ObjectId id) {
    const FakeObject& o = object(id);
    if (!o.text) return HostError{"no text label on " + o.path};
    return *o.text;
}

HostResult<std::string> FakeHost::sprite(ObjectId id) {
    return HostError{"no sprite renderer on " + object(id).path};
}
HostResult<std::string> FakeHost::clip(ObjectId id) {
    return HostError{"no animation player on " + object(id).path};
}
HostResult<Vec3> FakeHost::position(ObjectId id) {
    return object(id).position;
}

HostResult<Value> FakeHost::field(const MemberTarget& target) {
    const auto found = state_->fields.find(fieldKey(target));
    if (found == state_->fields.end()) return HostError{"no field " + fieldKey(target)};
    return found->second.second;
}

// A missing key gives nullopt, so a test can tell it from a stored 0.
std::optional<std::int32_t> FakeHost::pref(const std::string& key) {
    const auto found = state_->prefs.find(key);
    if (found == state_->prefs.end()) return std::nullopt;
    return found->second;
}

} // namespace scenario::testing
