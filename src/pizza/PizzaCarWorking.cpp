/*
 * Runs the driving half of a pizza level from the van's contacts. onCollisionEnter counts a
 * contact whose tag is not harmless, then sends goals, pedestrians and traffic cars to their own
 * handling; update turns lifecount into hidden icons and, at five, starts LevelFail. Both arrivals
 * and the get-out button go through getOut, which swaps van control for the boy on foot. The flags
 * pizzawalk and secondcustomer are shared with CartoonBoyWorking.
 */
#include "pizza/PizzaCarWorking.hpp"

#include "engine/components/AudioSource.hpp"
#include "engine/components/Camera.hpp"
#include "engine/core/Engine.hpp"
#include "engine/physics/Colliders.hpp"
#include "engine/platform/Log.hpp"
#include "engine/platform/PlatformServices.hpp"
#include "pizza/CartoonBoyWorking.hpp"
#include "pizza/CharterScript.hpp"
#include "shell/GameDialogs.hpp"
#include "shell/LevelStart.hpp"
#include "shell/SceneSteps.hpp"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <utility>

namespace game {

namespace {

// A traffic car the van hits is stopped; the row's sequence starts the car in `field`
// again. The scene wires each field to the car of the row's name.
struct TrafficRestart {
    // The name under which describe registers again<Row> and by which a hit starts it, so both
    // sides read the same text.
    std::string_view sequence;
    std::string_view car;
    engine::GameObject* PizzaCarWorking::*field;
};
constexpr std::array kTrafficRestarts{
    TrafficRestart{"AgainBlue2", "CarBlue (2)", &PizzaCarWorking::tc1},
    TrafficRestart{"AgainBlue1", "CarBlue (1)", &PizzaCarWorking::tc2},
    TrafficRestart{"AgainYellow1", "Car Yellow (1)", &PizzaCarWorking::tc3},
    TrafficRestart{"AgainRed1", "Car Red (1)", &PizzaCarWorking::tc4},
    TrafficRestart{"AgainPurple1", "Car Purple (1)", &PizzaCarWorking::tc5},
    TrafficRestart{"AgainPurple2", "Car Purple (2)", &PizzaCarWorking::tc6},
    TrafficRestart{"AgainBlue", "CarBlue", &PizzaCarWorking::tc7},
    TrafficRestart{"AgainYellow", "Car Yellow", &PizzaCarWorking::tc8},
    TrafficRestart{"AgainRed", "Car Red", &PizzaCarWorking::tc9},
    TrafficRestart{"AgainPurple", "Car Purple", &PizzaCarWorking::tc10},
};
constexpr float kTrafficRestartSeconds = 5.0f;

// Touching these costs no life.
constexpr std::array<std::string_view, 3> kHarmlessTags{"Ground", "Destination", "Boy"};
constexpr int kLives = 5;

// Scene indices that Out_of_car tells apart. An index in neither list gets only its common steps:
// the boy is put on foot, but no goal or get-in trigger changes.
constexpr std::array kTwoCustomerScenes{5, 7, 12};
constexpr std::array kOneLegScenes{3, 4, 6, 8, 9, 10, 11};

template <std::size_t N> bool contains(const std::array<int, N>& scenes, int scene) {
    return std::find(scenes.begin(), scenes.end(), scene) != scenes.end();
}

// The fold expression registers one sequence per row: row 0 pairs "AgainBlue2" with again<0>, row
// 9 pairs "AgainPurple" with again<9>. The row must be a template argument because each entry is a
// different member function.
template <std::size_t... Row>
void describeTrafficRestarts(engine::Schema<PizzaCarWorking>& s, std::index_sequence<Row...>) {
    (s.sequence(std::string(kTrafficRestarts[Row].sequence), &PizzaCarWorking::again<Row>), ...);
}

} // namespace

template <std::size_t Row> engine::Sequence PizzaCarWorking::again() {
    SceneSteps steps(*this, OnMissing::SkipStep);
    co_await engine::waitGameSeconds(kTrafficRestartSeconds);
    steps.enable<CharterScript>(this->*kTrafficRestarts[Row].field, true);
}

void PizzaCarWorking::describe(engine::Schema<PizzaCarWorking>& s) {
    s.field("boy", &PizzaCarWorking::boy)
        .field("car", &PizzaCarWorking::car)
        .field("joystick", &PizzaCarWorking::joystick)
        .field("maincamera", &PizzaCarWorking::maincamera)
        .field("carcamera", &PizzaCarWorking::carcamera)
        .field("boypos", &PizzaCarWorking::boypos)
        .field("drivecar", &PizzaCarWorking::drivecar)
        .field("outofcarbtn", &PizzaCarWorking::outofcarbtn)
        .field("arrowcar", &PizzaCarWorking::arrowcar)
        .field("arrowcar2", &PizzaCarWorking::arrowcar2)
        .field("race", &PizzaCarWorking::race)
        .field("brake", &PizzaCarWorking::brake)
        .field("handbrake", &PizzaCarWorking::handbrake)
        .field("left", &PizzaCarWorking::left)
        .field("right", &PizzaCarWorking::right)
        .field("parkingref", &PizzaCarWorking::parkingref)
        .field("destination2", &PizzaCarWorking::destination2)
        .field("destination3", &PizzaCarWorking::destination3)
        .field("parkingref2", &PizzaCarWorking::parkingref2)
        .field("pizzabox", &PizzaCarWorking::pizzabox)
        .field("destination", &PizzaCarWorking::destination)
        .field("destination4", &PizzaCarWorking::destination4)
        .field("drivecar1", &PizzaCarWorking::drivecar1)
        .field("life1", &PizzaCarWorking::life1)
        .field("life2", &PizzaCarWorking::life2)
        .field("life3", &PizzaCarWorking::life3)
        .field("life4", &PizzaCarWorking::life4)
        .field("life5", &PizzaCarWorking::life5)
        .field("lifes", &PizzaCarWorking::lifes)
        .field("tc1", &PizzaCarWorking::tc1)
        .field("tc2", &PizzaCarWorking::tc2)
        .field("tc3", &PizzaCarWorking::tc3)
        .field("tc4", &PizzaCarWorking::tc4)
        .field("tc5", &PizzaCarWorking::tc5)
        .field("tc6", &PizzaCarWorking::tc6)
        .field("tc7", &PizzaCarWorking::tc7)
        .field("tc8", &PizzaCarWorking::tc8)
        .field("tc9", &PizzaCarWorking::tc9)
        .field("tc10", &PizzaCarWorking::tc10)
        .field("hitsound", &PizzaCarWorking::hitsound)
        .field("lifecount", &PizzaCarWorking::lifecount)
        .operation("Out_of_car", &PizzaCarWorking::Out_of_car)
        .sequence("LevelFail", &PizzaCarWorking::LevelFail);
    // The index range comes from the table's size, so a row added to the table is registered
    // without a change here.
    describeTrafficRestarts(s, std::make_index_sequence<kTrafficRestarts.size()>{});
}

void PizzaCarWorking::awake() { lifecount = 0; }

void PizzaCarWorking::update() {
    SceneSteps steps(*this, OnMissing::SkipStep);
    engine().log().write("My Life is " + std::to_string(lifecount));
    // The icons go from the fifth to the first.
    engine::GameObject* const icons[kLives] = {life5, life4, life3, life2, life1};
    // With lifecount 2 this hides life5 and life4. The kLives bound keeps the index inside the
    // array when contacts go on past five.
    for (int i = 0; i < kLives && i < lifecount; ++i)
        steps.hide(icons[i]);
    // lifecount stays at five or more from here on, so without the latch each later update would
    // start another LevelFail.
    if (lifecount >= kLives && !levelFailStarted_) {
        levelFailStarted_ = true;
        startSequence(&PizzaCarWorking::LevelFail);
    }
}

void PizzaCarWorking::onCollisionEnter(const engine::Collision& collision) {
    SceneSteps steps(*this, OnMissing::SkipStep);
    if (!collision.collider) return;
    engine::GameObject& touched = collision.collider->gameObject();
    const std::string& tag = touched.tag();
    const std::string& name = touched.name();

    // Lives go by tag, while the goals and traffic cars below go by name. The tag "walkers" is not
    // on the harmless list, so hitting a pedestrian also adds to lifecount.
    if (std::find(kHarmlessTags.begin(), kHarmlessTags.end(), tag) == kHarmlessTags.end()) {
        engine().log().write("Car is Hitting with some Objects");
        ++lifecount;
        engine().services().vibrator().vibrate();
    }
    if (name == "Destination") arriveFirst(touched);
    if (name == "Destination (2)") arriveSecond(touched);
    if (tag == "walkers") hitPedestrian(touched);
    // Names are compared whole, so "CarBlue" does not match the row "CarBlue (2)", and as the ten
    // names differ, a contact matches at most one row.
    for (const TrafficRestart& row : kTrafficRestarts) {
        if (name != row.car) continue;
        // The car that stops is the touched body; the row's field is the one restarted.
        steps.enable<CharterScript>(collision.gameObject ? collision.gameObject : &touched, false);
        // The row is known only at run time here, so the matching again<Row> is started through
        // its registered name.
        startSequence(row.sequence);
    }
}

void PizzaCarWorking::setPads(bool on) {
    SceneSteps steps(*this, OnMissing::SkipStep);
    for (engine::GameObject* pad : {race, brake, handbrake, left, right})
        steps.setWidget(pad, on);
}

// The switch from driving to walking that both arrivals and the button share. The boy is moved
// before he is shown, so he does not appear at his old position. The kinematic van is no longer
// pushed by forces or contacts while he walks.
void PizzaCarWorking::getOut() {
    SceneSteps steps(*this, OnMissing::SkipStep);
    steps.placeAt(boy, boypos);
    steps.show(boy);
    steps.setKinematic(car, true);
    setPads(false);
    steps.show(joystick);
    steps.hide(carcamera);
    steps.enable<engine::Camera>(maincamera, true);
}

void PizzaCarWorking::arriveFirst(engine::GameObject& goal) {
    SceneSteps steps(*this, OnMissing::SkipStep);
    LevelStart::count = 1;
    steps.placeAt(car, parkingref);
    goal.setActive(false);
    getOut();
    steps.hide(lifes);
    steps.hide(outofcarbtn);
    steps.show(destination2);
    steps.hide(arrowcar);
}

void PizzaCarWorking::arriveSecond(engine::GameObject& goal) {
    SceneSteps steps(*this, OnMissing::SkipStep);
    LevelStart::count = 1;
    steps.placeAt(car, parkingref2);
    goal.setActive(false);
    getOut();
    // JoystickEvent reads this flag to pick the box-carrying walk and idle clips, so it goes
    // together with showing the box.
    CartoonBoyWorking::pizzawalk = true;
    steps.show(pizzabox);
    steps.hide(lifes);
    steps.hide(outofcarbtn);
    steps.show(destination3);
    steps.hide(arrowcar2);
}

void PizzaCarWorking::hitPedestrian(engine::GameObject& pedestrian) {
    SceneSteps steps(*this, OnMissing::SkipStep);
    if (auto* audio = gameObject().getComponent<engine::AudioSource>()) {
        audio->clip = hitsound;
        audio->playOneShot(hitsound);
    }
    steps.hide(carcamera);
    steps.enable<engine::Camera>(maincamera, true);
    // The path follower sets the position every frame, so it is switched off first; otherwise the
    // pedestrian would glide on along the route during the death clip.
    steps.enable<CharterScript>(&pedestrian, false);
    steps.crossFade(&pedestrian, "death");
    startSequence(&PizzaCarWorking::LevelFail);
}

void PizzaCarWorking::Out_of_car() {
    SceneSteps steps(*this, OnMissing::SkipStep);
    LevelStart::count = 1;
    getOut();
    steps.hide(outofcarbtn);
    steps.hide(arrowcar);
    steps.hide(lifes);
    const int scene = engine().sceneIndex();
    // In a two-customer scene secondcustomer tells which leg is being driven: before the first
    // customer is served the boy walks to destination2, afterwards to destination3 with the pizza
    // already in hand. Each branch also shows the get-in trigger of its own leg.
    if (contains(kTwoCustomerScenes, scene)) {
        if (!CartoonBoyWorking::secondcustomer) {
            steps.show(destination2);
            steps.hide(destination);
            steps.show(drivecar);
        } else {
            CartoonBoyWorking::pizzawalk = true;
            steps.show(pizzabox);
            steps.show(destination3);
            steps.hide(destination4);
            steps.hide(drivecar);
            steps.show(drivecar1);
        }
    } else if (contains(kOneLegScenes, scene)) {
        steps.show(destination2);
        steps.hide(destination3);
        steps.hide(destination);
        steps.show(drivecar);
    }
}

// The controls go after 0.01 s and the dialog opens 4 s later, so about 4.01 game seconds after
// the start. steps is a local of the coroutine and therefore lives across both waits.
engine::Sequence PizzaCarWorking::LevelFail() {
    SceneSteps steps(*this, OnMissing::SkipStep);
    co_await engine::waitGameSeconds(0.01);
    steps.hide(outofcarbtn);
    setPads(false);
    steps.hide(joystick);
    steps.setKinematic(car, true);
    steps.hide(lifes);
    co_await engine::waitGameSeconds(4.0);
    if (GameDialogs* dialogs = dialogsOn(maincamera)) dialogs->Dia_Failed();
}

} // namespace game
