// The finish recorder: a ring of snapshots taken at a fixed rate while recording, encoded into
// the shared GIF on request, one read-back a frame. Engine-free: snapshots come from a source.
#pragma once

#include <deque>
#include <filesystem>
#include <memory>
#include <string>

#include "capture/frame_image.h"
#include "capture/gif_encoding_job.h"

namespace brevant {

// One recorded frame, held where the renderer keeps it until it is read back for encoding.
class GifSnapshot {
 public:
  virtual ~GifSnapshot() = default;
  virtual FrameImage ReadBack() const = 0;
};

// Takes snapshots through the recording camera (the game's GIF camera; a fake in tests).
class GifSnapshotSource {
 public:
  virtual ~GifSnapshotSource() = default;
  virtual std::unique_ptr<GifSnapshot> SnapshotCamera(int width, int height) = 0;
};

enum class GifPaletteMode { EveryFrame = 0, FirstFrame = 1 };

class BrevantGIFRecorder {
 public:
  bool recording = false;
  std::string name = "Brevant2";  // the file the share flow sends: "<data folder>/Brevant2.gif"
  int width = 300;
  int height = 534;
  int frames = 30;       // ring capacity
  int frameRate = 15;    // snapshots a second
  float multi_perc = 1;  // frame size over screen size when the frame was fitted to the screen
  int paletteSize = 256;
  GifPaletteMode paletteMode = GifPaletteMode::EveryFrame;
  int maxGifSize = 0;
  float lastSnapshot = 0;
  float saveTime = 0;

  // Fits the frame to the screen's proportions (a wider screen widens the frame, the height
  // stays) and starts recording from `gameTime`.
  void StartRecorder(int screenWidth, int screenHeight, float gameTime);
  void StopRecorder() { recording = false; }
  // Releases every snapshot (and cancels an encoding still running, which owns its copies).
  void ClearMemory();

  // Every frame: takes a snapshot when one is due (while recording and the camera is on), and
  // while saving, reads back the next snapshot for the encoder and notes a finished save.
  void Update(float gameTime, bool cameraEnabled, GifSnapshotSource& source);

  // Starts encoding the ring into `folder`/`name`.gif. An empty ring encodes nothing: false.
  bool Save(const std::filesystem::path& folder, float gameTime);
  // 0 before a save, the encoder's progress during it, 1 once the file is complete.
  float SaveProgress() const;
  bool SaveFinished() const { return job_ && job_->Finished(); }
  std::filesystem::path SavePath() const { return job_ ? job_->Output() : std::filesystem::path(); }

  const std::deque<std::unique_ptr<GifSnapshot>>& Snapshots() const { return snapshots_; }

 private:
  std::deque<std::unique_ptr<GifSnapshot>> snapshots_;  // oldest first
  std::unique_ptr<GifEncodingJob> job_;
  std::size_t handedOver_ = 0;
  bool completionLogged_ = false;
};

}  // namespace brevant
