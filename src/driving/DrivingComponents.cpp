/*
 * Adds the driving component types to the registry it is handed, one call per type, and keeps no
 * state of its own.
 */
#include "driving/DrivingComponents.hpp"

#include "driving/Bullet.hpp"
#include "driving/CameraSwitchScript.hpp"
#include "driving/CarController.hpp"
#include "driving/DelItSelf.hpp"
#include "driving/Detection.hpp"
#include "driving/Rotation.hpp"
#include "driving/TargetPod.hpp"
#include "driving/VehicleController.hpp"
#include "driving/bottomRaycast.hpp"
#include "driving/cuberotatecamera.hpp"
#include "driving/enem.hpp"
#include "driving/frontRaycast.hpp"
#include "driving/leftRaycast.hpp"
#include "driving/rightRaycast.hpp"
#include "driving/rotateBikeTyres.hpp"
#include "driving/s.hpp"
#include "driving/shift.hpp"
#include "driving/stopCar.hpp"
#include "driving/targetflow.hpp"
#include "driving/topRaycas.hpp"
#include "driving/tyrerotate.hpp"
#include "driving/tyrerotate1.hpp"
#include "engine/scene/ComponentRegistry.hpp"

namespace game {

// The type is passed only as a template argument, so a class left out of this list still compiles
// and is simply not added here. A new component needs both its include and its line.
void registerDrivingComponents(engine::ComponentRegistry& r) {
    r.add<CarController>();
    r.add<Rotation>();
    r.add<VehicleController>();
    r.add<rotateBikeTyres>();
    r.add<tyrerotate>();
    r.add<tyrerotate1>();
    r.add<s>();
    r.add<shift>();
    r.add<CameraSwitchScript>();
    r.add<cuberotatecamera>();
    // CrashSensor has no line among the ray sensors: its constructor is protected and takes a
    // SensorKind, so it can only be built as the base of another type.
    r.add<frontRaycast>();
    r.add<bottomRaycast>();
    r.add<leftRaycast>();
    r.add<rightRaycast>();
    r.add<topRaycas>();
    r.add<Detection>();
    r.add<stopCar>();
    r.add<targetflow>();
    r.add<TargetPod>();
    r.add<DelItSelf>();
    r.add<enem>();
    r.add<Bullet>();
}

} // namespace game
