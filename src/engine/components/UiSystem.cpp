/*
 * Follows one press of the primary button from pointer down to pointer up, holding the pressed
 * button in between. buttonAt picks the target, isLive checks that it still exists, and the button
 * itself decides whether the release point counts.
 */
#include "engine/components/UiSystem.hpp"

#include "engine/components/TopLayer.hpp"
#include "engine/components/UiButton.hpp"
#include "engine/core/Engine.hpp"

namespace engine {

bool UiSystem::isLive(const UiButton& button) const {
    // Addresses are compared first, so a button no longer in the scene is not read.
    for (UiButton* b : scene_.components<UiButton>())
        if (b == &button) return !button.gameObject().isDestroyRequested();
    return false;
}

UiButton* UiSystem::buttonAt(Vec2 p) const {
    // Where the dialogs' layer shows, only its own buttons can be pressed.
    const std::unordered_set<const GameObject*> layer =
        topLayerTakes(scene_, p) ? topLayerObjects(scene_) : std::unordered_set<const GameObject*>{};
    UiButton* top = nullptr;
    // An empty set means no layer restricts the press.
    for (UiButton* b : scene_.components<UiButton>())
        if (b->accepts(p) && (layer.empty() || layer.contains(&b->gameObject()))) top = b;
    return top;
}

void UiSystem::frameStart() {
    const Input& in = scene_.engine().input();
    const Vec2 p = in.mousePosition();
    if (in.mouseButtonDown(0)) {
        if (pressed_) pressed_->setPressed(false);
        pressed_ = buttonAt(p);
        if (pressed_) pressed_->setPressed(true);
    }
    if (pressed_ && !isLive(*pressed_)) pressed_ = nullptr;
    if (in.mouseButtonUp(0) && pressed_) {
        UiButton* b = pressed_;
        // Let go before click(), whose bindings may load another scene.
        pressed_ = nullptr;
        b->setPressed(false);
        if (b->accepts(p)) b->click();
    }
}

} // namespace engine
