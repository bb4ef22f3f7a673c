/*
 * Maps a touched goal, by scene number and object name, to the steps that follow it.
 * onControllerColliderHit finds the scene's row and tries its two checks in order; the one that
 * matches the name starts a hand-over, a delivery or the truck's take-over. Those steps run with
 * OnMissing::EndRun, so their order decides what is already done when a reference turns out to be
 * missing. LevelStart::count is shared state: it gets the number of the horse that walks next, or
 * 3 for the truck.
 */
#include "horses/HorseWorking.hpp"

#include "engine/core/Engine.hpp"
#include "horses/JoystickEvent1.hpp"
#include "pizza/JoystickEvent.hpp"
#include "shell/GameDialogs.hpp"
#include "shell/LevelStart.hpp"
#include "shell/SceneSteps.hpp"

#include <span>
#include <string_view>

namespace game {

namespace {

enum class Arrival { HandOver, Delivery, TruckTakeOver };

// One goal check: the goal of `horse` (1 or 2) was touched, and what follows.
struct Check {
    int horse;
    Arrival arrival;
};

struct SceneRow {
    std::span<const int> scenes;
    Check first; // runs before `second` on the same contact
    Check second;
};

// In scene 6, for example, touching "destination" hands over to horse 2, and touching "destination
// 1" delivers.
constexpr int kHorseOneFirstToTheEnd[] = {6, 7, 13, 14, 17};
constexpr int kHorseTwoFirstToTheTruck[] = {16};
constexpr int kHorseOneFirstToTheTruck[] = {3, 10};
constexpr int kHorseTwoFirstToTheEnd[] = {4, 9, 11};

// Which goal hands over and which ends, by scene. The horse levels use the first two
// rows; the others act only where a scene places walkable horses.
constexpr SceneRow kSceneRows[] = {
    {kHorseOneFirstToTheEnd, {1, Arrival::HandOver}, {2, Arrival::Delivery}},
    {kHorseTwoFirstToTheTruck, {2, Arrival::HandOver}, {1, Arrival::TruckTakeOver}},
    {kHorseOneFirstToTheTruck, {1, Arrival::HandOver}, {2, Arrival::TruckTakeOver}},
    {kHorseTwoFirstToTheEnd, {2, Arrival::HandOver}, {1, Arrival::Delivery}},
};

// The scene lists do not overlap, so at most one row fits. Null means that goals do nothing in
// this scene.
const SceneRow* rowFor(int scene) {
    for (const SceneRow& row : kSceneRows)
        for (int s : row.scenes)
            if (s == scene) return &row;
    return nullptr;
}

std::string_view goalName(int horse) {
    return horse == 1 ? "destination" : "destination 1";
}

// Horse 1's clips are played by JoystickEvent, horse 2's by JoystickEvent1; both sit on
// the main camera object.
engine::Component* clipPlayerOf(engine::GameObject& camera, int horse) {
    if (horse == 1) return camera.getComponent<JoystickEvent>();
    return camera.getComponent<JoystickEvent1>();
}

} // namespace

void HorseWorking::describe(engine::Schema<HorseWorking>& s) {
    s.field("horsedummy1", &HorseWorking::horsedummy1)
        .field("horsedummy2", &HorseWorking::horsedummy2)
        .field("destination1", &HorseWorking::destination1)
        .field("destination2", &HorseWorking::destination2)
        .field("joystick1", &HorseWorking::joystick1)
        .field("joystick2", &HorseWorking::joystick2)
        .field("horseplayer1", &HorseWorking::horseplayer1)
        .field("horseplayer2", &HorseWorking::horseplayer2)
        .field("arrow1", &HorseWorking::arrow1)
        .field("arrow2", &HorseWorking::arrow2)
        .field("arrow3", &HorseWorking::arrow3)
        .field("truckdummy", &HorseWorking::truckdummy)
        .field("truckdrive", &HorseWorking::truckdrive)
        .field("truckcontrol", &HorseWorking::truckcontrol)
        .field("truckcam", &HorseWorking::truckcam)
        .sequence("lvlcomplt", &HorseWorking::lvlcomplt);
}

// Gathers one horse's references so that the step runs below serve both horses. Any k other than 1
// gives horse 2.
HorseWorking::Horse HorseWorking::horse(int k) const {
    if (k == 1) return {horsedummy1, destination1, joystick1, horseplayer1, arrow1};
    return {horsedummy2, destination2, joystick2, horseplayer2, arrow2};
}

void HorseWorking::onControllerColliderHit(const engine::ControllerColliderHit& hit) {
    if (!hit.gameObject) return;
    const SceneRow* row = rowFor(engine().sceneIndex());
    if (!row) return;
    // Copied: the steps hide objects, and the second check must see the same name.
    const std::string name = hit.gameObject->name();
    // The two checks of a row name different horses and so different goals: one contact acts on at
    // most one of them.
    for (const Check& check : {row->first, row->second}) {
        if (name != goalName(check.horse)) continue;
        switch (check.arrival) {
        case Arrival::HandOver:
            handOver(check.horse);
            break;
        case Arrival::Delivery:
            delivery(check.horse);
            break;
        case Arrival::TruckTakeOver:
            truckTakeOver(check.horse);
            break;
        }
    }
}

// Parks horse k and makes the other one the horse to walk. The walked horse is hidden last: this
// component sits on the horses, so that step can switch off the very object the run works from.
void HorseWorking::handOver(int k) {
    // 3 - 1 = 2 and 3 - 2 = 1.
    const int j = 3 - k; // the horse that takes the joystick
    const Horse from = horse(k);
    const Horse to = horse(j);
    SceneSteps(*this, OnMissing::EndRun)
        .hide(from.destination)
        .hide(from.arrow)
        .show(from.dummy)
        .hide(from.joystick)
        .show(to.arrow)
        .show(to.destination)
        .then([j] {
            LevelStart::count = j;
            return true;
        })
        .show(to.joystick)
        .then([this, k, j] {
            engine::GameObject* camera = scene().findWithTag("MainCamera");
            if (!camera) return false;
            engine::Component* leaving = clipPlayerOf(*camera, k);
            if (!leaving) return false;
            // The leaving player goes off before the other comes on. If the other is missing, the
            // run ends with this one off and horse k still shown.
            leaving->setEnabled(false);
            engine::Component* taking = clipPlayerOf(*camera, j);
            if (!taking) return false;
            taking->setEnabled(true);
            return true;
        })
        .hide(from.player);
}

// Starts the closing sequence only when all three objects were there to hide. The horse itself
// stays shown, unlike in the other two arrivals, and this component goes on to run lvlcomplt.
void HorseWorking::delivery(int k) {
    const Horse last = horse(k);
    const bool done = SceneSteps(*this, OnMissing::EndRun)
                          .hide(last.joystick)
                          .hide(last.arrow)
                          .hide(last.destination)
                          .completed();
    if (done) startSequence(&HorseWorking::lvlcomplt);
}

// Parks horse k and passes control to the truck, with the horse again hidden last. If truckdummy
// were missing, for example, the camera and controls would already be on, but truckdrive and
// arrow3 would not be shown.
void HorseWorking::truckTakeOver(int k) {
    const Horse last = horse(k);
    SceneSteps(*this, OnMissing::EndRun)
        .hide(last.joystick)
        .hide(last.arrow)
        .show(last.dummy)
        .hide(last.destination)
        .show(truckcam)
        .then([] {
            LevelStart::count = 3;
            return true;
        })
        .show(truckcontrol)
        .hide(truckdummy)
        .show(truckdrive)
        .show(arrow3)
        .hide(last.player);
}

engine::Sequence HorseWorking::lvlcomplt() {
    co_await engine::waitGameSeconds(1.0);
    // Without a main camera, or without dialogs on it, the sequence ends with nothing shown.
    if (GameDialogs* dialogs = mainCameraDialogs(scene())) dialogs->Dia_Success();
}

} // namespace game
