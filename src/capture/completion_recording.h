// The completion sequence's recording as the level manager holds it: the recorder and its camera,
// the heading over the frames, and how far the save of the solved hole's GIF has got. The capture
// parts reach the scene's through Current().
#pragma once

#include <string>

#include "puzzle/vocabulary.h"

namespace brevant {

class BrevantGIFRecorder;
class Camera;
class GameObject;
class GIFCamera;

struct CompletionRecording {
  GameType currentGifType = GameType::Campaign;  // the kind of hole the last recording shows
  bool gifSaved = false;                         // its save was asked for
  bool gifSaveComplete = false;
  bool processingGifSave = false;
  double gifSaveStartTime = 0;
  std::string screenshotHeading;  // over the recording's frames and the screenshot
  Camera* recorderCamera = nullptr;
  GIFCamera* recorderCam = nullptr;
  BrevantGIFRecorder* recorder2 = nullptr;
  GameObject* shareBounceGO = nullptr;

  // The scene's recording (its level manager's); null when there is none.
  static CompletionRecording* Current() { return current_; }
  // The level manager's lifetime: it is the scene's recording until it goes.
  static void Register(CompletionRecording* r) { current_ = r; }
  static void Unregister(const CompletionRecording* r) {
    if (current_ == r) current_ = nullptr;
  }

 private:
  static inline CompletionRecording* current_ = nullptr;
};

}  // namespace brevant
