/*
 * Turns a running play into scenario commands by tracking what input the replay would hold so far
 * and writing only what differs. The constructor writes the start state, frame() then writes each
 * frame's changes followed by a frame mark, and finish() writes what the replay should end with
 * and closes the file. The tracked values (mouse, keys, fingers, axes, acceleration, screen size,
 * frame time) must be updated together with each command written, or the replay drifts from the
 * play.
 */
#include "scenario/PlayRecorder.hpp"

#include "desktop/HudTargets.hpp"
#include "engine/platform/PlatformServices.hpp"
#include "engine/platform/PreferenceStore.hpp"
#include "engine/toolkits/FlightController.hpp"
#include "shell/LevelStart.hpp"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace scenario {

using scenario::numberWord;
using scenario::ScreenPoint;
using scenario::Word;

namespace {
// bare() makes unquoted words, for keywords, numbers and names. text() makes quoted ones, which
// the parser takes as plain text and not as a keyword or number.
Word bare(std::string text) {
    return {std::move(text), false};
}
Word text(std::string text) {
    return {std::move(text), true};
}
Word integer(int value) {
    return bare(std::to_string(value));
}
ScreenPoint point(engine::Vec2 p) {
    return {p.x, p.y};
}

// The words must match those the `platform` command accepts, or the recording fails to parse.
const std::pair<engine::Platform, const char*> kPlatformWords[] = {
    {engine::Platform::Android, "android"},      {engine::Platform::IPhone, "iphone"},
    {engine::Platform::EditorMac, "editor-mac"}, {engine::Platform::EditorWin, "editor-win"},
    {engine::Platform::Linux, "linux"},
};

// Every key the game stores; the replay starts from an empty store, so the play's
// stored progress has to be written out first.
const char* const kStoredKeys[] = {"LevelOpen", "myCash",         "levelbonus", "expns",  "choice",
                                   "steer",     "fourwheeldrive", "steering",   "ad_flag"};

bool contains(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Sets a button or key so that the replay sees the frame's press and release, in an order that
// ends in the frame's state (`now`), starting from the state the replay holds (`was`).
template <class Set> void replayButton(bool was, bool now, bool pressed, bool released, Set set) {
    // Both edges fell within one frame, so comparing the states alone would lose them. A button
    // held before and after writes up, down. One that was up and stays up writes down, up. The
    // extra first step brings the replay to the state from which the pair can start.
    if (pressed && released) {
        if (now) {
            if (!was) set(true);
            set(false);
            set(true);
        } else {
            if (was) set(false);
            set(true);
            set(false);
        }
    } else if (now != was) {
        set(now);
    } else if (released && !now) {
        set(false); // the back key arrives as a release alone
    }
}
} // namespace

// Opening truncates an existing file. The writer is built on `file_`, so the stream has to be
// declared, and thus constructed, before it.
PlayRecorder::PlayRecorder(const std::filesystem::path& file, engine::Engine& engine)
    : path_(file), engine_(engine), file_(file, std::ios::out | std::ios::trunc), writer_(file_) {
    if (!file_) throw std::runtime_error("cannot write the recording " + path_.string());
    writeStartState();
}

void PlayRecorder::writeStartState() {
    writer_.comment("A recorded play: harlow-courier scenario " + path_.filename().string() + " replays it.");
    // At most one row matches. A platform that is not in the table writes no command.
    for (const auto& [platform, word] : kPlatformWords)
        if (platform == engine_.platform()) writer_.command({bare("platform"), bare(word)});
    // Before the scene loads: its components may lay themselves out for the screen when created.
    writeScreen();
    engine::AdService& ads = engine_.services().ads();
    // Advert settings are written only where they differ from fill on and the default delay.
    if (!ads.fill()) writer_.command({bare("ads"), bare("fill"), bare("no")});
    if (ads.fillDelay() != engine::AdService::kDefaultFillDelay)
        writer_.command({bare("ads"), bare("delay"), numberWord(ads.fillDelay())});
    // A key that is not stored is skipped and not written as 0, so the replay too finds it absent.
    for (const char* key : kStoredKeys)
        if (engine_.prefs().hasKey(key))
            writer_.command({bare("prefs"), bare("set"), text(key), integer(engine_.prefs().getInt(key))});
}

void PlayRecorder::writeScreen() {
    // The size is remembered as it is written, so frame() can tell a later resize from the size
    // already in the file.
    screenWidth_ = engine_.screenWidth();
    screenHeight_ = engine_.screenHeight();
    writer_.command({bare("screen"), integer(screenWidth_), integer(screenHeight_)});
}

void PlayRecorder::frame(float dt, const engine::InputFrame& input) {
    if (finished_) return;
    // The load waits for the first frame because the scene is loaded after the recorder is built.
    // With no scene loaded the index is negative and no load is written.
    if (!started_) {
        started_ = true;
        if (engine_.sceneIndex() >= 0) writer_.command({bare("load"), integer(engine_.sceneIndex())});
    }
    if (engine_.screenWidth() != screenWidth_ || engine_.screenHeight() != screenHeight_) writeScreen();
    // Written as the double the float widens to, so the replay's frames get the very same float.
    if (static_cast<double>(dt) != frameTime_) {
        // The tracked time starts as the double 1/60, which no float equals, so the first frame
        // writes its `dt` even at 60 frames a second. After that, only a change does.
        frameTime_ = dt;
        writer_.command({bare("dt"), numberWord(frameTime_)});
    }
    // Input goes ahead of the frame mark, so the replay has it in place when that frame runs.
    writeInput(input);
    writer_.frame();
}

void PlayRecorder::writeInput(const engine::InputFrame& input) {
    writeMouse(input);
    writeKeys(input);
    writeTouches(input);
    writeSensors(input);
}

void PlayRecorder::writeMouse(const engine::InputFrame& input) {
    // The move is written before the button, so a press in the same frame lands at the new
    // position.
    if (input.mousePosition != mouse_) {
        mouse_ = input.mousePosition;
        writer_.mouseMove(point(mouse_));
    }
    // `was` is passed by value, so the updates to mouseHeld_ made inside the callback do not
    // disturb the sequence being written.
    replayButton(mouseHeld_, input.mouseHeld, input.mousePressed, input.mouseReleased, [this](bool down) {
        writer_.mouseButton(down);
        mouseHeld_ = down;
    });
}

void PlayRecorder::writeKeys(const engine::InputFrame& input) {
    // Every key the frame or the replay knows, in the frame's order.
    std::vector<std::string> names;
    for (const auto* list : {&input.keysReleased, &input.keysPressed, &input.keysHeld})
        for (const std::string& name : *list)
            if (!contains(names, name)) names.push_back(name);
    // Keys the replay still holds but the frame no longer mentions are added too. For these `was`
    // is true and `now` is false, so a release is written and the key does not stick.
    for (const std::string& name : keysHeld_)
        if (!contains(names, name)) names.push_back(name);
    for (const std::string& name : names) {
        // A key that is only in the released list and was not held still writes its release. After
        // the callback, keysHeld_ matches what the replay holds.
        replayButton(keysHeld_.contains(name), contains(input.keysHeld, name),
                     contains(input.keysPressed, name), contains(input.keysReleased, name), [&](bool down) {
                         writer_.key(name, down);
                         if (down)
                             keysHeld_.insert(name);
                         else
                             keysHeld_.erase(name);
                     });
    }
}

void PlayRecorder::writeTouches(const engine::InputFrame& input) {
    using engine::TouchPhase;
    // Ids listed in this frame. The sweep at the end uses them to find fingers that are no longer
    // reported.
    std::set<int> seen;
    for (const engine::Touch& t : input.touches) {
        seen.insert(t.fingerId);
        const bool down = fingers_.contains(t.fingerId);
        switch (t.phase) {
        case TouchPhase::Began:
            writer_.touch(t.fingerId, scenario::TouchPhase::Begin, point(t.position));
            fingers_[t.fingerId] = t.position;
            break;
        case TouchPhase::Moved:
        case TouchPhase::Stationary:
            // A finger the replay has not seen go down (down when recording began) goes down now.
            if (!down) {
                writer_.touch(t.fingerId, scenario::TouchPhase::Begin, point(t.position));
                fingers_[t.fingerId] = t.position;
            } else if (t.phase == TouchPhase::Moved) {
                // Only movement of a known finger is written. A stationary one needs no command,
                // because the replay keeps its last position.
                writer_.touch(t.fingerId, scenario::TouchPhase::Move, point(t.position));
                fingers_[t.fingerId] = t.position;
            }
            break;
        case TouchPhase::Ended:
        case TouchPhase::Canceled:
            // An end for a finger the replay does not have down is dropped, since there is nothing
            // to lift.
            if (down) {
                writer_.touch(t.fingerId, scenario::TouchPhase::End, {});
                fingers_.erase(t.fingerId);
            }
            break;
        }
    }
    // A finger that vanished without an end still has to come up in the replay.
    for (auto it = fingers_.begin(); it != fingers_.end();) {
        if (seen.contains(it->first)) {
            ++it;
            continue;
        }
        writer_.touch(it->first, scenario::TouchPhase::End, {});
        it = fingers_.erase(it);
    }
}

void PlayRecorder::writeSensors(const engine::InputFrame& input) {
    for (const auto& [name, value] : input.axes) {
        const auto it = axes_.find(name);
        // Compared exactly, so the smallest change is written. An axis seen for the first time is
        // written even when it is 0.
        if (it != axes_.end() && it->second == value) continue;
        axes_[name] = value;
        writer_.axis(name, value);
    }
    // An axis the input no longer lists reads as 0.
    for (auto& [name, value] : axes_) {
        // The entry stays in the map at 0, so the reset is written once: an axis at 0.5 that
        // vanishes writes 0 in that frame and nothing in the next.
        if (value == 0.0f || input.axes.contains(name)) continue;
        value = 0.0f;
        writer_.axis(name, 0.0);
    }
    // The tracked reading starts at zero, so a play without an accelerometer signal writes nothing
    // here.
    if (input.acceleration != acceleration_) {
        acceleration_ = input.acceleration;
        writer_.accelerometer({acceleration_.x, acceleration_.y, acceleration_.z});
    }
}

// Writes one of the two forms the `pref` expectation accepts, so a key that was never stored is
// checked as absent and not as 0.
void PlayRecorder::expectPref(const char* key) {
    if (engine_.prefs().hasKey(key))
        writer_.command({bare("expect"), bare("pref"), text(key), integer(engine_.prefs().getInt(key))});
    else
        writer_.command({bare("expect"), bare("pref"), text(key), bare("absent")});
}

void PlayRecorder::expectPlayerPosition() {
    engine::Scene* scene = engine_.scene();
    if (!scene) return;
    // If the HUD lookup finds no player, the first active and enabled FlightController in scene
    // order supplies the object. If that fails too, the position is left unchecked.
    const engine::GameObject* player = desktop::hud::player(*scene);
    for (engine::Component* c : scene->componentsInOrder())
        if (!player && dynamic_cast<engine::FlightController*>(c) && c->isActiveAndEnabled())
            player = &c->gameObject();
    if (!player) return;
    const std::string path = player->path();
    // A path names the first object of that name in scene order, which must be this one.
    if (scene->findPath(path, true) != player) {
        writer_.comment("The player's " + path +
                        " shares its path with an earlier object: its place is not checked.");
        return;
    }
    const engine::Vec3 p = player->transform().position();
    // Three numbers and a fourth as tolerance, the order in which the `position` expectation reads
    // them.
    writer_.command({bare("expect"), bare("position"), bare(path), numberWord(p.x), numberWord(p.y),
                     numberWord(p.z), numberWord(kPositionTolerance)});
}

void PlayRecorder::finish() {
    if (finished_) return;
    // Set before anything is written, so a second call does nothing, even if the first one threw.
    finished_ = true;
    writer_.comment("Where the play ended.");
    if (engine_.sceneIndex() >= 0)
        writer_.command({bare("expect"), bare("scene"), integer(engine_.sceneIndex())});
    expectPref("LevelOpen");
    expectPref("myCash");
    // The control mode and the player's place are checked only when a scene is loaded. The stored
    // values above are checked either way.
    if (engine_.sceneIndex() >= 0) {
        writer_.command(
            {bare("expect"), bare("field"), bare("LevelStart.count"), integer(game::LevelStart::count)});
        expectPlayerPosition();
    }
    // Buffered commands must reach the stream before it closes. The state is tested after close(),
    // because the last bytes may fail only then, and an earlier write error is still set at that
    // point.
    writer_.flush();
    file_.close();
    if (!file_) throw std::runtime_error("could not finish writing the recording " + path_.string());
}

} // namespace scenario
