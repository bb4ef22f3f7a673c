/*
 * Logs PadVehicle's shared speed2 and copies its shared rotate flag to the enabled state of the
 * tyres' tyrerotate components, once per update.
 */
#include "driving/rotateBikeTyres.hpp"

#include "compat/charconv.hpp"
#include "driving/tyrerotate.hpp"
#include "engine/core/Engine.hpp"
#include "engine/platform/Log.hpp"
#include "engine/toolkits/PadVehicle.hpp"

namespace game {

namespace {
// Seven significant digits, as the game's float log lines have always read ("0", "12.5").
std::string floatText(float v) {
    return compat::formatGeneral(v, 7);
}
} // namespace

void rotateBikeTyres::describe(engine::Schema<rotateBikeTyres>& s) {
    s.field("fTyre1", &rotateBikeTyres::fTyre1)
        .field("fTyre2", &rotateBikeTyres::fTyre2)
        .field("bTyre", &rotateBikeTyres::bTyre);
}

void rotateBikeTyres::update() {
    engine().log().write("speed = " + floatText(engine::PadVehicle::speed2));
    for (engine::GameObject* t : {fTyre1, fTyre2, bTyre}) {
        tyrerotate* spinner = t ? t->getComponent<tyrerotate>() : nullptr;
        // The first tyre without a spinner ends the pass: with fTyre2 null, fTyre1 is switched but
        // bTyre keeps its state.
        if (!spinner) return;
        spinner->setEnabled(engine::PadVehicle::rotate);
    }
}

} // namespace game
