#pragma once

// The virtual joysticks' events, as game components hear them.
//
// Every on-screen joystick of a scene raises its events through the scene's one
// JoystickEvents hub, so a subscriber hears every joystick and picks the ones it
// cares about by name:
//
//   - move:     every frame in which the stick is held away from the centre;
//   - move-end: once, in the frame in which the stick comes back (let go).
//
// Events are delivered at once, from the joystick's update, in the order the
// subscriptions were made; joysticks raise theirs in scene order. A subscription
// made while an event is being delivered hears the next one, and one ended while
// an event is delivered hears no more.
//
// A component subscribes when it is enabled and lets go when it is disabled or
// destroyed; the subscription is a token that unsubscribes when it is reset or
// destroyed, and outliving the scene is harmless:
//
//     class JoystickEvent : public engine::Component {
//         ...
//         engine::JoystickSubscription joystick_;
//     };
//     void JoystickEvent::onEnable() {
//         joystick_ = engine::JoystickEvents::of(scene()).subscribe(
//             [this](const engine::JoystickMove& e) { onMove(e); },
//             [this](const engine::JoystickMove& e) { onMoveEnd(e); });
//     }
//     void JoystickEvent::onDisable() { joystick_.reset(); }
//     void JoystickEvent::onDestroy() { joystick_.reset(); }

#include "engine/core/SceneSystem.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Scene;

// What a joystick event carries.
struct JoystickMove {
    std::string joystickName; // the joystick's `joystickName` as set in the scene
    float x = 0.0f;           // sideways, -1 (left) .. 1 (right); 0 in a move-end
    float y = 0.0f;           // forwards, -1 (back) .. 1 (forward); 0 in a move-end
};

using JoystickHandler = std::function<void(const JoystickMove&)>;

namespace detail {
struct JoystickListeners;
}

// Hears the hub's events until it is reset, moved over or destroyed. Empty when
// default-made.
class JoystickSubscription {
  public:
    JoystickSubscription() = default;
    JoystickSubscription(JoystickSubscription&& other) noexcept;
    JoystickSubscription& operator=(JoystickSubscription&& other) noexcept;
    JoystickSubscription(const JoystickSubscription&) = delete;
    JoystickSubscription& operator=(const JoystickSubscription&) = delete;
    ~JoystickSubscription();

    // Unsubscribes; nothing happens when it is empty or its scene is gone.
    void reset();
    // Still hears events: subscribed, not reset, and its scene still there.
    bool connected() const;

  private:
    friend class JoystickEvents;
    JoystickSubscription(std::weak_ptr<detail::JoystickListeners> listeners, std::uint64_t id)
        : listeners_(std::move(listeners)), id_(id) {}

    std::weak_ptr<detail::JoystickListeners> listeners_;
    std::uint64_t id_ = 0;
};

// The scene's hub of joystick events.
class JoystickEvents : public SceneSystem {
  public:
    JoystickEvents();
    ~JoystickEvents() override;

    // The hub of the scene, made on first use. Making it adds a scene system, which must not
    // happen while the scene's systems run (a UI click or a physics report that enables the
    // first subscriber of a scene); a run of the game makes it in a scene set-up instead:
    //     engine.addSceneSetup([](Scene& s) { JoystickEvents::of(s); });
    static JoystickEvents& of(Scene& scene);

    // Either handler may be empty. Keep the token: dropping it unsubscribes.
    [[nodiscard]] JoystickSubscription subscribe(JoystickHandler onMove, JoystickHandler onMoveEnd);

    // Raised by the joysticks.
    void raiseMove(const JoystickMove& event);
    void raiseMoveEnd(const JoystickMove& event);

  private:
    std::shared_ptr<detail::JoystickListeners> listeners_;
};

} // namespace engine
