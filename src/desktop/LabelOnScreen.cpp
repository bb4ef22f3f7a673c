/*
 * Copies the text of `label` into the UiText on the same object at each update, doing nothing when
 * either is missing.
 */
#include "desktop/LabelOnScreen.hpp"

#include "engine/components/TextLabel.hpp"
#include "engine/components/UiText.hpp"
#include "engine/core/GameObject.hpp"

namespace desktop {

void LabelOnScreen::describe(engine::Schema<LabelOnScreen>& s) {
    s.field("label", &LabelOnScreen::label);
}

void LabelOnScreen::update() {
    auto* text = gameObject().getComponent<engine::UiText>();
    if (label && text) text->text = label->text;
}

} // namespace desktop
