#include "app/HeadlessPresenter.hpp"

#include "engine/render/SceneFrame.hpp"

namespace app {

HeadlessPresenter::HeadlessPresenter() {
    engine::render::applyDaylight(frame_);
}

void HeadlessPresenter::present(engine::Scene& scene) {
    engine::render::buildFrame(scene, frame_);
    sound_.sync(scene);
}

} // namespace app
