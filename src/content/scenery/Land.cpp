/*
 * Answers what a point of the land is like: its height and slope, wood or crop, and whether a road
 * is near. Nothing is stored per point; each answer is worked out afresh from the request's seed
 * through hash(), hash01() and valueNoise(), so separate callers asking about one point agree. The
 * constructor turns the request's flat number lists into rectangles and circles, which the queries
 * then only read. Different choices add different offsets to the seed to keep their rolls apart.
 */
#include "content/scenery/Land.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/geometric.hpp>

namespace content::scenery {

// Unsigned arithmetic wraps by definition, so negative cell numbers and overflow are fine. a and b
// are mixed in at different stages, so their order matters.
unsigned hash(int seed, int a, int b) {
    unsigned h = static_cast<unsigned>(seed) * 0x9E3779B1u;
    h ^= static_cast<unsigned>(a) * 0x85EBCA77u;
    h = (h ^ (h >> 15)) * 0x2C1B3C6Du;
    h ^= static_cast<unsigned>(b) * 0xC2B2AE3Du;
    h = (h ^ (h >> 13)) * 0x297A2D39u;
    return h ^ (h >> 16);
}

// Keeps the low 24 bits, which a float holds exactly, so the result can be 0 but never reaches 1.
float hash01(int seed, int a, int b) {
    return static_cast<float>(hash(seed, a, b) & 0xFFFFFFu) / static_cast<float>(0x1000000);
}

float valueNoise(int seed, glm::vec2 p) {
    const glm::vec2 cell(std::floor(p.x), std::floor(p.y));
    const glm::vec2 f = p - cell;
    // Flattens the blend at the cell's edges, so cells join without a crease; halfway in both
    // directions the result is the plain mean of the four corners.
    const glm::vec2 s = f * f * (3.0f - 2.0f * f);
    const int x = static_cast<int>(cell.x), z = static_cast<int>(cell.y);
    const float a = hash01(seed, x, z), b = hash01(seed, x + 1, z);
    const float c = hash01(seed, x, z + 1), d = hash01(seed, x + 1, z + 1);
    return a + (b - a) * s.x + (c - a) * s.y + (a - b - c + d) * s.x * s.y;
}

namespace {

// Metres between the features of each layer of the land.
constexpr float kHillSpan = 1100.0f;
constexpr float kWoodSpan = 420.0f;
constexpr float kSettledRamp = 260.0f; // metres over which the hills rise again past a village

float distanceTo(const glm::vec4& r, glm::vec2 p) {
    const float dx = std::max({r.x - p.x, 0.0f, p.x - r.z});
    const float dz = std::max({r.y - p.y, 0.0f, p.y - r.w});
    return std::sqrt(dx * dx + dz * dz);
}

} // namespace

Land::Land(const engine::assets::SceneryRequest& request) : request_(request) {
    for (std::size_t i = 0; i + 3 < request.clearings.size(); i += 4)
        cleared_.emplace_back(request.clearings[i], request.clearings[i + 1], request.clearings[i + 2],
                              request.clearings[i + 3]);
    const auto& h = request.hole;
    if (h[2] > h[0] && h[3] > h[1]) cleared_.emplace_back(h[0], h[1], h[2], h[3]);
    for (std::size_t i = 0; i + 2 < request.villages.size(); i += 3)
        settled_.emplace_back(request.villages[i], request.villages[i + 1], request.villages[i + 2]);
    for (std::size_t i = 0; i + 2 < request.farmsteads.size(); i += 3)
        settled_.emplace_back(request.farmsteads[i], request.farmsteads[i + 1], kFarmRadius);
}

// With nothing cleared, nearest stays huge and the result is 1. height() asks with 60 and 700: at
// 410 m from a clearing t is 0.5, and so is the result.
float Land::openness(glm::vec2 p, float margin, float ramp) const {
    float nearest = 1e9f;
    for (const glm::vec4& r : cleared_)
        nearest = std::min(nearest, distanceTo(r, p));
    const float t = std::clamp((nearest - margin) / ramp, 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

bool Land::nearClearing(glm::vec2 p, float margin) const {
    return std::any_of(cleared_.begin(), cleared_.end(),
                       [&](const glm::vec4& r) { return distanceTo(r, p) < margin; });
}

bool Land::inHole(glm::vec2 min, glm::vec2 max) const {
    const auto& h = request_.hole;
    return min.x >= h[0] && max.x <= h[2] && min.y >= h[1] && max.y <= h[3] && h[2] > h[0];
}

float Land::height(glm::vec2 p) const {
    if (request_.hills <= 0.0f) return kGround;
    const glm::vec2 q = p / kHillSpan;
    const float rolling = 0.6f * valueNoise(request_.seed, q) +
                          0.3f * valueNoise(request_.seed + 1, q * 2.3f) +
                          0.1f * valueNoise(request_.seed + 2, q * 5.1f);
    // Noise below 0.25 becomes level valley floor, and the power keeps middling ground low: 0.625
    // gives 0.5, then about 0.33 of the full height.
    const float shaped = std::pow(std::clamp((rolling - 0.25f) / 0.75f, 0.0f, 1.0f), 1.6f);
    float settled = 1.0f;
    for (const glm::vec3& s : settled_) {
        const float t = std::clamp((glm::distance(glm::vec2(s), p) - s.z) / kSettledRamp, 0.0f, 1.0f);
        settled = std::min(settled, t * t * (3.0f - 2.0f * t));
    }
    // The factors multiply, so a 0 from either the clearings or the settlements is enough to level
    // the ground.
    return kGround + request_.hills * shaped * openness(p, 60.0f, 700.0f) * settled;
}

glm::vec3 Land::normal(glm::vec2 p) const {
    constexpr float e = 4.0f;
    // Heights 4 m to either side give the slope; on level ground both differences are 0 and the
    // normal points straight up.
    const float dx = height(p + glm::vec2(e, 0)) - height(p - glm::vec2(e, 0));
    const float dz = height(p + glm::vec2(0, e)) - height(p - glm::vec2(0, e));
    return glm::normalize(glm::vec3(-dx, 2.0f * e, -dz));
}

bool Land::isWood(glm::vec2 p) const {
    if (nearClearing(p, 40.0f)) return false;
    const glm::vec2 q = p / kWoodSpan;
    const float w =
        0.7f * valueNoise(request_.seed + 11, q) + 0.3f * valueNoise(request_.seed + 12, q * 2.7f);
    return w > 0.64f;
}

unsigned Land::fieldId(glm::vec2 p) const {
    const int bx = static_cast<int>(std::floor(p.x / kFieldX));
    const int bz = static_cast<int>(std::floor(p.y / kFieldZ));
    // Some blocks are split in two fields across their middle.
    const unsigned dice = hash(request_.seed + 21, bx, bz);
    int part = 0;
    if (dice & 1u)
        part = p.x - static_cast<float>(bx) * kFieldX > kFieldX * 0.5f ? 1 : 0;
    else if (dice & 2u)
        part = p.y - static_cast<float>(bz) * kFieldZ > kFieldZ * 0.5f ? 1 : 0;
    // Doubling bx leaves room for part, so the two halves of a split block hash from different
    // numbers and can grow different crops.
    return hash(request_.seed + 22, bx * 2 + part, bz);
}

Shade Land::field(glm::vec2 p) const {
    if (nearClearing(p, 30.0f)) return Shade::Meadow;
    constexpr std::array<Shade, 8> kCrops{Shade::Wheat,    Shade::Pasture, Shade::Barley,   Shade::Meadow,
                                          Shade::Ploughed, Shade::Pasture, Shade::Rapeseed, Shade::Stubble};
    return kCrops[fieldId(p) % kCrops.size()];
}

bool Land::roadAt(float line, bool acrossX) const {
    // Rounding takes up float error in line, so one field edge gives the same roll whoever asks.
    const int k = static_cast<int>(std::lround(line / (acrossX ? kFieldX : kFieldZ)));
    return hash(request_.seed + (acrossX ? 31 : 32), k, 0) % (acrossX ? 4u : 5u) == 0;
}

bool Land::nearRoad(glm::vec2 p, float margin) const {
    // Only the nearest field edge each way is tried, rebuilt as a multiple of the block size, as
    // roadAt() expects.
    const float x = std::round(p.x / kFieldX) * kFieldX;
    const float z = std::round(p.y / kFieldZ) * kFieldZ;
    return (std::abs(p.x - x) < margin && roadAt(x, true)) ||
           (std::abs(p.y - z) < margin && roadAt(z, false));
}

} // namespace content::scenery
