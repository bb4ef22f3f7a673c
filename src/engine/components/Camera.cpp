/*
 * Converts between screen pixels and world points for a perspective camera, and picks a scene's
 * main camera. The conversions share one path: pixelRect turns the fractional viewport into
 * pixels, a point in it is mapped to -1..1 on both axes, and the tangent of half the vertical
 * field of view scales that to camera space. worldToScreenPoint runs this path backwards, so
 * changes to one direction must be matched in the other.
 */
#include "engine/components/Camera.hpp"

#include "engine/core/Engine.hpp"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace engine {

void Camera::describe(Schema<Camera>& s) {
    s.field("fieldOfView", &Camera::fieldOfView)
        .field("nearClip", &Camera::nearClip)
        .field("farClip", &Camera::farClip)
        .field("depth", &Camera::depth)
        .field("cullingMask", &Camera::cullingMask)
        .field("clearMode", &Camera::clearMode)
        .field("backgroundColor", &Camera::backgroundColor)
        .field("viewport", &Camera::viewport);
}

ClearMode Camera::clear() const {
    if (clearMode == "color") return ClearMode::SolidColor;
    if (clearMode == "depth") return ClearMode::DepthOnly;
    if (clearMode == "nothing") return ClearMode::Nothing;
    // Any unknown word falls back to the sky.
    return ClearMode::Sky;
}

// The first match in the scene's component order wins; depth plays no part. Null when none
// qualifies.
Camera* Camera::main(Scene& scene) {
    for (Camera* c : scene.components<Camera>())
        if (c->enabled() && c->gameObject().compareTag("MainCamera") && c->gameObject().activeInHierarchy())
            return c;
    return nullptr;
}

Vec2 Camera::screenSize() const {
    const Engine& e = engine();
    return {static_cast<float>(e.screenWidth()), static_cast<float>(e.screenHeight())};
}

Rect Camera::pixelRect() const {
    const Vec2 size = screenSize();
    return {viewport.x * size.x, viewport.y * size.y, viewport.z * size.x, viewport.w * size.y};
}

Mat4 Camera::projection(float aspect) const {
    return glm::perspective(glm::radians(fieldOfView), aspect, nearClip, farClip);
}

// Camera-local space: +X right, +Y up, +Z along the view.
Ray Camera::screenPointToRay(Vec2 p) const {
    const Rect r = pixelRect();
    const float aspect = r.height > 0.0f ? r.width / r.height : 1.0f;
    // Pixel to -1..1 across the viewport: x = 600 in a viewport 800 wide starting at 0 gives 0.5.
    // An empty viewport gives the centre, 0, instead of dividing by zero.
    const float ndcX = r.width > 0.0f ? (p.x - r.x) / r.width * 2.0f - 1.0f : 0.0f;
    const float ndcY = r.height > 0.0f ? (p.y - r.y) / r.height * 2.0f - 1.0f : 0.0f;
    const float tanHalf = std::tan(glm::radians(fieldOfView) * 0.5f);
    const Vec3 local = glm::normalize(Vec3(ndcX * tanHalf * aspect, ndcY * tanHalf, 1.0f));
    const Transform& t = transform();
    // The ray starts on the near plane, as it does in common engines.
    const Vec3 dir = t.rotation() * local;
    // local.z is the cosine of the angle to the view axis, so dividing by it gives the distance
    // along the ray to the near plane. At the middle of the top edge with a 60 degree view it is
    // 0.866, and a near plane at 0.3 is reached after about 0.346.
    return {t.position() + dir * (nearClip / local.z), dir};
}

Vec3 Camera::worldToScreenPoint(const Vec3& world) const {
    const Transform& t = transform();
    const Vec3 local = glm::inverse(t.rotation()) * (world - t.position());
    const Rect r = pixelRect();
    const float aspect = r.height > 0.0f ? r.width / r.height : 1.0f;
    const float tanHalf = std::tan(glm::radians(fieldOfView) * 0.5f);
    // A point level with the camera has no projection, so the viewport's centre stands in and the
    // division by z is avoided.
    if (std::abs(local.z) < 1e-6f) return {r.x + r.width * 0.5f, r.y + r.height * 0.5f, local.z};
    const float ndcX = local.x / (local.z * tanHalf * aspect);
    const float ndcY = local.y / (local.z * tanHalf);
    // z stays the signed depth: negative means behind the camera, where x and y come out mirrored.
    return {r.x + (ndcX + 1.0f) * 0.5f * r.width, r.y + (ndcY + 1.0f) * 0.5f * r.height, local.z};
}

Vec3 Camera::screenToWorldPoint(const Vec3& s) const {
    const Rect r = pixelRect();
    const float aspect = r.height > 0.0f ? r.width / r.height : 1.0f;
    const float tanHalf = std::tan(glm::radians(fieldOfView) * 0.5f);
    const float ndcX = r.width > 0.0f ? (s.x - r.x) / r.width * 2.0f - 1.0f : 0.0f;
    const float ndcY = r.height > 0.0f ? (s.y - r.y) / r.height * 2.0f - 1.0f : 0.0f;
    // s.z is depth along the view, not distance, so this vector isn't normalized; a depth of 0
    // gives the camera's own position.
    const Vec3 local(ndcX * tanHalf * aspect * s.z, ndcY * tanHalf * s.z, s.z);
    return transform().position() + transform().rotation() * local;
}

} // namespace engine
