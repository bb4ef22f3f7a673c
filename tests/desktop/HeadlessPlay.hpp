#pragma once

// A run of the real game, headless, played with the mouse and the keyboard one frame
// at a time; restart() is a new run of the app on the same files.

#include "app/GameRuntime.hpp"

#include <memory>
#include <set>
#include <string>

namespace desktop::test {

class HeadlessPlay {
  public:
    // Without files the store and the settings live in memory.
    explicit HeadlessPlay(std::optional<std::filesystem::path> prefsFile = std::nullopt,
                          std::optional<std::filesystem::path> settingsFile = std::nullopt);

    void restart();
    app::GameRuntime& runtime() { return *runtime_; }
    engine::Engine& engine() { return runtime_->engine(); }
    engine::GameObject* find(const std::string& path) { return engine().scene()->findPath(path, true); }

    void load(int scene);
    void frames(int n);
    void seconds(float s) { frames(static_cast<int>(s * 60.0f + 0.5f)); }
    void hold(const std::string& key) { held_.insert(key); }
    void letGo(const std::string& key) { held_.erase(key); }
    // A key (the engine's name, "j") pressed in one frame and let go in the next.
    void tap(const std::string& key);
    // A mouse click on a screen point, down in one frame and up in the next.
    void clickAt(engine::Vec2 p);
    // A click in the middle of an object's image widget.
    void click(const std::string& widget);
    void clickTimes(const std::string& widget, int times);
    // A click on an object with a collider, where `camera` sees it.
    void clickThrough(const std::string& object, const std::string& camera);

  private:
    engine::InputFrame frame() const;

    std::optional<std::filesystem::path> prefsFile_;
    std::optional<std::filesystem::path> settingsFile_;
    std::unique_ptr<app::GameRuntime> runtime_;
    std::set<std::string> held_;
};

} // namespace desktop::test
