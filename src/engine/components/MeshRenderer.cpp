/*
 * Turns the names set on the component into what is drawn: a primitive shape or a mesh of the
 * asset catalog. Both getters keep the last name read beside its result and compare names on each
 * call, so a name changed while running takes effect at the next call.
 */
#include "engine/components/MeshRenderer.hpp"

#include "engine/assets/Catalog.hpp"
#include "engine/core/Engine.hpp"
#include "engine/platform/Log.hpp"

namespace engine {

void MeshRenderer::describe(Schema<MeshRenderer>& s) {
    s.field("primitive", &MeshRenderer::primitive)
        .field("model", &MeshRenderer::model)
        .field("material", &MeshRenderer::material)
        .field("color", &MeshRenderer::color)
        .field("castShadows", &MeshRenderer::castShadows);
}

namespace {
const std::pair<const char*, Primitive> kShapes[] = {
    {"box", Primitive::Box},         {"cylinder", Primitive::Cylinder}, {"sphere", Primitive::Sphere},
    {"capsule", Primitive::Capsule}, {"plane", Primitive::Plane},       {"cone", Primitive::Cone}};
} // namespace

// The fallback is stored before the search, so an unknown name gives a box and is not searched for
// again.
Primitive MeshRenderer::shape() const {
    if (primitive == shapeOf_) return shape_;
    shapeOf_ = primitive;
    shape_ = Primitive::Box;
    for (const auto& [name, shape] : kShapes)
        if (primitive == name) shape_ = shape;
    return shape_;
}

const assets::Mesh* MeshRenderer::modelMesh() const {
    if (model.name.empty()) return nullptr;
    // A null result is not kept as an answer: the catalog is asked again at the next call.
    if (model.name != modelOf_ || !modelMesh_) {
        modelOf_ = model.name;
        modelMesh_ = engine().assets().mesh(model.name);
    }
    return modelMesh_;
}

void MeshRenderer::awake() {
    for (const auto& [name, shape] : kShapes)
        if (primitive == name) return;
    engine().log().write("MeshRenderer on " + gameObject().path() + ": unknown primitive \"" + primitive + "\", drawn as a box");
}

} // namespace engine
