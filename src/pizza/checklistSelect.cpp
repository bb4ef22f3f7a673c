/*
 * Turns pointer presses into pizza orders: update casts a ray from the camera through the pointer
 * and looks up the tag of the object hit in a table that pairs each tag with a class-wide counter.
 * awake zeroes those counters for each new component and writes the starting money once per run. A
 * press on "gotocashcounter" brings up the sedan and starts iskin, which releases its body a
 * second later. rankok and wrongselect are started by no method here; describe registers them by
 * name.
 */
#include "pizza/checklistSelect.hpp"

#include "driving/CarController.hpp"
#include "driving/Rotation.hpp"
#include "engine/components/Camera.hpp"
#include "engine/components/TextLabel.hpp"
#include "engine/core/Engine.hpp"
#include "engine/platform/Log.hpp"
#include "engine/platform/PreferenceStore.hpp"
#include "shell/SceneSteps.hpp"

#include <array>
#include <string>
#include <string_view>

namespace game {

bool checklistSelect::cashcheck = false;
int checklistSelect::countsmallpiza = 0;
int checklistSelect::countMediumpiza = 0;
int checklistSelect::countlargepiza = 0;

namespace {

// A tap on a pizza of this tag counts one more of its size.
struct PizzaSize {
    std::string_view tag;
    int* count;
    std::string_view logText;
};
// The entries point at static counters, so the table holds for whichever component instance is
// alive, and the zeroing in awake shows through it at once.
const std::array kPizzaSizes{
    PizzaSize{"pizza1", &checklistSelect::countsmallpiza, "Total Number of Small Pizza"},
    PizzaSize{"pizza2", &checklistSelect::countMediumpiza, "Total Number of MediuumPizza"},
    PizzaSize{"pizza3", &checklistSelect::countlargepiza, "Total Number of Large Pizza"},
};

constexpr int kStartingCash = 500;
constexpr int kLevelBonus = 100;

} // namespace

void checklistSelect::describe(engine::Schema<checklistSelect>& s) {
    s.classField("cashcheck", &checklistSelect::cashcheck, false)
        .classField("countsmallpiza", &checklistSelect::countsmallpiza, 0)
        .classField("countMediumpiza", &checklistSelect::countMediumpiza, 0)
        .classField("countlargepiza", &checklistSelect::countlargepiza, 0)
        .field("cam", &checklistSelect::cam)
        .field("car", &checklistSelect::car)
        .field("gamecontroll", &checklistSelect::gamecontroll)
        .field("txtwrongitem", &checklistSelect::txtwrongitem)
        .field("carsedan", &checklistSelect::carsedan)
        .field("cameracar", &checklistSelect::cameracar)
        .field("canvas", &checklistSelect::canvas)
        .field("cbalance", &checklistSelect::cbalance)
        .sequence("iskin", &checklistSelect::iskin)
        .sequence("rankok", &checklistSelect::rankok)
        .sequence("wrongselect", &checklistSelect::wrongselect);
}

void checklistSelect::awake() {
    countsmallpiza = 0;
    countMediumpiza = 0;
    countlargepiza = 0;
    engine::PreferenceStore& prefs = engine().prefs();
    prefs.setInt("expns", 0);
    // The flag is class-wide and outlives the component: a later awake in the same run still
    // zeroes the counters and "expns", but leaves "myCash" as play has left it.
    if (cashcheck) return;
    prefs.setInt("myCash", kStartingCash);
    prefs.setInt("levelbonus", kLevelBonus);
    if (cbalance) cbalance->text = std::to_string(prefs.getInt("myCash"));
    cashcheck = true;
}

void checklistSelect::update() {
    SceneSteps steps(*this, OnMissing::SkipStep);
    if (!cam) return;
    engine::Input& input = engine().input();
    // ray is stored on each update that has a camera, pressed or not, while hit is handed to a
    // cast only once the button test below has passed.
    ray = cam->screenPointToRay(input.mousePosition());
    if (!input.mouseButtonDown(0)) return;
    if (!engine::raycast(scene(), ray, hit)) return;
    const std::string& tag = hit.gameObject()->tag();
    for (const PizzaSize& size : kPizzaSizes) {
        // The three tags differ, so one press raises at most one counter and the loop needs no
        // break.
        if (tag != size.tag) continue;
        ++*size.count;
        // The count is raised before it is logged and follows the text without a space: the first
        // small pizza after awake logs "Total Number of Small Pizza1".
        engine().log().write(std::string(size.logText) + std::to_string(*size.count));
    }
    if (tag == "gotocashcounter") {
        steps.show(carsedan);
        steps.show(cameracar);
        steps.show(canvas);
        startSequence("iskin");
    }
}

engine::Sequence checklistSelect::iskin() {
    SceneSteps steps(*this, OnMissing::SkipStep);
    co_await engine::waitGameSeconds(1.0);
    // Until this step the sedan keeps the kinematic setting it was shown with, so it has a second
    // on screen before physics may move it.
    steps.setKinematic(carsedan, false);
}

engine::Sequence checklistSelect::rankok() {
    SceneSteps steps(*this, OnMissing::SkipStep);
    co_await engine::waitGameSeconds(1.5);
    steps.show(car);
    steps.setKinematic(car, false);
    // The SceneSteps calls above are given car even when it is null; the direct lookups here need
    // their own check. Each component is sought separately, so a car with just one of the two
    // still gets that one enabled.
    if (car) {
        if (auto* controller = car->getComponent<CarController>()) controller->setEnabled(true);
        if (auto* wheel = car->getComponent<Rotation>()) wheel->setEnabled(true);
    }
    steps.show(gamecontroll);
}

engine::Sequence checklistSelect::wrongselect() {
    SceneSteps steps(*this, OnMissing::SkipStep);
    co_await engine::waitGameSeconds(1.0);
    steps.hide(txtwrongitem);
}

} // namespace game
