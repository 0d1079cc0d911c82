// Until the hole-complete screen is built, the clip preview stands on its own at the bottom left:
// shown once a recorded finish is over and while it is on show, hidden while the share prompt is
// open and from the next hole on.
#pragma once

#include "platform/scene/component.h"

namespace brevant {

class UIPreviewGIF;

class ClipPreviewStandIn : public ComponentOf<ClipPreviewStandIn> {
 public:
  UIPreviewGIF* preview = nullptr;

  void Update() override;
  void RemapReferences(const CloneMap& map) override { map.Remap(preview); }
};

}  // namespace brevant
