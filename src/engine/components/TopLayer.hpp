#pragma once

#include "engine/core/Schema.hpp"

#include <unordered_set>

namespace engine {

// The dialogs' layer: the widgets under its object are drawn over every other widget and over
// what the GUI hooks draw, save what those draw on these widgets (a key cap or a focus ring on a
// dialog's button), which stays on them. While one of its pictures shows, a press on it reaches
// nothing drawn under the layer: no other button and no on-screen stick or lever.
class TopLayer : public Component {
    HC_COMPONENT(TopLayer)
};

// The objects on a live top layer: each one's own object and everything under it.
std::unordered_set<const GameObject*> topLayerObjects(Scene& scene);

// Whether a press at this screen point (pixels, origin bottom left) lands on a picture of a live
// top layer that is switched on, so that nothing under the layer may take it.
bool topLayerTakes(Scene& scene, Vec2 screenPoint);

} // namespace engine
