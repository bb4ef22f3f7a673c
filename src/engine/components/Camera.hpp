#pragma once

#include "engine/core/Schema.hpp"

namespace engine {

enum class ClearMode { Sky, SolidColor, DepthOnly, Nothing };

// A camera: what it sees (layer mask), in which order it draws (depth), and the
// conversions between world and screen points the game uses for taps.
class Camera : public Component {
    HC_COMPONENT(Camera)
public:
    float fieldOfView = 60.0f;   // vertical, degrees
    float nearClip = 0.3f;       // metres
    float farClip = 1000.0f;     // metres
    float depth = 0.0f;          // cameras with a higher depth draw later, on top
    int cullingMask = -1;        // bit per layer this camera draws
    std::string clearMode = "sky"; // sky, color, depth or nothing
    Vec4 backgroundColor{0.19f, 0.30f, 0.47f, 1.0f}; // for clearMode "color"
    Vec4 viewport{0.0f, 0.0f, 1.0f, 1.0f};           // x, y, width, height as fractions of the screen

    ClearMode clear() const;
    // The first enabled camera on an active object tagged "MainCamera".
    static Camera* main(Scene& scene);

    // Screen points are pixels with the origin at the bottom left; z is the depth along the view.
    Ray screenPointToRay(Vec2 screenPoint) const;
    Vec3 worldToScreenPoint(const Vec3& world) const;
    Vec3 screenToWorldPoint(const Vec3& screen) const;
    Mat4 projection(float aspect) const;

private:
    Vec2 screenSize() const;
    Rect pixelRect() const;
};

} // namespace engine
