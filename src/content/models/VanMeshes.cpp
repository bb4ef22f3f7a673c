#include "content/Families.hpp"
#include "content/models/VehicleParts.hpp"
#include "engine/assets/modelling/Model.hpp"
#include "engine/assets/modelling/Shapes.hpp"

namespace content {

namespace {

using namespace modelling;
using namespace models;

// The pizza van: a cab in the tinted paint in front of a tall box whose sides carry the shop's livery and
// whose roof carries its sign. 4.5 m long, 1.9 m wide, on 0.38 m wheels 1.5 m either side of the middle.
Mesh pizzaVan() {
    constexpr float w = 1.9f, rear = -2.25f, front = 2.25f, joint = 0.75f;
    constexpr float axle = 0.4f, arch = 0.45f, sill = 0.36f;
    constexpr float boxTop = 2.25f, belt = 1.12f, cabRoof = 1.85f;
    Model model;

    // The box, a little proud of the cab on every side, with its roof running out over the cab.
    model.add(extrudeAcross(sideWithArches(rear, joint, sill + 0.06f, {{-1.5f, axle, arch}},
                                           {{{joint, 1.9f}, 0.0f},
                                            {{joint + 0.55f, 1.95f}, 0.12f},
                                            {{joint + 0.6f, boxTop}, 0.1f},
                                            {{rear, boxTop}, 0.08f}}),
                            w, 0.06f, "van_cream", 30));
    // The livery on a panel over each flat side, above the arches: the body's rim around the
    // roof and the doors stays plain.
    constexpr float panelFoot = 0.95f, panelTop = boxTop - 0.15f, panelRear = rear + 0.1f, panelFront = joint - 0.05f;
    model.add(extrudeAcross(rectangle({panelFront - panelRear, panelTop - panelFoot}), w + 0.01f, 0, "livery_pizza", 0)
                  .translate({0, 0.5f * (panelFoot + panelTop), 0.5f * (panelFront + panelRear)}));
    // The cab: short bonnet, raked screen.
    model.add(extrudeAcross(sideWithArches(joint - 0.05f, front, sill, {{1.5f, axle, arch}},
                                           {{{front + 0.02f, 0.75f}, 0.1f},
                                            {{front - 0.15f, belt - 0.04f}, 0.15f},
                                            {{front - 0.35f, belt}, 0.04f},
                                            {{joint - 0.05f, belt}, 0}}),
                            w - 0.04f, 0.05f, "paint", 30));
    const float screenFoot = front - 0.4f, screenTop = 1.5f, roofBack = joint - 0.02f;
    const Profile house = rounded({{{roofBack, belt - 0.02f}, 0},
                                   {{screenFoot, belt - 0.02f}, 0},
                                   {{screenTop, cabRoof}, 0.08f},
                                   {{roofBack, cabRoof}, 0}},
                                  2);
    const float houseWidth = w - 0.1f, tumble = 0.05f;
    model.add(glasshouse(house, houseWidth, belt, cabRoof, tumble, "glass"));
    const float top = houseWidth * (1 - tumble) + 0.02f;
    model.add(box({top, 0.06f, screenFoot - roofBack}, 0.02f, "paint")
                  .translate({0, cabRoof + 0.01f, 0.5f * (screenTop + roofBack) - 0.02f}));
    const auto sideX = [&](float y) {
        return 0.5f * houseWidth * (1 - tumble * (y - belt) / (cabRoof - belt)) + 0.01f;
    };
    for (const float side : {-1.0f, 1.0f}) {
        model.add(beam({side * sideX(belt), belt, screenFoot + 0.02f},
                       {side * sideX(cabRoof), cabRoof, screenTop}, {0.08f, 0.05f}, 0, "paint"));
        model.add(beam({side * sideX(belt), belt, 1.05f}, {side * sideX(cabRoof), cabRoof, 1.05f},
                       {0.1f, 0.05f}, 0, "paint"));
        model.add(box({0.06f, 0.22f, 0.14f}, 0.02f, "plastic_black")
                      .translate({side * (0.5f * w + 0.07f), belt + 0.12f, screenFoot - 0.05f}));
        model.add(lampBox({side * 0.62f, 0.78f, front + 0.01f}, {0.36f, 0.16f, 0.06f}, "headlight"));
        model.add(lampBox({side * 0.8f, 0.75f, rear - 0.01f}, {0.14f, 0.34f, 0.06f}, "taillight"));
    }
    // The box's rear doors: a seam, hinges and a handle.
    model.add(box({0.03f, boxTop - sill - 0.3f, 0.04f}, 0, "plastic_black")
                  .translate({0, 0.5f * (boxTop + sill + 0.1f), rear}));
    model.add(box({0.05f, 0.22f, 0.05f}, 0, "chrome").translate({0.1f, 1.25f, rear - 0.01f}));

    // Underside, bumpers, grille and plates.
    model.add(box({w - 0.14f, 0.65f, front - rear - 0.6f}, 0, "plastic_black").translate({0, 0.5f, 0.0f}));
    model.add(
        box({w + 0.04f, 0.22f, 0.2f}, 0.05f, "plastic_black").translate({0, sill + 0.1f, front - 0.04f}));
    model.add(
        box({w + 0.02f, 0.2f, 0.16f}, 0.04f, "plastic_black").translate({0, sill + 0.1f, rear + 0.02f}));
    model.add(box({0.8f, 0.22f, 0.04f}, 0.02f, "plastic_black").translate({0, 0.8f, front + 0.015f}));
    model.add(box({0.5f, 0.11f, 0.02f}, 0, "plate").translate({0, sill + 0.1f, front + 0.07f}));
    model.add(box({0.5f, 0.11f, 0.02f}, 0, "plate").translate({0, 0.62f, rear - 0.01f}));

    // The roof sign on a low plinth.
    model.add(box({0.7f, 0.05f, 1.2f}, 0.02f, "plastic_black").translate({0, boxTop + 0.025f, -0.2f}));
    // Pushed across so that its two broad faces, left and right, each carry the whole sign.
    model.add(extrudeAcross(rectangle({1.4f, 0.4f}, 0.06f), 0.9f, 0.06f, "sign_pizza", 0)
                  .translate({0, boxTop + 0.25f, -0.2f}));
    return model.build({.radius = 0.5f, .ground = 0.0f, .strength = 0.8f});
}

} // namespace

void addVanMeshes(Makers<Mesh>& out) {
    out.emplace_back("van/pizza", pizzaVan);
}

} // namespace content
