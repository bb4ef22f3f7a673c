/*
 * Runs the pizza levels from the walking character's contacts: the name of the touched object
 * picks the steps. The counter gives out the pizza and brings up the car, a car swaps walking for
 * driving, and a walk-to goal starts the closing sequence that its scene's row names. Each closing
 * ends in the success dialog except SecondCustomer, which opens another leg. Steps use
 * OnMissing::SkipStep, so a missing reference costs its own step and not the ones after it.
 * LevelStart::count and the two static flags hold the stage of play.
 */
#include "pizza/CartoonBoyWorking.hpp"

#include "engine/components/Camera.hpp"
#include "engine/core/Engine.hpp"
#include "pizza/CharterScript.hpp"
#include "shell/GameDialogs.hpp"
#include "shell/LevelStart.hpp"
#include "shell/SceneSteps.hpp"

#include <algorithm>
#include <array>
#include <string_view>

namespace game {

bool CartoonBoyWorking::pizzawalk = false;
bool CartoonBoyWorking::secondcustomer = false;

namespace {

// The walk-to goals end a leg or the level, by scene: the goal's name and the closing
// sequence it starts there.
struct GoalRow {
    std::array<int, 3> scenes; // 0 fills unused places
    std::string_view goal;
    // Has to match a name that describe registers, since the sequence is started by this text.
    std::string_view sequence;
    bool servesFirstOfTwo;   // sets secondcustomer first
    bool hidesSecondArrow;   // hides arrow_destination2 first
};
// Scenes 5, 7 and 12 appear in two rows with different goals, one for each customer. Index 0 is
// the filler, so a scene listed here needs an index of 1 or more.
constexpr std::array kGoalRows{
    GoalRow{{3, 9, 0}, "Destination (1)", "LvlComplete", false, false},
    GoalRow{{4, 8, 0}, "Destination (1)", "LvlComplete2", false, false},
    GoalRow{{5, 7, 12}, "Destination (1)", "SecondCustomer", true, false},
    GoalRow{{5, 7, 12}, "Destination (3)", "LvlComplete", false, true},
    GoalRow{{6, 11, 0}, "Destination (1)", "LvlComplete3", false, false},
    GoalRow{{10, 0, 0}, "Destination (1)", "LvlComplete4", false, false},
};

constexpr float kClosingDelay = 0.1f;        // every closing sequence starts after this
constexpr float kHandOverSeconds = 0.5f;     // delivery: from the hand-over to what follows
constexpr float kFetchDialogSeconds = 2.0f;  // fetch: from the pizza on the counter to the dialog

} // namespace

void CartoonBoyWorking::describe(engine::Schema<CartoonBoyWorking>& s) {
    s.classField("pizzawalk", &CartoonBoyWorking::pizzawalk, false)
        .classField("secondcustomer", &CartoonBoyWorking::secondcustomer, false)
        .field("pizzabox", &CartoonBoyWorking::pizzabox)
        .field("pizzaboxfake", &CartoonBoyWorking::pizzaboxfake)
        .field("pizzacounter", &CartoonBoyWorking::pizzacounter)
        .field("drivecar", &CartoonBoyWorking::drivecar)
        .field("drivecar2", &CartoonBoyWorking::drivecar2)
        .field("destination", &CartoonBoyWorking::destination)
        .field("race", &CartoonBoyWorking::race)
        .field("brake", &CartoonBoyWorking::brake)
        .field("handbrake", &CartoonBoyWorking::handbrake)
        .field("left", &CartoonBoyWorking::left)
        .field("right", &CartoonBoyWorking::right)
        .field("joystick", &CartoonBoyWorking::joystick)
        .field("boy", &CartoonBoyWorking::boy)
        .field("maincamera", &CartoonBoyWorking::maincamera)
        .field("carcamera", &CartoonBoyWorking::carcamera)
        .field("outofcarbtn", &CartoonBoyWorking::outofcarbtn)
        .field("car", &CartoonBoyWorking::car)
        .field("arrow_counter", &CartoonBoyWorking::arrow_counter)
        .field("arrow_car", &CartoonBoyWorking::arrow_car)
        .field("arrow_destination", &CartoonBoyWorking::arrow_destination)
        .field("arrow_destination2", &CartoonBoyWorking::arrow_destination2)
        .field("arrow_of_car", &CartoonBoyWorking::arrow_of_car)
        .field("arrow_of_car2", &CartoonBoyWorking::arrow_of_car2)
        .field("lifes", &CartoonBoyWorking::lifes)
        .field("destination2", &CartoonBoyWorking::destination2)
        .field("pizzaboy", &CartoonBoyWorking::pizzaboy)
        .field("destination3", &CartoonBoyWorking::destination3)
        .field("destination4", &CartoonBoyWorking::destination4)
        .field("customer", &CartoonBoyWorking::customer)
        .sequence("LvlComplete", &CartoonBoyWorking::LvlComplete)
        .sequence("SecondCustomer", &CartoonBoyWorking::SecondCustomer)
        .sequence("LvlComplete2", &CartoonBoyWorking::LvlComplete2)
        .sequence("LvlComplete3", &CartoonBoyWorking::LvlComplete3)
        .sequence("LvlComplete4", &CartoonBoyWorking::LvlComplete4);
}

void CartoonBoyWorking::awake() {
    // Static members outlive the component, so whatever an earlier level left in them is cleared
    // here.
    pizzawalk = false;
    secondcustomer = false;
}

void CartoonBoyWorking::onControllerColliderHit(const engine::ControllerColliderHit& hit) {
    SceneSteps steps(*this, OnMissing::SkipStep);
    if (!hit.gameObject) return;
    engine::GameObject& touched = *hit.gameObject;
    const std::string& name = touched.name();
    const int scene = engine().sceneIndex();

    if (name == "Pizza Counter") takePizza();
    if (name == "DriveCar") {
        LevelStart::count = 2;
        steps.hide(drivecar);
        // The first car leads to destination and the second to destination3, each with its own
        // pair of arrows.
        getIn(destination);
        steps.show(arrow_destination);
        steps.show(arrow_of_car);
        steps.show(lifes);
        steps.hide(destination2);
    }
    if (name == "DriveCar (1)") {
        // The second car is hidden through the touched object itself, the first one through its
        // field.
        touched.setActive(false);
        LevelStart::count = 2;
        getIn(destination3);
        steps.show(arrow_destination2);
        steps.show(arrow_of_car2);
        steps.show(lifes);
        steps.hide(destination4);
    }
    // In scene 5, for example, "Destination (1)" fits the third row: secondcustomer becomes true,
    // the goal is hidden and SecondCustomer starts.
    for (const GoalRow& row : kGoalRows) {
        if (name != row.goal || std::find(row.scenes.begin(), row.scenes.end(), scene) == row.scenes.end()) continue;
        if (row.servesFirstOfTwo) secondcustomer = true;
        if (row.hidesSecondArrow) steps.hide(arrow_destination2);
        // A hidden goal cannot be touched again, which keeps the closing sequence from starting
        // twice.
        touched.setActive(false);
        startSequence(row.sequence);
    }
}

// Moves the level on from the counter to the car: pizzaboxfake replaces pizzabox, pizzawalk stays
// true until handOver clears it, and drivecar appears with its arrow.
void CartoonBoyWorking::takePizza() {
    SceneSteps steps(*this, OnMissing::SkipStep);
    steps.hide(pizzacounter);
    pizzawalk = true;
    steps.hide(pizzabox);
    steps.show(pizzaboxfake);
    steps.show(drivecar);
    steps.hide(arrow_counter);
    steps.show(arrow_car);
}

// Switches from walking to driving for either car; only the goal to show differs.
void CartoonBoyWorking::getIn(engine::GameObject* goal) {
    SceneSteps steps(*this, OnMissing::SkipStep);
    steps.hide(boy);
    for (engine::GameObject* pad : {race, brake, handbrake, left, right})
        steps.setWidget(pad, true);
    steps.hide(joystick);
    steps.show(outofcarbtn);
    steps.show(goal);
    // Only the camera component goes off. The object stays as it is, and success later looks for
    // the dialogs on it.
    steps.enable<engine::Camera>(maincamera, false);
    // Gives the car back to the physics simulation, so that forces can move it.
    steps.setKinematic(car, false);
    steps.show(carcamera);
    steps.hide(arrow_car);
}

// Ends the carrying that takePizza began, and takes the joystick away so that the boy stands still
// while the delivery closes.
void CartoonBoyWorking::handOver() {
    SceneSteps steps(*this, OnMissing::SkipStep);
    steps.hide(arrow_destination);
    steps.hide(joystick);
    pizzawalk = false;
    steps.hide(pizzaboxfake);
    steps.crossFade(boy, "idle");
}

// The fetch levels' counterpart of handOver: it sets the count to 3 and leaves pizzawalk and
// pizzaboxfake as they are.
void CartoonBoyWorking::stopControls() {
    SceneSteps steps(*this, OnMissing::SkipStep);
    LevelStart::count = 3;
    steps.hide(arrow_destination);
    steps.hide(joystick);
    steps.crossFade(boy, "idle");
}

void CartoonBoyWorking::success() {
    if (GameDialogs* dialogs = dialogsOn(maincamera)) dialogs->Dia_Success();
}

// The dialog of a final delivery comes 0.1 + 0.5 = 0.6 s after the goal is touched. With secondLeg
// true there is no dialog, and play goes on instead.
engine::Sequence CartoonBoyWorking::deliveryClosing(bool secondLeg) {
    // A local of a coroutine is kept in its frame, so the steps stay usable after each wait.
    SceneSteps steps(*this, OnMissing::SkipStep);
    co_await engine::waitGameSeconds(kClosingDelay);
    handOver();
    co_await engine::waitGameSeconds(kHandOverSeconds);
    if (!secondLeg) {
        success();
        co_return;
    }
    // Back to the van for the second pizza.
    steps.show(joystick);
    steps.show(arrow_car);
    // drivecar2 takes the place of the first car for the next leg.
    steps.hide(drivecar);
    steps.show(drivecar2);
    steps.hide(customer);
}

// The walk is timed and not measured: CharterScript is on for walkSeconds whatever distance is
// covered, so a changed path needs a changed time. With 9 s the dialog comes 0.1 + 9 + 2 = 11.1 s
// after the touch.
engine::Sequence CartoonBoyWorking::pizzaBoyBrings(float walkSeconds) {
    SceneSteps steps(*this, OnMissing::SkipStep);
    co_await engine::waitGameSeconds(kClosingDelay);
    stopControls();
    steps.show(pizzaboxfake);
    steps.enable<CharterScript>(pizzaboy, true);
    steps.crossFade(pizzaboy, "pizzawalk");
    co_await engine::waitGameSeconds(walkSeconds);
    // The boxes swap the opposite way from takePizza: pizzaboxfake goes as the walk ends, and
    // pizzabox appears.
    steps.hide(pizzaboxfake);
    steps.crossFade(pizzaboy, "idle");
    steps.enable<CharterScript>(pizzaboy, false);
    steps.show(pizzabox);
    co_await engine::waitGameSeconds(kFetchDialogSeconds);
    success();
}

engine::Sequence CartoonBoyWorking::LvlComplete() { return deliveryClosing(false); }

engine::Sequence CartoonBoyWorking::SecondCustomer() { return deliveryClosing(true); }

// Used in scenes 4 and 8.
engine::Sequence CartoonBoyWorking::LvlComplete2() { return pizzaBoyBrings(9.0f); }

// Used in scenes 6 and 11, with a walk 2 s shorter.
engine::Sequence CartoonBoyWorking::LvlComplete3() { return pizzaBoyBrings(7.0f); }

// A fetch without pizzaboy's walk: the box appears at once, and the dialog follows 0.1 + 2 = 2.1 s
// after the touch.
engine::Sequence CartoonBoyWorking::LvlComplete4() {
    SceneSteps steps(*this, OnMissing::SkipStep);
    co_await engine::waitGameSeconds(kClosingDelay);
    stopControls();
    steps.show(pizzabox);
    co_await engine::waitGameSeconds(kFetchDialogSeconds);
    success();
}

} // namespace game
