// The recording camera's switch: on while a finish is recorded, with the overlay shown in the
// recording. The camera itself draws only when the recorder takes a snapshot.
#pragma once

#include "platform/scene/component.h"

namespace brevant {

class Camera;
class GameObject;
class Text;

class GIFCamera : public ComponentOf<GIFCamera> {
 public:
  GameObject* _canvas = nullptr;  // the overlay drawn into the recording
  Camera* _camera = nullptr;      // the recording camera
  Text* heading = nullptr;        // on the overlay: the level flow's screenshotHeading

  void Awake() override { Show(false); }
  // Sets the overlay active and the camera enabled to `show`; shown, the overlay's heading is the
  // finished hole's.
  void Show(bool show);
  bool shown() const;
  void RemapReferences(const CloneMap& map) override {
    map.Remap(_canvas);
    map.Remap(_camera);
    map.Remap(heading);
  }
};

}  // namespace brevant
