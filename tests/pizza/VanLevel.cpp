/*
 * Builds a complete pizza level in code for tests that start either at the wheel or on foot. load
 * hands build to the world as its scene builder; build creates the objects, sets them apart,
 * places the markers and only then connects the van's and the boy's scripts to them. Both scripts
 * receive many of the same objects, so a change made by one is seen by the other. The small query
 * methods at the end read component state and need a finished load.
 */
#include "VanLevel.hpp"

#include "engine/components/AnimationPlayer.hpp"
#include "engine/components/AudioSource.hpp"
#include "engine/components/Camera.hpp"
#include "engine/components/ImageWidget.hpp"
#include "engine/physics/CharacterController.hpp"
#include "engine/physics/Colliders.hpp"
#include "engine/physics/RigidBody.hpp"
#include "pizza/CartoonBoyWorking.hpp"
#include "pizza/CharterScript.hpp"
#include "pizza/PizzaCarWorking.hpp"
#include "shell/GameDialogs.hpp"

namespace game::testing {

namespace {
const std::vector<std::string> kPersonClips{"walk", "run", "idle", "pizzawalk", "pizzaidle", "death"};

// Objects stand 20 m apart along x so nothing touches by itself.
void spread(engine::Scene& scene) {
    // Only root objects are moved, in the order the scene lists them: the first goes to x 0, the
    // second to 20, the third to 40. Children such as the life icons keep their place under their
    // parent.
    float x = 0.0f;
    for (engine::GameObject* root : scene.roots()) {
        root->transform().setLocalPosition({x, 1.0f, 0.0f});
        x += 20.0f;
    }
}

engine::GameObject& pad(engine::Scene& scene, const std::string& name) {
    engine::GameObject& o = object(scene, name);
    add<engine::ImageWidget>(o);
    return o;
}

// enabled switches only the path component, not the object. The pizza boy is therefore present
// from the start but does not follow his route until something enables the component.
engine::GameObject& follower(engine::Scene& scene, const std::string& name, const std::string& tag, bool enabled) {
    engine::GameObject& o = object(scene, name, tag);
    add<engine::BoxCollider>(o);
    auto& path = add<CharterScript>(o);
    path.speed = 2.0f;
    path.pathsGiven = &route(scene, name + " route", {{0, 0, 0}, {0, 0, 30}});
    path.setEnabled(enabled);
    return o;
}
} // namespace

// Each load overwrites the member pointers, so those taken from an earlier scene must not be kept.
// The boy is deactivated after the world has loaded and not in build, because his script has to
// come up on an active object.
void VanLevel::load(PizzaWorld& world, int index, bool drivingStart) {
    world.load([this, drivingStart](engine::Scene& s) { build(s, drivingStart); }, index);
    // The boy's component is created with the scene, then he sits in the van.
    if (drivingStart) boy->setActive(false);
}

void VanLevel::build(engine::Scene& s, bool drivingStart) {
    success = &object(s, "success", "Untagged", false);
    failed = &object(s, "failed", "Untagged", false);
    mainCamera = &object(s, "Main Camera", "MainCamera");
    auto& mainCam = add<engine::Camera>(*mainCamera);
    // The camera component is switched and not the object, because the result dialogs sit on the
    // same object and it has to stay active. The car camera below is switched as a whole object
    // instead.
    mainCam.setEnabled(!drivingStart);
    auto& dialogs = add<GameDialogs>(*mainCamera);
    dialogs.success = success;
    dialogs.failed = failed;

    carCamera = &object(s, "Car Camera", "Untagged", drivingStart);
    add<engine::Camera>(*carCamera);
    joystick = &object(s, "Joystick", "Untagged", !drivingStart);
    outofcarbtn = &object(s, "OutOfCar", "Untagged", drivingStart);
    // This order is relied on again where the scripts are connected, with pads[0] as race through
    // pads[4] as right. Reordering the names means changing both blocks of assignments.
    const char* padNames[] = {"race", "brake", "handbrake", "left", "right"};
    for (std::size_t i = 0; i < 5; ++i) {
        pads[i] = &pad(s, padNames[i]);
        pads[i]->getComponent<engine::ImageWidget>()->on = drivingStart;
    }
    lifes = &object(s, "Lifes", "Untagged", drivingStart);
    // The icons are active themselves and depend on their parent for visibility, so on foot they
    // are hidden while their own activeSelf is still true.
    for (std::size_t i = 0; i < 5; ++i) lives[i] = &object(s, "life" + std::to_string(i + 1), "Untagged", true, lifes);

    counter = &box(s, "Pizza Counter");
    driveCar = &box(s, "DriveCar", "Untagged", false, true);
    driveCar1 = &box(s, "DriveCar (1)", "Untagged", false, true);
    // The two drive-to goals are solid boxes tagged "Destination", while the two walk-to goals are
    // untagged triggers. Only the first drive-to goal can start active, and only in a driving
    // start.
    destination = &box(s, "Destination", "Destination", drivingStart);
    destination2 = &box(s, "Destination (1)", "Untagged", false, true);
    destinationB = &box(s, "Destination (2)", "Destination", false);
    destination3 = &box(s, "Destination (3)", "Untagged", false, true);
    parkingref = &object(s, "Parking");
    parkingref2 = &object(s, "Parking 2");
    pizzabox = &object(s, "Pizza Box", "Untagged", !drivingStart);
    pizzaboxfake = &object(s, "Carried Box", "Untagged", false);
    customer = &object(s, "Customer");
    arrowCounter = &object(s, "Arrow Counter", "Untagged", !drivingStart);
    arrowCar = &object(s, "Arrow Car", "Untagged", false);
    arrowDestination = &object(s, "Arrow Destination", "Untagged", drivingStart);
    arrowDestination2 = &object(s, "Arrow Destination 2", "Untagged", false);
    arrowOfCar = &object(s, "Arrow Of Car", "Untagged", false);
    arrowOfCar2 = &object(s, "Arrow Of Car 2", "Untagged", false);
    vanArrow = &object(s, "Van Arrow", "Untagged", drivingStart);
    vanArrow2 = &object(s, "Van Arrow 2", "Untagged", false);
    wall = &box(s, "Wall");
    pedestrian = &follower(s, "Walker", "walkers", true);
    add<engine::AnimationPlayer>(*pedestrian).clips = kPersonClips;
    pizzaBoy = &follower(s, "Pizza Boy", "Untagged", false);
    add<engine::AnimationPlayer>(*pizzaBoy).clips = kPersonClips;
    for (std::size_t i = 0; i < kTrafficNames.size(); ++i) {
        traffic[i] = &follower(s, kTrafficNames[i], "Untagged", true);
        // Kinematic bodies are not pushed by forces or collisions, so the cars move by their path
        // component alone.
        add<engine::RigidBody>(*traffic[i]).setKinematic(true);
    }

    boypos = &object(s, "Boy Pos");
    boy = &object(s, "Boy", "Boy");
    add<engine::CharacterController>(*boy);
    add<engine::AnimationPlayer>(*boy).clips = kPersonClips;
    auto& b = add<CartoonBoyWorking>(*boy);

    van = &object(s, "Van");
    auto& body = add<engine::RigidBody>(*van);
    // The level has no ground, so with gravity on a van that starts dynamic would fall during the
    // test.
    body.useGravity = false;
    // On foot the van is kinematic and stays put; a driving start makes it dynamic. kinematic()
    // reads this flag back.
    body.setKinematic(!drivingStart);
    add<engine::BoxCollider>(*van);
    add<engine::AudioSource>(*van).playOnAwake = false;
    auto& v = add<PizzaCarWorking>(*van);

    // This has to come after the last root is created, or that root would be left out, and before
    // the markers are placed, or their positions would be overwritten.
    spread(s);
    // The markers stand somewhere else than where the van and the boy are.
    parkingref->transform().setPositionAndRotation({5, 0, 7}, engine::quatFromEuler({0, 90, 0}));
    parkingref2->transform().setPositionAndRotation({-5, 0, -7}, engine::quatFromEuler({0, 180, 0}));
    boypos->transform().setPositionAndRotation({3, 0, 2}, engine::quatFromEuler({0, 45, 0}));

    v.boy = boy;
    v.car = van;
    v.joystick = joystick;
    v.maincamera = mainCamera;
    v.carcamera = carCamera;
    v.boypos = boypos;
    v.drivecar = driveCar;
    v.outofcarbtn = outofcarbtn;
    // The van's arrowcar is not the boy's arrow_car. They are separate objects, so a test can tell
    // which script switched its arrow.
    v.arrowcar = vanArrow;
    v.arrowcar2 = vanArrow2;
    v.race = pads[0];
    v.brake = pads[1];
    v.handbrake = pads[2];
    v.left = pads[3];
    v.right = pads[4];
    v.parkingref = parkingref;
    v.destination2 = destination2;
    v.destination3 = destination3;
    v.parkingref2 = parkingref2;
    v.pizzabox = pizzabox;
    v.destination = destination;
    // The scripts number the same goals differently: destinationB is destination4 for the van and
    // destination3 for the boy, and the object called destination3 here is the boy's destination4.
    v.destination4 = destinationB;
    v.drivecar1 = driveCar1;
    v.life1 = lives[0];
    v.life2 = lives[1];
    v.life3 = lives[2];
    v.life4 = lives[3];
    v.life5 = lives[4];
    v.lifes = lifes;
    // Addresses of the fields are collected so that the loop can fill them by index. Slot i takes
    // traffic[i], so tc3 gets the car named "Car Yellow (1)"; the order must match kTrafficNames.
    engine::GameObject** fields[] = {&v.tc1, &v.tc2, &v.tc3, &v.tc4, &v.tc5, &v.tc6, &v.tc7, &v.tc8, &v.tc9, &v.tc10};
    for (std::size_t i = 0; i < traffic.size(); ++i) *fields[i] = traffic[i];
    v.hitsound = engine::AudioClip{"hit"};

    b.pizzabox = pizzabox;
    b.pizzaboxfake = pizzaboxfake;
    b.pizzacounter = counter;
    b.drivecar = driveCar;
    // The boy's drivecar2 and the van's drivecar1 are the same trigger box.
    b.drivecar2 = driveCar1;
    b.destination = destination;
    b.race = pads[0];
    b.brake = pads[1];
    b.handbrake = pads[2];
    b.left = pads[3];
    b.right = pads[4];
    b.joystick = joystick;
    b.boy = boy;
    b.maincamera = mainCamera;
    b.carcamera = carCamera;
    b.outofcarbtn = outofcarbtn;
    b.car = van;
    b.arrow_counter = arrowCounter;
    b.arrow_car = arrowCar;
    b.arrow_destination = arrowDestination;
    b.arrow_destination2 = arrowDestination2;
    b.arrow_of_car = arrowOfCar;
    b.arrow_of_car2 = arrowOfCar2;
    b.lifes = lifes;
    b.destination2 = destination2;
    b.pizzaboy = pizzaBoy;
    // The boy's destination3 is the second drive-to goal and destination4 the second walk-to goal.
    b.destination3 = destinationB;
    b.destination4 = destination3;
    b.customer = customer;
}

// The component is looked up on every call and dereferenced without a check, so van must already
// be set by load.
PizzaCarWorking& VanLevel::vanLogic() const { return *van->getComponent<PizzaCarWorking>(); }
CartoonBoyWorking& VanLevel::boyLogic() const { return *boy->getComponent<CartoonBoyWorking>(); }
bool VanLevel::kinematic() const { return van->getComponent<engine::RigidBody>()->isKinematic(); }

bool VanLevel::padsOn() const {
    for (engine::GameObject* p : pads)
        if (!p->getComponent<engine::ImageWidget>()->on) return false;
    return true;
}

// Not the negation of padsOn: if only some pads are on, both return false. Tests should ask for
// the state they expect instead of negating the other.
bool VanLevel::padsOff() const {
    for (engine::GameObject* p : pads)
        if (p->getComponent<engine::ImageWidget>()->on) return false;
    return true;
}

bool VanLevel::mainCameraOn() const { return mainCamera->getComponent<engine::Camera>()->enabled(); }

// Returns the clip last asked for, which need not still be playing. The object needs an
// AnimationPlayer, which build gives to the boy, the pizza boy and the pedestrian.
std::string VanLevel::clipOf(engine::GameObject* o) const {
    return o->getComponent<engine::AnimationPlayer>()->lastRequested();
}

// Meant for objects made by follower: the pedestrian, the pizza boy and the traffic cars. Others
// have no path component to dereference.
bool VanLevel::following(engine::GameObject* o) const { return o->getComponent<CharterScript>()->enabled(); }

} // namespace game::testing
