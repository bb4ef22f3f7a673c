/*
 * Plays a timed hand-over as one sequence, which awake starts. After the first wait the box is
 * swapped for the pizza and the second figure is animated; after the second wait the object
 * removes itself.
 */
#include "pizza/pizzaboy1.hpp"

#include "engine/components/AnimationPlayer.hpp"
#include "engine/core/Scene.hpp"
#include "shell/SceneSteps.hpp"

namespace game {

namespace {
constexpr float kStageSeconds = 10.7f; // each of the two stages of the hand-over
} // namespace

void pizzaboy1::describe(engine::Schema<pizzaboy1>& s) {
    s.field("pizzaboyBox", &pizzaboy1::pizzaboyBox)
        .field("pizza", &pizzaboy1::pizza)
        .field("animationBaba", &pizzaboy1::animationBaba)
        .sequence("pizzaboy", &pizzaboy1::pizzaboy);
}

void pizzaboy1::awake() { startSequence("pizzaboy"); }

engine::Sequence pizzaboy1::pizzaboy() {
    SceneSteps steps(*this, OnMissing::SkipStep);
    co_await engine::waitGameSeconds(kStageSeconds);
    steps.hide(pizzaboyBox);
    steps.show(pizza);
    if (animationBaba)
        if (auto* player = animationBaba->getComponent<engine::AnimationPlayer>()) player->play("idlebaba");
    co_await engine::waitGameSeconds(kStageSeconds);
    // Comes 2 x 10.7 = 21.4 game seconds after awake. It destroys the object that runs this very
    // sequence, so it must stay the last step.
    scene().destroy(gameObject());
}

} // namespace game
