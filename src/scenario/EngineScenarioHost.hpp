/*
 * Declares the host through which scenario commands reach a running game. A caller starts with
 * reset, loads a scene, sets up input and advances the game with runFrame, then asks for the state
 * it wants to check. Objects cross this interface as ObjectId values and not as engine pointers,
 * so an id may outlive its object and a call given such an id has to cope with that. One runtime,
 * one input device and one pair of id maps are shared by the methods.
 */
#pragma once

#include "app/GameRuntime.hpp"
#include "engine/input/DeviceInput.hpp"
#include "scenario/ScenarioHost.hpp"
#include "scenario/SightWatch.hpp"

#include <filesystem>
#include <functional>
#include <memory>
#include <unordered_map>

namespace scenario {

// Plays scenario files against the real game: scenes from the data directory,
// every component class, an in-memory store, headless frames.
class EngineScenarioHost : public scenario::ScenarioHost {
  public:
    // With a presenter, every frame is drawn there (a replay in the window), and `saveNextFrame` asks
    // it for a picture of the next one.
    explicit EngineScenarioHost(std::filesystem::path dataDir, engine::FramePresenter* presenter = nullptr,
                                std::function<void(std::filesystem::path)> saveNextFrame = {});
    ~EngineScenarioHost() override;

    // Must have succeeded before the commands that act on the game: restart, loadScene, runFrame,
    // the preferences and the pointer calls use the runtime without checking that it exists.
    scenario::HostStatus reset() override;
    scenario::HostStatus restart() override;
    scenario::HostStatus clearPrefs() override;
    scenario::HostStatus setPref(const std::string& key, std::int32_t value) override;
    scenario::HostStatus setPlatform(scenario::Platform platform) override;
    scenario::HostStatus setScreenSize(int width, int height) override;
    // Applies to each following runFrame until it is changed or reset puts back 1/60 s. At 0.02,
    // for example, 50 frames make up one second.
    scenario::HostStatus setFrameTime(double seconds) override;
    scenario::HostStatus setSeed(std::uint64_t seed) override;
    scenario::HostStatus setAdsFill(bool fill) override;
    scenario::HostStatus setAdsDelay(double seconds) override;

    scenario::HostStatus loadScene(int index) override;
    scenario::HostStatus runFrame() override;

    // Empty when there is no scene or the reference leads to no object. An id that is returned
    // speaks for the present only: a later frame may destroy the object.
    std::optional<scenario::ObjectId> resolve(const scenario::Ref& ref) override;
    // Has no failure result: an id whose object cannot be found gives "(gone)", so it can be used
    // in messages about lost objects.
    std::string describe(scenario::ObjectId object) override;
    // Fails when the object is gone or no suitable camera is found. An empty cameraObject means
    // the main camera; a given one must carry a camera itself, with no fallback to the main one.
    scenario::HostResult<scenario::ScreenPoint>
    screenPoint(scenario::ObjectId object, std::optional<scenario::ObjectId> cameraObject) override;

    scenario::HostStatus pointerDown(scenario::ScreenPoint point) override;
    scenario::HostStatus pointerUp() override;
    // On a touch platform pointerDown uses finger 0, so a scenario that mixes both kinds of input
    // should give its own touches other ids.
    scenario::HostStatus touchBegin(int id, scenario::ScreenPoint point) override;
    scenario::HostStatus touchMove(int id, scenario::ScreenPoint point) override;
    scenario::HostStatus touchEnd(int id) override;
    scenario::HostStatus mouseMove(scenario::ScreenPoint point) override;
    scenario::HostStatus mouseButton(bool down) override;
    scenario::HostStatus key(const std::string& name, bool down) override;
    scenario::HostStatus axis(const std::string& name, double value) override;
    scenario::HostStatus accelerometer(scenario::Vec3 reading) override;
    scenario::HostStatus joystickHold(const std::string& name, double x, double y) override;
    scenario::HostStatus joystickRelease(const std::string& name) override;

    // The order of the two objects matters, since each has its own requirements; for a bump the
    // first must carry a character controller.
    scenario::HostStatus physicsEvent(scenario::PhysicsEventKind kind, scenario::ObjectId first,
                                      scenario::ObjectId second) override;
    scenario::HostStatus call(const scenario::MemberTarget& operation,
                              const std::vector<scenario::Value>& args) override;
    scenario::HostStatus startSequence(const scenario::MemberTarget& sequence,
                                       const std::vector<scenario::Value>& args) override;

