// The render backend of runs without a window: a camera drawn into a texture fills it with its
// background colour, and reading back leaves the pixels as they are. Snapshots, screenshots and
// GIFs are then plain frames of a known colour.
#pragma once

#include "platform/render/render_backend.h"

namespace brevant {

class NullRenderBackend final : public RenderBackend {
 public:
  void RenderCamera(const Camera& camera) override;
  void ReadPixels(RenderTexture&) override {}
};

}  // namespace brevant
