#pragma once

#include "engine/core/Schema.hpp"

namespace engine {

// The soft dark patch on the ground under a vehicle, person or animal, where the sky's
// light does not reach. It lies level under its object, turned with its heading, so it
// stays on the ground while the body leans. Drawing only.
class ContactShadow : public Component {
    HC_COMPONENT(ContactShadow)
public:
    float width = 1.0f;     // metres across, along the object's right
    float length = 1.0f;    // metres along the object's forward
    Vec3 offset{0.0f};      // metres from the object's origin to the patch's centre, in its own axes
    float strength = 0.55f; // darkening at the centre, 0..1
};

} // namespace engine
