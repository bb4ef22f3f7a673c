#include "content/Families.hpp"
#include "content/Rigs.hpp"
#include "engine/assets/ClipBuilder.hpp"

namespace content {

namespace {

namespace h = rig::horse;
using V = glm::vec3;

// One leg's stride: `lag` in turns says when in the cycle this leg swings.
struct LegPhase {
    std::string_view leg;
    std::string_view shin;
    float lag;  // turns behind the cycle's start
    bool front; // front legs swing wider and fold more at the knee
};

struct Gait {
    std::string_view name;
    float length;              // seconds per stride
    float swing;               // degrees either way, front legs
    float fold;                // degrees the front shin folds mid-swing
    float bob;                 // metres the body rises and falls, twice per stride
    float neck;                // degrees of neck nod, twice per stride
    float tailLift;            // degrees the tail is carried up
    std::array<float, 4> lags; // FL, FR, BL, BR
};

// The walk is four-beat (left hind, left fore, right hind, right fore a quarter apart); the trot moves the
// diagonal pairs together and is quicker, higher and springier.
constexpr Gait walkGait{"Tarsus", 1.2f, 18, 45, 0.015f, 4, 0, {0.25f, 0.75f, 0.0f, 0.5f}};
constexpr Gait trotGait{"Trot", 0.6f, 28, 75, 0.04f, 2, 20, {0.0f, 0.5f, 0.5f, 0.0f}};

Clip gait(const Gait& g, std::string name) {
    ClipBuilder b(std::move(name), g.length, true, h::joints);
    const std::array<LegPhase, 4> legs{
        LegPhase{h::legFL, h::shinFL, g.lags[0], true}, LegPhase{h::legFR, h::shinFR, g.lags[1], true},
        LegPhase{h::legBL, h::shinBL, g.lags[2], false}, LegPhase{h::legBR, h::shinBR, g.lags[3], false}};
    for (const LegPhase& leg : legs) {
        const float swing = leg.front ? g.swing : 0.85f * g.swing;
        const float fold = leg.front ? g.fold : 0.6f * g.fold;
        const float lag = leg.lag;
        b.rotate(
             leg.leg, [=](float u) { return V(-swing * sinTurns(u - lag), 0, 0); }, 24)
            .rotate(
                leg.shin, [=](float u) { return V(fold * liftTurns(u - lag), 0, 0); }, 24);
    }
    b.move(h::body, [g](float u) { return V(0, g.bob * cosTurns(2 * u) - g.bob, 0); })
        .rotate(h::body, [](float u) { return V(1.5f * sinTurns(2 * u), 0, 1.5f * sinTurns(u)); })
        .rotate(h::neck, [g](float u) { return V(g.neck * sinTurns(2 * u), 0, 0); })
        .rotate(h::head, [g](float u) { return V(-0.5f * g.neck * sinTurns(2 * u), 0, 0); })
        .rotate(h::tail, [g](float u) { return V(-g.tailLift + 3 * cosTurns(2 * u), 0, 8 * sinTurns(u)); });
    return std::move(b.restOthers()).build();
}

// Standing: a slow weight shift, a look around, a dip of the head and a swishing tail, one hind hoof cocked.
Clip idle(std::string name) {
    ClipBuilder b(std::move(name), 5.0f, true, h::joints);
    b.move(h::body, [](float u) { return V(0, -0.008f * (1 - cosTurns(u)), 0); })
        .rotate(h::body, [](float u) { return V(0, 0, 1.0f * sinTurns(u)); })
        .rotate(
            h::neck, [](float u) { return V(12 * liftTurns(u - 0.5f), 6 * sinTurns(u), 0); }, 24)
        .rotate(h::head, [](float u) { return V(5 * sinTurns(2 * u), 8 * sinTurns(u), 0); })
        .rotate(
            h::tail,
            [](float u) { return V(4 * sinTurns(2 * u), 10 * sinTurns(3 * u), 18 * sinTurns(3 * u + 0.2f)); },
            36)
        .hold(h::legBR, V(-4, 0, 0))
        .hold(h::shinBR, V(14, 0, 0));
    return std::move(b.restOthers()).build();
}

} // namespace

void addHorseClips(Makers<Clip>& out) {
    const auto walking = [](std::string name) { return [name] { return gait(walkGait, name); }; };
    const auto trotting = [](std::string name) { return [name] { return gait(trotGait, name); }; };
    const auto standing = [](std::string name) { return [name] { return idle(name); }; };
    out.emplace_back("Idle", standing("Idle"));
    out.emplace_back("Tarsus", walking("Tarsus"));
    out.emplace_back("Trot", trotting("Trot"));
    // A horse walked by the courier's joystick handler is asked for the courier's clip names; these
    // rig-qualified entries give it horse gaits to hold under those names.
    out.emplace_back("horse/idle", standing("horse/idle"));
    out.emplace_back("horse/walk", walking("horse/walk"));
    out.emplace_back("horse/run", trotting("horse/run"));
    out.emplace_back("horse/pizzaidle", standing("horse/pizzaidle"));
    out.emplace_back("horse/pizzawalk", walking("horse/pizzawalk"));
}

} // namespace content
