#include "engine/toolkits/FollowCamera.hpp"

#include "engine/components/Camera.hpp"
#include "engine/core/Engine.hpp"
#include "engine/physics/Raycast.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// 1/s: how fast the boom shortens ahead of a wall it is swinging towards. The sphere cast along the
// boom itself is a hard limit: the view never waits behind a wall.
constexpr float kPullInRate = 8.0f;

// With something close behind the target (a parked van, a pillar) the view first swings round to a
// side in steps of kSwingStep, and where neither side is clear rises over it in steps of kRiseStep
// up to kSteepest, taking the first boom that is clear for most of its length.
constexpr int kSwingSteps = 3;
constexpr float kSwingStep = kPi * 5.0f / 36.0f; // 25 degrees
constexpr int kRiseSteps = 4;
constexpr float kRiseStep = kPi / 12.0f;       // 15 degrees
constexpr float kSteepest = kPi * 4.0f / 9.0f; // 80 degrees
constexpr float kClearEnough = 0.9f;
constexpr float kRiseRate = 3.0f; // 1/s, how fast the view rises and comes down again

float wrapAngle(float radians) {
    return std::remainder(radians, 2.0f * kPi);
}

// The boom's unit direction from the target at a heading and a pitch above level, in radians.
Vec3 boomAlong(float heading, float pitch) {
    return {std::cos(pitch) * std::sin(heading), std::sin(pitch), std::cos(pitch) * std::cos(heading)};
}

// The share of a gap closed in dt seconds at `rate` per second: the same ease at any frame rate.
float ease(float rate, float dt) {
    return rate > 0.0f ? 1.0f - std::exp(-rate * dt) : 1.0f;
}

// Puts the object where it is to be drawn. A view inside a moving vehicle goes by where the vehicle
// is drawn, not where the last step left it, or it would shake against what it follows.
void placeDrawn(const DrawnPoses& poses, Transform& t, const Vec3& position, const Quat& rotation) {
    const Transform* parent = t.parent();
    if (!parent) {
        t.setPositionAndRotation(position, rotation);
        return;
    }
    const Mat4 toParent = glm::inverse(drawnWorldMatrix(poses, *parent));
    glm::mat3 turn = glm::mat3(toParent) * glm::mat3_cast(rotation);
    for (int axis = 0; axis < 3; ++axis)
        turn[axis] = glm::normalize(turn[axis]); // the parent's scale out
    t.setLocalPosition(Vec3(toParent * Vec4(position, 1.0f)));
    t.setLocalRotation(glm::quat_cast(turn));
}

} // namespace

void FollowCamera::describe(Schema<FollowCamera>& s) {
    s.field("view", &FollowCamera::view)
        .field("target", &FollowCamera::target)
        .field("fallback", &FollowCamera::fallback)
        .field("distance", &FollowCamera::distance)
        .field("height", &FollowCamera::height)
        .field("lookHeight", &FollowCamera::lookHeight)
        .field("yaw", &FollowCamera::yaw)
        .field("followRate", &FollowCamera::followRate)
        .field("clearance", &FollowCamera::clearance)
        .field("letOutRate", &FollowCamera::letOutRate);
}

float FollowCamera::boomLength() const {
    return glm::length(glm::vec2(distance, height - lookHeight));
}

float FollowCamera::clearLength(const SphereCaster& casts, const Vec3& pivot, float heading,
                                float pitch) const {
    const float full = boomLength();
    const Vec3 along = boomAlong(heading, pitch);
    RaycastHit hit;
    // Backed against a wall, the target leaves no room for the whole clearance where the boom
    // starts: the view then keeps half of it rather than sitting in the target's head.
    for (const float radius : {clearance, clearance * 0.5f}) {
        if (!casts.cast(pivot, radius, along, hit, full)) return full;
        if (hit.distance > 0.0f) return hit.distance;
    }
    return 0.0f;
}

float FollowCamera::levelPitch() const {
    return std::atan2(height - lookHeight, distance);
}

