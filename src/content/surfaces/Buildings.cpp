#include "content/surfaces/Surfaces.hpp"
#include "engine/assets/Pattern.hpp"

namespace content {
namespace {

using namespace engine::assets::pattern;
using glm::vec2;

Rgba mixed(Rgba a, Rgba b, float t) {
    return glm::mix(a, b, std::clamp(t, 0.0f, 1.0f));
}

// Bricks four across and eight down (a metre by 0.6 m at their real size), each fired a
// little differently, in pale mortar.
Rgba brickAt(vec2 uv) {
    const Cell b = bricks(uv, {4, 8}, 0.5f);
    const float tone = cellRandom(b.index, 71);
    Rgba c = mixed(hex(0x9c4a32), hex(0xb8654a), tone);
    if (tone > 0.9f) c = hex(0x7d3a2a);
    c = shade(c, 0.9f + 0.2f * fractal(uv * 16.0f, 16, 3, 72));
    if (b.edge < 0.09f) return shade(hex(0xc9c1b2), 0.9f + 0.1f * fractal(uv * 32.0f, 32, 1, 73));
    return c;
}

// Pale render, lightly mottled, to be tinted by the wall's own colour.
Rgba plasterAt(vec2 uv) {
    const float mottle = fractal(uv * 8.0f, 8, 4, 81);
    return shade(hex(0xf4f1ea), 0.9f + 0.12f * mottle - 0.05f * (cellRandom(glm::ivec2(uv * 256.0f), 82) > 0.97f));
}

// Upright boards four across a metre, with grain and a dark gap between them.
Rgba woodAt(vec2 uv) {
    const float board = uv.x * 4.0f;
    const int index = static_cast<int>(board);
    const float across = board - static_cast<float>(index);
    const float grain = fractal(vec2(uv.x * 64.0f, uv.y * 4.0f + static_cast<float>(index) * 0.37f), 64, 3, 91);
    Rgba c = mixed(hex(0x8a5a35), hex(0xa8734a), cellRandom({index, 0}, 92));
    c = shade(c, 0.85f + 0.25f * grain);
    if (across < 0.04f || across > 0.96f) c = hex(0x3e2a1a);
    return c;
}

// Clay roof tiles in rows, each row's lower lip throwing a shadow on the row below.
Rgba roofTileAt(vec2 uv) {
    const Cell t = bricks(uv, {6, 8}, 0.5f);
    Rgba c = shade(hex(0xefe9e2), 0.88f + 0.16f * cellRandom(t.index, 101));
    c = shade(c, 1.0f - 0.35f * std::pow(t.local.y, 6.0f)); // toward the lip of the row above
    if (t.local.x < 0.05f || t.local.x > 0.95f) c = shade(c, 0.7f);
    return shade(c, 0.92f + 0.1f * fractal(uv * 16.0f, 16, 2, 102));
}

// A sash window seen from outside: white frame and sill, two panes reflecting the sky.
Rgba windowAt(vec2 uv, Rgba wall) {
    const vec2 d = glm::abs(uv - vec2(0.5f));
    if (d.x > 0.5f || d.y > 0.5f) return wall;
    if (d.x > 0.42f || d.y > 0.42f) return hex(0xf3f1ea); // frame
    if (d.x < 0.025f || std::abs(uv.y - 0.5f) < 0.025f) return hex(0xf3f1ea); // glazing bars
    // Glass: sky reflected at the top, darker room behind, a pale streak across.
    Rgba glass = mixed(hex(0x9cc3dd), hex(0x2e4457), uv.y * 1.2f);
    const float streak = std::abs((uv.x - 0.5f) + (uv.y - 0.5f) * 0.8f);
    if (streak < 0.06f) glass = mixed(glass, hex(0xe6f2fa), 0.45f);
    return glass;
}

// A panelled front door in deep green, with a brass knob and a fanlight.
Rgba doorAt(vec2 uv) {
    const vec2 d = glm::abs(uv - vec2(0.5f));
    if (d.x > 0.44f || uv.y < 0.04f) return hex(0xe9e5da); // the door case
    if (uv.y < 0.18f) return uv.y < 0.05f || d.x > 0.4f ? hex(0xe9e5da) : mixed(hex(0xbcd8ea), hex(0x52708a), uv.y * 4.0f);
    Rgba c = hex(0x2f5d43);
    // Four sunk panels.
    for (const vec2 panel : {vec2(0.3f, 0.36f), vec2(0.7f, 0.36f), vec2(0.3f, 0.72f), vec2(0.7f, 0.72f)}) {
        const vec2 p = glm::abs(uv - panel);
        if (p.x < 0.14f && p.y < 0.13f) c = (p.x > 0.12f || p.y > 0.11f) ? hex(0x1f4030) : hex(0x366b4d);
    }
    if (glm::length((uv - vec2(0.8f, 0.56f)) * vec2(1.0f, 2.2f)) < 0.04f) c = hex(0xd9b04a);
    return c;
}

// One storey of a street front, 4 m wide and 3 m high: the wall with a window in the middle.
template <class Wall> Image facadeWindows(Wall wall) {
    return surface(256, 192, [wall](vec2 uv) {
        const Rgba w = wall(uv);
        const vec2 inWindow = (uv - vec2(0.35f, 0.25f)) / vec2(0.3f, 0.47f);
        if (inWindow.x >= 0 && inWindow.x <= 1 && inWindow.y >= 0 && inWindow.y <= 1) return windowAt(inWindow, w);
        // A stone sill under it, with its shadow.
        if (std::abs(uv.x - 0.5f) < 0.17f && uv.y > 0.72f && uv.y < 0.76f) return hex(0xdcd6c8);
        if (std::abs(uv.x - 0.5f) < 0.17f && uv.y >= 0.76f && uv.y < 0.79f) return shade(w, 0.7f);
        return w;
    });
}

// The ground storey of a street front: a door at the left and a window at the right.
Image facadeDoors() {
    return surface(256, 192, [](vec2 uv) {
        const Rgba w = brickAt(uv * vec2(4.0f, 5.0f));
        const vec2 inDoor = (uv - vec2(0.12f, 0.3f)) / vec2(0.25f, 0.7f);
        if (inDoor.x >= 0 && inDoor.x <= 1 && inDoor.y >= 0 && inDoor.y <= 1) return doorAt(inDoor);
        const vec2 inWindow = (uv - vec2(0.52f, 0.25f)) / vec2(0.36f, 0.47f);
        if (inWindow.x >= 0 && inWindow.x <= 1 && inWindow.y >= 0 && inWindow.y <= 1) return windowAt(inWindow, w);
        return w;
    });
}

// The glass front of an office block: panes two to a storey, 3 m by 3 m a repeat, in
// pale mullions, each pane catching the sky a little differently. Tinted by the glass.
Image curtainWall() {
    return surface(128, 128, [](vec2 uv) {
        const Cell pane = bricks(uv, {2, 1}, 0.0f);
        if (pane.edge < 0.05f || uv.y > 0.86f) return hex(0xe8ecef); // mullions and the floor's band
        const float sky = 1.0f - pane.local.y * 0.6f + 0.15f * cellRandom(pane.index, 121);
        return Rgba(glm::vec3(0.55f + 0.45f * sky), 1.0f);
    });
}

} // namespace

void addBuildingSurfaces(Makers<Image>& out) {
    out.emplace_back("surface/brick", [] { return surface(256, 256, brickAt); });
    out.emplace_back("surface/plaster", [] { return surface(128, 128, plasterAt); });
    out.emplace_back("surface/wood", [] { return surface(256, 256, woodAt); });
    // Pale boards, to be painted by the wall's own colour: barns, sheds, fences.
    out.emplace_back("surface/boards", [] {
        return surface(256, 256, [](vec2 uv) {
            const Rgba w = woodAt(uv);
            return Rgba(glm::vec3(std::min(1.0f, 0.35f + 1.1f * (0.3f * w.r + 0.59f * w.g + 0.11f * w.b))), 1.0f);
        });
    });
    out.emplace_back("surface/roof_tiles", [] { return surface(256, 256, roofTileAt); });
    out.emplace_back("surface/window", [] { return surface(128, 128, [](vec2 uv) { return windowAt(uv, hex(0xf3f1ea)); }); });
    out.emplace_back("surface/door", [] { return surface(128, 256, doorAt); });
    // Street fronts, a storey a repeat: brick or rendered walls with their windows, and the
    // ground floor's doors.
    out.emplace_back("surface/facade_brick",
                     [] { return facadeWindows([](vec2 uv) { return brickAt(uv * vec2(4.0f, 5.0f)); }); });
    out.emplace_back("surface/facade_plaster", [] { return facadeWindows([](vec2 uv) { return plasterAt(uv); }); });
    out.emplace_back("surface/facade_wood",
                     [] { return facadeWindows([](vec2 uv) { return woodAt(uv * vec2(4.0f, 1.0f)); }); });
    out.emplace_back("surface/facade_doors", facadeDoors);
    out.emplace_back("surface/curtain_wall", curtainWall);
}

} // namespace content
