/*
 * Turns one camera's view of the scene into instanced draws in two stages. Preparing culls the
 * draws, chooses their detail, splits them into opaque and blended, sorts each half and packs both
 * into a single batch. Each drawing call then walks that batch and takes only the runs of its own
 * half, switching shader variant and material as the runs change. A run's group number carries its
 * material and blending from the first stage to the second, so a camera must be prepared before
 * either half is drawn.
 */
#include "engine/render/MeshPass.hpp"

#include "engine/assets/Material.hpp"
#include "engine/render/MaterialTextures.hpp"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace engine::render {
namespace {

// The model and normal matrices arrive column by column, one attribute each, because an attribute
// holds at most four floats. The mapping mode travels as a float and is therefore compared against
// halfway values. In mode 2, take a top face spanning -0.5 to 0.5, scaled 0.5 by 12 metres, with 3
// metres a repeat: u runs 0 to 1 across the short side and v runs from -2 to 2, four repeats.
// Scaled 12 by 0.5 instead, the axes are swapped and the result is the same.
const char* const kVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in float aOcclusion;
layout(location = 4) in vec4 iModel0;
layout(location = 5) in vec4 iModel1;
layout(location = 6) in vec4 iModel2;
layout(location = 7) in vec4 iModel3;
layout(location = 8) in vec3 iNormal0;
layout(location = 9) in vec3 iNormal1;
layout(location = 10) in vec3 iNormal2;
layout(location = 11) in vec4 iColor;
uniform mat4 uViewProjection;
uniform mat4 uShadowMatrix; // world to shadow-map coordinates (0..1) and depth
uniform vec4 uShadow;       // texel (0..1 units), normal offset (m), shadow distance (m), 1 when on
uniform vec4 uMapping;      // 0 mesh uv, 1 by metres, 2 along the long side, 3 once per face; metres a repeat across, up
out vec3 vWorld;
out vec3 vNormal;
out vec4 vColor;
out float vOcclusion;
#ifdef SHADOWED
out vec3 vShadow;
#endif
out vec2 vUv;
// The face a normal points out of: its two axes, across (left to right seen from outside)
// and up (or along, for faces that look up or down).
vec2 onFace(vec3 p, vec3 n) {
    vec3 a = abs(n);
    if (a.y >= a.x && a.y >= a.z) return p.xz;
    if (a.x >= a.z) return vec2(n.x > 0.0 ? -p.z : p.z, p.y);
    return vec2(n.z > 0.0 ? -p.x : p.x, p.y);
}
void main() {
    mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
    vec4 world = model * vec4(aPosition, 1.0);
    gl_Position = uViewProjection * world;
    vec3 worldNormal = mat3(iNormal0, iNormal1, iNormal2) * aNormal;
    if (uMapping.x < 0.5) {
        // Models count v up from their foot; pictures keep their top row first.
        vUv = vec2(aUv.x, 1.0 - aUv.y);
    } else if (uMapping.x < 1.5) {
        // Laid in the world, so neighbouring pieces continue one another and walls start
        // their rows at the ground.
        vUv = onFace(world.xyz, worldNormal) * vec2(1.0, -1.0) / uMapping.yz;
    } else {
        vec3 scale = vec3(length(iModel0.xyz), length(iModel1.xyz), length(iModel2.xyz));
        vec2 across = onFace(aPosition, aNormal);
        vec2 size = abs(onFace(scale, aNormal));
        if (uMapping.x < 2.5) {
            // Once across the short side, repeated along the long one.
            if (size.x > size.y) {
                across = across.yx;
                size = size.yx;
            }
            vUv = vec2(across.x + 0.5, across.y * size.y / uMapping.z);
        } else {
            vUv = vec2(across.x + 0.5, 0.5 - across.y);
        }
    }
    vWorld = world.xyz;
    vNormal = worldNormal;
    vColor = iColor;
    vOcclusion = aOcclusion;
#ifdef SHADOWED
    // Looking up a little off the surface keeps faces from shading themselves.
    vShadow = (uShadowMatrix * vec4(world.xyz + normalize(vNormal) * uShadow.y, 1.0)).xyz;
#endif
}
)";

