/*
 * Builds small physics scenes in code and records what their components are told. The free helpers
 * create objects and attach colliders, bodies or other components, returning references so that a
 * test can set further fields. PhysicsScene owns the engine and gives each scene it loads a
 * physics system. A test fills its scene in the callback passed to load, advances it with steps or
 * seconds, and reads the result from a spy or from objects found by path; load comes first because
 * the other calls work on the loaded scene.
 */
#pragma once

// Scenes with physics components built in code, on an engine with in-memory services.

#include "../core/TestEngine.hpp"
#include "engine/core/Schema.hpp"
#include "engine/physics/CharacterController.hpp"
#include "engine/physics/Colliders.hpp"
#include "engine/physics/PhysicsSystem.hpp"
#include "engine/physics/RigidBody.hpp"
#include "engine/physics/WheelCollider.hpp"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace engine::physicstest {

// Writes down every physics report its object hears, as "kind other-name other-tag".
class ReportSpy : public Component {
    HC_COMPONENT(ReportSpy)
  public:
    std::vector<std::string> heard;
    // These copies keep pointers to the other side's components and objects, so they are of use
    // only while those exist. The strings in heard outlive them.
    std::vector<Collision> collisions;
    std::vector<ControllerColliderHit> hits;

    void onCollisionEnter(const Collision& c) override {
        // The name and tag are those of the collider's own object, which can be a child of the one
        // carrying the body: a van whose hull touches is written as "hull". The body's object is
        // found in collisions.
        heard.push_back("contact " + c.collider->gameObject().name() + " " + c.collider->gameObject().tag());
        collisions.push_back(c);
    }
    void onTriggerEnter(Collider& other) override {
        heard.push_back("trigger " + other.gameObject().name() + " " + other.gameObject().tag());
    }
    void onControllerColliderHit(const ControllerColliderHit& h) override {
        heard.push_back("hit " + h.gameObject->name() + " " + h.gameObject->tag());
        hits.push_back(h);
    }
    // Counts exact matches of the whole line, so the text must include the tag, as in "contact
    // ground Ground".
    int count(const std::string& line) const {
        return static_cast<int>(std::count(heard.begin(), heard.end(), line));
    }
};
inline void ReportSpy::describe(Schema<ReportSpy>&) {}

// Walks its character controller at a constant speed in every update.
class Walker : public Component {
    HC_COMPONENT(Walker)
  public:
    Vec3 speed{0.0f};    // m/s, world
    bool gravity = true; // walks by simpleMove (falls) rather than move

    void update() override {
        auto* controller = gameObject().getComponent<CharacterController>();
        // simpleMove takes a speed, while move takes a displacement for this frame, hence the
        // product with the frame time. Both need a CharacterController on the same object.
        if (gravity)
            controller->simpleMove(speed);
        else
            controller->move(speed * engine().clock().deltaTime());
    }
};
inline void Walker::describe(Schema<Walker>&) {}

// Each axis is compared on its own, so the tolerance is a box around the expected point and not a
// radius. A component that is not a number fails the comparison. The result carries both vectors
// into the failure message.
inline ::testing::AssertionResult near(Vec3 actual, Vec3 expected, float tolerance = 1e-4f) {
    if (glm::all(glm::lessThanEqual(glm::abs(actual - expected), Vec3(tolerance))))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not within " << tolerance
           << " of (" << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

// The object takes ownership of the component, so the returned reference is valid only as long as
// the component lives.
template <class T> T& add(GameObject& o) {
    return static_cast<T&>(o.attachUnstarted(std::make_unique<T>()));
}

inline GameObject& object(Scene& s, const std::string& name, Vec3 position, GameObject* parent = nullptr) {
    GameObject& o = s.createObject(name, parent);
    // Set after the object has its parent, and in world space: a child placed at {40, 0.5, 0}
    // under a parent at {40, 0, 0} ends up at x = 40, not 80.
    o.transform().setPosition(position);
    return o;
}

// The size holds full edge lengths, so a box of height 1 rests with its centre at 0.5.
inline BoxCollider& box(GameObject& o, Vec3 size, bool trigger = false) {
    auto& c = add<BoxCollider>(o);
    c.size = size;
    c.isTrigger = trigger;
    return c;
}

// A static floor whose top is at y = 0.
inline GameObject& ground(Scene& s) {
    GameObject& g = object(s, "ground", {0, -0.5f, 0});
    g.setTag("Ground");
    box(g, {200, 1, 200});
    return g;
}

inline RigidBody& body(GameObject& o, float mass = 1.0f, bool kinematic = false) {
    auto& b = add<RigidBody>(o);
    b.mass = mass;
    b.setKinematic(kinematic);
    return b;
}

// A test engine whose scenes get a physics system, as the game's do.
struct PhysicsScene {
    testing::TestEngine t;

    PhysicsScene() {
        // Registered in the constructor so that it is in place before the first load; each scene
        // set up afterwards gets its own system.
        t.engine.addSceneSetup([](Scene& s) { s.addSystem(std::make_unique<PhysicsSystem>(s)); });
    }
    void load(std::function<void(Scene&)> make) { t.load(std::move(make)); }
    Scene& scene() { return t.scene(); }
    PhysicsSystem& physics() { return *PhysicsSystem::of(t.scene()); }
    // The second argument makes hidden objects findable too, which tests need to show them again.
    // The path must exist, since the result is dereferenced; a test for absence calls findPath
    // itself.
    GameObject& find(const std::string& path) { return *t.scene().findPath(path, true); }
    // Whole fixed steps: frames of 0.02 s.
    void steps(int n) { t.frames(n, Clock::kFixedDeltaTime); }
    // Adding 0.5 rounds to the nearest step. For 0.5 s the quotient is about 25, and a value a
    // hair below it would otherwise be cut to 24.
    void seconds(double s) { steps(static_cast<int>(s / Clock::kFixedDeltaTime + 0.5)); }
};

} // namespace engine::physicstest
