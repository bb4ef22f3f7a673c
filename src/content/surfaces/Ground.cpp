#include "content/surfaces/Surfaces.hpp"
#include "engine/assets/Pattern.hpp"

namespace content {
namespace {

using namespace engine::assets::pattern;
using glm::vec2;

Rgba mixed(Rgba a, Rgba b, float t) {
    return glm::mix(a, b, std::clamp(t, 0.0f, 1.0f));
}

// Asphalt flecked with stone. For a road stretched across its width (`road`) it is worn
// darker where the wheels run and has a white line along each edge, and repeats along
// the road; without, it covers yards and aprons.
Image asphalt(bool road) {
    return surface(256, 256, [road](vec2 uv) {
        const float grain = fractal(uv * 16.0f, 16, 4, 11);
        const float fleck = cellRandom(glm::ivec2(uv * 256.0f), 12);
        Rgba c = mixed(hex(0x3a3b3e), hex(0x4a4b4f), grain);
        if (fleck > 0.93f) c = shade(c, 1.25f);
        if (fleck < 0.05f) c = shade(c, 0.8f);
        if (!road) return shade(c, 0.95f + 0.1f * fractal(uv * 2.0f, 2, 2, 15));
        // The wheels of two lanes polish two dark bands each.
        for (const float track : {0.17f, 0.33f, 0.67f, 0.83f}) {
            const float d = std::abs(uv.x - track);
            c = shade(c, 1.0f - 0.12f * (1.0f - std::clamp(d / 0.05f, 0.0f, 1.0f)) * fractal(uv * 8.0f, 8, 2, 13));
        }
        // Edge lines, a little broken where the paint has worn.
        const float wear = fractal(uv * vec2(4, 32), 4, 3, 14);
        for (const float line : {0.055f, 0.945f})
            if (std::abs(uv.x - line) < 0.012f && wear > 0.3f) c = mixed(c, hex(0xe8e6df), 0.9f);
        return c;
    });
}

// Square paving slabs, two by two, each a shade of its own, in grey grout.
Image pavement() {
    return surface(256, 256, [](vec2 uv) {
        const Cell slab = bricks(uv, {2, 2}, 0.0f);
        const float tone = cellRandom(slab.index, 21);
        Rgba c = mixed(hex(0xa9a7a1), hex(0xc2bfb7), tone);
        c = shade(c, 0.94f + 0.1f * fractal(uv * 8.0f, 8, 4, 22));
        if (cellRandom(glm::ivec2(uv * 256.0f), 23) > 0.96f) c = shade(c, 0.9f);
        if (slab.edge < 0.025f) c = hex(0x7d7b76);
        else if (slab.edge < 0.045f) c = shade(c, 0.88f); // the slab's bevel
        return c;
    });
}

Image grass() {
    return surface(256, 256, [](vec2 uv) {
        const float patches = fractal(uv * 4.0f, 4, 3, 31);
        const float blades = fractal(uv * 64.0f, 64, 2, 32);
        Rgba c = mixed(hex(0x4c8a2c), hex(0x6fa63a), patches);
        c = shade(c, 0.72f + 0.5f * blades);
        const float fleck = cellRandom(glm::ivec2(uv * 256.0f), 33);
        if (fleck > 0.985f) c = hex(0xd8d27a);     // a buttercup
        else if (fleck < 0.01f) c = hex(0x7a6a45); // bare soil
        return c;
    });
}

Image dirt() {
    return surface(256, 256, [](vec2 uv) {
        const float lumps = fractal(uv * 8.0f, 8, 4, 41);
        Rgba c = mixed(hex(0x7a5a3a), hex(0x9b7750), lumps);
        // Pebbles: small lighter stones in a third of the cells.
        const glm::vec2 p = uv * 32.0f;
        const glm::ivec2 cell(p);
        const float r = cellRandom(cell, 42);
        if (r > 0.66f) {
            const vec2 centre = vec2(cell) + 0.5f + 0.3f * (vec2(cellRandom(cell, 43), cellRandom(cell, 44)) - 0.5f);
            const float d = glm::length(p - centre);
            if (d < 0.22f) c = shade(mixed(hex(0xa89a86), hex(0x8a7f70), r), 1.0f - d);
        }
        return shade(c, 0.9f + 0.2f * fractal(uv * 64.0f, 64, 1, 45));
    });
}

// Loose sand, fine-grained, with faint ripples.
Image sand() {
    return surface(128, 128, [](vec2 uv) {
        const float ripple = 0.5f + 0.5f * std::sin((uv.y + 0.05f * fractal(uv * 4.0f, 4, 2, 51)) * 6.2832f * 6.0f);
        Rgba c = mixed(hex(0xcfae73), hex(0xe0c48e), fractal(uv * 8.0f, 8, 3, 52));
        c = shade(c, 0.95f + 0.06f * ripple);
        return shade(c, 0.92f + 0.16f * cellRandom(glm::ivec2(uv * 128.0f), 53));
    });
}

// Road paint: white, a little worn, for lines and crossings.
Image roadPaint() {
    return surface(64, 64, [](vec2 uv) {
        const float wear = fractal(uv * 4.0f, 4, 3, 61);
        return mixed(hex(0xf2efe6), hex(0x9c9a94), std::max(0.0f, wear - 0.62f) * 3.0f);
    });
}

// Clumps of leaves, pale so a hedge or a crown tints them its own green.
Image leaves() {
    return surface(128, 128, [](vec2 uv) {
        const float clumps = fractal(uv * 8.0f, 8, 3, 111);
        const float leaf = fractal(uv * 32.0f, 32, 2, 112);
        float light = 0.62f + 0.5f * clumps * leaf;
        if (cellRandom(glm::ivec2(uv * 128.0f), 113) > 0.9f) light *= 0.75f; // gaps into the shade
        return Rgba(glm::vec3(std::min(light, 1.0f)), 1.0f);
    });
}

} // namespace

void addGroundSurfaces(Makers<Image>& out) {
    out.emplace_back("surface/asphalt", [] { return asphalt(true); });
    out.emplace_back("surface/tarmac", [] { return asphalt(false); });
    out.emplace_back("surface/pavement", pavement);
    out.emplace_back("surface/grass", grass);
    out.emplace_back("surface/dirt", dirt);
    out.emplace_back("surface/sand", sand);
    out.emplace_back("surface/road_paint", roadPaint);
    out.emplace_back("surface/leaves", leaves);
}

} // namespace content