// Compiled in variants (SHADOWED, TEXTURED, GLINT): a software renderer pays for every
// instruction of a shader on every pixel, whether a branch takes it or not.
const char* const kFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec4 vColor;
in float vOcclusion;
#ifdef SHADOWED
in vec3 vShadow;
#endif
in vec2 vUv;
uniform vec3 uCameraPosition;
uniform vec3 uSkyLight;
uniform vec3 uGroundLight;
uniform vec4 uShadow;
uniform highp sampler2DShadow uShadowMap;
uniform sampler2D uTexture;
uniform vec2 uSurface;  // glint strength, glint sharpness
uniform vec3 uEmissive;
out vec4 fragColor;
#ifdef SHADOWED
float sunVisibility(float distance) {
    // One filtered tap: the compare blends the four nearest texels, a ramp a texel wide,
    // at a quarter of the cost of four taps that widen it on a software renderer.
    float lit = texture(uShadowMap, vShadow);
    return mix(lit, 1.0, smoothstep(uShadow.z * 0.8, uShadow.z, distance));
}
#endif
void main() {
    vec3 n = normalize(vNormal);
    vec3 toEye = uCameraPosition - vWorld;
    float distance = length(toEye);
    vec3 v = toEye / max(distance, 1e-4);
    float sun = max(dot(n, uToSun), 0.0);
#ifdef SHADOWED
    sun *= sunVisibility(distance);
#endif
    // Walls darken toward the ground they stand on, where the open sky is half hidden.
    float contact = 1.0 - 0.28 * (1.0 - abs(n.y)) * (1.0 - smoothstep(0.0, 1.4, vWorld.y));
    vec3 ambient = mix(uGroundLight, uSkyLight, n.y * 0.5 + 0.5) * (vOcclusion * contact);
    vec4 albedo = vColor;
#ifdef TEXTURED
    albedo *= texture(uTexture, vUv);
#endif
    vec3 lit = albedo.rgb * (ambient + uSunColor * sun) + uEmissive;
#ifdef GLINT
    lit += uSunColor * (pow(max(dot(n, normalize(uToSun + v)), 0.0), uSurface.y) * uSurface.x * sun);
#endif
    fragColor = vec4(mix(lit, hazeColour(-v), fogAmount(uCameraPosition, vWorld)), albedo.a);
}
)";

// The columns' lengths are the scales along the mesh's own axes. Taking the largest keeps a
// bounding sphere around a mesh stretched unevenly: scales of 1, 4 and 2 multiply its radius by 4.
float largestScale(const glm::mat4& model) {
    return std::max({glm::length(glm::vec3(model[0])), glm::length(glm::vec3(model[1])),
                     glm::length(glm::vec3(model[2]))});
}

// Enough of a faded wall stays to show where it stands, little enough to see the player through it.
constexpr float kFadedAlpha = 0.3f;
constexpr float kReducedBelowPixels = 30.0f; // projected radius under which coarse meshes do

// Shadow-map coordinates run 0..1 where clip space runs -1..1.
const glm::mat4 kClipToTexture(0.5f, 0.0f, 0.0f, 0.0f, 0.0f, 0.5f, 0.0f, 0.0f, 0.0f, 0.0f, 0.5f, 0.0f, 0.5f,
                               0.5f, 0.5f, 1.0f);

// A run's group carries its material and whether it blends.
int runGroup(std::uint16_t material, bool blended) {
    // Material 5 gives group 10 when opaque and 11 when blended. The low bit answers blends, and
    // halving either number gives 5 back in materialOf, so the three functions must change
    // together.
    return material * 2 + (blended ? 1 : 0);
}
bool blends(const InstanceRun& run) {
    return (run.group & 1) != 0;
}
std::uint16_t materialOf(const InstanceRun& run) {
    return static_cast<std::uint16_t>(run.group / 2);
}

// Used when the scene brings no table. It is static because callers hold references to its
// materials after this returns.
const assets::MaterialTable& plainMaterials() {
    static const assets::MaterialTable table;
    return table;
}

// The body calls hazeColour and fogAmount, and GLSL wants functions declared before they are used,
// so the atmosphere's text goes first.
std::string withAtmosphere(const char* body) {
    return std::string(kHazeGlsl) + kFogGlsl + body;
}

// What a mesh shader variant is compiled with.
constexpr int kTextured = 1, kGlint = 2, kShadowed = 4;

// Glints fainter than this are lost in the texture's own grain.
constexpr float kFaintestGlint = 0.03f;

