/*
 * Builds the digging level as a scene in code and gives tests short ways to drive and read it. The
 * constructor creates the excavator, dumper, lever and sand objects, keeps pointers to them, and
 * wires them into the digging component and the vehicle switch. A test taps the lever and runs
 * frames, then reads the body's turn, the lever's sprite, the pile's scale or the dumper's driving
 * state from the live objects.
 */
#include "DigSite.hpp"

#include "driving/CarController.hpp"
#include "driving/Rotation.hpp"
#include "driving/VehicleController.hpp"
#include "engine/components/AnimationPlayer.hpp"
#include "engine/components/Camera.hpp"
#include "engine/components/SpriteRenderer.hpp"
#include "engine/components/TextLabel.hpp"
#include "engine/physics/RigidBody.hpp"
#include "excavator/excavatormovement.hpp"

#include <cmath>
#include <stdexcept>

namespace game::excavatortest {

namespace {
engine::GameObject& hidden(engine::GameObject& o) {
    o.setActive(false);
    return o;
}
} // namespace

DigSite::DigSite(const DigSiteOptions& options) {
    world.dt = options.dt;
    world.load(
        [&](engine::Scene& s) {
            engine::GameObject& mainCamera = object(s, "Main Camera", {0, 20, -30});
            mainCamera.setTag("MainCamera");
            add<engine::Camera>(mainCamera);
            // Filled in further down, once the excavator and dumper it switches between exist.
            auto& switcher = add<VehicleController>(mainCamera);

            tapCamera = &camera(s, "Tap Camera", false);
            lever = &box(s, "Lever", {0, 0, 5});
            auto& face = add<engine::SpriteRenderer>(*lever);
            face.sprite.name = "joyForward";
            otherButton = &box(s, "Other", {2, 0, 5});

            engine::GameObject& excavator = object(s, "Excavator", {0, 0, 40});
            auto& player = add<engine::AnimationPlayer>(excavator);
            player.clips = {std::string(excavatormovement::kDigClip)};
            body = &object(s, "body", {0, 1.1f, 0}, &excavator);
            bucketSand = &hidden(object(s, "Bucket Sand", {0, 3, 3}, body));
            particles = &object(s, "Sand Particles", {0, 0, 3}, &excavator);
            add<CarController>(excavator).setEnabled(false);
            add<Rotation>(excavator).setEnabled(false);

            dumper = &object(s, "Dumper", {6, 0, 40});
            add<engine::RigidBody>(*dumper).setKinematic(true);
            add<CarController>(*dumper).setEnabled(false);
            add<Rotation>(*dumper).setEnabled(false);
            pile = &hidden(object(s, "Pile", {0, 1.5f, -1}, dumper));
            arrow = &hidden(object(s, "Arrow", {0, 4, 0}, dumper));
            switcher.excavator1 = &excavator;
            switcher.dumper = dumper;
            switcher.exc = {&excavator};

            prompt = &hidden(object(s, "Dig Again", {-3, 2, 8}));
            add<engine::TextLabel>(*prompt).text = "Tap the lever to dig again";

            auto& d = add<excavatormovement>(excavator);
            // A given table replaces the default one whole. Otherwise scene 18 gets one more entry
            // at the end: the default table holds indexes 0 to 17, so loadsAt18 = 3 lands at index
            // 18. Zero is appended as well; a negative value is not.
            if (!options.pictimeCal.empty())
                d.pictimeCal = options.pictimeCal;
            else if (options.sceneIndex == 18 && options.loadsAt18 >= 0)
                d.pictimeCal.push_back(options.loadsAt18);
            d.dumperArrow = arrow;
            d.hcamera = tapCamera;
            d.excavatorinsand = bucketSand;
            d.sandindumper = pile;
            d.excavatorbody = body;
            d.joystick = lever;
            d.sandpar = particles;
            d.joyForward.name = "joyForward";
            d.joyReverse.name = "joyReverse";
            d.fillAgainTextMesh = prompt;
            digger = &d;
        },
        options.sceneIndex);
}

void DigSite::digLoad() {
    tapLever();
    // Long enough for the slowest load: the clip, or 280 frames of swing.
    for (int i = 0; i < 2000; ++i) {
        // All three must hold, as the clip and the swing can end in either order. A negative
        // yamount marks the end of the swing back.
        if (!digger->isJoyStickPressed && !digger->status && digger->yamount < 0.0f) return;
        world.frame();
    }
    throw std::runtime_error("the load never finished");
}

float DigSite::bodyYaw() const {
    // Holds for a turn about the y axis alone, where y = sin(a/2) and w = cos(a/2): for 90 degrees
    // both are 0.707, atan2 gives 45 and doubling gives 90.
    const engine::Quat q = body->transform().localRotation();
    return glm::degrees(2.0f * std::atan2(q.y, q.w));
}

std::string DigSite::leverFace() const {
    return lever->getComponent<engine::SpriteRenderer>()->sprite.name;
}

bool DigSite::dumperDriven() const {
    return dumper->getComponent<CarController>()->enabled();
}

float DigSite::pileHeight() const {
    return pile->transform().localScale().y;
}

} // namespace game::excavatortest
