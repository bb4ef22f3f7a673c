#include "pizza/CartoonBoyWorking.hpp"

#include "engine/core/Engine.hpp"
#include "pizza/SceneSteps.hpp"
#include "shell/GameDialogs.hpp"
#include "shell/LevelStart.hpp"

#include <algorithm>
#include <array>
#include <string_view>

namespace game {

using namespace steps;

bool CartoonBoyWorking::pizzawalk = false;
bool CartoonBoyWorking::secondcustomer = false;

namespace {

// The walk-to goals end a leg or the level, by scene: the goal's name and the closing
// sequence it starts there.
struct GoalRow {
    std::array<int, 3> scenes; // 0 fills unused places
    std::string_view goal;
    std::string_view sequence;
    bool servesFirstOfTwo;   // sets secondcustomer first
    bool hidesSecondArrow;   // hides arrow_destination2 first
};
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
    pizzawalk = false;
    secondcustomer = false;
}

void CartoonBoyWorking::onControllerColliderHit(const engine::ControllerColliderHit& hit) {
    if (!hit.gameObject) return;
    engine::GameObject& touched = *hit.gameObject;
    const std::string& name = touched.name();
    const int scene = engine().sceneIndex();

    if (name == "Pizza Counter") takePizza();
    if (name == "DriveCar") {
        LevelStart::count = 2;
        hide(drivecar);
        getIn(destination);
        show(arrow_destination);
        show(arrow_of_car);
        show(lifes);
        hide(destination2);
    }
    if (name == "DriveCar (1)") {
        touched.setActive(false);
        LevelStart::count = 2;
        getIn(destination3);
        show(arrow_destination2);
        show(arrow_of_car2);
        show(lifes);
        hide(destination4);
    }
    for (const GoalRow& row : kGoalRows) {
        if (name != row.goal || std::find(row.scenes.begin(), row.scenes.end(), scene) == row.scenes.end()) continue;
        if (row.servesFirstOfTwo) secondcustomer = true;
        if (row.hidesSecondArrow) hide(arrow_destination2);
        touched.setActive(false);
        startSequence(row.sequence);
    }
}

void CartoonBoyWorking::takePizza() {
    hide(pizzacounter);
    pizzawalk = true;
    hide(pizzabox);
    show(pizzaboxfake);
    show(drivecar);
    hide(arrow_counter);
    show(arrow_car);
}

void CartoonBoyWorking::getIn(engine::GameObject* goal) {
    hide(boy);
    for (engine::GameObject* pad : {race, brake, handbrake, left, right}) setWidget(pad, true);
    hide(joystick);
    show(outofcarbtn);
    show(goal);
    setCamera(maincamera, false);
    setKinematic(car, false);
    show(carcamera);
    hide(arrow_car);
}

void CartoonBoyWorking::handOver() {
    hide(arrow_destination);
    hide(joystick);
    pizzawalk = false;
    hide(pizzaboxfake);
    crossFade(boy, "idle");
}

void CartoonBoyWorking::stopControls() {
    LevelStart::count = 3;
    hide(arrow_destination);
    hide(joystick);
    crossFade(boy, "idle");
}

void CartoonBoyWorking::success() {
    if (GameDialogs* dialogs = dialogsOn(maincamera)) dialogs->Dia_Success();
}

engine::Sequence CartoonBoyWorking::deliveryClosing(bool secondLeg) {
    co_await engine::waitGameSeconds(kClosingDelay);
    handOver();
    co_await engine::waitGameSeconds(kHandOverSeconds);
    if (!secondLeg) {
        success();
        co_return;
    }
    // Back to the van for the second pizza.
    show(joystick);
    show(arrow_car);
    hide(drivecar);
    show(drivecar2);
    hide(customer);
}

engine::Sequence CartoonBoyWorking::pizzaBoyBrings(float walkSeconds) {
    co_await engine::waitGameSeconds(kClosingDelay);
    stopControls();
    show(pizzaboxfake);
    setFollower(pizzaboy, true);
    crossFade(pizzaboy, "pizzawalk");
    co_await engine::waitGameSeconds(walkSeconds);
    hide(pizzaboxfake);
    crossFade(pizzaboy, "idle");
    setFollower(pizzaboy, false);
    show(pizzabox);
    co_await engine::waitGameSeconds(kFetchDialogSeconds);
    success();
}

engine::Sequence CartoonBoyWorking::LvlComplete() { return deliveryClosing(false); }

engine::Sequence CartoonBoyWorking::SecondCustomer() { return deliveryClosing(true); }

engine::Sequence CartoonBoyWorking::LvlComplete2() { return pizzaBoyBrings(9.0f); }

engine::Sequence CartoonBoyWorking::LvlComplete3() { return pizzaBoyBrings(7.0f); }

engine::Sequence CartoonBoyWorking::LvlComplete4() {
    co_await engine::waitGameSeconds(kClosingDelay);
    stopControls();
    show(pizzabox);
    co_await engine::waitGameSeconds(kFetchDialogSeconds);
    success();
}

} // namespace game
