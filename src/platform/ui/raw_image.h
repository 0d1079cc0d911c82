// A UI rectangle showing a render texture as a camera last drew it (nothing is read back),
// tinted by its colour: previews of recordings and screenshots.
#pragma once

#include <memory>

#include "platform/render/render_texture.h"
#include "platform/ui/graphic.h"

namespace brevant {

class RawImage : public ComponentOf<RawImage>, public Graphic {
 public:
  std::shared_ptr<RenderTexture> texture;
};

}  // namespace brevant
