#pragma once

#include "engine/core/Schema.hpp"

namespace engine::assets {
struct Mesh;
}

namespace engine {

enum class Primitive { Box, Cylinder, Sphere, Capsule, Plane, Cone };

// A body drawn at its object, sized by the object's scale: a unit primitive (the scenes
// are built from these) or, when `model` names one, a model made by code. A primitive
// is drawn in `material` (plain `color` without one); a model's parts name their own
// materials, and those marked as tinted take `color` too (one car model, many paints).
class MeshRenderer : public Component {
    HC_COMPONENT(MeshRenderer)
public:
    std::string primitive = "box";      // box, cylinder, sphere, capsule, plane or cone (unit size)
    ModelName model;                    // a model of the asset catalog; empty: the primitive
    MaterialName material;              // the primitive's entry of the material table; empty: plain colour
    Vec4 color{0.8f, 0.8f, 0.8f, 1.0f}; // RGBA 0..1: the plain colour, or the tint of a tinted material
    bool castShadows = true;            // casts the sun's shadow

    Primitive shape() const;
    // The catalog's model that `model` names (nullptr if none), looked up again only when the name changes.
    const assets::Mesh* modelMesh() const;

private:
    void awake() override;

    // Each frame draws every mesh: what the names meant when last read, kept with the names read.
    mutable std::string shapeOf_;
    mutable Primitive shape_ = Primitive::Box;
    mutable std::string modelOf_;
    mutable const assets::Mesh* modelMesh_ = nullptr;
};

} // namespace engine
