/*
 * Each frame's draw list is built before its sound is synced.
 */
#include "app/HeadlessPresenter.hpp"

namespace app {

void HeadlessPresenter::present(engine::Scene& scene) {
    frames_.build(scene);
    sound_.sync(scene);
}

} // namespace app
