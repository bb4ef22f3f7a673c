/*
 * Answers the HUD's questions about whom the player moves, where the current goal is, which camera
 * shows a layer and whether play is running. The answers come from live components and the game's
 * static flags, and nothing in the game is changed. The vehicle and player are looked up together
 * and remembered per scene, while goals, cameras and the play state are worked out anew on each
 * call. Goal search goes from components to their arrow fields, then to the arrows on show, and
 * finally to the best one. The pointers handed out are not owned.
 */
#include "desktop/HudTargets.hpp"

#include "driving/CarController.hpp"
#include "driving/TargetPod.hpp"
#include "engine/components/Camera.hpp"
#include "engine/components/ImageWidget.hpp"
#include "engine/core/Engine.hpp"
#include "engine/physics/RigidBody.hpp"
#include "engine/toolkits/FlightController.hpp"
#include "engine/toolkits/PadVehicle.hpp"
#include "engine/toolkits/VirtualJoystick.hpp"
#include "shell/LevelStart.hpp"
#include "shell/TimeController.hpp"

#include <algorithm>
#include <cctype>
#include <string>
#include <unordered_map>
#include <vector>

namespace desktop::hud {
namespace {

// A vehicle without a rigid body, or with a kinematic one, does not count as driven, even when its
// pad is on show.
bool moves(const engine::GameObject& vehicle) {
    const auto* body = vehicle.getComponent<engine::RigidBody>();
    return body && !body->isKinematic();
}

// A pad object without an image widget counts as shown as long as it is active in the hierarchy;
// with a widget, both its enabled state and its own switch must be on.
bool padShown(const engine::GameObject* pad) {
    if (!pad || !pad->activeInHierarchy()) return false;
    const auto* widget = pad->getComponent<engine::ImageWidget>();
    return !widget || (widget->enabled() && widget->on);
}

bool namesAnArrow(const std::string& field) {
    std::string lower(field);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    // A pointing arrow's "arrowTarget" is its goal, not an arrow.
    return lower.find("arrow") != std::string::npos && lower.find("target") == std::string::npos;
}

// The fields of a class that hold guide arrows; a class's fields never change, so each is looked at once.
const std::vector<const engine::FieldInfo*>& arrowFields(const engine::ComponentType& type) {
    static std::unordered_map<const engine::ComponentType*, std::vector<const engine::FieldInfo*>> known;
    // try_emplace stores an empty list for a new type, so a class without arrows is remembered as
    // well and not scanned again. References into an unordered_map survive later insertions, which
    // keeps the returned list valid.
    auto [it, added] = known.try_emplace(&type);
    if (added)
        for (const engine::FieldInfo& f : type.fields)
            if (f.kind == engine::FieldKind::Object && namesAnArrow(f.name)) it->second.push_back(&f);
    return it->second;
}

// Every guide arrow on show, each once, in scene order of the components that hold them.
std::vector<engine::GameObject*> arrowsShown(engine::Scene& scene) {
    std::vector<engine::Component*> holders;
    for (const engine::ComponentType* type : scene.componentTypes())
        if (!arrowFields(*type).empty() || type->is(engine::classId<game::TargetPod>()))
            for (engine::Component* c : scene.componentsOfType(*type))
                holders.push_back(c);
    // A subclass's components are listed with its base class too: each counts once.
    std::sort(holders.begin(), holders.end(), [](const engine::Component* a, const engine::Component* b) {
        return a->sceneOrder() < b->sceneOrder();
    });
    // std::unique removes only neighbouring repeats, so it depends on the sort above to bring the
    // entries of one component together.
    holders.erase(std::unique(holders.begin(), holders.end()), holders.end());

    std::vector<engine::GameObject*> arrows;
    const auto add = [&arrows](engine::GameObject* o) {
        if (o && o->activeInHierarchy() && std::find(arrows.begin(), arrows.end(), o) == arrows.end())
            arrows.push_back(o);
    };
    for (engine::Component* c : holders) {
        // A pod with a target is an arrow itself, so its own object is added. The loop below does
        // not add the target, since that field's name is filtered out.
        if (c->is(engine::classId<game::TargetPod>()) && static_cast<game::TargetPod*>(c)->arrowTarget)
            add(&c->gameObject());
        for (const engine::FieldInfo* f : arrowFields(c->type()))
            add(engine::ValueTraits<engine::GameObject*>::from(f->get(*c)));
    }
    return arrows;
}

float groundDistance(const engine::Vec3& a, const engine::Vec3& b) {
    // Height is left out, so an arrow floating high above its goal is no farther away than one on
    // the ground.
    return glm::length(engine::Vec2(a.x - b.x, a.z - b.z));
}

engine::GameObject* findDrivenVehicle(engine::Scene& scene) {
    // The first in scene order among the vehicles of both kinds that are driven now.
    const engine::Component* first = nullptr;
    // The order is compared first, so the body and pad are looked up only for a component that
    // would replace the present choice.
    const auto consider = [&first](const engine::Component* c, const engine::GameObject* pad) {
        if ((!first || c->sceneOrder() < first->sceneOrder()) && moves(c->gameObject()) && padShown(pad))
            first = c;
    };
    for (const engine::PadVehicle* v : scene.liveComponents<engine::PadVehicle>())
        consider(v, v->race);
    for (const game::CarController* car : scene.liveComponents<game::CarController>())
        consider(car, car->GasPad);
    for (const engine::FlightController* plane : scene.liveComponents<engine::FlightController>())
        consider(plane, plane->stick);
    return first ? &first->gameObject() : nullptr;
}

engine::GameObject* findPlayer(engine::Scene& scene, engine::GameObject* vehicle) {
    // A driven vehicle outranks the joystick, so the walking character is not reported while
    // someone drives.
    if (vehicle) return vehicle;
    for (engine::VirtualJoystick* joystick : scene.liveComponents<engine::VirtualJoystick>())
        if (joystick->character) return &joystick->character->gameObject();
    return nullptr;
}

// The HUD asks whom the player moves several times a frame; the answer is found again only in a
// new frame or when control may have changed hands (a component enabled or disabled, an object
// shown or hidden, a new control mode).
class PlayerMemo : public engine::SceneSystem {
  public:
    engine::GameObject* vehicle(engine::Scene& scene) {
        refresh(scene);
        return vehicle_;
    }
    engine::GameObject* player(engine::Scene& scene) {
        refresh(scene);
        return player_;
    }

