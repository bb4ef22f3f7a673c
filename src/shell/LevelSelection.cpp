/*
 * Runs the level menu from the stored "LevelOpen" count. awake corrects that count and copies it
 * to levelOpen, start creates the exit dialog, and update unlocks the matching entries each frame,
 * besides handling the back key and the tap sound. The numbered button operations load the levels
 * themselves.
 */
#include "shell/LevelSelection.hpp"

#include "engine/components/AudioSource.hpp"
#include "engine/components/Camera.hpp"
#include "engine/components/UiButton.hpp"
#include "engine/core/Engine.hpp"
#include "engine/platform/Log.hpp"
#include "engine/platform/PreferenceStore.hpp"
#include "shell/ExitDialog.hpp"

#include <algorithm>
#include <string>
#include <utility>

namespace game {

namespace {
constexpr int kFirstLevelScene = 3;

// Registers "button0" to "button14", each bound to its own instantiation. The header just declares
// the template, so its body has to stay in this source file.
template <int... N> void describeButtons(engine::Schema<LevelSelection>& s, std::integer_sequence<int, N...>) {
    (s.operation("button" + std::to_string(N), &LevelSelection::button<N>), ...);
}
} // namespace

void LevelSelection::describe(engine::Schema<LevelSelection>& s) {
    s.field("loading", &LevelSelection::loading)
        .field("levels", &LevelSelection::levels)
        .field("lockicon", &LevelSelection::lockicon)
        .field("levelOpen", &LevelSelection::levelOpen)
        .field("bsound", &LevelSelection::bsound)
        .operation("backbuttton", &LevelSelection::backbuttton);
    describeButtons(s, std::make_integer_sequence<int, kLevelButtons>{});
}

void LevelSelection::awake() {
    engine::PreferenceStore& prefs = engine().prefs();
    engine().log().write(std::to_string(prefs.getInt("LevelOpen")));
    if (prefs.getInt("LevelOpen") == 0) prefs.setInt("LevelOpen", 1);
    // Winning level 10 stores 11; the horse levels are opened by the scene, not by the count.
    if (prefs.getInt("LevelOpen") == 11) prefs.setInt("LevelOpen", 10);
    // Read after both corrections, so that levelOpen holds the corrected count.
    levelOpen = prefs.getInt("LevelOpen");
}

void LevelSelection::start() { createExitDialog(engine(), exitClass, exitClassObject); }

void LevelSelection::update() {
    engine::Engine& e = engine();
    if (e.input().backKeyReleased() && e.platform() == engine::Platform::Android)
        e.requestSceneLoad(e.sceneIndex() - 2);

    // A negative count is raised to 0 before the cast, which would otherwise turn it into a huge
    // number. A levelOpen of 4 unlocks entries 0 to 3, and the list's size limits the loop too.
    const std::size_t open = static_cast<std::size_t>(std::max(levelOpen, 0));
    for (std::size_t i = 0; i < open && i < levels.size(); ++i) {
        engine::GameObject* entry = levels[i];
        if (!entry) continue;
        if (auto* button = entry->getComponent<engine::UiButton>()) button->setEnabled(true);
        lockicon = entry->child(0);
        if (lockicon) lockicon->setActive(false);
    }

    engine::Camera* camera = engine::Camera::main(scene());
    if (!camera) return;
    const engine::Ray ray = camera->screenPointToRay(e.input().mousePosition());
    // The ray test stands before the button check so that hit is refreshed on every frame with a
    // camera, not just on a press.
    if (engine::raycast(scene(), ray, hit) && e.input().mouseButtonDown(0))
        if (auto* source = gameObject().getComponent<engine::AudioSource>()) source->playOneShot(bsound);
}

// button<2> loads scene 5, which is level 3.
template <int N> void LevelSelection::button() {
    if (loading) loading->setActive(true);
    engine().requestSceneLoad(kFirstLevelScene + N);
}

void LevelSelection::backbuttton() { engine().requestSceneLoad(0); }

} // namespace game
