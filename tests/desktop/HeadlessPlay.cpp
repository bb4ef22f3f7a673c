/*
 * Drives the runtime with input frames built by hand: each starts from the keys in `held_`, and a
 * tap or click adds its own press and release over two frames. Widgets and scene objects are
 * clicked by working out a screen point and passing it to `clickAt()`.
 */
#include "HeadlessPlay.hpp"

#include "engine/components/Camera.hpp"
#include "engine/components/ImageWidget.hpp"
#include "engine/physics/Colliders.hpp"
#include "support/Taps.hpp"

#include <gtest/gtest.h>
#include <stdexcept>

namespace desktop::test {

HeadlessPlay::HeadlessPlay(std::optional<std::filesystem::path> prefsFile,
                           std::optional<std::filesystem::path> settingsFile)
    : prefsFile_(std::move(prefsFile)), settingsFile_(std::move(settingsFile)) {
    restart();
}

// The old runtime is destroyed before the next is built on the same prefs and settings paths, so
// two never share those files. Pointers taken from the old one must not be used afterwards.
void HeadlessPlay::restart() {
    runtime_.reset();
    app::RuntimeOptions o;
    o.dataDir = HC_SOURCE_DIR;
    o.prefsFile = prefsFile_;
    o.settingsFile = settingsFile_;
    o.platform = engine::Platform::Linux;
    runtime_ = std::make_unique<app::GameRuntime>(o);
}

void HeadlessPlay::load(int scene) {
    const engine::Status loaded = engine().loadSceneNow(scene);
    if (!loaded) throw std::runtime_error("scene " + std::to_string(scene) + ": " + loaded.message());
    frames(1);
}

// Carries no presses or releases; callers add those for the single frame they belong to.
engine::InputFrame HeadlessPlay::frame() const {
    engine::InputFrame f;
    f.keysHeld.assign(held_.begin(), held_.end());
    return f;
}

void HeadlessPlay::frames(int n) {
    for (int i = 0; i < n; ++i)
        runtime_->runFrame(1.0f / 60.0f, frame());
}

void HeadlessPlay::tap(const std::string& key) {
    engine::InputFrame down = frame();
    down.keysHeld.push_back(key);
    down.keysPressed.push_back(key);
    runtime_->runFrame(1.0f / 60.0f, down);
    engine::InputFrame up = frame();
    up.keysReleased.push_back(key);
    runtime_->runFrame(1.0f / 60.0f, up);
}

// The release repeats the position, so press and release fall on the same point.
void HeadlessPlay::clickAt(engine::Vec2 p) {
    engine::InputFrame down = frame();
    down.mousePosition = p;
    down.mouseHeld = down.mousePressed = true;
    runtime_->runFrame(1.0f / 60.0f, down);
    engine::InputFrame up = frame();
    up.mousePosition = p;
    up.mouseReleased = true;
    runtime_->runFrame(1.0f / 60.0f, up);
}

// A missing widget fails the test but only leaves this method; the caller carries on. The click
// lands mid-widget: x 100 and width 40 give 120.
void HeadlessPlay::click(const std::string& widget) {
    engine::GameObject* o = find(widget);
    ASSERT_NE(o, nullptr) << widget;
    const engine::Rect r = o->getComponent<engine::ImageWidget>()->screenRect();
    clickAt({r.x + r.width * 0.5f, r.y + r.height * 0.5f});
}

void HeadlessPlay::clickTimes(const std::string& widget, int times) {
    for (int i = 0; i < times; ++i)
        click(widget);
}

// Aims at the collider's centre, or at the object's own position when there is none.
void HeadlessPlay::clickThrough(const std::string& object, const std::string& camera) {
    engine::GameObject* o = find(object);
    ASSERT_NE(o, nullptr) << object;
    const auto* cam = find(camera)->getComponent<engine::Camera>();
    clickAt(support::onScreen(*cam, engine::colliderCentre(*o).value_or(o->transform().position())));
}

} // namespace desktop::test
