/*
 * Runs the game in a window: each turn of the loop polls events, measures the time since the last
 * frame, collects input and runs one game frame, which draws through the presenter installed in
 * the runtime. The constructor lends the runtime a presenter and desktop services that point into
 * this object, and the destructor takes them back before those parts go. While play is suspended
 * the loop waits for events and runs no frames. Scenario replays take a separate path, with the
 * scenario runner driving the frames.
 */
#include "app/WindowRun.hpp"

#include "app/GameRuntime.hpp"
#include "app/WindowDevices.hpp"
#include "app/WindowPresenter.hpp"
#include "desktop/WindowExtras.hpp"
#include "engine/input/SdlDevices.hpp"
#include "engine/input/SdlInput.hpp"
#include "engine/platform/Paths.hpp"
#include "engine/platform/PlatformServices.hpp"
#include "scenario/EngineScenarioHost.hpp"
#include "scenario/ScenarioRunner.hpp"

#include <SDL.h>
#include <algorithm>
#include <charconv>
#include <chrono>
#include <iostream>
#include <stdexcept>

namespace app {
namespace {

constexpr float kFirstFrameTime = 1.0f / 60.0f; // seconds, before there is a frame to measure
constexpr float kLongestFrameTime = 0.1f;       // seconds: a stall does not become a leap
constexpr int kSuspendedWaitMs = 200;           // how often a suspended game looks for events

// A log file that cannot be opened is no reason to stop: the failure is itself logged and the run
// goes on.
void openLogFile(engine::Log& log) {
    try {
        log.openFile(engine::Paths::fromEnvironment().logFile());
    } catch (const std::runtime_error& e) {
        log.write(std::string("No log file: ") + e.what());
    }
}

} // namespace

// Splits at the first x: for "1280x768" that is index 4, so the width is read from 0 to 4 and the
// height from 5 to the end. Throws std::invalid_argument for anything else.
glm::ivec2 parseWindowSize(const std::string& text) {
    const auto bad = [&text] {
        return std::invalid_argument("--size: expected WIDTHxHEIGHT such as 1280x768, not \"" + text + "\"");
    };
    const std::size_t x = text.find_first_of("xX");
    if (x == std::string::npos) throw bad();
    glm::ivec2 size{0};
    const char* end = text.data() + text.size();
    const auto w = std::from_chars(text.data(), text.data() + x, size.x);
    const auto h = std::from_chars(text.data() + x + 1, end, size.y);
    // Each number must use up its whole side. "1280x768x2" fails as the height stops at the second
    // x, "x768" has no width, and a number too large for an int sets the error code.
    if (w.ec != std::errc() || w.ptr != text.data() + x || h.ec != std::errc() || h.ptr != end) throw bad();
    // A minus sign passes the number reader, so negative sizes are caught here along with zero.
    if (size.x <= 0 || size.y <= 0) throw bad();
    return size;
}

// What lives as long as the window run. The callbacks given to the extras capture this object's
// address, so it must stay where it was made and is held by pointer.
struct WindowRun::Parts {
    Parts(GameRuntime& runtime, const engine::render::WindowOptions& window, const PlayOptions& play)
        : devices(window), presenter(devices), input(play.touch), options(play),
          extras(runtime.log(), runtime.settings(), runtime.controls().bindings(), devices.window(),
                 {[this](float music, float effects) { presenter.setVolumes(music, effects); },
                  [this](std::filesystem::path file) { presenter.requestScreenshot(std::move(file)); },
                  [this](const engine::render::RenderOptions& o) { devices.renderer().setOptions(o); }}) {
        presenter.setControls(&runtime.controls());
    }

    // The order of these members matters: the presenter keeps a reference to the devices, and the
    // extras' callbacks reach both. Declared last of the three, the extras are built after them
    // and destroyed before them.
    WindowDevices devices;
    WindowPresenter presenter;
    engine::SdlInput input;
    PlayOptions options;
    desktop::WindowExtras extras; // gamepads, screenshots, the player's settings on the window and the sound
    bool closed = false;
    bool minimised = false;
    bool unfocused = false;
    bool background = false; // a phone sent the app to the background
    bool done = false;       // closed, quit, or the last of --frames played

    using Clock = std::chrono::steady_clock;
    Clock::time_point last = Clock::now(); // when the last frame started
    bool measured = false;                 // the next frame's time can be measured from `last`
    long frames = 0;                       // frames played

