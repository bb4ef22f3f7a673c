#pragma once

#include "engine/core/Schema.hpp"
#include "engine/toolkits/JoystickEvents.hpp"

namespace game {

// Picks the walking clips of `person` from the walking joystick's events: walk or run
// without a pizza, the box-carrying walk with one, and the matching idle clips when
// the stick is let go. Also serves the first horse of the horse levels.
class JoystickEvent : public engine::Component {
    HC_COMPONENT(JoystickEvent)
public:
    engine::GameObject* person = nullptr; // its animation player holds walk, run, idle, pizzawalk, pizzaidle

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    void onMove(const engine::JoystickMove& event);
    void onMoveEnd(const engine::JoystickMove& event);

    engine::JoystickSubscription joystick_;
};

} // namespace game
