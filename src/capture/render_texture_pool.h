// Temporary render textures for snapshots: a texture given back is handed out again for the next
// snapshot of its size, so recording does not make and free a framebuffer fifteen times a second.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/render/render_texture.h"

namespace brevant {

class RenderTexturePool {
 public:
  // A texture of the size: a free one when there is one, else a new one.
  std::shared_ptr<RenderTexture> Get(int width, int height);
  // Keeps the texture for a later Get (without its read-back pixels), unless someone else still
  // holds it (an encoding that has not read it back yet); then it simply goes when they let go
  // of it. Textures handed out are Unfilled: their pixels exist only once read back.
  void Release(std::shared_ptr<RenderTexture> texture);
  void Clear() { free_.clear(); }
  std::size_t FreeCount() const { return free_.size(); }

 private:
  static constexpr std::size_t kMaxFree = 32;  // a ring's worth and a little more
  std::vector<std::shared_ptr<RenderTexture>> free_;
};

}  // namespace brevant
