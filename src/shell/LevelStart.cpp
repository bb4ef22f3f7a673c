/*
 * Takes a level from its mission dialog into play. awake shows the dialog, and update waits for a
 * press whose ray hits the start button, then looks up the scene's control mode. The mode is
 * stored in count and one of two sequences is started, which after a short wait shows the
 * controls, closes the dialog and enables the timer.
 */
#include "shell/LevelStart.hpp"

#include "engine/components/Camera.hpp"
#include "engine/core/Engine.hpp"
#include "shell/TimeController.hpp"

namespace game {

// Static, so GameDialogs::Btn_Resume can read the same mode when it brings the controls back.
int LevelStart::count = 0;

namespace {
struct StartChoice {
    int scene;
    int mode; // the control mode the start button chooses
};
// Levels 1, 3, 5, 7 and 10 begin on foot, levels 2, 4, 6, 8 and 9 at the wheel;
// in any other scene the start button does nothing.
constexpr StartChoice kStartChoices[] = {{3, 1}, {5, 1}, {7, 1}, {9, 1}, {12, 1},
                                         {4, 2}, {6, 2}, {8, 2}, {10, 2}, {11, 2}};

// Scene 10, which is level 8, gives 2. A scene that is not in the table gives 0, for which update
// starts nothing.
int startModeOf(int scene) {
    for (const StartChoice& c : kStartChoices)
        if (c.scene == scene) return c.mode;
    return 0;
}

void show(engine::GameObject* o) {
    if (o) o->setActive(true);
}
} // namespace

void LevelStart::describe(engine::Schema<LevelStart>& s) {
    s.field("MD", &LevelStart::MD)
        .field("LSB", &LevelStart::LSB)
        .field("joystick", &LevelStart::joystick)
        .field("carcontrols", &LevelStart::carcontrols)
        .field("maincam", &LevelStart::maincam)
        .field("carcam", &LevelStart::carcam)
        .field("lifes", &LevelStart::lifes)
        .field("btn", &LevelStart::btn)
        .field("cam", &LevelStart::cam)
        .classField("count", &LevelStart::count, 0)
        .sequence("lvl1", &LevelStart::lvl1)
        .sequence("lvl2", &LevelStart::lvl2);
}

void LevelStart::awake() { show(MD); }

void LevelStart::update() {
    if (!cam) return;
    engine::Engine& e = engine();
    ray = cam->screenPointToRay(e.input().mousePosition());
    if (!e.input().mouseButtonDown(0)) return;
    if (!engine::raycast(scene(), ray, hit)) return;
    if (hit.gameObject() != LSB) return;
    const int mode = startModeOf(e.sceneIndex());
    if (mode == 1) {
        // The mode is set before the sequence starts, because the sequence compares it again after
        // its wait.
        count = 1;
        startSequence(&LevelStart::lvl1);
    } else if (mode == 2) {
        count = 2;
        startSequence(&LevelStart::lvl2);
    }
}

// The timer is looked up on the object tagged "MainCamera"; if either is missing, the level goes
// on without it.
void LevelStart::startTimer() {
    engine::GameObject* mainCamera = scene().findWithTag("MainCamera");
    TimeController* timer = mainCamera ? mainCamera->getComponent<TimeController>() : nullptr;
    if (timer) timer->setEnabled(true);
}

engine::Sequence LevelStart::lvl1() {
    co_await engine::waitGameSeconds(0.1);
    // Another component may have changed the mode meanwhile; then it set up the controls.
    if (count == 1) show(joystick);
    // Outside the mode check: whoever set up the controls, the dialog must close and the timer
    // must start.
    if (MD) MD->setActive(false);
    startTimer();
}

engine::Sequence LevelStart::lvl2() {
    co_await engine::waitGameSeconds(0.1);
    if (count == 2) {
        if (carcontrols) show(carcontrols->child(0));
        if (maincam)
            if (auto* camera = maincam->getComponent<engine::Camera>()) camera->setEnabled(false);
        show(carcam);
        show(lifes);
        show(btn);
    }
    if (MD) MD->setActive(false);
    startTimer();
}

} // namespace game
