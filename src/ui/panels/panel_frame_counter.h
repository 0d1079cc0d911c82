// A diagnostic readout in the top left corner: the last frame's milliseconds and the frame rate,
// refreshed four times a second. F shows and hides it.
#pragma once

#include "platform/scene/component.h"

namespace brevant {

class GameObject;
class Text;

class Panel_FrameCounter : public ComponentOf<Panel_FrameCounter> {
 public:
  GameObject* _root = nullptr;
  Text* frameText = nullptr;
  Text* perSecond = nullptr;
  float updateFrequency = 0.25f;  // unscaled seconds
  double nextUpdate = 0;
  bool shown = false;

  void Update() override;
  void RemapReferences(const CloneMap& map) override;
};

// Builds the readout (hidden until F) on `canvas`.
Panel_FrameCounter* BuildFrameCounter(GameObject& canvas);

}  // namespace brevant
