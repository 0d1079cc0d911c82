// Triangle meshes: positions, normals and indices, built in code.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/math/geometry.h"
#include "platform/math/vector.h"

namespace brevant {

struct Mesh {
  std::string name;
  std::vector<Vector3> vertices;
  std::vector<Vector3> normals;
  std::vector<Vector2> uvs;
  std::vector<std::uint32_t> indices;  // triangles, counter-clockwise seen from outside

  Bounds LocalBounds() const;

  // A unit cube centred on the origin.
  static std::shared_ptr<Mesh> Box();
  // A unit square in the local x-y plane, facing -z (towards a camera looking along +z).
  static std::shared_ptr<Mesh> Quad();
};

using MeshRef = std::shared_ptr<Mesh>;

}  // namespace brevant
