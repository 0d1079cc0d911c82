// Quad batching with a streamed vertex buffer.
#include "platform/gles/quad_batch.h"

namespace brevant {

QuadBatch::QuadBatch() : vao_(MakeVertexArray()), buffer_(MakeBuffer()) {
  glBindVertexArray(vao_.get());
  glBindBuffer(GL_ARRAY_BUFFER, buffer_.get());
  constexpr GLsizei stride = sizeof(Vertex);
  auto offset = [](size_t floats) { return reinterpret_cast<const void*>(floats * sizeof(float)); };
  glEnableVertexAttribArray(kAttribPosition);
  glVertexAttribPointer(kAttribPosition, 3, GL_FLOAT, GL_FALSE, stride, offset(0));
  glEnableVertexAttribArray(kAttribUv);
  glVertexAttribPointer(kAttribUv, 2, GL_FLOAT, GL_FALSE, stride, offset(3));
  glEnableVertexAttribArray(kAttribColor);
  glVertexAttribPointer(kAttribColor, 4, GL_FLOAT, GL_FALSE, stride, offset(5));
  glBindVertexArray(0);
}

void QuadBatch::Add(const Vector3 c[4], Vector2 uv0, Vector2 uv1, Color color) {
  const Vector2 uv[4] = {{uv0.x, uv0.y}, {uv1.x, uv0.y}, {uv1.x, uv1.y}, {uv0.x, uv1.y}};
  // Two triangles, bottom left - top right - bottom right and bottom left - top left - top right:
  // clockwise on screen, like every front face.
  for (int i : {0, 2, 1, 0, 3, 2}) {
    const Vector3& p = c[i];
    vertices_.push_back({p.x, p.y, p.z, uv[i].x, uv[i].y, color.r, color.g, color.b, color.a});
  }
}

void QuadBatch::AddRect(float x, float y, float w, float h, Vector2 uv0, Vector2 uv1, Color color) {
  const Vector3 c[4] = {{x, y, 0}, {x + w, y, 0}, {x + w, y + h, 0}, {x, y + h, 0}};
  Add(c, uv0, uv1, color);
}

void QuadBatch::Flush(QuadPrograms& programs, const Matrix4x4& clip, GLuint texture,
                      QuadFill fill) {
  if (vertices_.empty()) return;
  const QuadProgram* program = programs.For(fill);
  if (!program) {
    vertices_.clear();
    return;
  }
  glUseProgram(program->program.get());
  glUniformMatrix4fv(program->clip, 1, GL_FALSE, clip.m.data());
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, texture);
  if (program->texture >= 0) glUniform1i(program->texture, 0);
  glBindVertexArray(vao_.get());
  glBindBuffer(GL_ARRAY_BUFFER, buffer_.get());
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)),
               vertices_.data(), GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
  triangles_ += static_cast<int>(vertices_.size() / 3);
  glBindVertexArray(0);
  vertices_.clear();
}

}  // namespace brevant
