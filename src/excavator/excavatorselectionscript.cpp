/*
 * Runs the shop as a small page switcher driven by exnumber, which stays at 1 or 2. Each update()
 * first works out whether the shown model is locked and stores the answer in sel, then shows the
 * matching objects and sets bus, and handles the tap last. That order matters: a tap on select is
 * judged by the sel of the model on show, and a page change reaches sel, bus and the models only
 * in the next frame.
 */
#include "excavator/excavatorselectionscript.hpp"

#include "engine/components/Camera.hpp"
#include "engine/components/TextLabel.hpp"
#include "engine/core/Engine.hpp"
#include "engine/platform/Log.hpp"
#include "engine/platform/PreferenceStore.hpp"

#include <string>

namespace game {

bool excavatorselectionscript::sel = false;
int excavatorselectionscript::bus = 1;

namespace {
void setShown(engine::GameObject* o, bool shown) {
    if (o) o->setActive(shown);
}

void setText(engine::TextLabel* label, std::string text) {
    if (label) label->text = std::move(text);
}
} // namespace

void excavatorselectionscript::describe(engine::Schema<excavatorselectionscript>& s) {
    s.field("exnumber", &excavatorselectionscript::exnumber)
        .field("textLocked", &excavatorselectionscript::textLocked)
        .field("prizeObj", &excavatorselectionscript::prizeObj)
        .field("red", &excavatorselectionscript::red)
        .field("yellow", &excavatorselectionscript::yellow)
        .field("left", &excavatorselectionscript::left)
        .field("right", &excavatorselectionscript::right)
        .field("three", &excavatorselectionscript::three)
        .field("four", &excavatorselectionscript::four)
        .classField("sel", &excavatorselectionscript::sel, false)
        .field("prices", &excavatorselectionscript::prices)
        .field("totalSCore", &excavatorselectionscript::totalSCore)
        .classField("bus", &excavatorselectionscript::bus, 1);
}

// sel and bus are class-wide and outlive the component, so they are set again each time the shop
// starts.
void excavatorselectionscript::start() {
    bus = 1;
    sel = false;
    exnumber = 1;
    // Shown once; the cash does not change while the shop is open.
    setText(totalSCore, "Total Score: " + std::to_string(engine().prefs().getInt("myCash")) + " $");
}

void excavatorselectionscript::update() {
    engine::Engine& e = engine();
    // Leads to the scene one index below this one, on Android only.
    if (e.input().backKeyReleased() && e.platform() == engine::Platform::Android)
        e.requestSceneLoad(e.sceneIndex() - 1);
    showLockState();
    // Read by the vehicle switch of the excavator level; both models store the same choice.
    e.prefs().setInt("choice", 1);
    e.log().write("update");
    showModel();
    handleTap();
}

void excavatorselectionscript::showLockState() {
    // Only model 2 can be locked. Cash of 2499 locks it and 2500 does not, as the comparison is
    // strict.
    const bool locked = exnumber == 2 && engine().prefs().getInt("myCash") < kRedPrice;
    if (!locked) {
        setShown(textLocked, false);
        sel = true;
        setShown(prizeObj, false);
        return;
    }
    setShown(textLocked, true);
    setText(prices, "Price: " + std::to_string(kRedPrice) + " $");
    setShown(prizeObj, true);
    sel = false;
}

void excavatorselectionscript::showModel() {
    // The price line is left alone here: showLockState() has filled it if the model is locked, and
    // otherwise it keeps the blank written for model 1.
    if (exnumber == 2) {
        setShown(yellow, false);
        bus = 2;
        setShown(three, false);
        setShown(four, false);
        setShown(red, true);
        engine().log().write("left click" + std::to_string(bus) + "yy");
    } else if (exnumber == 1) {
        setShown(yellow, true);
        setShown(three, false);
        setShown(four, false);
        setShown(red, false);
        bus = 1;
        engine().log().write("left click" + std::to_string(bus) + "xx");
        setText(prices, " ");
    }
}

// Runs after the model is shown, so a page change shows in the next frame.
void excavatorselectionscript::handleTap() {
    engine::Engine& e = engine();
    engine::Camera* camera = engine::Camera::main(scene());
    if (!camera) return;
    ray = camera->screenPointToRay(e.input().mousePosition());
    // The ray is cast in every frame with a main camera, so hit follows the pointer even when
    // nothing is pressed.
    if (!engine::raycast(scene(), ray, hit) || !e.input().mouseButtonDown(0)) return;
    engine::GameObject* tapped = hit.gameObject();
    e.log().write(tapped->name());
    if (tapped == left) {
        e.log().write("left click" + std::to_string(bus));
        // Together with the check on the right arrow this keeps exnumber within 1 and 2; a tap
        // past either end changes nothing. The logged bus is still the number of the page being
        // left.
        if (exnumber <= 1) ++exnumber;
    }
    if (tapped == right && exnumber >= 2) {
        e.log().write("rite click" + std::to_string(bus));
        --exnumber;
    }
    // The select button is recognised by its object name, not by a field, so renaming it in the
    // scene would stop it working.
    if (tapped->name() == "select" && sel) e.requestSceneLoad(e.sceneIndex() + 1);
}

} // namespace game
