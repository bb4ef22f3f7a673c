#pragma once

#include "engine/physics/Collider.hpp"

#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>
#include <memory>
#include <string_view>
#include <vector>

namespace engine::physics::bullet {

// The triangles a mesh shape reads from; Bullet keeps pointers into them.
class MeshData {
  public:
    MeshData(const MeshShape& mesh, glm::vec3 scale);
    btStridingMeshInterface& triangles() { return array_; }

  private:
    std::vector<btScalar> vertices_;
    std::vector<int> indices_;
    btTriangleIndexVertexArray array_;
};

struct BuiltShape {
    std::unique_ptr<MeshData> mesh; // only for mesh shapes; outlives `shape`
    std::unique_ptr<btCollisionShape> shape;
};

// Builds the Bullet shape with the scale baked into its dimensions. Throws std::invalid_argument,
// naming `where`, for sizes that are not positive and finite or for broken meshes.
BuiltShape buildShape(const Shape& shape, glm::vec3 scale, std::string_view where);

} // namespace engine::physics::bullet
