#include "engine/render/SceneFrame.hpp"

#include "engine/assets/Catalog.hpp"
#include "engine/components/Camera.hpp"
#include "engine/components/ContactShadow.hpp"
#include "engine/components/ParticleEmitter.hpp"
#include "engine/components/Scenery.hpp"
#include "engine/components/SpriteRenderer.hpp"
#include "engine/components/TextLabel.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Scene.hpp"
#include "engine/render/LabelFace.hpp"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <string_view>
#include <utility>

namespace engine::render {
namespace {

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

// Where an object is drawn: where a drawn pose of it or an ancestor puts it, else where its
// transform stands.
glm::mat4 drawnWorld(const DrawnPoses& poses, const Transform& transform) {
    if (!poses.empty())
        for (const Transform* t = &transform; t; t = t->parent())
            if (poses.find(*t)) return drawnWorldMatrix(poses, transform);
    return transform.localToWorldMatrix();
}

// The next entry of a list refilled every frame: its old entries are written over, so the texts
// they hold keep their storage.
template <class T> T& nextOf(std::vector<T>& list, std::size_t& used) {
    if (used == list.size()) list.emplace_back();
    return list[used++];
}

// The drawing components other than meshes, few in any scene: listed afresh from the scene's live
// components of each class, in scene order.
class Lister {
  public:
    Lister(Scene& scene, FrameScene& frame)
        : scene_(scene), poses_(scene.drawnPoses()), frame_(frame), catalog_(scene.engine().assets()) {}

    void listAll() {
        frame_.cameras.clear();
        for (const engine::Camera* camera : scene_.liveComponents<engine::Camera>())
            frame_.cameras.push_back(cameraView(*camera, worldOf(*camera)));
        frame_.contactShadows.clear();
        for (const ContactShadow* shadow : scene_.liveComponents<ContactShadow>())
            addContactShadow(*shadow, worldOf(*shadow));
        frame_.particles.clear();
        for (const ParticleEmitter* emitter : scene_.liveComponents<ParticleEmitter>())
            addParticles(*emitter);
        std::size_t sprites = 0;
        for (const SpriteRenderer* sprite : scene_.liveComponents<SpriteRenderer>())
            addSprite(*sprite, sprites);
        frame_.sprites.resize(sprites);
        std::size_t labels = 0;
        for (const engine::TextLabel* label : scene_.liveComponents<engine::TextLabel>())
            addLabel(*label, labels);
        frame_.labels.resize(labels);
    }

    // Start and end of the haze the scene's scenery asks for (metres); end 0 when none does.
    glm::vec2 haze() const {
        glm::vec2 haze(0.0f);
        for (const Scenery* scenery : scene_.liveComponents<Scenery>())
            if (scenery->hazeEnd > 0.0f) haze = glm::vec2(scenery->hazeStart, scenery->hazeEnd);
        return haze;
    }

  private:
    glm::mat4 worldOf(const Component& c) const { return drawnWorld(poses_, c.transform()); }

    void addParticles(const ParticleEmitter& emitter) {
        const int layer = emitter.gameObject().layer();
        for (const ParticleEmitter::Particle& p : emitter.particles()) {
            const float t = std::clamp(p.age / p.life, 0.0f, 1.0f);
            frame_.particles.push_back(
                {p.position, p.velocity, glm::mix(emitter.colorStart, emitter.colorEnd, t),
                 glm::mix(emitter.sizeStart, emitter.sizeEnd, t), emitter.spark, layer});
        }
    }

    void addSprite(const SpriteRenderer& sprite, std::size_t& used) {
        if (sprite.sprite.empty()) return;
        const glm::vec3 size(sprite.size * imageAspect(catalog_, sprite.sprite), sprite.size, 1.0f);
        SpriteDraw& draw = nextOf(frame_.sprites, used);
        draw.image = sprite.sprite.name;
        draw.model = glm::scale(worldOf(sprite), size);
        draw.tint = sprite.color;
        draw.layer = sprite.gameObject().layer();
    }

    // Level under the object and turned with its heading only, so a leaning body
    // keeps its patch flat on the ground.
    void addContactShadow(const ContactShadow& shadow, const glm::mat4& world) {
        const glm::vec3 centre(world * glm::vec4(shadow.offset, 1.0f));
        glm::vec3 forward(world[2].x, 0.0f, world[2].z);
        forward = glm::length(forward) > 1e-6f ? glm::normalize(forward) : glm::vec3(0.0f, 0.0f, 1.0f);
        const glm::vec3 right(forward.z, 0.0f, -forward.x);
        glm::mat4 model(1.0f);
        model[0] = glm::vec4(right * shadow.width, 0.0f);
        model[2] = glm::vec4(forward * shadow.length, 0.0f);
        model[3] = glm::vec4(centre, 1.0f);
        frame_.contactShadows.push_back(
            {model, std::clamp(shadow.strength, 0.0f, 1.0f), shadow.gameObject().layer()});
    }

    // The renderer centres each line on its point; the label's anchor says which
    // point of the whole text sits at the object, and its lines line up on that side,
    // measured in the face the renderer draws them with.
    void addLabel(const engine::TextLabel& label, std::size_t& used) {
        if (label.text.empty()) return;
        const glm::mat4 world = worldOf(label);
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
            TextLabel& drawn = nextOf(frame_.labels, used);
            drawn.text = text;
            drawn.position = origin + right * x + up * y;
            drawn.color = label.color;
            drawn.size = height;
            drawn.layer = label.gameObject().layer();
        }
    }

    Scene& scene_;
    const DrawnPoses& poses_;
    FrameScene& frame_;
    const assets::Catalog& catalog_;
};

// A clear afternoon's haze distances at ground level, metres.
constexpr float kDaylightHazeStart = 70.0f;
constexpr float kDaylightHazeEnd = 240.0f;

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

} // namespace

FrameBuilder::FrameBuilder() {
    applyDaylight(frame_);
}

FrameScene& FrameBuilder::build(Scene& scene) {
    frame_.materials = &scene.engine().assets().materials();
    sights_.clear();
    scene.sightLines().forEachCurrent(scene.engine().clock().frameCount(), [this](const SightLine& line) {
        if (line.camera->isActiveAndEnabled()) sights_.push_back(line);
    });
    meshes_.update(scene, frame_.meshes, sights_);
    Lister lister(scene, frame_);
    lister.listAll();
    const glm::vec2 haze = lister.haze();
    frame_.fog.start = haze.y > 0.0f ? haze.x : kDaylightHazeStart;
    frame_.fog.end = haze.y > 0.0f ? haze.y : kDaylightHazeEnd;
    return frame_;
}

} // namespace engine::render
