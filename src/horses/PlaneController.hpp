#pragma once

#include "engine/core/Schema.hpp"

namespace game {

// Sits on the aeroplane (the object with its rigid body). Entering the landing zone
// named "truckDesCube" freezes the plane where it stands and shows the success dialog
// two seconds later; the zone is hidden, so it fires once.
class PlaneController : public engine::Component {
    HC_COMPONENT(PlaneController)
  public:
    engine::GameObject* des = nullptr; // the goal marker, hidden on arrival

    void onTriggerEnter(engine::Collider& other) override;

    engine::Sequence showSuccessDailog();
};

} // namespace game