  private:
    void refresh(engine::Scene& scene) {
        // All three parts must match for the remembered answer to hold. The frame count alone
        // would miss a player who gets into a vehicle midway through a frame, when pads are shown
        // or hidden.
        const Key now{scene.engine().clock().frameCount(), scene.liveVersion(), game::LevelStart::count};
        // A fresh key_ is all zeros and could equal a real key, so valid_ forces the first search.
        if (valid_ && now == key_) return;
        vehicle_ = findDrivenVehicle(scene);
        // The player search takes the vehicle just found, so it has to come second.
        player_ = findPlayer(scene, vehicle_);
        key_ = now;
        valid_ = true;
    }
    struct Key {
        std::uint64_t frame;
        std::uint64_t liveVersion;
        int controlMode;
        bool operator==(const Key&) const = default;
    };
    Key key_{};
    bool valid_ = false;
    engine::GameObject* vehicle_ = nullptr;
    engine::GameObject* player_ = nullptr;
};

PlayerMemo& memoOf(engine::Scene& scene) {
    if (auto* memo = scene.system<PlayerMemo>()) return *memo;
    auto memo = std::make_unique<PlayerMemo>();
    // The reference is taken before the move, because the unique_ptr is empty afterwards. The
    // object stays at the same address when its ownership passes on.
    PlayerMemo& ref = *memo;
    scene.addSystem(std::move(memo));
    return ref;
}

} // namespace

engine::GameObject* drivenVehicle(engine::Scene& scene) {
    return memoOf(scene).vehicle(scene);
}

engine::GameObject* player(engine::Scene& scene) {
    return memoOf(scene).player(scene);
}

std::optional<Goal> currentGoal(engine::Scene& scene, const engine::GameObject& player) {
    const engine::Vec3 from = player.transform().position();
    std::optional<Goal> best;
    bool bestPoints = false;
    for (engine::GameObject* arrow : arrowsShown(scene)) {
        const auto* pod = arrow->getComponent<game::TargetPod>();
        // An arrow whose pod is disabled or has no target is treated as a floating one, with its
        // own position as the goal.
        const bool points = pod && pod->isActiveAndEnabled() && pod->arrowTarget;
        const Goal goal{arrow,
                        points ? pod->arrowTarget->transform().position() : arrow->transform().position()};
        const bool nearer =
            best && groundDistance(from, goal.position) < groundDistance(from, best->position);
        // Pointing beats distance: a pointing arrow whose goal is 80 away wins over a floating one
        // at 10, and between two floating ones at 10 and 30 the nearer wins. On equal distance the
        // earlier one in scene order stays.
        if (!best || (points && !bestPoints) || (points == bestPoints && nearer)) {
            best = goal;
            bestPoints = points;
        }
    }
    return best;
}

engine::Camera* viewingCamera(engine::Scene& scene, int layer) {
    engine::Camera* top = nullptr;
    for (engine::Camera* camera : scene.liveComponents<engine::Camera>()) {
        // The mask holds one bit per layer, so layer 5 is seen when the bit of value 32 is set.
        if (((camera->cullingMask >> layer) & 1) == 0) continue;
        // With equal depths the camera later in the live list wins. The result is null when no
        // live camera sees the layer.
        if (!top || camera->depth >= top->depth) top = camera;
    }
    return top;
}

bool playSuspended() {
    return game::TimeController::isGamePaused || game::TimeController::isTimeOver;
}

bool playUnderWay(engine::Scene& scene) {
    // The pause and time-over flags are static, so they are checked before the scene is looked at
    // and hold for whichever scene is passed.
    if (playSuspended()) return false;
    // The level's timer sits on the main camera; the live list finds it without walking the scene.
    for (const game::TimeController* timer : scene.liveComponents<game::TimeController>())
        if (timer->gameObject().compareTag("MainCamera")) return true;
    return false;
}

} // namespace desktop::hud
