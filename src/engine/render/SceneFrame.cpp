#include "engine/render/SceneFrame.hpp"

#include "engine/assets/Catalog.hpp"
#include "engine/components/Camera.hpp"
#include "engine/components/ContactShadow.hpp"
#include "engine/components/MeshRenderer.hpp"
#include "engine/components/ParticleEmitter.hpp"
#include "engine/components/Scenery.hpp"
#include "engine/components/SpriteRenderer.hpp"
#include "engine/components/TextLabel.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Scene.hpp"
#include "engine/render/LabelFace.hpp"
#include "engine/render/SightFade.hpp"

#include <algorithm>
#include <array>
#include <glm/gtc/matrix_transform.hpp>
#include <string_view>
#include <utility>

namespace engine::render {
namespace {

// The component model and the renderer list their primitives in different orders.
constexpr std::pair<engine::Primitive, Primitive> kPrimitives[] = {
    {engine::Primitive::Box, Primitive::Box},       {engine::Primitive::Cylinder, Primitive::Cylinder},
    {engine::Primitive::Sphere, Primitive::Sphere}, {engine::Primitive::Capsule, Primitive::Capsule},
    {engine::Primitive::Plane, Primitive::Plane},   {engine::Primitive::Cone, Primitive::Cone}};

constexpr std::pair<engine::ClearMode, ClearMode> kClearModes[] = {
    {engine::ClearMode::Sky, ClearMode::Sky},
    {engine::ClearMode::SolidColor, ClearMode::SolidColor},
    {engine::ClearMode::DepthOnly, ClearMode::DepthOnly},
    {engine::ClearMode::Nothing, ClearMode::Nothing}};

template <class To, class From, std::size_t N> To lookUp(const std::pair<From, To> (&table)[N], From value) {
    for (const auto& [from, to] : table)
        if (from == value) return to;
    return table[0].second;
}

float imageAspect(const assets::Catalog& catalog, const Sprite& sprite) {
    const assets::Image* image = catalog.image(sprite.name);
    return image && image->height > 0 ? static_cast<float>(image->width) / static_cast<float>(image->height)
                                      : 1.0f;
}

// Where a label's anchor lies on its text block: x across its width from the left,
// y down its height from the top, both 0..1.
constexpr std::pair<std::string_view, glm::vec2> kLabelAnchors[] = {
    {"upper-left", {0.0f, 0.0f}},  {"upper-center", {0.5f, 0.0f}},  {"upper-right", {1.0f, 0.0f}},
    {"middle-left", {0.0f, 0.5f}}, {"middle-center", {0.5f, 0.5f}}, {"middle-right", {1.0f, 0.5f}},
    {"lower-left", {0.0f, 1.0f}},  {"lower-center", {0.5f, 1.0f}},  {"lower-right", {1.0f, 1.0f}}};

glm::vec2 labelAnchor(std::string_view name) {
    for (const auto& [anchor, offset] : kLabelAnchors)
        if (anchor == name) return offset;
    return {0.5f, 0.5f};
}

CameraView cameraView(const engine::Camera& camera, const glm::mat4& world) {
    CameraView view;
    view.position = glm::vec3(world[3]);
    view.rotation = camera.transform().rotation();
    view.fieldOfView = camera.fieldOfView;
    view.nearClip = camera.nearClip;
    view.farClip = camera.farClip;
    view.viewport = camera.viewport;
    view.depth = camera.depth;
    view.clear = lookUp(kClearModes, camera.clear());
    view.background = camera.backgroundColor;
    view.cullingMask = static_cast<std::uint32_t>(camera.cullingMask);
    return view;
}

// One pass over the tree carries each parent's world matrix down, so no object
// walks its ancestors again; an inactive object hides its whole subtree. Objects
// moved by physics are drawn where the scene's drawn poses put them, and meshes on
// a drawing camera's sight line are faded, except those of what it follows.
class Collector {
  public:
    Collector(const Scene& scene, FrameScene& frame)
        : poses_(scene.drawnPoses()), frame_(frame), catalog_(scene.engine().assets()) {
        scene.sightLines().forEachCurrent(scene.engine().clock().frameCount(), [this](const SightLine& line) {
            if (sightCount_ < sights_.size() && line.camera->isActiveAndEnabled())
                sights_[sightCount_++] = line;
        });
    }

    // Start and end of the haze the scene's scenery asks for (metres); end 0 when none does.
    glm::vec2 haze() const { return haze_; }

