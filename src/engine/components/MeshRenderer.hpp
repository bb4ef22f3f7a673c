#pragma once

#include "engine/core/Schema.hpp"

namespace engine {

enum class Primitive { Box, Cylinder, Sphere, Capsule, Plane, Cone };

// A coloured primitive body (the scenes are built from these), sized by the object's scale.
class MeshRenderer : public Component {
    HC_COMPONENT(MeshRenderer)
public:
    std::string primitive = "box";      // box, cylinder, sphere, capsule, plane or cone (unit size)
    Vec4 color{0.8f, 0.8f, 0.8f, 1.0f}; // RGBA 0..1
    bool castShadows = true;            // darkens the ground under it

    Primitive shape() const;

private:
    void awake() override;
};

} // namespace engine
