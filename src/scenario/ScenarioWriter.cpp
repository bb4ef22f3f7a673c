/*
 * Writes input as scenario text, one command to a line. Frames are not written as they come but
 * counted in pendingFrames_, and the count goes out as a single line before the next command or
 * comment, or when the writer is destroyed. The input methods build their words and pass them to
 * command(), which keeps events and frames in order.
 */
#include "scenario/ScenarioWriter.hpp"

#include "scenario/Format.hpp"

#include <algorithm>

namespace scenario {
namespace {

// The false marks the word as not quoted by its writer; formatWords may still quote it where it
// must.
Word bare(std::string_view text) {
    return {std::string(text), false};
}

} // namespace

Word numberWord(double value) {
    return bare(formatNumber(value));
}

ScenarioWriter::ScenarioWriter(std::ostream& out) : out_(out) {}

// The stream is held by reference, so it has to outlive the writer for this last write.
ScenarioWriter::~ScenarioWriter() {
    flush();
}

void ScenarioWriter::flush() {
    // With nothing counted no line is written, so flushing twice in a row does no harm.
    if (pendingFrames_ == 0) return;
    out_ << "frames " << pendingFrames_ << '\n';
    pendingFrames_ = 0;
}

void ScenarioWriter::frame() {
    ++pendingFrames_;
}

void ScenarioWriter::command(const std::vector<Word>& words) {
    // The frames counted so far came before this command. Three calls of frame() and then
    // mouseButton(true) give "frames 3" and "mouse down"; without the flush the press would be
    // replayed three frames early.
    flush();
    out_ << formatWords(words) << '\n';
}

// A comment splits a run of frames: two frames, a comment and one more frame give "frames 2", the
// comment and "frames 1". A line break in the text becomes a space, or the rest would be read as a
// command.
void ScenarioWriter::comment(std::string_view text) {
    flush();
    std::string line(text);
    // A comment runs to the end of its line.
    std::replace(line.begin(), line.end(), '\n', ' ');
    out_ << "# " << line << '\n';
}

void ScenarioWriter::touch(int id, TouchPhase phase, ScreenPoint point) {
    const Word idWord = bare(std::to_string(id));
    switch (phase) {
    case TouchPhase::Begin:
        command({bare("touch"), idWord, bare("begin"), numberWord(point.x), numberWord(point.y)});
        return;
    case TouchPhase::Move:
        command({bare("touch"), idWord, bare("move"), numberWord(point.x), numberWord(point.y)});
        return;
    case TouchPhase::End:
        // An end carries no position, so `point` is ignored here.
        command({bare("touch"), idWord, bare("end")});
        return;
    }
}

void ScenarioWriter::mouseMove(ScreenPoint point) {
    command({bare("mouse"), numberWord(point.x), numberWord(point.y)});
}

void ScenarioWriter::mouseButton(bool down) {
    command({bare("mouse"), bare(down ? "down" : "up")});
}

void ScenarioWriter::key(std::string_view name, bool down) {
    // The back key reads back only as `key back`, always a release.
    if (name == "escape" && !down) {
        command({bare("key"), bare("back")});
        return;
    }
    command({bare("key"), bare(name), bare(down ? "down" : "up")});
}

void ScenarioWriter::axis(std::string_view name, double value) {
    command({bare("axis"), bare(name), numberWord(value)});
}

void ScenarioWriter::accelerometer(Vec3 reading) {
    command({bare("accel"), numberWord(reading.x), numberWord(reading.y), numberWord(reading.z)});
}

} // namespace scenario