    // `followed` has bit i set inside the subtree of sight line i's target. Below an object drawn
    // where physics shows it, matrices are composed from its drawn pose; elsewhere the transforms'
    // own kept matrices are the same product.
    void visit(const GameObject& object, const glm::mat4& parentWorld, bool underDrawn, std::uint32_t followed) {
        if (!object.activeSelf()) return;
        const Transform& transform = object.transform();
        const glm::mat4* drawn = poses_.empty() ? nullptr : poses_.find(transform);
        underDrawn = underDrawn || drawn;
        const glm::mat4 world = drawn        ? *drawn
                                : underDrawn ? parentWorld * transform.localMatrix()
                                             : transform.localToWorldMatrix();
        for (std::size_t i = 0; i < sightCount_; ++i)
            if (sights_[i].target == &object) followed |= 1u << i;
        for (const auto& component : object.components())
            if (component->enabled()) add(*component, object, world, followed);
        for (const Transform* child : transform.children())
            visit(child->gameObject(), world, underDrawn, followed);
    }

  private:
    bool onASightLine(const MeshDraw& draw, std::uint32_t followed) const {
        SightTest test(draw);
        for (std::size_t i = 0; i < sightCount_; ++i)
            if ((followed >> i & 1u) == 0 && test.standsOnLine(sights_[i].from, sights_[i].to)) return true;
        return false;
    }

    void add(const Component& c, const GameObject& object, const glm::mat4& world, std::uint32_t followed) {
        const ComponentType* type = &c.type();
        if (type == meshType_) {
            const auto& mesh = static_cast<const MeshRenderer&>(c);
            MeshDraw draw{lookUp(kPrimitives, mesh.shape()), world, mesh.color, object.layer(), mesh.castShadows};
            if (!mesh.model.empty()) draw.mesh = mesh.modelMesh();
            if (!mesh.material.empty()) draw.material = catalog_.materials().indexOf(mesh.material.name);
            draw.faded = sightCount_ > 0 && onASightLine(draw, followed);
            frame_.meshes.push_back(draw);
        } else if (type == &componentType<ParticleEmitter>()) {
            addParticles(static_cast<const ParticleEmitter&>(c), object);
        } else if (type == &componentType<Scenery>()) {
            addScenery(static_cast<const Scenery&>(c), object, world);
        } else if (type == &componentType<ContactShadow>()) {
            addContactShadow(static_cast<const ContactShadow&>(c), object, world);
        } else if (type == &componentType<SpriteRenderer>()) {
            const auto& sprite = static_cast<const SpriteRenderer&>(c);
            if (sprite.sprite.empty()) return;
            const glm::vec3 size(sprite.size * imageAspect(catalog_, sprite.sprite), sprite.size, 1.0f);
            frame_.sprites.push_back(
                {sprite.sprite.name, glm::scale(world, size), sprite.color, object.layer()});
        } else if (type == &componentType<engine::TextLabel>()) {
            addLabel(static_cast<const engine::TextLabel&>(c), object, world);
        } else if (type == &componentType<engine::Camera>()) {
            frame_.cameras.push_back(cameraView(static_cast<const engine::Camera&>(c), world));
        }
    }

    void addParticles(const ParticleEmitter& emitter, const GameObject& object) {
        for (const ParticleEmitter::Particle& p : emitter.particles()) {
            const float t = std::clamp(p.age / p.life, 0.0f, 1.0f);
            frame_.particles.push_back({p.position, p.velocity, glm::mix(emitter.colorStart, emitter.colorEnd, t),
                                        glm::mix(emitter.sizeStart, emitter.sizeEnd, t), emitter.spark,
                                        object.layer()});
        }
    }

    // Each tile is a draw of its own, so the cameras cull the land tile by tile. Scenery stands
    // still and far: it is never faded and casts no shadow.
    void addScenery(const Scenery& scenery, const GameObject& object, const glm::mat4& world) {
        for (const assets::SceneryTile& tile : scenery.tiles()) {
            MeshDraw draw{Primitive::Box, world, glm::vec4(1.0f), object.layer(), false};
            draw.mesh = &tile.near;
            draw.distant = &tile.far;
            draw.distantBeyond = tile.farBeyond;
            frame_.meshes.push_back(draw);
        }
        if (scenery.hazeEnd > 0.0f) haze_ = glm::vec2(scenery.hazeStart, scenery.hazeEnd);
    }