    // A run of a set number of frames (a test, a screenshot, a benchmark) plays straight
    // through; only an open-ended play pauses while its window is away.
    bool suspended() const { return !options.frames && (minimised || unfocused || background); }
};

// Everything that can be refused is checked, and the devices are started, before the runtime is
// given anything. A throw up to that point leaves no pointer to this run behind in the runtime.
WindowRun::WindowRun(GameRuntime& runtime, const PlayOptions& options) : runtime_(runtime) {
    if (!options.screenshot.empty() && !options.frames)
        throw std::runtime_error("--screenshot needs --frames N: the picture is taken after the N-th frame");
    // --size and --fullscreen win over the player's settings for this run and leave them as they are.
    const engine::PlayerSettings& settings = runtime.settings().settings();
    engine::render::WindowOptions window;
    window.size = options.size.empty() ? glm::ivec2(settings.windowWidth, settings.windowHeight)
                                       : parseWindowSize(options.size);
    window.fullscreen = options.fullscreen || settings.fullscreen;
    // Opened before the devices are made, so that what is logged while they start reaches the
    // file.
    openLogFile(runtime.log());
    parts_ = std::make_unique<Parts>(runtime, window, options);
    runtime.log().write("Sound: " + parts_->devices.audio().status());

    engine::PlatformServices& services = runtime.services();
    services.setUrlOpener(std::make_unique<engine::SdlUrlOpener>(runtime.log()));
    // The runtime keeps this plain pointer, directly and inside the vibrator, so both must be
    // replaced before the parts are destroyed.
    WindowPresenter* presenter = &parts_->presenter;
    services.setVibrator(std::make_unique<engine::SdlVibrator>([presenter] { presenter->shake(); }));

    engine::Engine& engine = runtime.engine();
    runtime.setPresenter(presenter);
    const glm::ivec2 drawable = parts_->devices.window().drawableSize();
    // Gives the engine its real size before the first frame; each later frame sets it again.
    engine.setScreenSize(drawable.x, drawable.y);
}

// This body runs before the members are destroyed, so the runtime has let go of the presenter by
// the time it is gone. The runtime must still be alive here.
WindowRun::~WindowRun() {
    engine::PlatformServices& services = runtime_.services();
    services.setUrlOpener(std::make_unique<engine::RecordingUrlOpener>());
    services.setVibrator(std::make_unique<engine::RecordingVibrator>());
    runtime_.setPresenter(nullptr);
}

namespace {

// The two flags are kept apart because either alone suspends play: a window restored without focus
// stays suspended until the focus comes too.
void handleWindowEvent(const SDL_WindowEvent& e, bool& minimised, bool& unfocused) {
    switch (e.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
        minimised = true;
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
        minimised = false;
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        unfocused = true;
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        unfocused = false;
        break;
    default:
        break;
    }
}

} // namespace

// Passes one event to the GUI, the input and the extras, then updates the flags. Closing is only
// noted here; the frame loop acts on it once the queue is empty.
void WindowRun::handle(const SDL_Event& e) {
    Parts& p = *parts_;
    const bool wasSuspended = p.suspended();
    p.devices.gui().processEvent(e);
    p.input.handle(e);
    p.extras.handle(e);
    if (e.type == SDL_QUIT) p.closed = true;
    if (e.type == SDL_WINDOWEVENT) handleWindowEvent(e.window, p.minimised, p.unfocused);
    if (e.type == SDL_APP_WILLENTERBACKGROUND) p.background = true;
    if (e.type == SDL_APP_DIDENTERFOREGROUND) p.background = false;
    // Key repeats are ignored, or holding the key would flip the mode again and again. The toggle
    // itself is the last condition, so it runs only for the bound key and the line is logged only
    // when it fails.
    if (e.type == SDL_KEYDOWN && !e.key.repeat &&
        runtime_.controls().bindings().bound(desktop::Action::FullScreen,
                                             engine::SdlInput::keyName(e.key.keysym.sym)) &&
        !p.devices.window().toggleFullscreen())
        runtime_.engine().log().write(std::string("Cannot switch full screen: ") + SDL_GetError());
    // Acts on the change alone, so losing focus while already minimised does not release or
    // silence a second time.
    if (p.suspended() != wasSuspended) {
        // Keys and fingers held when the window went away would never come up.
        if (p.suspended()) {
            p.input.releaseAll();
            p.extras.releaseAll();
            runtime_.controls().releaseAll();
        }
        p.presenter.setSuspended(p.suspended());
    }
}

bool WindowRun::suspended() const {
    return parts_->suspended();
}

// Plays at most one frame and returns whether to go on. True does not mean that a frame was run: a
// suspended game returns it too, and the caller should then wait for events.
bool WindowRun::frame(const FrameObserver& observer) {
    Parts& p = *parts_;
    engine::Engine& engine = runtime_.engine();
    engine::render::Window& window = p.devices.window();
    if (p.done) return false;

    // Measured once and used for the input, the adverts and the engine alike, so all agree within
    // a frame; a resize found while polling counts from the next one.
    const glm::ivec2 drawable = window.drawableSize();
    p.input.setScreen(window.windowSize(), drawable);
    SDL_Event event;
    while (SDL_PollEvent(&event))
        handle(event);
    if (p.closed || runtime_.quitRequested()) p.done = true;
    if (p.done) return false;
    if (p.suspended()) {
        // A suspended phone app runs no frames; neither does a hidden window.
        p.measured = false;
        return true;
    }
    engine.setScreenSize(drawable.x, drawable.y);
    const Parts::Clock::time_point now = Parts::Clock::now();
    // Frames 16 ms apart give 0.016, a stall of 2 s gives 0.1, and with nothing to measure from
    // the result is 1/60.
    const float dt = p.measured
                         ? std::min(std::chrono::duration<float>(now - p.last).count(), kLongestFrameTime)
                         : kFirstFrameTime;
    p.last = now;
    p.measured = true;

    engine::InputFrame input = p.input.nextFrame();
    p.extras.addTo(input);
    p.presenter.houseAds().handle(engine.services(), input,
                                  {static_cast<float>(drawable.x), static_cast<float>(drawable.y)});
    // The observer comes after the extras and the adverts have had the input and just before the
    // game runs on it.
    if (observer) observer(dt, input);
    // The count is raised only after the frame, hence the + 1: with --frames 3 the third frame
    // starts at 2 and is the last. Without --frames this stays false.
    const bool lastFrame = p.options.frames && p.frames + 1 >= *p.options.frames;
    // Must come before the frame is run, because the presenter saves the picture while presenting
    // that same frame.
    if (lastFrame && !p.options.screenshot.empty()) p.presenter.requestScreenshot(p.options.screenshot);
    runtime_.runFrame(dt, input);
    ++p.frames;
    if (lastFrame) p.done = true;
    return !p.done;
}

// Sleeps until an event comes or the wait runs out. One event is handled here and the next frame
// call polls the rest; the time limit lets that call notice a quit asked for without an event.
void WindowRun::waitWhileSuspended() {
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, kSuspendedWaitMs)) handle(event);
}

