#include "web/PageHooks.hpp"

#include "app/GameRuntime.hpp"
#include "engine/components/Camera.hpp"
#include "engine/toolkits/VirtualJoystick.hpp"
#include "scenario/TapPoint.hpp"
#include "shell/LevelStart.hpp"
#include "shell/TimeController.hpp"

#include <SDL.h>
#include <emscripten.h>
#include <nlohmann/json.hpp>
#include <string>

namespace web {
namespace {

constexpr std::size_t kStateLogLines = 40;                   // the newest log lines harlowState() gives
constexpr const char* kProgressKeys[] = {"LevelOpen", "myCash"}; // the stored progress it gives

app::GameRuntime* connected = nullptr;

const char* answer(const nlohmann::json& value) {
    static std::string text;
    text = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return text.c_str();
}

nlohmann::json state(app::GameRuntime& runtime) {
    engine::Engine& engine = runtime.engine();
    const auto& lines = runtime.log().lines();
    nlohmann::json log = nlohmann::json::array();
    for (std::size_t i = lines.size() > kStateLogLines ? lines.size() - kStateLogLines : 0; i < lines.size(); ++i)
        log.push_back(lines[i]);
    nlohmann::json progress = nlohmann::json::object();
    for (const char* key : kProgressKeys)
        progress[key] = runtime.prefs().hasKey(key) ? nlohmann::json(runtime.prefs().getInt(key)) : nullptr;
    return {{"scene", engine.sceneIndex()},
            {"count", game::LevelStart::count},
            {"paused", game::TimeController::isGamePaused},
            {"platform", static_cast<int>(engine.platform())},
            {"touches", engine.input().touchCount()},
            {"frames", engine.clock().frameCount()},
            {"seconds", engine.clock().realtimeSinceStartup()},
            {"progress", std::move(progress)},
            {"log", std::move(log)}};
}

// Where a finger touches the object: a widget or a stick where they are drawn, anything
// else through the camera on `via` (or the main camera). Null when no camera sees it.
nlohmann::json touchPoint(engine::Scene& scene, engine::GameObject& object, const char* via) {
    std::optional<engine::Vec2> point = scenario::widgetCentre(object);
    if (const auto* stick = object.getComponent<engine::VirtualJoystick>(); stick && !point) {
        const engine::Rect r = stick->screenRect();
        point = engine::Vec2(r.x + r.width * 0.5f, r.y + r.height * 0.5f);
    }
    if (!point) {
        engine::GameObject* viaObject = *via != '\0' ? scene.find(via) : nullptr;
        const engine::Camera* camera =
            viaObject ? viaObject->getComponent<engine::Camera>() : engine::Camera::main(scene);
        if (camera) point = scenario::seenThrough(*camera, object);
    }
    if (!point) return nullptr;
    return {{"x", point->x}, {"y", point->y}};
}

void pushKey(Uint32 type, SDL_Keycode key, SDL_Scancode scancode) {
    SDL_Event event{};
    event.type = type;
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.sym = key;
    event.key.keysym.scancode = scancode;
    SDL_PushEvent(&event);
}

} // namespace

void connectPage(app::GameRuntime& runtime) {
    connected = &runtime;
}

} // namespace web

// window.harlowState(): the loaded scene, the control mode, the pause, the platform code,
// the fingers down in this frame, frames and real seconds played, the stored progress and
// the newest log lines.
extern "C" EMSCRIPTEN_KEEPALIVE const char* hc_state() {
    return web::answer(web::connected ? web::state(*web::connected) : nlohmann::json(nullptr));
}

// window.harlowObject(path, via): the object at `path` from the scene root, whether it is
// active, its world position and its touch point (pixels, origin bottom left); null when
// the scene has no such object.
extern "C" EMSCRIPTEN_KEEPALIVE const char* hc_object(const char* path, const char* via) {
    engine::Scene* scene = web::connected ? web::connected->engine().scene() : nullptr;
    engine::GameObject* object = scene ? scene->find(path) : nullptr;
    if (!object) return web::answer(nullptr);
    const engine::Vec3 p = object->transform().position();
    return web::answer({{"active", object->activeSelf()},
                        {"position", {p.x, p.y, p.z}},
                        {"touch", web::touchPoint(*scene, *object, via)}});
}

// The browser's back gesture: the phone's back key, pressed and let go.
extern "C" EMSCRIPTEN_KEEPALIVE void hc_back() {
    web::pushKey(SDL_KEYDOWN, SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
    web::pushKey(SDL_KEYUP, SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
}
