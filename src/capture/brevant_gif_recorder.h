// The finish recorder: while recording, snapshots of the recording camera at a fixed rate into a
// short ring of render textures; on request, the ring encoded into the shared GIF.
#pragma once

#include <deque>
#include <filesystem>
#include <memory>
#include <string>

#include "capture/capture_the_gif.h"
#include "platform/scene/component.h"

namespace brevant {

class Camera;

class BrevantGIFRecorder : public ComponentOf<BrevantGIFRecorder> {
 public:
  Camera* gifCamera = nullptr;  // renders the recorded view; snapshots are taken while it is on
  bool recording = false;
  std::string dir = "gifs";       // not used by saving
  std::string name = "Brevant2";  // the file the share flow sends: "<data folder>/Brevant2.gif"
  int width = 300;
  int height = 534;
  int frames = 30;     // ring capacity
  int frameRate = 15;  // snapshots a second, and frames a second in the GIF
  // The GIF rests on its last frame at least this long, and loops in no less than
  // `shortestLoopSeconds`: a finish of a second and a half is over before a viewer sees it.
  float holdFinishSeconds = 1;
  float shortestLoopSeconds = 2.5f;
  float multi_perc = 1;  // frame size over screen size when the frame was fitted to the screen
  int paletteSize = 256;
  GifPaletteMode paletteMode = GifPaletteMode::EveryFrame;
  int maxGifSize = 0;
  std::deque<std::shared_ptr<RenderTexture>> snapshots;  // oldest first
  float lastSnapshot = 0;
  float saveTime = 0;
  // Where Save writes; the persistent data folder when empty.
  std::filesystem::path saveFolder;

  // Fits the frame to the screen's proportions (a wider screen widens the frame, the height
  // stays) and starts recording from the game time.
  void StartRecorder();
  void StartRecorder(int screenWidth, int screenHeight, float gameTime);
  void StopRecorder() { recording = false; }
  // Releases every snapshot and stops an encoding still running (joining its worker), so a
  // later recording never meets an old file being written.
  void ClearMemory();

  ~BrevantGIFRecorder() override {
    if (encoding_) encoding_->Cancel();  // its callbacks point here
  }
  void Update() override;
  void OnDestroy() override { ClearMemory(); }
  // One frame's recording at `gameTime`: a snapshot when one is due, while recording and the
  // camera is on; the oldest is let go once the ring holds more than `frames`.
  void TakeSnapshotIfDue(float gameTime);

  // How the ring plays: each snapshot for 1 / frameRate, the last held (see holdFinishSeconds).
  CaptureTheGIF::Timing GifTiming(int frameCount) const;
  // Starts encoding the ring into `saveFolder`/`name`.gif. An empty ring encodes nothing:
  // false, and the share prompt offers the screenshot instead.
  bool Save();
  // Writes the ring as true-colour PNG files `folder`/frame_000.png, frame_001.png, ... (the
  // frames an encoding is given, for comparing encoders); false when one cannot be written.
  bool WriteFrames(const std::filesystem::path& folder) const;
  // The encoder's progress, for the share prompt's bar.
  void SavProgress(float progress);
  // The encoding has ended: logged, and the prompt's bar is full (a failed file is not offered).
  void SaveComplete(bool complete);

  // 0 before a save, the encoder's progress during it, 1 once it has ended.
  float SaveProgress() const;
  bool SaveRunning() const { return encoding_ && !encoding_->Done(); }
  // Where the worker of the current save stands (it may be done before the game's side has seen
  // it); Cancelled with no save.
  GifJobState SaveWorkerState() const {
    return encoding_ ? encoding_->State() : GifJobState::Cancelled;
  }
  // The GIF is complete at SavePath(): only then may it be shared.
  bool SaveFinished() const { return saveFinished_; }
  std::filesystem::path SavePath() const { return savePath_; }

 private:
  std::shared_ptr<GifRingEncoding> encoding_;
  std::filesystem::path savePath_;
  bool saveFinished_ = false;
};

}  // namespace brevant