// The exit code: 1 only when a picture was asked for and none was written.
int WindowRun::finish() const {
    const Parts& p = *parts_;
    if (!p.options.screenshot.empty() && !p.presenter.screenshotWritten()) {
        std::cerr << "harlow-courier: no screenshot was written to " << p.options.screenshot
                  << " (see the log)\n";
        return 1;
    }
    return 0;
}

// Waits only after a frame call that left the game suspended, so an active game never blocks here.
int WindowRun::play(const FrameObserver& observer) {
    while (frame(observer))
        if (suspended()) waitWhileSuspended();
    return finish();
}

int showScenarios(const std::filesystem::path& dataDir, const std::vector<std::string>& files) {
    std::unique_ptr<WindowDevices> devices;
    // Only starting the devices is guarded, so a machine without a display still replays, while
    // errors from the replay itself pass on to the caller.
    try {
        devices = std::make_unique<WindowDevices>(
            engine::render::WindowOptions{"Harlow Courier: replay", {800, 480}, false, false, true});
    } catch (const std::runtime_error& e) {
        std::cerr << "harlow-courier: " << e.what() << "; replaying without a window\n";
        return scenario::runScenarioFiles(
            files, [&] { return std::make_unique<scenario::EngineScenarioHost>(dataDir); }, std::cout);
    }
    // One window and one presenter serve all the hosts made below. Both are locals that outlive
    // the runner's call, so the hosts may keep the pointer.
    WindowPresenter presenter(*devices);
    presenter.setReplay(true);
    return scenario::runScenarioFiles(
        files,
        [&] {
            return std::make_unique<scenario::EngineScenarioHost>(
                dataDir, &presenter,
                [&presenter](std::filesystem::path file) { presenter.requestScreenshot(std::move(file)); });
        },
        std::cout);
}

} // namespace app
