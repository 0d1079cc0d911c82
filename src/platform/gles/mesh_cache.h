// GPU copies of the scene's meshes, made on first draw and dropped when the mesh is gone.
#pragma once

#include <map>
#include <memory>

#include "platform/gles/gl_handles.h"
#include "platform/render/mesh.h"

namespace brevant {

class MeshCache {
 public:
  struct Gpu {
    GlVertexArray vao;
    GlBuffer vertices, indices;
    GLsizei indexCount = 0;
    size_t vertexCount = 0;  // what was uploaded, to notice a mesh rebuilt in place
    std::weak_ptr<Mesh> source;
  };

  // The uploaded copy of `mesh`, uploading it when new or changed.
  const Gpu& Get(const MeshRef& mesh);
  // Forgets copies whose meshes no longer exist.
  void Prune();

 private:
  std::map<const Mesh*, Gpu> gpu_;
};

}  // namespace brevant
