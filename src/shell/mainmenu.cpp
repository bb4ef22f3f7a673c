/*
 * Drives the main menu: awake starts the advert service and requests both adverts, and update
 * turns the back key and taps into actions. Back opens the exit dialog and hides the menu items;
 * the no object reverses that, and the yes object asks to quit. Taps are found by casting a ray
 * from the main camera through the pointer.
 */
#include "shell/mainmenu.hpp"

#include "engine/components/Camera.hpp"
#include "engine/core/Engine.hpp"
#include "engine/platform/Log.hpp"
#include "engine/platform/PlatformServices.hpp"
#include "shell/AdNetwork.hpp"
#include "shell/AdNetworkID_Android.hpp"
#include "shell/MobileAdsScript.hpp"

namespace game {

namespace {
void show(engine::GameObject* o, bool shown) {
    // An unset reference is skipped, so a scene may leave out some of the objects.
    if (o) o->setActive(shown);
}
} // namespace

void mainmenu::describe(engine::Schema<mainmenu>& s) {
    s.field("dialogexit", &mainmenu::dialogexit)
        .field("fb", &mainmenu::fb)
        .field("exit", &mainmenu::exit)
        .field("play", &mainmenu::play)
        .field("moreapps", &mainmenu::moreapps)
        .field("yes", &mainmenu::yes)
        .field("no", &mainmenu::no);
}

void mainmenu::awake() {
    // The service is initialised before the first adverts are requested from it.
    engine().services().ads().initialize(AdNetworkID_Android::appId(engine()));
    MobileAdsScript::RequestBanner(engine());
    MobileAdsScript::RequestInterstitial(engine());
}

void mainmenu::showMenuItems(bool shown) {
    show(fb, shown);
    show(play, shown);
    show(moreapps, shown);
}

void mainmenu::update() {
    engine::Engine& e = engine();
    if (e.input().backKeyReleased() && e.platform() == engine::Platform::Android) {
        show(dialogexit, true);
        showMenuItems(false);
    }

    engine::Camera* camera = engine::Camera::main(scene());
    // Only taps need the camera; the back key above works without one.
    if (!camera) return;
    ray = camera->screenPointToRay(e.input().mousePosition());
    // The ray is cast before the button test, so hit is also updated on frames without a press.
    if (!engine::raycast(scene(), ray, hit) || !e.input().mouseButtonDown(0)) return;

    engine::GameObject* tapped = hit.gameObject();
    const std::string& name = tapped->name();
    e.log().write(name);
    // Each test stands on its own: an object can answer to its name and to a reference.
    if (name == "play") e.requestSceneLoad(2);
    if (name == "moreapps" || tapped == moreapps) AdNetwork::moreAppsLink(e);
    if (name == "feedback") AdNetwork::SendFeedbackMail(e);
    if (tapped == yes) e.services().quit().requestQuit();
    if (tapped == no) {
        e.log().write("quit");
        show(dialogexit, false);
        showMenuItems(true);
    }
}

} // namespace game
