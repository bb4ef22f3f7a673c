/*
 * Gives a mesh collider the triangles of the primitive that its object's MeshRenderer draws.
 * shape() looks the renderer's primitive up in a table, builds that mesh and copies only its
 * positions and indices. The vertices stay unscaled, because PhysicsSystem hands the object's
 * scale to the world separately.
 */
#include "engine/components/MeshRenderer.hpp"
#include "engine/physics/Colliders.hpp"
#include "engine/render/PrimitiveMeshes.hpp"

#include <stdexcept>
#include <utility>

namespace engine {

namespace {

// The renderer's primitive names and the unit meshes drawn for them.
constexpr std::pair<Primitive, render::Primitive> kMeshes[] = {
    {Primitive::Box, render::Primitive::Box},       {Primitive::Cylinder, render::Primitive::Cylinder},
    {Primitive::Sphere, render::Primitive::Sphere}, {Primitive::Capsule, render::Primitive::Capsule},
    {Primitive::Plane, render::Primitive::Plane},   {Primitive::Cone, render::Primitive::Cone}};

render::Primitive drawnAs(Primitive primitive) {
    for (const auto& [name, mesh] : kMeshes)
        if (name == primitive) return mesh;
    return render::Primitive::Box;
}

} // namespace

void MeshCollider::describe(Schema<MeshCollider>& s) {
    describeCollider(s);
}

physics::Shape MeshCollider::shape() const {
    const auto* renderer = gameObject().getComponent<MeshRenderer>();
    // Has to be an std::invalid_argument: PhysicsSystem::guarded catches that, logs the text and
    // leaves the collider out of the world.
    if (!renderer) throw std::invalid_argument("no MeshRenderer on the object to take the mesh from");
    const render::MeshData data = render::buildPrimitive(drawnAs(renderer->shape()));
    physics::MeshShape mesh;
    mesh.vertices.reserve(data.vertices.size());
    for (const render::MeshVertex& v : data.vertices)
        mesh.vertices.push_back(v.position);
    mesh.indices.assign(data.indices.begin(), data.indices.end());
    return mesh;
}

} // namespace engine
