// Camera draws without a renderer: the target takes the camera's background colour.
#include "platform/headless/null_render_backend.h"

#include <algorithm>

#include "platform/render/camera.h"
#include "platform/render/render_texture.h"

namespace brevant {

void NullRenderBackend::RenderCamera(const Camera& camera) {
  RenderTexture* target = camera.targetTexture.get();
  if (!target) return;
  const Color b = camera.backgroundColor;
  const std::uint8_t rgba[4] = {ToByte(b.r), ToByte(b.g), ToByte(b.b), 255};
  target->pixels.resize(static_cast<std::size_t>(target->width) *
                        static_cast<std::size_t>(target->height) * 4);
  for (std::size_t i = 0; i + 4 <= target->pixels.size(); i += 4)
    std::copy(rgba, rgba + 4, &target->pixels[i]);
}

}  // namespace brevant
