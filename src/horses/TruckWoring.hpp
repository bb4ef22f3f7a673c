#pragma once

#include "engine/core/Schema.hpp"

namespace game {

// Sits on the drivable truck: entering the trigger zone named "Destination" wins the
// level, every time it is entered.
class TruckWoring : public engine::Component {
    HC_COMPONENT(TruckWoring)
  public:
    void onTriggerEnter(engine::Collider& other) override;
};

} // namespace game