float FollowCamera::clearHeading(const SphereCaster& casts, const Vec3& pivot, float wanted) const {
    const float enough = kClearEnough * boomLength();
    if (clearLength(casts, pivot, wanted, levelPitch()) >= enough) return wanted;
    // The side the view is on already comes first, so that it does not flit from side to side.
    const float side = wrapAngle(heading_ - wanted) < 0.0f ? -1.0f : 1.0f;
    for (int step = 1; step <= kSwingSteps; ++step) {
        for (const float sign : {side, -side}) {
            const float heading = wrapAngle(wanted + sign * static_cast<float>(step) * kSwingStep);
            if (clearLength(casts, pivot, heading, levelPitch()) >= enough) return heading;
        }
    }
    return wanted;
}

float FollowCamera::risenPitch(const SphereCaster& casts, const Vec3& pivot, float heading) const {
    const float level = levelPitch();
    float best = level;
    float bestLength = -1.0f;
    for (int step = 0; step < kRiseSteps; ++step) {
        const float pitch = std::min(level + static_cast<float>(step) * kRiseStep, kSteepest);
        const float clear = clearLength(casts, pivot, heading, pitch);
        if (clear >= kClearEnough * boomLength()) return pitch;
        if (clear > bestLength) {
            best = pitch;
            bestLength = clear;
        }
    }
    return best;
}

void FollowCamera::follow(GameObject& placed, float dt) {
    if (!target) return;
    const std::uint64_t frame = engine().clock().frameCount();
    // Not placed in the frame before: the view cuts to its place instead of easing from an old one.
    const bool fresh = placedFrame_ == 0 || placedFrame_ + 1 < frame;
    const Mat4 drawn = drawnWorldMatrix(scene().drawnPoses(), target->transform());
    const Vec3 pivot = Vec3(drawn[3]) + kUp * lookHeight;
    Vec3 forward(drawn[2]);
    forward.y = 0.0f;
    // Facing straight up or down has no heading: the boom keeps its own, or starts on the world's.
    const float facing = glm::length(forward) > 1e-4f ? std::atan2(forward.x, forward.z)
                         : fresh                      ? 0.0f
                                                      : heading_ - kPi + glm::radians(yaw);
    const SphereCaster casts(scene(), target);
    const float wanted = clearHeading(casts, pivot, wrapAngle(facing + kPi - glm::radians(yaw)));
    heading_ = fresh ? wanted : wrapAngle(heading_ + wrapAngle(wanted - heading_) * ease(followRate, dt));
    const float rise = risenPitch(casts, pivot, heading_);
    pitch_ = fresh ? rise : pitch_ + (rise - pitch_) * ease(kRiseRate, dt);

    const float clear = clearLength(casts, pivot, heading_, pitch_);
    if (fresh) {
        length_ = clear;
    } else {
        // Swinging towards a wall, the boom starts to shorten before it gets there.
        const bool swinging = std::abs(wrapAngle(wanted - heading_)) > 0.02f;
        const float goal = swinging ? std::min(clear, clearLength(casts, pivot, wanted, pitch_)) : clear;
        length_ += (goal - length_) * ease(goal < length_ ? kPullInRate : letOutRate, dt);
        length_ = std::min(length_, clear);
    }

    const Vec3 along = boomAlong(heading_, pitch_);
    const Vec3 position = pivot + along * length_;
    placeDrawn(scene().drawnPoses(), placed.transform(), position, lookRotation(-along));
    if (const Camera* camera = placed.getComponent<Camera>())
        scene().sightLines().set({camera, target, position, pivot, frame});
    placedFrame_ = frame;
}

void FollowCamera::placeView(float dt) {
    if (!view) return;
    if (target && target->activeInHierarchy())
        follow(*view, dt);
    else if (fallback && fallback != this)
        fallback->follow(*view, dt);
}

void FollowCamera::start() {
    placeView(0.0f);
}

void FollowCamera::update() {
    placeView(engine().clock().deltaTime());
}

} // namespace engine
