// Coloured, textured quads gathered on the CPU and drawn in one call: UI, text and particles.
#pragma once

#include <utility>
#include <vector>

#include "platform/gles/gl_handles.h"
#include "platform/gles/gl_programs.h"
#include "platform/math/color.h"
#include "platform/math/matrix.h"
#include "platform/math/vector.h"

namespace brevant {

class QuadBatch {
 public:
  QuadBatch();

  // Corners in order: bottom left, bottom right, top right, top left; uv (u0, v0) at the
  // bottom left and (u1, v1) at the top right.
  void Add(const Vector3 corners[4], Vector2 uv0, Vector2 uv1, Color color);
  void AddRect(float x, float y, float w, float h, Vector2 uv0, Vector2 uv1, Color color);
  bool empty() const { return vertices_.empty(); }
  // Draws what was added with `texture` (0 for none) read as `fill`, then empties the batch.
  void Flush(QuadPrograms& programs, const Matrix4x4& clip, GLuint texture, QuadFill fill);
  // Triangles drawn since the count was last taken, which sets it back to 0.
  int TakeTriangleCount() { return std::exchange(triangles_, 0); }

 private:
  struct Vertex {
    float x, y, z, u, v, r, g, b, a;
  };
  std::vector<Vertex> vertices_;
  GlVertexArray vao_;
  GlBuffer buffer_;
  int triangles_ = 0;
};

}  // namespace brevant