// Falls with the square of the smoothness: 0.45 at roughness 0, about 0.11 at 0.5 and 0.018 at
// 0.8. The last is under kFaintestGlint, so such a material gets a shader without the glint.
float glintStrength(const assets::Material& m) {
    const float smooth = 1.0f - m.roughness;
    return 0.45f * smooth * smooth;
}

// Sets one bit for each feature, so the result is 0 to 7 and indexes variants_ directly. A
// textured material of roughness 0.5 under a shadow map gives 1 + 2 + 4 = 7.
int featuresOf(const assets::Material& m, bool shadowed) {
    return (m.texture.empty() ? 0 : kTextured) | (glintStrength(m) >= kFaintestGlint ? kGlint : 0) |
           (shadowed ? kShadowed : 0);
}

// Both stages must get the same defines: vShadow is declared under SHADOWED in each, and a
// fragment shader reading an input the vertex shader lacks would not link.
std::string definesFor(int features) {
    std::string defines;
    if (features & kTextured) defines += "#define TEXTURED\n";
    if (features & kGlint) defines += "#define GLINT\n";
    if (features & kShadowed) defines += "#define SHADOWED\n";
    return defines;
}

// A uniform the variant may have compiled away; -1 makes setting it a no-op.
GLint optionalUniform(const GlProgram& program, const char* name) {
    return glGetUniformLocation(program.id(), name);
}

} // namespace

// Members are initialised in the order the struct declares them, and `program` comes first, so it
// is built before the others ask it for locations. The optional lookups are for uniforms that only
// some variants use; without TEXTURED, for example, nothing reads the texture coordinates that
// uMapping shapes.
MeshPass::Variant::Variant(int features)
    : program("mesh", definesFor(features) + kVertex, definesFor(features) + withAtmosphere(kFragment)),
      atmosphere(program, true), viewProjection(program.uniform("uViewProjection")),
      shadowMatrix(optionalUniform(program, "uShadowMatrix")),
      cameraPosition(program.uniform("uCameraPosition")), skyLight(program.uniform("uSkyLight")),
      groundLight(program.uniform("uGroundLight")), shadow(optionalUniform(program, "uShadow")),
      shadowMap(optionalUniform(program, "uShadowMap")), texture(optionalUniform(program, "uTexture")),
      surface(optionalUniform(program, "uSurface")), emissive(program.uniform("uEmissive")),
      mapping(optionalUniform(program, "uMapping")) {}

MeshPass::MeshPass(GpuMeshes& meshes, MaterialTextures& textures)
    : meshes_(meshes), textures_(textures) {}

// Expects a value from featuresOf. The variants sit behind pointers and are never replaced, so a
// reference stays good while others are made, which drawRuns relies on.
MeshPass::Variant& MeshPass::variant(int features) {
    std::unique_ptr<Variant>& made = variants_[static_cast<std::size_t>(features)];
    if (!made) made = std::make_unique<Variant>(features);
    return *made;
}

