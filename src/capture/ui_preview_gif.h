// The looping preview of the recorded finish: a raw image stepped through the recorder's frames at
// the shared GIF's pace (its last frame held), showing each as the recording camera drew it.
#pragma once

#include "platform/scene/component.h"

namespace brevant {

class Image;
class RawImage;

class UIPreviewGIF : public ComponentOf<UIPreviewGIF> {
 public:
  RawImage* preview = nullptr;
  Image* frame = nullptr;      // the frame around the picture, in the theme's corner colour
  float waitPerFrame = 0.05f;  // before the first frame
  double nextTick = 0;         // game time of the next frame
  int index = 0;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void RemapReferences(const CloneMap& map) override {
    map.Remap(preview);
    map.Remap(frame);
  }
};

}  // namespace brevant
