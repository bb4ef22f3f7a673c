/*
 * Runs the commands of one scenario file in order against a host, writing problems to the output
 * and counting results in the tally. run() first brings the host to a fixed start state, then
 * visits each command with the matching call operator. Host errors turn into CommandFailed through
 * unwrap() and end the file, whereas an expectation that merely fails is reported and the file
 * goes on. The current command, the frame time and the log tally are kept between steps, so their
 * order matters.
 */
#include "scenario/FileRunner.hpp"

#include "scenario/FieldValues.hpp"
#include "scenario/Format.hpp"

#include <algorithm>
#include <cmath>
#include <exception>
#include <type_traits>
#include <utility>

namespace scenario {
namespace {

// Thrown by a command that could not be done; the rest of the file is skipped.
struct CommandFailed {
    // Printed after the file, line and command words, so it should give just the reason.
    std::string message;
};

// Thrown after a failure that has already been reported; the rest of the file is skipped.
struct SkipRest {};

constexpr std::string_view skipped = "; the rest of the file is skipped";
// Also keeps framesFor() far inside the range of int64, which its casts rely on.
constexpr double maxFrames = 1e12; // more frames than any scenario could wait for

// Lets the command operators read as plain sequences of host calls: an error result leaves the
// operator at once, and run() reports it.
template <class T> T unwrap(HostResult<T> result) {
    if (!result.ok()) throw CommandFailed{result.error()};
    return result.value();
}

} // namespace

std::optional<std::int64_t> framesFor(double seconds, double frameTime) {
    const double quotient = seconds / frameTime;
    // Written as a negated test so that NaN, for which comparisons are false, is refused along
    // with infinity and numbers that are too large.
    if (!(quotient <= maxFrames)) return std::nullopt;
    const double nearest = std::round(quotient);
    // The slack grows with the count, as rounding error does: about 1e-9 for one frame, 0.006 for
    // six million.
    if (std::abs(quotient - nearest) <= 1e-9 * std::max(1.0, nearest))
        return static_cast<std::int64_t>(nearest);
    return static_cast<std::int64_t>(std::ceil(quotient));
}

FileRunner::FileRunner(ScenarioHost& host, std::string file, std::ostream& out, Tally& tally)
    : host_(host), file_(std::move(file)), out_(out), tally_(tally) {}

// Needs `current_` to point at a command, so it may be used only once the loop in run() has begun.
std::string FileRunner::where() const {
    return file_ + ":" + std::to_string(current_->line) + ": ";
}

void FileRunner::run(const std::vector<Command>& commands) {
    // Must come before start(), whose log callback adds lines to this tally.
    log_.emplace(commands);
    // The host's log must not reach this runner once the file is done.
    struct StopWatching {
        ScenarioHost& host;
        // Being a destructor, this runs on each way out of run(), the early returns included. The
        // installed callback holds a pointer to this runner, so it must be gone before the runner
        // is.
        ~StopWatching() { host.watchLog({}); }
    } stopWatching{host_};
    try {
        // No command is current yet, which is why the messages below name the file without a line.
        start();
    } catch (const CommandFailed& failure) {
        out_ << file_ << ": the start state could not be set up: " << failure.message
             << "; the file is skipped\n";
        ++tally_.failed;
        return;
    } catch (const std::exception& error) {
        out_ << file_ << ": the start state could not be set up: engine error: " << error.what()
             << "; the file is skipped\n";
        ++tally_.failed;
        return;
    }
    for (const Command& command : commands) {
        current_ = &command;
        try {
            std::visit(*this, command.body);
        } catch (const SkipRest&) {
            // report() has already printed and counted this one; counting it again here would make
            // one failure into two.
            return;
        } catch (const CommandFailed& failure) {
            out_ << where() << formatWords(command.words) << ": " << failure.message << skipped << '\n';
            ++tally_.failed;
            return;
        } catch (const std::exception& error) {
            out_ << where() << formatWords(command.words) << ": engine error: " << error.what() << skipped
                 << '\n';
            ++tally_.failed;
            return;
        }
    }
}

// Sets platform, screen, frame time, seed and ads to the same values for each file, so a file
// doesn't inherit these settings from the one run before it.
void FileRunner::start() {
    constexpr double startFrameTime = 1.0 / 60.0;
    unwrap(host_.reset());
    unwrap(host_.setPlatform(Platform::Android));
    unwrap(host_.setScreenSize(800, 480));
    unwrap(host_.setFrameTime(startFrameTime));
    frameTime_ = startFrameTime;
    unwrap(host_.setSeed(1));
    unwrap(host_.setAdsFill(true));
    unwrap(host_.setAdsDelay(1.0));
    // Watching starts after the reset. EngineScenarioHost replays the lines its log already holds,
    // so those written during set-up reach the tally as well.
    host_.watchLog([this](std::string_view line) { log_->add(line); });
}

std::int64_t FileRunner::framesIn(double seconds) const {
    const auto count = framesFor(seconds, frameTime_);
    if (!count) throw CommandFailed{"that is more than " + formatNumber(maxFrames) + " frames"};
    return *count;
}

// Stops at the first frame the host fails to run; a count of zero does nothing.
void FileRunner::frames(std::int64_t count) {
    for (std::int64_t i = 0; i < count; ++i)
        unwrap(host_.runFrame());
}

ObjectId FileRunner::need(const Ref& ref) {
    const auto object = host_.resolve(ref);
    if (!object) throw CommandFailed{noObjectAt(ref.spelling)};
    return *object;
}

// A reference that was not given is fine and yields an empty result, but one that was given and
// finds nothing fails the command.
std::optional<ObjectId> FileRunner::needIfGiven(const std::optional<Ref>& ref) {
    if (!ref) return std::nullopt;
    return need(*ref);
}

// A literal point is used as it is. For an object, the host works out the point at the moment of
// the call, so it does not follow an object that moves later.
ScreenPoint FileRunner::pointFor(const PointerTarget& target) {
    if (const auto* point = std::get_if<ScreenPoint>(&target)) return *point;
    const auto& object = std::get<ObjectPoint>(target);
    const ObjectId id = need(object.ref);
    return unwrap(host_.screenPoint(id, needIfGiven(object.via)));
}

// Counts the outcome exactly once. A failure returns normally so that the file continues; a check
// that could not be made throws SkipRest after printing.
void FileRunner::report(const Outcome& outcome) {
    if (outcome.kind == Outcome::Kind::Holds) {
        ++tally_.passed;
        return;
    }
    ++tally_.failed;
    out_ << where() << "expected " << formatWords(current_->words, 1) << ", got " << outcome.got;
    if (outcome.kind == Outcome::Kind::CannotCheck) {
        out_ << skipped << '\n';
        throw SkipRest{};
    }
    out_ << '\n';
}

// ---- set-up ----

void FileRunner::operator()(const PrefsClear&) {
    unwrap(host_.clearPrefs());
}
void FileRunner::operator()(const PrefsSet& c) {
    unwrap(host_.setPref(c.key, c.value));
}
void FileRunner::operator()(const Restart&) {
    unwrap(host_.restart());
}
void FileRunner::operator()(const SetPlatform& c) {
    unwrap(host_.setPlatform(c.platform));
}
void FileRunner::operator()(const SetScreen& c) {
    unwrap(host_.setScreenSize(c.width, c.height));
}
void FileRunner::operator()(const SetFrameTime& c) {
    unwrap(host_.setFrameTime(c.seconds));
    // Remembered only after the host has accepted it, so framesIn() converts seconds with the
    // frame time the host really uses.
    frameTime_ = c.seconds;
}
void FileRunner::operator()(const SetSeed& c) {
    unwrap(host_.setSeed(c.seed));
}
void FileRunner::operator()(const SetAdsFill& c) {
    unwrap(host_.setAdsFill(c.fill));
}
void FileRunner::operator()(const SetAdsDelay& c) {
    unwrap(host_.setAdsDelay(c.seconds));
}

// ---- time ----

void FileRunner::operator()(const LoadScene& c) {
    unwrap(host_.loadScene(c.index));
}
void FileRunner::operator()(const RunFrames& c) {
    frames(c.count);
}
void FileRunner::operator()(const RunSeconds& c) {
    frames(framesIn(c.seconds));
}

void FileRunner::operator()(const Until& c) {
    const std::int64_t limit = framesIn(c.seconds);
    // Checks before running a frame, so a condition that already holds costs no time, and a limit
    // of 0 still gets one check. A limit of 3 allows up to three frames and four checks. A check
    // that can't be made yet is retried as well; just the last outcome is reported.
    Outcome outcome = checkExpectation(host_, c.expectation, *log_);
    for (std::int64_t i = 0; i < limit && outcome.kind != Outcome::Kind::Holds; ++i) {
        unwrap(host_.runFrame());
        outcome = checkExpectation(host_, c.expectation, *log_);
    }
    report(outcome);
}

// ---- input ----

void FileRunner::operator()(const Tap& c) {
    // Two frames are run so that the engine gets one with the pointer down and one after its
    // release. The point is worked out once, before the press.
    const ScreenPoint point = pointFor(c.target);
    unwrap(host_.pointerDown(point));
    unwrap(host_.runFrame());
    unwrap(host_.pointerUp());
    unwrap(host_.runFrame());
}

void FileRunner::operator()(const Press& c) {
    unwrap(host_.pointerDown(pointFor(c.target)));
}
void FileRunner::operator()(const Release&) {
    unwrap(host_.pointerUp());
}

void FileRunner::operator()(const Touch& c) {
    switch (c.phase) {
    case TouchPhase::Begin:
        unwrap(host_.touchBegin(c.id, c.point));
        return;
    case TouchPhase::Move:
        unwrap(host_.touchMove(c.id, c.point));
        return;
    case TouchPhase::End:
        unwrap(host_.touchEnd(c.id));
        return;
    }
}

void FileRunner::operator()(const MouseMove& c) {
    unwrap(host_.mouseMove(c.point));
}
void FileRunner::operator()(const MouseButton& c) {
    unwrap(host_.mouseButton(c.down));
}
void FileRunner::operator()(const Key& c) {
    unwrap(host_.key(c.name, c.down));
}
void FileRunner::operator()(const Axis& c) {
    unwrap(host_.axis(c.name, c.value));
}
void FileRunner::operator()(const Accel& c) {
    unwrap(host_.accelerometer(c.value));
}
void FileRunner::operator()(const JoystickHold& c) {
    unwrap(host_.joystickHold(c.name, c.x, c.y));
}
void FileRunner::operator()(const JoystickRelease& c) {
    unwrap(host_.joystickRelease(c.name));
}

// ---- direct events ----

void FileRunner::operator()(const PhysicsEvent& c) {
    // Both objects are looked up before the event is sent, so a missing second one leaves nothing
    // half done. The frame that follows lets the engine act on the event.
    const ObjectId first = need(c.first);
    const ObjectId second = need(c.second);
    unwrap(host_.physicsEvent(c.kind, first, second));
    unwrap(host_.runFrame());
}

void FileRunner::operator()(const Call& c) {
    const MemberTarget target{needIfGiven(c.ref), c.type, c.member};
    std::vector<Value> args;
    for (const Argument& arg : c.args) {
        std::visit(
            [&](const auto& value) {
                // References are resolved to objects now, and a missing one fails the command
                // before the call is made. Other argument types are stored as values directly.
                if constexpr (std::is_same_v<std::decay_t<decltype(value)>, Ref>)
                    args.emplace_back(ObjectValue{need(value)});
                else
                    args.emplace_back(value);
            },
            arg);
    }
    unwrap(c.sequence ? host_.startSequence(target, args) : host_.call(target, args));
}

// ---- editing ----

void FileRunner::operator()(const SetField& c) {
    const MemberTarget target{needIfGiven(c.ref), c.type, c.field};
    // The kind has to be known before the words can be read: an unquoted 5 is a number for a Float
    // field but text for a Text field.
    const FieldKind kind = unwrap(host_.fieldKind(target));
    const ValueReading value = readValue(host_, kind, c.value);
    // A missing object and an unreadable word both fail the command here, unlike in an
    // expectation, where they have different outcomes.
    if (!value.value) throw CommandFailed{value.problem};
    unwrap(host_.setField(target, *value.value));
}

void FileRunner::operator()(const SetActive& c) {
    unwrap(host_.setActive(need(c.ref), c.active));
}
void FileRunner::operator()(const SetEnabled& c) {
    unwrap(host_.setEnabled(need(c.ref), c.type, c.enabled));
}
void FileRunner::operator()(const Place& c) {
    unwrap(host_.place(need(c.ref), c.position, c.yawDegrees));
}

void FileRunner::operator()(const Spawn& c) {
    // The command is const, so the spec is copied before the parent, known only at run time, is
    // filled in.
    SpawnSpec spec = c.spec;
    spec.parent = needIfGiven(c.under);
    unwrap(host_.spawn(spec));
}

// ---- expectations and the log ----

void FileRunner::operator()(const Expect& c) {
    report(checkExpectation(host_, c.expectation, *log_));
}

void FileRunner::operator()(const LogClear&) {
    // Resets the runner's tally alone. The host's own lines stay, which is why LogPrint works out
    // how many of them are new.
    log_->clear();
}

void FileRunner::operator()(const Screenshot& c) {
    unwrap(host_.screenshot(c.file));
}

void FileRunner::operator()(const LogPrint&) {
    // The host may keep fewer lines than were counted, or still hold older ones from before the
    // last clear. With 5 counted and 3 kept, 3 are shown and 2 reported as lost; with 2 counted
    // and 10 kept, printing starts at index 8.
    const std::vector<std::string> kept = host_.recentLogLines();
    const auto written = static_cast<std::size_t>(log_->lines());
    if (written == 0) out_ << where() << "log: no lines\n";
    const std::size_t shown = std::min(written, kept.size());
    if (const std::size_t lost = written - shown; lost > 0)
        out_ << where() << "log: (" << lost << (lost == 1 ? " earlier line" : " earlier lines") << " not kept)\n";
    // `shown` is at most kept.size(), so the unsigned subtraction can't wrap around.
    for (std::size_t i = kept.size() - shown; i < kept.size(); ++i)
        out_ << where() << "log: " << kept[i] << '\n';
}

} // namespace scenario
