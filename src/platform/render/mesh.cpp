// Built-in meshes and mesh bounds.
#include "platform/render/mesh.h"

namespace brevant {

// Computes a mesh's box from its vertices and builds the two primitive shapes. Each primitive is
// built on the first request and then shared, so changing a returned mesh changes it for every
// holder.
Bounds Mesh::LocalBounds() const {
  Bounds b;
  if (vertices.empty()) return b;
  // Starting from a real vertex instead of zero keeps the origin out of the box when the mesh lies
  // away from it.
  Vector3 lo = vertices.front(), hi = vertices.front();
  for (const Vector3& v : vertices) {
    lo = Min(lo, v);
    hi = Max(hi, v);
  }
  b.SetMinMax(lo, hi);
  return b;
}

std::shared_ptr<Mesh> Mesh::Box() {
  static const std::shared_ptr<Mesh> box = [] {
    auto m = std::make_shared<Mesh>();
    m->name = "Box";
    const Vector3 normals[6] = {{1, 0, 0},  {-1, 0, 0}, {0, 1, 0},
                                {0, -1, 0}, {0, 0, 1},  {0, 0, -1}};
    for (const Vector3& n : normals) {
      // Two axes spanning the face, chosen so (u x v) = n for counter-clockwise winding.
      Vector3 u = std::abs(n.y) > 0.5f ? Vector3{1, 0, 0} : Vector3{0, 1, 0};
      Vector3 v = Cross(n, u);
      u = Cross(v, n);
      auto base = static_cast<std::uint32_t>(m->vertices.size());
      const float s[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
      for (auto& c : s) {
        m->vertices.push_back(n * 0.5f + u * (c[0] * 0.5f) + v * (c[1] * 0.5f));
        m->normals.push_back(n);
        m->uvs.push_back({(c[0] + 1) * 0.5f, (c[1] + 1) * 0.5f});
      }
      for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) m->indices.push_back(base + i);
    }
    return m;
  }();
  return box;
}

std::shared_ptr<Mesh> Mesh::Quad() {
  static const std::shared_ptr<Mesh> quad = [] {
    auto m = std::make_shared<Mesh>();
    m->name = "Quad";
    m->vertices = {{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}};
    m->normals.assign(4, {0, 0, -1});
    m->uvs = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    m->indices = {0, 2, 1, 0, 3, 2};
    return m;
  }();
  return quad;
}

}  // namespace brevant
