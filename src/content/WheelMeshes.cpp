#include "content/Families.hpp"
#include "engine/assets/modelling/Model.hpp"
#include "engine/assets/modelling/Shapes.hpp"

#include <cmath>
#include <numbers>

namespace content {

namespace {

using namespace modelling;

struct WheelSize {
    const char* name;
    float radius; // tyre's outer radius, metres
    float width;  // tread width, metres
    float rim;    // rim's radius as a share of the tyre's
    int spokes;   // 0: a plain steel disc with a hub cap
    int segments; // around the axle
};

// A tyre with its rim, the axle along x and the outer face towards +x, centred on the hub: the object the
// vehicle turns about its axle carries it as it is; a wheel on the left side turns it half round.
Mesh wheel(const WheelSize& s) {
    const float r = s.radius, w = 0.5f * s.width, ri = s.rim * s.radius;
    const LoftOptions round{.segments = s.segments, .crease = 50, .caps = false};
    Model model;
    // Made round y, then laid on its side so that y becomes the axle along x.
    const auto add = [&model](Piece piece) { model.add(piece.rotate(-90, {0, 0, 1})); };
    // The tyre's section, bulging at the shoulders and tucked in at the bead, round its axis (y for now).
    add(lathe({{ri, -0.8f * w},
               {0.9f * r, -w},
               {0.97f * r, -0.92f * w},
               {r, -0.6f * w},
               {r, 0.6f * w},
               {0.97f * r, 0.92f * w},
               {0.9f * r, w},
               {ri, 0.8f * w},
               {ri, -0.8f * w}},
              "tyre", round));
    // The rim: a lip at the bead, a dish sunk into the wheel and a hub in its middle.
    const float dish = 0.35f * w;
    add(lathe({{0, -0.5f * w},
               {ri, -0.75f * w},
               {ri, 0.78f * w},
               {0.92f * ri, 0.72f * w},
               {0.86f * ri, dish},
               {0.3f * ri, dish},
               {0.26f * ri, dish + 0.3f * w},
               {0.0f, dish + 0.34f * w}},
              "rim", {.segments = s.segments, .crease = 50, .caps = false}));
    if (s.spokes > 0) {
        // Spokes from the hub to the lip, over a dark dish that shows between them.
        add(lathe({{0.88f * ri, dish + 0.01f}, {0.28f * ri, dish + 0.01f}}, "tyre",
                  {.segments = s.segments, .crease = 0, .caps = false}));
        for (int k = 0; k < s.spokes; ++k) {
            const float turn = 360.0f * static_cast<float>(k) / static_cast<float>(s.spokes);
            add(box({0.16f * ri, 0.2f * w, 0.66f * ri}, 0, "rim")
                    .translate({0, dish + 0.12f * w, 0.55f * ri})
                    .rotate(turn, {0, 1, 0}));
        }
    }
    return model.build({.radius = 0.25f * r, .ground = std::nullopt, .strength = 0.6f});
}

} // namespace

void addWheelMeshes(Makers<Mesh>& out) {
    static constexpr WheelSize sizes[] = {
        {"wheel/car", 0.34f, 0.24f, 0.62f, 5, 16},     {"wheel/van", 0.38f, 0.28f, 0.6f, 6, 16},
        {"wheel/traffic", 0.35f, 0.24f, 0.6f, 5, 14},  {"wheel/truck", 0.5f, 0.4f, 0.58f, 0, 16},
        {"wheel/aircraft", 0.4f, 0.22f, 0.55f, 0, 14},
    };
    for (const WheelSize& s : sizes)
        out.emplace_back(s.name, [&s] { return wheel(s); });
}

} // namespace content
