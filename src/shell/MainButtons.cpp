/*
 * Registers the menu's play operation, whose handler does nothing.
 */
#include "shell/MainButtons.hpp"

namespace game {

void MainButtons::describe(engine::Schema<MainButtons>& s) { s.operation("Btn_Play", &MainButtons::Btn_Play); }

void MainButtons::Btn_Play() {}

} // namespace game
