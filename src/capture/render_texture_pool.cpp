// Handing snapshot textures out again.
#include "capture/render_texture_pool.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace brevant {

std::shared_ptr<RenderTexture> RenderTexturePool::Get(int width, int height) {
  auto same =
      std::find_if(free_.begin(), free_.end(), [&](const std::shared_ptr<RenderTexture>& t) {
        return t->width == width && t->height == height;
      });
  if (same == free_.end())
    return std::make_shared<RenderTexture>(width, height, RenderTexture::Unfilled{});
  std::shared_ptr<RenderTexture> texture = std::move(*same);
  free_.erase(same);
  return texture;
}

void RenderTexturePool::Release(std::shared_ptr<RenderTexture> texture) {
  if (!texture || texture.use_count() > 1) return;
  if (free_.size() >= kMaxFree) free_.erase(free_.begin());
  // It is drawn again before anyone reads it: a read-back's copy of its pixels is of no use.
  std::vector<std::uint8_t>().swap(texture->pixels);
  free_.push_back(std::move(texture));
}

}  // namespace brevant
