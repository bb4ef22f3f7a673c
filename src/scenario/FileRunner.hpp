#pragma once

// Runs the commands of one parsed scenario file against one host, from the start state.

#include "scenario/Command.hpp"
#include "scenario/Expectations.hpp"
#include "scenario/LogTally.hpp"
#include "scenario/ScenarioHost.hpp"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace scenario {

// Expectations and failed checks over all files.
struct Tally {
    std::int64_t passed = 0;
    std::int64_t failed = 0;
};

// ceil(seconds / frameTime), except that a quotient within rounding error of a whole number is
// that number: one second at 1/60 s is 60 frames, never 61. Empty when absurdly many.
std::optional<std::int64_t> framesFor(double seconds, double frameTime);

class FileRunner {
  public:
    FileRunner(ScenarioHost& host, std::string file, std::ostream& out, Tally& tally);

    // Sets up the start state, then runs the commands in order until the end of the file or the
    // first failed check of a command that is not an expectation.
    void run(const std::vector<Command>& commands);

    void operator()(const PrefsClear&);
    void operator()(const PrefsSet&);
    void operator()(const Restart&);
    void operator()(const SetPlatform&);
    void operator()(const SetScreen&);
    void operator()(const SetFrameTime&);
    void operator()(const SetSeed&);
    void operator()(const SetAdsFill&);
    void operator()(const SetAdsDelay&);
    void operator()(const LoadScene&);
    void operator()(const RunFrames&);
    void operator()(const RunSeconds&);
    void operator()(const Until&);
    void operator()(const Tap&);
    void operator()(const Press&);
    void operator()(const Release&);
    void operator()(const Touch&);
    void operator()(const MouseMove&);
    void operator()(const MouseButton&);
    void operator()(const Key&);
    void operator()(const Axis&);
    void operator()(const Accel&);
    void operator()(const JoystickHold&);
    void operator()(const JoystickRelease&);
    void operator()(const PhysicsEvent&);
    void operator()(const Call&);
    void operator()(const SetField&);
    void operator()(const SetActive&);
    void operator()(const SetEnabled&);
    void operator()(const Place&);
    void operator()(const Spawn&);
    void operator()(const Expect&);
    void operator()(const LogClear&);
    void operator()(const Screenshot&);
    void operator()(const LogPrint&);

  private:
    void start();
    std::int64_t framesIn(double seconds) const;
    void frames(std::int64_t count);
    ObjectId need(const Ref& ref);
    std::optional<ObjectId> needIfGiven(const std::optional<Ref>& ref);
    ScreenPoint pointFor(const PointerTarget& target);
    void report(const Outcome& outcome);
    std::string where() const;

    ScenarioHost& host_;
    std::string file_;
    std::ostream& out_;
    Tally& tally_;
    double frameTime_ = 0;     // seconds; `run` and `until` count frames with it
    std::optional<LogTally> log_; // what the file's log expectations ask about, since `log clear`
    const Command* current_ = nullptr;
};

} // namespace scenario
