/*
 * Fills a Scene with a town made of engine components: meshes, labels, widgets, texts, a sound and
 * two cameras. buildTownLevel places everything from fixed numbers; house and car each create a
 * parent at ground level and hang primitives on it through prim, and components are attached
 * through add. The van's Cruise is the only motion set up here, and the main camera follows as the
 * van's child. Layer 5 is reserved for the pads, and both cameras' masks depend on it.
 */
#include "TownLevel.hpp"

#include "engine/components/AudioSource.hpp"
#include "engine/components/Camera.hpp"
#include "engine/components/ImageWidget.hpp"
#include "engine/components/MeshRenderer.hpp"
#include "engine/components/TextLabel.hpp"
#include "engine/components/UiText.hpp"
#include "engine/core/Engine.hpp"

#include <string>
#include <tuple>

namespace engine::bench {
namespace {

// Drives its object down the main street and back, so culling and fog see a moving view.
class Cruise : public Component {
    HC_COMPONENT(Cruise)
  public:
    float speed = 8.0f; // metres per second
    void update() override {
        Vec3 p = transform().position();
        p.z += speed * engine().clock().deltaTime();
        // Jumps to the start rather than turning round, dropping the overshoot. At 8 m/s the 180 m
        // take 22.5 s.
        if (p.z > 90.0f) p.z = -90.0f;
        transform().setPosition(p);
    }
};
void Cruise::describe(Schema<Cruise>&) {}

// The object takes ownership, and callers fill in the fields through the reference. The downcast
// holds only while attachUnstarted returns the component it was given.
template <class C> C& add(GameObject& o) {
    return static_cast<C&>(o.attachUnstarted(std::make_unique<C>()));
}

// Position and scale are local to the parent. The shape string serves as both object name and
// primitive. Rotation is left to the caller, through the returned object.
GameObject& prim(Scene& s, GameObject* parent, const char* shape, Vec3 position, Vec3 scale, Vec4 color,
                 int layer = 0) {
    GameObject& o = s.createObject(shape, parent);
    o.setLayer(layer);
    o.transform().setLocalPosition(position);
    o.transform().setLocalScale(scale);
    auto& mesh = add<MeshRenderer>(o);
    mesh.primitive = shape;
    mesh.color = color;
    return o;
}

void house(Scene& s, Vec3 at, float turn, Vec4 walls, Vec4 roof) {
    GameObject& h = s.createObject("house");
    h.transform().setPosition(at);
    h.transform().setEulerAngles({0, turn, 0});
    prim(s, &h, "box", {0, 2, 0}, {6, 4, 6}, walls);
    prim(s, &h, "cone", {0, 5, 0}, {7.5f, 2, 7.5f}, roof);
    // The wall's face is at z = -3. Centred at -3.02 and 0.1 thick, the door and windows stand out
    // by 0.07, so they do not flicker against it.
    prim(s, &h, "box", {0, 1, -3.02f}, {1.2f, 2, 0.1f}, {0.35f, 0.2f, 0.1f, 1});
    prim(s, &h, "box", {-1.8f, 2.6f, -3.02f}, {1, 1, 0.1f}, {0.6f, 0.8f, 0.95f, 1});
    prim(s, &h, "box", {1.8f, 2.6f, -3.02f}, {1, 1, 0.1f}, {0.6f, 0.8f, 0.95f, 1});
}

void car(Scene& s, Vec3 at, Vec4 paint) {
    GameObject& c = s.createObject("parked car");
    c.transform().setPosition(at);
    prim(s, &c, "box", {0, 0.7f, 0}, {1.8f, 0.7f, 4}, paint);
    prim(s, &c, "box", {0, 1.3f, -0.2f}, {1.6f, 0.6f, 2}, {0.7f, 0.85f, 0.95f, 1});
    for (const float x : {-0.9f, 0.9f})
        for (const float z : {-1.3f, 1.3f}) {
            GameObject& wheel =
                prim(s, &c, "cylinder", {x, 0.35f, z}, {0.7f, 0.15f, 0.7f}, {0.1f, 0.1f, 0.1f, 1});
            // A cylinder's axis is y, so a quarter turn about z lays the axle along x. The scale
            // follows the wheel's own axes and needs no change.
            wheel.transform().setLocalEulerAngles({0, 0, 90});
        }
}

// The image name also names the object. In the calls below, rect starts with an offset from the
// anchor, negative y under the top anchors and positive above the bottom ones, then gives width
// and height.
ImageWidget& widget(Scene& s, const char* anchor, Vec4 rect, const char* image) {
    GameObject& o = s.createObject(image);
    auto& w = add<ImageWidget>(o);
    w.anchor = anchor;
    w.rect = rect;
    w.image.name = image;
    return w;
}

} // namespace

void buildTownLevel(Scene& s) {
    prim(s, nullptr, "box", {0, -0.5f, 0}, {200, 1, 200}, {0.45f, 0.72f, 0.3f, 1});
    for (const float x : {0.0f, 40.0f, -40.0f}) {
        prim(s, nullptr, "box", {x, 0.02f, 0}, {8, 0.04f, 200}, {0.25f, 0.26f, 0.28f, 1});
        prim(s, nullptr, "box", {x, 0.05f, 0}, {0.2f, 0.02f, 200}, {1, 0.95f, 0.6f, 1});
    }
    // Heights are staggered so that overlapping surfaces do not flicker: the long roads end at
    // 0.04, this crossing at 0.05 and the centre lines at 0.06, which keeps the lines visible over
    // the junctions.
    prim(s, nullptr, "box", {0, 0.03f, 20}, {200, 0.04f, 8}, {0.25f, 0.26f, 0.28f, 1});

    const Vec4 walls[] = {{0.9f, 0.8f, 0.65f, 1}, {0.75f, 0.55f, 0.45f, 1}, {0.85f, 0.85f, 0.9f, 1}};
    const Vec4 roofs[] = {{0.8f, 0.2f, 0.15f, 1}, {0.3f, 0.35f, 0.6f, 1}, {0.25f, 0.5f, 0.3f, 1}};
    // Runs on across both sides. Walls change with each house and roofs after every three, so all
    // nine pairs come up before one repeats: n = 4 gives walls[1] and roofs[1].
    int n = 0;
    for (const float side : {-1.0f, 1.0f})
        for (float z = -90.0f; z <= 90.0f; z += 9.5f, ++n) // 20 a side: 40 houses of 5 primitives
            house(s, {side * 12.0f, 0, z}, side > 0 ? -90.0f : 90.0f, walls[n % 3], roofs[(n / 3) % 3]);
    for (int i = 0; i < 30; ++i) { // trees along the side streets
        GameObject& tree = s.createObject("tree");
        tree.transform().setPosition({(i % 2 ? 34.0f : -34.0f), 0, -85.0f + 6.0f * static_cast<float>(i)});
        prim(s, &tree, "cylinder", {0, 1, 0}, {0.4f, 1, 0.4f}, {0.45f, 0.3f, 0.15f, 1});
        prim(s, &tree, "sphere", {0, 3, 0}, {2.5f, 2.5f, 2.5f}, {0.2f, 0.55f, 0.2f, 1});
    }
    const Vec4 paints[] = {
        {0.8f, 0.1f, 0.1f, 1}, {0.1f, 0.3f, 0.8f, 1}, {0.95f, 0.8f, 0.1f, 1}, {0.9f, 0.9f, 0.9f, 1}};
    for (int i = 0; i < 8; ++i)
        car(s, {(i % 2 ? 6.0f : -6.0f), 0, -70.0f + 18.0f * static_cast<float>(i)}, paints[i % 4]);
    for (int i = 0; i < 10; ++i) { // people on the pavements
        GameObject& person = s.createObject("person");
        person.transform().setPosition({(i % 2 ? 8.5f : -8.5f), 0, -60.0f + 13.0f * static_cast<float>(i)});
        prim(s, &person, "capsule", {0, 0.9f, 0}, {0.5f, 0.45f, 0.5f}, {0.2f, 0.4f, 0.7f, 1});
        prim(s, &person, "sphere", {0, 1.75f, 0}, {0.35f, 0.35f, 0.35f}, {0.95f, 0.8f, 0.65f, 1});
    }
    for (int i = 0; i < 6; ++i) {
        GameObject& sign = s.createObject("street sign");
        sign.transform().setPosition({5, 3, -75.0f + 30.0f * static_cast<float>(i)});
        auto& label = add<TextLabel>(sign);
        label.text = "MARKET STREET " + std::to_string(i + 1);
        label.characterSize = 0.6f;
    }

    // The player's van with its engine note, and the chase camera that follows the street.
    GameObject& van = s.createObject("van");
    van.transform().setPosition({2, 0, -80});
    add<Cruise>(van);
    prim(s, &van, "box", {0, 1.2f, 0}, {2, 1.8f, 4.5f}, {1, 0.6f, 0.1f, 1});
    auto& note = add<AudioSource>(van);
    note.clip.name = "engine";
    note.loop = true;
    // As a child of the van it is carried along by Cruise, 6 above and 12 behind, tilted 20
    // degrees down.
    GameObject& camera = s.createObject("Main Camera", &van);
    camera.setTag("MainCamera");
    camera.transform().setLocalPosition({0, 6, -12});
    camera.transform().setLocalEulerAngles({20, 0, 0});
    add<Camera>(camera).cullingMask = ~(1 << 5);

    // The pads, drawn by their own camera over the world.
    GameObject& padCamera = s.createObject("Pad Camera");
    // The pads are children of this camera, so they go down with it, far from the town.
    padCamera.transform().setPosition({0, -1000, 0});
    auto& pads = add<Camera>(padCamera);
    pads.depth = 1;
    pads.clearMode = "depth";
    pads.cullingMask = 1 << 5;
    // The turn about x points the flat cylinders' round faces at the camera. Their layer has to
    // match both masks: on another one, this camera would skip them and the main camera would not.
    for (int i = 0; i < 5; ++i)
        prim(s, &padCamera, "cylinder", {-4.0f + 2.0f * static_cast<float>(i), -2.5f, 8}, {1.2f, 0.1f, 1.2f},
             {1, 1, 1, 0.8f}, 5)
            .transform()
            .setLocalEulerAngles({90, 0, 0});

    // The HUD: cash and time read-outs, the pause button, the pad faces.
    widget(s, "top-left", {110, -30, 180, 44}, "panel");
    widget(s, "top", {0, -30, 160, 44}, "panel");
    widget(s, "top-right", {-40, -40, 56, 56}, "button");
    widget(s, "bottom-left", {60, 60, 80, 80}, "joystickBase");
    widget(s, "bottom-left", {150, 60, 80, 80}, "joystickBase");
    for (int i = 0; i < 3; ++i)
        widget(s, "bottom-right", {-60.0f - 90.0f * static_cast<float>(i), 60, 80, 80}, "joystickKnob");
    // Vec4 is spelled out so that the three tuples deduce to one type, which the braced list
    // needs.
    for (const auto& [anchor, rect, words] :
         {std::tuple{"top-left", Vec4(120, -30, 160, 40), "$ 1250"},
          std::tuple{"top", Vec4(0, -30, 150, 40), "02:30"},
          std::tuple{"center", Vec4(0, 150, 500, 60), "DELIVER THE PIZZA"}}) {
        auto& text = add<UiText>(s.createObject(words));
        text.anchor = anchor;
        text.rect = rect;
        text.text = words;
        text.fontSize = 28;
    }
}

} // namespace engine::bench
