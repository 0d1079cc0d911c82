// Mesh upload: interleaved position, normal and uv, with 32-bit indices.
#include "platform/gles/mesh_cache.h"

#include <vector>

#include "platform/gles/gl_programs.h"

namespace brevant {
namespace {

void Upload(const Mesh& mesh, MeshCache::Gpu& gpu) {
  std::vector<float> data;
  data.reserve(mesh.vertices.size() * 8);
  for (size_t i = 0; i < mesh.vertices.size(); ++i) {
    Vector3 p = mesh.vertices[i];
    Vector3 n = i < mesh.normals.size() ? mesh.normals[i] : Vector3{0, 1, 0};
    Vector2 uv = i < mesh.uvs.size() ? mesh.uvs[i] : Vector2{};
    data.insert(data.end(), {p.x, p.y, p.z, n.x, n.y, n.z, uv.x, uv.y});
  }
  gpu.vao = MakeVertexArray();
  gpu.vertices = MakeBuffer();
  gpu.indices = MakeBuffer();
  glBindVertexArray(gpu.vao.get());
  glBindBuffer(GL_ARRAY_BUFFER, gpu.vertices.get());
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(),
               GL_STATIC_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indices.get());
  glBufferData(GL_ELEMENT_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)),
               mesh.indices.data(), GL_STATIC_DRAW);
  constexpr GLsizei stride = 8 * sizeof(float);
  auto offset = [](size_t floats) { return reinterpret_cast<const void*>(floats * sizeof(float)); };
  glEnableVertexAttribArray(kAttribPosition);
  glVertexAttribPointer(kAttribPosition, 3, GL_FLOAT, GL_FALSE, stride, offset(0));
  glEnableVertexAttribArray(kAttribNormal);
  glVertexAttribPointer(kAttribNormal, 3, GL_FLOAT, GL_FALSE, stride, offset(3));
  glEnableVertexAttribArray(kAttribUv);
  glVertexAttribPointer(kAttribUv, 2, GL_FLOAT, GL_FALSE, stride, offset(6));
  glBindVertexArray(0);
  gpu.indexCount = static_cast<GLsizei>(mesh.indices.size());
  gpu.vertexCount = mesh.vertices.size();
}

}  // namespace

const MeshCache::Gpu& MeshCache::Get(const MeshRef& mesh) {
  Gpu& gpu = gpu_[mesh.get()];
  bool stale = gpu.source.lock() != mesh || gpu.vertexCount != mesh->vertices.size() ||
               gpu.indexCount != static_cast<GLsizei>(mesh->indices.size());
  if (stale) {
    gpu.source = mesh;
    Upload(*mesh, gpu);
  }
  return gpu;
}

void MeshCache::Prune() {
  std::erase_if(gpu_, [](const auto& entry) { return entry.second.source.expired(); });
}

}  // namespace brevant
