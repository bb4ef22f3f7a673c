#pragma once

// A flat airfield with one aeroplane on it, flown through its FlightController by
// fingers on its throttle lever and stick, in fixed-step frames of 0.02 s.

#include "../core/TestEngine.hpp"
#include "engine/components/ImageWidget.hpp"
#include "engine/input/TouchTracker.hpp"
#include "engine/physics/Colliders.hpp"
#include "engine/physics/PhysicsSystem.hpp"
#include "engine/physics/RigidBody.hpp"
#include "engine/physics/WheelCollider.hpp"
#include "engine/toolkits/FlightController.hpp"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace engine::flighttest {

template <class T> T& add(GameObject& o) {
    return static_cast<T&>(o.attachUnstarted(std::make_unique<T>()));
}

struct FlightWorld {
    testing::TestEngine t;
    FlightController* plane = nullptr;
    RigidBody* body = nullptr;
    InputFrame input; // held for the frames that follow, with the hands' fingers

    static constexpr float kStep = 0.02f; // s, one fixed step per frame

    FlightWorld() {
        t.engine.addSceneSetup([](Scene& s) { s.addSystem(std::make_unique<PhysicsSystem>(s)); });
    }

    // The plane's origin at `at` (on its wheels at y = 1.3), nose towards +z.
    void open(Vec3 at = {0, 1.3f, 0}, Vec3 velocity = Vec3(0.0f)) {
        t.load([&](Scene& s) {
            GameObject& ground = s.createObject("airfield");
            ground.transform().setPosition({0, -0.5f, 0});
            add<BoxCollider>(ground).size = {6000, 1, 6000};
            GameObject& p = s.createObject("plane");
            p.transform().setPosition(at);
            body = &add<RigidBody>(p);
            body->mass = 1500;
            body->angularDrag = 0;
            add<BoxCollider>(p).size = {1.4f, 1.6f, 9.0f};
            GameObject& wing = s.createObject("wing", &p);
            wing.transform().setLocalPosition({0, 0.3f, 0.5f});
            add<BoxCollider>(wing).size = {11.0f, 0.25f, 2.0f};
            plane = &add<FlightController>(p);
            lever = &add<ImageWidget>(s.createObject("lever"));
            lever->anchor = "bottom-left";
            lever->rect = {60, 120, 50, 200};
            stick = &add<ImageWidget>(s.createObject("stick"));
            stick->anchor = "bottom-right";
            stick->rect = {-110, 110, 160, 160};
            plane->throttleLever = &lever->gameObject();
            plane->stick = &stick->gameObject();
            plane->size = {11.0f, 1.6f, 9.0f};
            const Vec3 gear[] = {{0, -0.8f, 3.0f}, {-1.8f, -0.8f, -0.5f}, {1.8f, -0.8f, -0.5f}};
            for (int i = 0; i < 3; ++i) {
                GameObject& w = s.createObject("wheel" + std::to_string(i), &p);
                w.transform().setLocalPosition(gear[i]);
                add<WheelCollider>(w).radius = 0.4f;
                plane->wheels.push_back(&w);
            }
        });
        if (glm::length(velocity) > 0.0f) body->setVelocity(velocity);
    }

    // The pilot's hands, as the desktop's keys move them: "w" and "s" move the lever at
    // the plane's throttle rate, the arrows hold the stick full over ("down" pulls).
    void hold(std::vector<std::string> keys) { keys_ = std::move(keys); }
    void frame(float dt = kStep) {
        const float leverMove = held("w") - held("s");
        if (leverMove != 0.0f) {
            const Rect area = lever->screenRect();
            if (!hands_.isDown(kLever))
                hands_.press(kLever, {area.x + 25.0f, area.y + throttle_ * (area.height - 1.0f)});
            throttle_ = std::clamp(throttle_ + leverMove * plane->throttleRate * dt, 0.0f, 1.0f);
            hands_.move(kLever, {area.x + 25.0f, area.y + throttle_ * area.height});
        } else {
            hands_.lift(kLever);
        }
        // The stick glides over as the keys move it, 3 a second; it lands at the centre.
        const Vec2 push(held("right") - held("left"), held("up") - held("down"));
        if (push != Vec2(0.0f)) {
            const Rect area = stick->screenRect();
            const Vec2 centre(area.x + area.width * 0.5f, area.y + area.height * 0.5f);
            if (!hands_.isDown(kStick)) {
                push_ = Vec2(0.0f);
                hands_.press(kStick, centre);
            } else {
                const Vec2 step = push - push_;
                const float most = 3.0f * dt;
                push_ += glm::length(step) > most ? step * (most / glm::length(step)) : step;
                hands_.move(kStick, centre + push_ * area.width * 0.5f);
            }
        } else {
            hands_.lift(kStick);
        }
        InputFrame f = input;
        const std::vector<Touch> fingers = hands_.nextFrame();
        f.touches.insert(f.touches.end(), fingers.begin(), fingers.end());
        t.engine.runFrame(dt, f);
    }
    void seconds(double s) {
        const int n = static_cast<int>(std::lround(s / kStep));
        for (int i = 0; i < n; ++i)
            frame();
    }
    // Flies until `done` holds or `limit` seconds pass; returns the seconds taken, or -1.
    template <class Done> double until(Done done, double limit) {
        for (int i = 1; i <= static_cast<int>(limit / kStep); ++i) {
            frame();
            if (done()) return static_cast<float>(i) * kStep;
        }
        return -1.0;
    }

    Vec3 position() const { return plane->transform().position(); }
    Vec3 velocity() const { return body->velocity(); }
    Vec3 forward() const { return plane->transform().forward(); }
    Vec3 up() const { return plane->transform().up(); }
    // Compass heading of the flight path, degrees clockwise from +z seen from above.
    float heading() const { return glm::degrees(std::atan2(velocity().x, velocity().z)); }
    float bank() const {
        return glm::degrees(std::asin(-glm::clamp(plane->transform().right().y, -1.0f, 1.0f)));
    }

    ImageWidget* lever = nullptr;
    ImageWidget* stick = nullptr;

  private:
    static constexpr int kLever = 1;
    static constexpr int kStick = 2;
    float held(const char* key) const {
        return std::find(keys_.begin(), keys_.end(), key) != keys_.end() ? 1.0f : 0.0f;
    }
    std::vector<std::string> keys_;
    TouchTracker hands_;
    float throttle_ = 0.0f;
    Vec2 push_{0.0f};
};

} // namespace engine::flighttest
