/*
 * Builds the body motions of a two-legged figure: walking and standing with or without a box,
 * running, dying and waving. The moving clips are stacked from layers on one ClipBuilder: one
 * helper drives legs, hips and head, another the arms, a third the torso. Layers used together
 * drive separate joints, so the arms can be swapped without touching the gait. The looping curves
 * take u, the place in the cycle, in whole multiples, so that the end of a clip meets its start.
 */
#include "content/Families.hpp"
#include "content/Rigs.hpp"
#include "engine/assets/ClipBuilder.hpp"

#include <algorithm>

namespace content {

namespace {

namespace h = rig::humanoid;
using V = glm::vec3;

// How a walk or a run moves the legs, hips and head.
struct Gait {
    float legSwing; // degrees either way
    float kneeLift; // degrees of knee bend mid-swing
    // Half of the full travel, because legs() subtracts it again to keep the hips at or below rest
    // height: 0.03 gives 0 at u = 0 and -0.06 at u = 0.25.
    float bob;      // metres of hip rise
    float twist;    // degrees of pelvis twist
    // Negative tips the torso back, as pizzaWalk() does.
    float lean;     // degrees the torso leans forward
};

// Both legs follow one curve with opposite signs, and the right shin repeats the left shin's bend
// half a cycle later. A cycle holds two steps, so the hips bob on 2u but twist on u.
ClipBuilder& legs(ClipBuilder& b, const Gait& g) {
    return b.rotate(h::legL, [g](float u) { return V(-g.legSwing * sinTurns(u), 0, 0); })
        .rotate(h::legR, [g](float u) { return V(g.legSwing * sinTurns(u), 0, 0); })
        .rotate(h::shinL, [g](float u) { return V(6 + g.kneeLift * liftTurns(u), 0, 0); })
        .rotate(h::shinR, [g](float u) { return V(6 + g.kneeLift * liftTurns(u + 0.5f), 0, 0); })
        .move(h::hips, [g](float u) { return V(0.015f * cosTurns(u), g.bob * cosTurns(2 * u) - g.bob, 0); })
        .rotate(h::hips, [g](float u) { return V(0, g.twist * sinTurns(u), 0); })
        .rotate(h::head, [g](float u) {
            // Takes back half of the torso's lean and turns against the pelvis to steady the face:
            // a lean of 12 centres the head's pitch on -6.
            return V(-g.lean * 0.5f - 2 * cosTurns(2 * u), -0.6f * g.twist * sinTurns(u), 0);
        });
}

// Arms that counter-swing the legs: the left arm goes back while the left leg goes forward.
ClipBuilder& swingingArms(ClipBuilder& b, float swing, float elbow) {
    // Negative pitch is forward, as for the legs. Each elbow folds further only while its own arm
    // is forward, which is what the max() selects: with swing 22 and elbow 10 the forearm goes
    // from -10 to -23.2 and back.
    return b.rotate(h::armL, [=](float u) { return V(swing * sinTurns(u), 0, -4); })
        .rotate(h::armR, [=](float u) { return V(-swing * sinTurns(u), 0, 4); })
        .rotate(h::forearmL,
                [=](float u) { return V(-elbow - 0.6f * swing * std::max(0.0f, -sinTurns(u)), 0, 0); })
        .rotate(h::forearmR,
                [=](float u) { return V(-elbow - 0.6f * swing * std::max(0.0f, sinTurns(u)), 0, 0); });
}

// Both forearms level in front of the chest, under the box at the carry point, bobbing `bobs` times a clip.
ClipBuilder& carryingArms(ClipBuilder& b, int bobs) {
    // Makes the curve for one arm; side is 1 or -1 and mirrors the sideways angle. The inner
    // lambda must capture by value, since it outlives the side parameter.
    const auto arm = [bobs](float side) {
        return [=](float u) { return V(-62 + 2 * cosTurns(static_cast<float>(bobs) * u), 0, 8 * side); };
    };
    // The wobble is opposite to the upper arm's, so the two pitches add up to -97 at every u and
    // the box is not tipped. A whole number of bobs is needed for the loop to close.
    const auto forearm = [bobs](float u) { return V(-35 - 2 * cosTurns(static_cast<float>(bobs) * u), 0, 0); };
    return b.rotate(h::armL, arm(1))
        .rotate(h::armR, arm(-1))
        .rotate(h::forearmL, forearm)
        .rotate(h::forearmR, forearm);
}

// The counter twist has the opposite sign to the pelvis twist in legs(), so shoulders and hips
// turn against each other. It is a separate argument because it also depends on what the arms are
// doing.
ClipBuilder& walkingTorso(ClipBuilder& b, const Gait& g, float counterTwist) {
    return b.rotate(h::torso, [=](float u) {
        return V(g.lean + 1.5f * cosTurns(2 * u), -counterTwist * sinTurns(u), 0);
    });
}

// Breathing, a slow look around and a little weight shift; 4 s, two breaths.
ClipBuilder& standing(ClipBuilder& b) {
    // Leaves the arms alone, so the caller has to add them. The torso rolls by the same 1.2
    // degrees as the hips but the other way, which keeps the chest upright during the weight
    // shift.
    return b
        .move(h::hips, [](float u) { return V(0.012f * sinTurns(u), -0.006f * (1 - cosTurns(2 * u)), 0); })
        .rotate(h::hips, [](float u) { return V(0, 0, 1.2f * sinTurns(u)); })
        .rotate(h::torso, [](float u) { return V(1.5f + 1.5f * sinTurns(2 * u), 0, -1.2f * sinTurns(u)); })
        .rotate(h::head, [](float u) { return V(3 * sinTurns(2 * u), 12 * sinTurns(u), 0); })
        .hold(h::legL, V(0, 0, -2))
        .hold(h::legR, V(-4, 0, 2))
        .hold(h::shinL, V(2, 0, 0))
        .hold(h::shinR, V(5, 0, 0));
}

constexpr Gait walkGait{28, 42, 0.03f, 6, 3};
constexpr Gait runGait{44, 90, 0.05f, 9, 12};

// The length covers a left and a right step, half a second each.
Clip walk() {
    ClipBuilder b("walk", 1.0f, true, h::joints);
    legs(b, walkGait);
    swingingArms(b, 22, 10);
    walkingTorso(b, walkGait, 10);
    return std::move(b.restOthers()).build();
}

// The same layers as walk(), with elbows held bent at 75 degrees and a step every 0.32 s.
Clip run() {
    ClipBuilder b("run", 0.64f, true, h::joints);
    legs(b, runGait);
    swingingArms(b, 40, 75);
    walkingTorso(b, runGait, 15);
    return std::move(b.restOthers()).build();
}

Clip idle() {
    ClipBuilder b("idle", 4.0f, true, h::joints);
    // The arms open and close on 2u, in time with the breathing of the torso in standing().
    standing(b)
        .rotate(h::armL, [](float u) { return V(0, 0, -4 - 2 * sinTurns(2 * u)); })
        .rotate(h::armR, [](float u) { return V(0, 0, 4 + 2 * sinTurns(2 * u)); })
        .hold(h::forearmL, V(-8, 0, 0))
        .hold(h::forearmR, V(-8, 0, 0));
    return std::move(b.restOthers()).build();
}

Clip pizzaWalk() {
    // Shorter, flatter steps than walkGait, with the torso tipped back against the load.
    constexpr Gait carefulGait{24, 36, 0.025f, 4, -2};
    ClipBuilder b("pizzawalk", 1.0f, true, h::joints);
    legs(b, carefulGait);
    // Two bobs match the two steps of the cycle, as the hips do in legs().
    carryingArms(b, 2);
    // A counter twist of 2 instead of walk()'s 10 keeps the chest almost square behind the box.
    walkingTorso(b, carefulGait, 2);
    return std::move(b.restOthers()).build();
}

Clip pizzaIdle() {
    ClipBuilder b("pizzaidle", 4.0f, true, h::joints);
    standing(b);
    // Here the two bobs fall in with the two breaths of standing(), one every 2 s.
    carryingArms(b, 2);
    return std::move(b.restOthers()).build();
}

// Knees give, the body tips back and lands flat with arms flung out, a small bounce, then still.
Clip death() {
    // The last pose differs from the first, so unlike the other clips this one cannot loop.
    ClipBuilder b("death", 1.4f, false, h::joints);
    // Key times are in seconds and the last one equals the clip's length. The bounce is the key at
    // 1.15, where the hips come up from -0.81 to -0.77 and tip from -90 to -86 before settling; a
    // change to one of these two tracks needs the same in the other.
    b.moveKeys(h::hips, {{0, V(0)},
                         {0.25f, V(0, -0.1f, 0)},
                         {0.7f, V(0, -0.5f, -0.1f)},
                         {1.0f, V(0, -0.81f, -0.2f)},
                         {1.15f, V(0, -0.77f, -0.2f)},
                         {1.4f, V(0, -0.82f, -0.2f)}})
        .rotateKeys(h::hips, {{0, V(0)},
                              {0.25f, V(-10, 0, 0)},
                              {0.7f, V(-55, 0, -3)},
                              {1.0f, V(-90, 0, -5)},
                              {1.15f, V(-86, 0, -5)},
                              {1.4f, V(-90, 0, -5)}})
        .rotateKeys(h::head, {{0, V(0)},
                              {0.25f, V(12, 0, 0)},
                              {0.7f, V(25, -10, 0)},
                              {1.0f, V(-8, -25, 0)},
                              {1.4f, V(0, -30, 0)}})
        .rotateKeys(h::legL, {{0, V(0)},
                              {0.25f, V(-20, 0, 0)},
                              {0.7f, V(-35, 0, -5)},
                              {1.0f, V(-8, 0, -10)},
                              {1.4f, V(-4, 0, -12)}})
        .rotateKeys(h::legR, {{0, V(0)},
                              {0.25f, V(-10, 0, 0)},
                              {0.7f, V(-20, 0, 5)},
                              {1.0f, V(-2, 0, 8)},
                              {1.4f, V(0, 0, 10)}})
        .rotateKeys(
            h::shinL,
            {{0, V(0)}, {0.25f, V(35, 0, 0)}, {0.7f, V(40, 0, 0)}, {1.0f, V(10, 0, 0)}, {1.4f, V(6, 0, 0)}})
        .rotateKeys(
            h::shinR,
            {{0, V(0)}, {0.25f, V(20, 0, 0)}, {0.7f, V(25, 0, 0)}, {1.0f, V(4, 0, 0)}, {1.4f, V(2, 0, 0)}})
        .rotateKeys(h::armL, {{0, V(0)},
                              {0.25f, V(-40, 0, -30)},
                              {0.7f, V(-70, 0, -60)},
                              {1.0f, V(-10, 0, -80)},
                              {1.4f, V(0, 0, -85)}})
        .rotateKeys(h::armR, {{0, V(0)},
                              {0.25f, V(-30, 0, 35)},
                              {0.7f, V(-60, 0, 70)},
                              {1.0f, V(-5, 0, 75)},
                              {1.4f, V(0, 0, 80)}})
        .rotateKeys(h::forearmL,
                    {{0, V(0)}, {0.25f, V(-40, 0, 0)}, {0.7f, V(-30, 0, 0)}, {1.4f, V(-10, 0, 0)}})
        .rotateKeys(h::forearmR,
                    {{0, V(0)}, {0.25f, V(-35, 0, 0)}, {0.7f, V(-25, 0, 0)}, {1.4f, V(-15, 0, 0)}});
    return std::move(b.restOthers()).build();
}

// The shop's second figure: waves with the right arm raised, the left hand on the hip.
Clip idleBaba() {
    // The forearm waves on 3u, three times in the 2 s loop, while the rest of the body sways once.
    ClipBuilder b("idlebaba", 2.0f, true, h::joints);
    b.move(h::hips, [](float u) { return V(0.015f * sinTurns(u), 0, 0); })
        .rotate(h::torso, [](float u) { return V(1, 0, 3 + 1.5f * sinTurns(u)); })
        .rotate(h::head, [](float u) { return V(-3, 8, 6 * sinTurns(u)); })
        .rotate(h::armR, [](float u) { return V(-10, 0, 150 + 5 * sinTurns(u)); })
        .rotate(
            h::forearmR, [](float u) { return V(0, 0, 28 * sinTurns(3 * u)); }, 36)
        .hold(h::armL, V(10, 0, -28))
        .hold(h::forearmL, V(-30, 0, 70))
        .hold(h::legR, V(-4, 0, 2))
        .hold(h::shinR, V(5, 0, 0));
    return std::move(b.restOthers()).build();
}

} // namespace

// Each name is written both here and in its clip's builder, so change the two together.
// HorseClips.cpp repeats several of them behind "horse/", and those entries must follow a rename
// too.
void addHumanoidClips(Makers<Clip>& out) {
    out.emplace_back("walk", walk);
    out.emplace_back("run", run);
    out.emplace_back("idle", idle);
    out.emplace_back("pizzawalk", pizzaWalk);
    out.emplace_back("pizzaidle", pizzaIdle);
    out.emplace_back("death", death);
    out.emplace_back("idlebaba", idleBaba);
}

} // namespace content
