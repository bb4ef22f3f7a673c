#pragma once

// Writes scenario commands, so that recorded input can be replayed as a scenario file.

#include "scenario/Command.hpp"
#include "scenario/HostTypes.hpp"
#include "scenario/Lexer.hpp"

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace scenario {

class ScenarioWriter {
  public:
    explicit ScenarioWriter(std::ostream& out);
    // Writes the frames still counted.
    ~ScenarioWriter();
    ScenarioWriter(const ScenarioWriter&) = delete;
    ScenarioWriter& operator=(const ScenarioWriter&) = delete;

    // One command; each word quoted when it was quoted (a text) or when it must be.
    void command(const std::vector<Word>& words);
    void comment(std::string_view text);

    // One more frame; consecutive frames are written as one `frames N`.
    void frame();
    void flush();

    // The raw input of a recording.
    void touch(int id, TouchPhase phase, ScreenPoint point);
    void mouseMove(ScreenPoint point);
    void mouseButton(bool down);
    void key(std::string_view name, bool down);
    void axis(std::string_view name, double value);
    void accelerometer(Vec3 reading);

  private:
    std::ostream& out_;
    std::int64_t pendingFrames_ = 0;
};

// A bare word holding a number, in the decimal form the parser reads.
Word numberWord(double value);

} // namespace scenario