void MeshPass::prepare(const CameraPass& pass) {
    const assets::MaterialTable& materials =
        pass.scene->materials ? *pass.scene->materials : plainMaterials();
    // Pixels per metre at one metre's distance, for choosing the detail.
    const float pixelsPerMetre = static_cast<float>(pass.viewport.w) * 0.5f * pass.projection[1][1];
    // The picks point at the scene's draws and at the GPU meshes, so neither may move before the
    // batch is filled at the end of this method.
    opaque_.clear();
    blended_.clear();
    const auto pick = [&](const MeshDraw& draw, const GpuMesh& mesh, std::uint16_t material,
                          const glm::mat3& normal, bool mirrored, float depth) {
        const assets::Material& m = materials.at(material);
        glm::vec4 colour = m.color;
        // An untinted material keeps its own colour but still takes the draw's alpha, so a
        // see-through object stays see-through in any material.
        if (m.tinted)
            colour *= draw.color;
        else
            colour.a *= draw.color.a;
        // Fading comes before the choice of list: a solid wall drops to an alpha of 0.3 and so
        // moves to the blended half for this frame.
        if (draw.faded) colour.a *= kFadedAlpha;
        (colour.a < 1.0f ? blended_ : opaque_)
            .push_back({&draw, &mesh, material, colour, normal, mirrored, depth});
    };
    for (const MeshDraw& draw : pass.scene->meshes) {
        if (!pass.sees(draw.layer)) continue;
        const GpuModel* model = draw.mesh ? &meshes_.model(*draw.mesh, pass.scene->materials) : nullptr;
        // The distance is taken from the near model's centre in the world. Once swapped, the
        // distant model supplies the bounds and the parts used below.
        if (model && draw.distant) {
            const glm::vec3 at(draw.model * glm::vec4(model->centre, 1.0f));
            if (glm::distance(at, pass.camera->position) > draw.distantBeyond)
                model = &meshes_.model(*draw.distant, pass.scene->materials);
        }
        const GpuMesh& full = meshes_.primitive(draw.primitive, MeshDetail::Full);
        const float radius = (model ? model->boundRadius : full.boundRadius) * largestScale(draw.model);
        const glm::vec3 centre(draw.model * glm::vec4(model ? model->centre : glm::vec3(0.0f), 1.0f));
        // Culled before the determinant and the inverse, so draws out of view don't pay for them.
        if (!pass.sphereVisible(centre, radius)) continue;
        const glm::mat3 linear(draw.model);
        // Negative when the matrix mirrors the mesh, as a scale of -1, 1, 1 does. That turns the
        // triangles' winding round, so mirrored instances are kept apart from the rest.
        const float det = glm::determinant(linear);
        if (std::abs(det) < 1e-12f) continue; // flattened to nothing: nothing to see, no normals
        // The inverse transpose keeps normals at right angles to a surface scaled unevenly. It
        // needs the check above, since a flat matrix has no inverse. The lengths come out wrong,
        // but the shader normalises.
        const glm::mat3 normal = glm::transpose(glm::inverse(linear));
        const float depth = pass.depthOf(centre);
        if (model) {
            // Parts bring their own materials, so the draw's material counts only for primitives.
            // They share the model's depth.
            for (const GpuMesh& part : model->parts)
                pick(draw, part, part.material, normal, det < 0.0f, depth);
            continue;
        }
        // With a viewport 1080 high and a projection scale of 1 there are 540 pixels a metre: a
        // radius of 0.5 at 10 metres covers 27 pixels and is reduced, at 8 metres about 34 and
        // stays full. Requiring the depth to exceed the radius keeps full detail around the camera
        // and avoids dividing by zero or a negative depth.
        const bool small = depth > radius && radius * pixelsPerMetre / depth < kReducedBelowPixels;
        pick(draw, small ? meshes_.primitive(draw.primitive, MeshDetail::Reduced) : full, draw.material,
             normal, det < 0.0f, depth);
    }
    // Opaque: batch by material and mesh, near first inside a batch so hidden pixels
    // fail the depth test early.
    std::sort(opaque_.begin(), opaque_.end(), [](const Pick& a, const Pick& b) {
        return std::tie(a.material, a.mesh, a.mirrored, a.depth) <
               std::tie(b.material, b.mesh, b.mirrored, b.depth);
    });
    // Blending lays each surface over what is already there, so the farthest must come first. The
    // stable sort keeps equal depths, such as the parts of one model, in the same order from frame
    // to frame.
    std::stable_sort(blended_.begin(), blended_.end(),
                     [](const Pick& a, const Pick& b) { return a.depth > b.depth; });

    // Both halves go into one batch in their sorted order and are uploaded once; the two drawing
    // calls share it.
    batch_.clear();
    for (const auto& [picks, blended] : {std::pair{&opaque_, false}, std::pair{&blended_, true}})
        for (const Pick& p : *picks)
            batch_.add(*p.mesh, p.mirrored, runGroup(p.material, blended),
                       {p.draw->model, p.normal[0], p.normal[1], p.normal[2], p.colour});
    batch_.upload();
}