    // Level under the object and turned with its heading only, so a leaning body
    // keeps its patch flat on the ground.
    void addContactShadow(const ContactShadow& shadow, const GameObject& object, const glm::mat4& world) {
        const glm::vec3 centre(world * glm::vec4(shadow.offset, 1.0f));
        glm::vec3 forward(world[2].x, 0.0f, world[2].z);
        forward = glm::length(forward) > 1e-6f ? glm::normalize(forward) : glm::vec3(0.0f, 0.0f, 1.0f);
        const glm::vec3 right(forward.z, 0.0f, -forward.x);
        glm::mat4 model(1.0f);
        model[0] = glm::vec4(right * shadow.width, 0.0f);
        model[2] = glm::vec4(forward * shadow.length, 0.0f);
        model[3] = glm::vec4(centre, 1.0f);
        frame_.contactShadows.push_back({model, std::clamp(shadow.strength, 0.0f, 1.0f), object.layer()});
    }

    // The renderer centres each line on its point; the label's anchor says which
    // point of the whole text sits at the object, and its lines line up on that side,
    // measured in the face the renderer draws them with.
    void addLabel(const engine::TextLabel& label, const GameObject& object, const glm::mat4& world) {
        if (label.text.empty()) return;
        // A label grows with its object, as a text mesh in an editor does.
        const float height = label.characterSize * glm::length(glm::vec3(world[1]));
        const glm::vec2 anchor = labelAnchor(label.anchor);
        const glm::vec3 right = glm::normalize(glm::vec3(world[0]));
        const glm::vec3 up = glm::normalize(glm::vec3(world[1]));
        const glm::vec3 origin(world[3]);
        const std::size_t lineCount =
            static_cast<std::size_t>(std::count(label.text.begin(), label.text.end(), '\n')) + 1;
        std::size_t begin = 0;
        for (std::size_t line = 0; line < lineCount; ++line) {
            const std::size_t end = std::min(label.text.find('\n', begin), label.text.size());
            const std::string_view text(label.text.data() + begin, end - begin);
            begin = end + 1;
            if (text.empty()) continue;
            const float width = LabelFace::standard().lineWidth(text) * height;
            const float x = (0.5f - anchor.x) * width;
            const float y =
                (anchor.y * static_cast<float>(lineCount) - static_cast<float>(line) - 0.5f) * height;
            frame_.labels.push_back(
                {std::string(text), origin + right * x + up * y, label.color, height, object.layer()});
        }
    }

    const DrawnPoses& poses_;
    FrameScene& frame_;
    const ComponentType* meshType_ = &componentType<MeshRenderer>(); // most components drawn are meshes
    const assets::Catalog& catalog_;
    std::array<SightLine, 8> sights_; // of the cameras drawing this frame; no more than bits in `followed`
    std::size_t sightCount_ = 0;
    glm::vec2 haze_{0.0f}; // start and end the scenery asks of the haze, metres; none asked: 0
};

// A clear afternoon's haze distances at ground level, metres.
constexpr float kDaylightHazeStart = 70.0f;
constexpr float kDaylightHazeEnd = 240.0f;

} // namespace

void applyDaylight(FrameScene& frame) {
    // A warm afternoon sun behind the usual view (cameras look along +Z), high and to
    // the left, so faces turned to the player are lit and shadows fall away from them.
    // The sky's blue fills the shade from above and the sunlit grass bounces a little
    // green-gold from below; the haze is the horizon's own colour, so distant ground
    // fades into the sky instead of ending.
    frame.light.sunDirection = {-0.35f, -0.75f, 0.55f};
    frame.light.sunColor = {1.00f, 0.90f, 0.74f};
    frame.light.skyLight = {0.40f, 0.47f, 0.60f};
    frame.light.groundLight = {0.30f, 0.29f, 0.20f};
    frame.sky.zenith = {0.25f, 0.48f, 0.82f};
    frame.sky.ground = {0.62f, 0.68f, 0.58f};
    frame.fog.enabled = true;
    frame.fog.color = {0.78f, 0.84f, 0.88f};
    frame.fog.start = kDaylightHazeStart;
    frame.fog.end = kDaylightHazeEnd;
}

void buildFrame(Scene& scene, FrameScene& frame) {
    frame.cameras.clear();
    frame.meshes.clear();
    frame.contactShadows.clear();
    frame.particles.clear();
    frame.sprites.clear();
    frame.labels.clear();
    frame.materials = &scene.engine().assets().materials();
    Collector collector(scene, frame);
    for (const GameObject* root : scene.roots())
        collector.visit(*root, glm::mat4(1.0f), false, 0u);
    const glm::vec2 haze = collector.haze();
    frame.fog.start = haze.y > 0.0f ? haze.x : kDaylightHazeStart;
    frame.fog.end = haze.y > 0.0f ? haze.y : kDaylightHazeEnd;
}

} // namespace engine::render
