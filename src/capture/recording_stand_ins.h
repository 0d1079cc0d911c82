// The recorder of a solved hole's flourish, its camera and the screenshot camera. Their capture
// and encoding come with the recording work; for now each keeps the state the completion
// sequence sets and records its calls, and the screenshot notes what was on show when taken.
#pragma once

#include <vector>

#include "platform/math/vector.h"
#include "platform/scene/component.h"

namespace brevant {

class BrevantGIFRecorder : public ComponentOf<BrevantGIFRecorder> {
 public:
  bool recording = false;
  int starts = 0;
  int memoryClears = 0;

  void StartRecorder() {
    recording = true;
    ++starts;
  }
  void StopRecorder() { recording = false; }
  // Releases every snapshot of the ring.
  void ClearMemory() { ++memoryClears; }
};

// Switches the recording camera (and its overlay) on and off.
class GIFCamera : public ComponentOf<GIFCamera> {
 public:
  bool shown = false;
  int shows = 0;
  void Show(bool show) {
    shown = show;
    shows += show ? 1 : 0;
  }
};

class ScreenshotCamera : public ComponentOf<ScreenshotCamera> {
 public:
  static inline ScreenshotCamera* inst = nullptr;

  struct Shot {
    bool startMarkerShown;
    Vector3 endMarker;
  };
  std::vector<Shot> shots;

  void Awake() override { inst = this; }
  void OnDestroy() override {
    if (inst == this) inst = nullptr;
  }
  // Notes the current hole's markers as the shot sees them.
  void TakeScreenshot();
};

}  // namespace brevant