// Sets what stays the same for all materials in a pass. The program must be in use first, because
// glUniform calls write to the current program.
void MeshPass::useVariant(Variant& v, const CameraPass& pass, const ShadowFit* shadow, GLuint shadowMap) {
    const FrameScene& scene = *pass.scene;
    glUseProgram(v.program.id());
    v.atmosphere.set(scene);
    glUniformMatrix4fv(v.viewProjection, 1, GL_FALSE, &pass.viewProjection[0][0]);
    glUniform3fv(v.cameraPosition, 1, &pass.camera->position[0]);
    glUniform3fv(v.skyLight, 1, &scene.light.skyLight[0]);
    glUniform3fv(v.groundLight, 1, &scene.light.groundLight[0]);
    glUniform1i(v.texture, 0);
    // Without a shadow the variant was compiled without SHADOWED, so there is nothing more to set.
    if (!shadow) return;
    const glm::mat4 shadowMatrix = kClipToTexture * shadow->viewProjection;
    glUniformMatrix4fv(v.shadowMatrix, 1, GL_FALSE, &shadowMatrix[0][0]);
    // The offset along the normal is one and a half texels: a texel of 0.04 metres moves the
    // lookup 0.06 metres off the surface.
    const glm::vec4 shadowParams(shadow->texelUv, 1.5f * shadow->texelSize, shadow->distance, 1.0f);
    glUniform4fv(v.shadow, 1, &shadowParams[0]);
    glUniform1i(v.shadowMap, 1);
    // The shadow map sits on unit 1 for the whole pass, out of the way of the material textures
    // that change on unit 0.
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, shadowMap);
    glActiveTexture(GL_TEXTURE0);
}

// Expects the variant's program to be in use already, as drawRuns sees to.
void MeshPass::useMaterial(const Variant& v, const assets::Material& m) {
    const float smooth = 1.0f - m.roughness;
    // The sharpness is an exponent running from 4 at roughness 1 to 128 at roughness 0, so
    // smoother surfaces get a smaller, stronger glint.
    const glm::vec2 surface(glintStrength(m), std::exp2(2.0f + 5.0f * smooth));
    glUniform2fv(v.surface, 1, &surface[0]);
    glUniform3fv(v.emissive, 1, &m.emissive[0]);
    const glm::vec4 mapping(static_cast<float>(m.mapping), m.tile.x, m.tile.y, 0.0f);
    glUniform4fv(v.mapping, 1, &mapping[0]);
    // Unit 0 is selected before the lookup, because texture() may upload an image on first use and
    // must not disturb the shadow map on unit 1.
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, m.texture.empty() ? textures_.white() : textures_.texture(m.texture));
}

void MeshPass::drawRuns(const CameraPass& pass, const ShadowFit* shadow, GLuint shadowMap, bool blended) {
    const assets::MaterialTable& materials =
        pass.scene->materials ? *pass.scene->materials : plainMaterials();
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    if (blended) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        // Blended surfaces are still hidden by nearer opaque ones but write no depth, so they
        // never hide one another.
        glDepthMask(GL_FALSE);
    } else {
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
    }
    // Each variant takes the frame's uniforms once, when first used.
    std::array<bool, Variant::kCount> ready{};
    Variant* current = nullptr;
    // No material has this number, so the first run always binds its own.
    int bound = -1;
    for (const InstanceRun& run : batch_.runs()) {
        if (blends(run) != blended) continue;
        if (materialOf(run) != bound) {
            const assets::Material& m = materials.at(materialOf(run));
            const int features = featuresOf(m, shadow != nullptr);
            Variant& v = variant(features);
            // Uniform values stay with their program. If materials use variants A, B and A again,
            // A and B are each filled once and the return to A only switches program.
            if (!ready[static_cast<std::size_t>(features)]) {
                useVariant(v, pass, shadow, shadowMap);
                ready[static_cast<std::size_t>(features)] = true;
            } else if (&v != current) {
                glUseProgram(v.program.id());
            }
            current = &v;
            useMaterial(v, m);
            bound = materialOf(run);
        }
        batch_.draw(run);
    }
    // Puts the state back for whatever draws next. The depth mask matters most: glClear obeys it,
    // so a mask left off would keep the next depth clear from working.
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glFrontFace(GL_CCW);
    glBindVertexArray(0);
}

// An empty half returns before any GL state is touched.
void MeshPass::drawOpaque(const CameraPass& pass, const ShadowFit* shadow, GLuint shadowMap) {
    if (!opaque_.empty()) drawRuns(pass, shadow, shadowMap, false);
}

void MeshPass::drawBlended(const CameraPass& pass, const ShadowFit* shadow, GLuint shadowMap) {
    if (!blended_.empty()) drawRuns(pass, shadow, shadowMap, true);
}

} // namespace engine::render
