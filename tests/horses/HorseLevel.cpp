/*
 * Builds the two-horse level the hand-over tests walk through and records what happens in it.
 * buildHorseLevel() creates the objects, fills one HorseWorking with references to them and copies
 * its fields to both horses. During a test the spies on those objects append lines to the shared
 * list shownAndHidden, which gives the order of the steps together with the control mode and clip
 * players at each one.
 */
#include "HorseLevel.hpp"

#include "engine/components/AudioSource.hpp"
#include "engine/core/Scene.hpp"
#include "engine/physics/CharacterController.hpp"
#include "horses/HorseWorking.hpp"
#include "horses/JoystickEvent1.hpp"
#include "pizza/JoystickEvent.hpp"
#include "shell/LevelStart.hpp"

namespace game::horsetest {

// Nothing in this code empties the list, so a test clears it after loading and before the contact
// whose steps it wants to read.
std::vector<std::string> shownAndHidden;

namespace {

// Looks the players up afresh for each line, since a hand-over switches them midway. A missing
// camera or component counts as off, so a level without JoystickEvent1 can still be recorded.
std::string clipPlayersOn(engine::Scene& scene) {
    engine::GameObject* camera = scene.findWithTag("MainCamera");
    auto* je = camera ? camera->getComponent<JoystickEvent>() : nullptr;
    auto* je1 = camera ? camera->getComponent<JoystickEvent1>() : nullptr;
    const bool on = je && je->enabled();
    const bool on1 = je1 && je1->enabled();
    return on && on1 ? "both" : on ? "JE" : on1 ? "JE1" : "none";
}

class ActivationSpy : public engine::Component {
    HC_COMPONENT(ActivationSpy)
  public:
    void onEnable() override { note("show"); }
    void onDisable() override { note("hide"); }

  private:
    void note(const std::string& what) {
        // The state is read at the moment of the change. A line with count=2 and clips=JE
        // therefore proves that the mode was set before the clip players were switched.
        shownAndHidden.push_back(what + " " + gameObject().name() + " count=" +
                                 std::to_string(LevelStart::count) + " clips=" + clipPlayersOn(scene()));
    }
};
void ActivationSpy::describe(engine::Schema<ActivationSpy>&) {}

engine::GameObject& spied(engine::Scene& scene, const char* name, bool shown) {
    engine::GameObject& o = object(scene, name, shown);
    // The spy is added after the starting state is set, so that setting writes no line.
    add<ActivationSpy>(o);
    return o;
}

engine::GameObject& spiedGoal(engine::Scene& scene, const char* name, engine::Vec3 at, bool shown) {
    engine::GameObject& o = box(scene, name, at, 1.0f, "Untagged", true);
    o.setActive(shown);
    add<ActivationSpy>(o);
    return o;
}

engine::GameObject& horse(engine::Scene& scene, const char* name, engine::Vec3 at) {
    engine::GameObject& o = object(scene, name);
    o.transform().setPosition(at);
    add<engine::CharacterController>(o);
    add<ActivationSpy>(o);
    return o;
}

} // namespace

void buildHorseLevel(engine::Scene& s, const HorseLevelOptions& options) {
    // This one flag picks the starting side for joysticks, arrows, goals and clip players; a
    // firstHorse other than 1 means horse 2.
    const bool first1 = options.firstHorse == 1;
    engine::GameObject& camera = mainCamera(s);
    engine::GameObject& h1 = horse(s, names::horse1, {-10, 0, 0});
    engine::GameObject& h2 = horse(s, names::horse2, {10, 0, 0});
    add<JoystickEvent>(camera).person = &h1;
    camera.getComponent<JoystickEvent>()->setEnabled(first1);
    if (options.withJoystickEvent1) {
        auto& je1 = add<JoystickEvent1>(camera);
        je1.person = &h2;
        je1.setEnabled(!first1);
    }
    add<engine::AudioSource>(camera);

    // A loose template that is never attached to an object; it only holds the references until
    // they are copied.
    HorseWorking wiring;
    wiring.destination1 = &spiedGoal(s, names::goal1, {0, 0, 20}, first1 || options.bothGoalsShown);
    wiring.destination2 = &spiedGoal(s, names::goal2, {0, 0, -20}, !first1 || options.bothGoalsShown);
    wiring.horsedummy1 = &spied(s, names::dummy1, false);
    wiring.horsedummy2 = &spied(s, names::dummy2, false);
    wiring.joystick1 = &spied(s, names::joystick1, first1);
    wiring.joystick2 = &spied(s, names::joystick2, !first1);
    wiring.horseplayer1 = &h1;
    wiring.horseplayer2 = &h2;
    wiring.arrow1 = &spied(s, names::arrow1, first1);
    wiring.arrow2 = &spied(s, names::arrow2, !first1);
    wiring.arrow3 = &spied(s, names::arrow3, false);
    wiring.truckdummy = &spied(s, names::truckDummy, true);
    wiring.truckdrive = &spied(s, names::truck, false);
    wiring.truckcontrol = &spied(s, names::truckControls, false);
    wiring.truckcam = &spied(s, names::truckCamera, false);
    // Clearing comes after the wiring and before the copying, so both horses lack the reference
    // while the object itself stays in the scene. A misspelt field throws, as otherwise the test
    // would run on a complete level.
    if (!options.clearedField.empty()) {
        const engine::FieldInfo* f = engine::componentType<HorseWorking>().field(options.clearedField);
        if (!f) throw std::logic_error("HorseWorking has no field " + options.clearedField);
        f->set(wiring, engine::Value{static_cast<engine::GameObject*>(nullptr)});
    }
    for (engine::GameObject* h : {&h1, &h2}) {
        auto& working = add<HorseWorking>(*h);
        for (const engine::FieldInfo& f : engine::componentType<HorseWorking>().fields)
            f.copy(wiring, working);
    }
}

} // namespace game::horsetest
