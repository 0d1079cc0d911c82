// The share prompt: the screenshot as its picture, the progress bar of the GIF's encoding, and
// the share action once the file is ready, which hands the GIF (or, with nothing recorded, the
// screenshot) and its text to the device's share sheet. Until the panel is drawn it keeps the
// state its widgets would show; the widgets it is given follow that state.
#pragma once

#include <filesystem>
#include <vector>

#include "capture/share_button.h"
#include "platform/math/color.h"
#include "platform/scene/component.h"
#include "platform/scene/routine.h"

namespace brevant {

class GameObject;
class Image;
class RawImage;
class RectTransform;

class Panel_SharePrompt : public ComponentOf<Panel_SharePrompt> {
 public:
  static inline Panel_SharePrompt* inst = nullptr;

  // Widgets (scene data; any may be missing).
  GameObject* root = nullptr;        // shown while the prompt is open
  RawImage* _rawImage = nullptr;     // the picture: the screenshot
  GameObject* buttons = nullptr;     // the share action
  GameObject* savingGIF = nullptr;   // shown while encoding
  std::vector<Image*> saveProgress;  // the bar's ten cells
  Color colorProgressOn = Color::White();
  Color colorProgressOff{1, 1, 1, 0.25f};
  RectTransform* backImageRect = nullptr;
  RectTransform* rawImageRect = nullptr;

  // The toggles of the hole-complete screen's and the daily screen's share buttons.
  ShareButton campaignShare;
  ShareButton dailyShare;

  // What the panel shows.
  bool isOpen = false;
  int opens = 0;
  float progress = 0;
  bool savingShown = false;
  bool buttonsShown = false;
  int sharesSent = 0;

  void Awake() override { inst = this; }
  void OnDestroy() override {
    if (inst == this) inst = nullptr;
  }
  void RemapReferences(const CloneMap& map) override;

  void ShowSharePrompt();
  // The share action: offered only once the file to share is complete.
  void OnClickedShare();
  void OnClickedCancel();
  // The back key.
  void CancelInput() { OnClickedCancel(); }
  void SetSaveProgress(float p);
  // Closes the prompt (the container stack's going back).
  void Close();
  // A new recording, or the next hole: the prompt and both share buttons close.
  void Reset();

  // The progress the current recording's share stands at: the encoder's while it runs, else 1
  // (a finished file, or nothing recorded and the screenshot offered).
  static float RecordingProgress();
  // The file the share action hands over now: the finished GIF, else the screenshot as a PNG
  // written beside it; empty when there is neither.
  static std::filesystem::path FileToShare();

 private:
  void ShowState();
  ShareButton& ButtonInUse();
  Routine CloseAfterShare();
};

}  // namespace brevant
