/*
 * Answers two questions about the dialogs' layer: which objects belong to it, and whether a point
 * falls on one of its pictures. Both start from the live TopLayer components, one walking down the
 * tree, the other up from each picture.
 */
#include "engine/components/TopLayer.hpp"

#include "engine/components/ImageWidget.hpp"
#include "engine/core/Engine.hpp"

namespace engine {
namespace {

void addTree(const GameObject& o, std::unordered_set<const GameObject*>& out) {
    out.insert(&o);
    for (const Transform* child : o.transform().children())
        addTree(child->gameObject(), out);
}

// Starts at the object itself, so a picture on the layer's own object counts as under it.
bool under(const GameObject& o, const GameObject& layer) {
    for (const GameObject* at = &o; at; at = at->parentObject())
        if (at == &layer) return true;
    return false;
}

} // namespace

void TopLayer::describe(Schema<TopLayer>&) {}

std::unordered_set<const GameObject*> topLayerObjects(Scene& scene) {
    std::unordered_set<const GameObject*> out;
    // A layer nested in another is walked twice, but the set keeps each object once.
    for (const TopLayer* layer : scene.liveComponents<TopLayer>())
        addTree(layer->gameObject(), out);
    return out;
}

bool topLayerTakes(Scene& scene, Vec2 p) {
    const auto layers = scene.liveComponents<TopLayer>();
    if (layers.empty()) return false;
    for (const ImageWidget* image : scene.liveComponents<ImageWidget>()) {
        if (!image->on || !image->screenRect().contains(p)) continue;
        for (const TopLayer* layer : layers)
            if (under(image->gameObject(), layer->gameObject())) return true;
    }
    return false;
}

} // namespace engine
