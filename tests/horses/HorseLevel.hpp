#pragma once

#include "HorseWorld.hpp"

#include <string>
#include <vector>

// A walking horse level built in code: both horses, their goals, still models,
// joysticks and arrows, the truck's parts, and the main camera with the result
// dialogs and both clip players. Every object a hand-over touches carries a spy that
// writes down, as it is shown or hidden, the control mode and which clip player is on.
namespace game::horsetest {

// Names of the level's objects.
namespace names {
inline constexpr const char* horse1 = "Horse 1";
inline constexpr const char* horse2 = "Horse 2";
inline constexpr const char* goal1 = "destination";
inline constexpr const char* goal2 = "destination 1";
inline constexpr const char* dummy1 = "Horse Dummy 1";
inline constexpr const char* dummy2 = "Horse Dummy 2";
inline constexpr const char* joystick1 = "Joystick 1";
inline constexpr const char* joystick2 = "Joystick 2";
inline constexpr const char* arrow1 = "Arrow 1";
inline constexpr const char* arrow2 = "Arrow 2";
inline constexpr const char* arrow3 = "Arrow 3";
inline constexpr const char* truckDummy = "Truck Dummy";
inline constexpr const char* truck = "Truck";
inline constexpr const char* truckControls = "Truck Controls";
inline constexpr const char* truckCamera = "Truck Camera";
} // namespace names

struct HorseLevelOptions {
    int firstHorse = 1;          // whose joystick, arrow and goal are shown at the start
    bool bothGoalsShown = false; // the second horse's goal is shown from the start too
    bool withJoystickEvent1 = true;
    std::string clearedField; // a HorseWorking field left empty on both horses

    static HorseLevelOptions horseTwoFirst() {
        HorseLevelOptions o;
        o.firstHorse = 2;
        return o;
    }
    static HorseLevelOptions goalsBothShown() {
        HorseLevelOptions o;
        o.bothGoalsShown = true;
        return o;
    }
    static HorseLevelOptions without(std::string field) {
        HorseLevelOptions o;
        o.clearedField = std::move(field);
        return o;
    }
    static HorseLevelOptions withoutJoystickEvent1() {
        HorseLevelOptions o;
        o.withJoystickEvent1 = false;
        return o;
    }
};

// The spies' record: "show NAME count=N clips=JE|JE1|both|none".
extern std::vector<std::string> shownAndHidden;

void buildHorseLevel(engine::Scene& scene, const HorseLevelOptions& options = {});

} // namespace game::horsetest