    scenario::HostResult<scenario::FieldKind> fieldKind(const scenario::MemberTarget& field) override;
    scenario::HostStatus setField(const scenario::MemberTarget& field, const scenario::Value& value) override;
    scenario::HostStatus setActive(scenario::ObjectId object, bool active) override;
    scenario::HostStatus setEnabled(scenario::ObjectId object, const std::string& type,
                                    bool enabled) override;
    scenario::HostStatus place(scenario::ObjectId object, scenario::Vec3 position,
                               std::optional<double> yaw) override;
    scenario::HostStatus spawn(const scenario::SpawnSpec& spec) override;
    // To be called ahead of the runFrame whose picture is wanted, as the request is for the next
    // frame drawn.
    scenario::HostStatus screenshot(const std::string& file) override;

    std::optional<int> sceneIndex() override;
    scenario::HostResult<bool> isActive(scenario::ObjectId object) override;
    scenario::HostResult<bool> isEnabled(scenario::ObjectId object, const std::string& type) override;
    scenario::HostResult<bool> widgetOn(scenario::ObjectId object) override;
    scenario::HostResult<bool> isKinematic(scenario::ObjectId object) override;
    scenario::HostResult<bool> cameraOn(scenario::ObjectId object) override;
    scenario::HostResult<bool> buttonOn(scenario::ObjectId object) override;
    scenario::HostResult<bool> audioOn(scenario::ObjectId object) override;
    scenario::HostResult<std::string> text(scenario::ObjectId object) override;
    scenario::HostResult<std::string> sprite(scenario::ObjectId object) override;
    scenario::HostResult<std::string> clip(scenario::ObjectId object) override;
    scenario::HostResult<scenario::Vec3> position(scenario::ObjectId object) override;
    scenario::HostResult<scenario::Value> field(const scenario::MemberTarget& field) override;
    std::optional<std::int32_t> pref(const std::string& key) override;
    double timeScale() override;
    double masterVolume() override;
    void watchLog(std::function<void(std::string_view)> sink) override;
    std::vector<std::string> recentLogLines() override;
    std::optional<std::string> lastUrl() override;
    bool quitRequested() override;
    std::optional<std::string> stateHash() override;
    // Hands out what sight_ holds; it is brought up to date at the end of runFrame, so input set
    // since then has no effect on it yet.
    std::optional<scenario::SightRecord> sight() override { return sight_.record(); }

  protected:
    // The game being played (none before the first reset), for hosts that add to it.
    app::GameRuntime* runtime() { return runtime_.get(); }

  private:
    // A field of a component, or of the class when no component is named or found.
    struct MemberRef {
        engine::Component* component = nullptr;
        const engine::FieldInfo* field = nullptr;
        const engine::ClassFieldInfo* classField = nullptr;
    };
    scenario::HostResult<MemberRef> member(const scenario::MemberTarget& target);
    engine::Component* firstComponent(const scenario::MemberTarget& target);
    // "no Type in the scene", or "\"path\" has no Type" when the target names an object.
    scenario::HostError missingComponent(const scenario::MemberTarget& target);
    // Null when the id is unknown, the object has gone or there is no scene, so callers check
    // before use. The pointer should not be kept across runFrame or loadScene; look it up again
    // from the id.
    engine::GameObject* object(scenario::ObjectId id);
    scenario::ObjectId idFor(engine::GameObject& o);
    template <class C> scenario::HostResult<C*> componentOn(scenario::ObjectId id, const char* what);
    // Null before the first reset, after a failed one, and while the engine has no scene. It is
    // asked afresh on each use, because loading replaces the scene.
    engine::Scene* scene() { return runtime_ ? runtime_->engine().scene() : nullptr; }

    std::filesystem::path dataDir_;
    // Not owned: reset gives this same pointer to each new runtime, so the presenter must stay
    // alive as long as the host plays frames.
    engine::FramePresenter* presenter_ = nullptr;
    // May be empty, and is tested before it is called.
    std::function<void(std::filesystem::path)> saveNextFrame_;
    std::unique_ptr<app::GameRuntime> runtime_;
    // Collects input between frames. It belongs to the host and not to the runtime, so what is
    // held down stays held through restart and loadScene.
    engine::DeviceInput input_;
    SightWatch sight_;
    // The same value that reset assigns; a change to one needs the other changed too.
    double frameTime_ = 1.0 / 60.0;
    // The id-to-object half of a two-way map. idFor fills both halves together, and reset and
    // restart clear both; clearing just one would leave objects whose id leads nowhere.
    std::unordered_map<std::uint64_t, engine::GameObject*> objects_;
    // The pointer serves purely as a key here, compared by address.
    std::unordered_map<engine::GameObject*, std::uint64_t> ids_;
    // The next free number. It keeps rising through reset and restart, and 0 is never given out by
    // idFor, which starts at 1.
    std::uint64_t nextId_ = 1;
};

} // namespace scenario
