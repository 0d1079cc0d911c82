// The finish recorder's timing, ring and save hand-over.
#include "capture/brevant_gif_recorder.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "capture/gif_progress.h"
#include "capture/panel_share_prompt.h"
#include "capture/png_file.h"
#include "platform/app_paths.h"
#include "platform/log.h"
#include "platform/render/camera.h"
#include "platform/render/render_backend.h"
#include "platform/scene/frame_time.h"

namespace brevant {

// Films the finish: Update puts snapshots of gifCamera into a ring while recording is on, and Save
// hands the ring to CaptureTheGIF, which encodes it over later frames. The encoding reports back
// through callbacks that drive the share prompt's bar and set saveFinished_. Those callbacks hold
// a bare pointer to this object, so an encoding has to be cancelled before the recorder goes away
// or starts another.
void BrevantGIFRecorder::StartRecorder() {
  StartRecorder(Camera::screenWidth(), Camera::screenHeight(), static_cast<float>(Time::time()));
}

void BrevantGIFRecorder::StartRecorder(int screenWidth, int screenHeight, float gameTime) {
  multi_perc = 1;
  const float screenAspect = static_cast<float>(screenWidth) / static_cast<float>(screenHeight);
  const float frameAspect = static_cast<float>(width) / static_cast<float>(height);
  // A 1600 x 1068 screen with the 300 x 534 frame gives multi_perc 0.5 and width 800; a narrower
  // screen leaves the width alone and multi_perc at 1.
  if (screenAspect > frameAspect) {
    multi_perc = static_cast<float>(height) / static_cast<float>(screenHeight);
    width = static_cast<int>(std::nearbyint(static_cast<float>(screenWidth) * multi_perc));
  }
  lastSnapshot = gameTime;
  recording = true;
}

void BrevantGIFRecorder::ClearMemory() {
  if (Panel_SharePrompt::inst) Panel_SharePrompt::inst->Reset();
  if (encoding_) encoding_->Cancel();
  encoding_.reset();
  savePath_.clear();
  saveFinished_ = false;
  // Instance() could put a new service into the scene, which is unwanted here since OnDestroy also
  // comes this way; with no service left, clear() drops the textures.
  CaptureTheGIF* capture = CaptureTheGIF::Existing();
  for (std::shared_ptr<RenderTexture>& s : snapshots)
    if (capture) capture->ReleaseTemporary(std::move(s));
  snapshots.clear();
}

void BrevantGIFRecorder::Update() { TakeSnapshotIfDue(static_cast<float>(Time::time())); }

void BrevantGIFRecorder::TakeSnapshotIfDue(float gameTime) {
  if (!recording || !gifCamera || !gifCamera->isActiveAndEnabled()) return;
  if (gameTime < lastSnapshot + 1.0f / static_cast<float>(frameRate)) return;
  CaptureTheGIF* capture = CaptureTheGIF::Instance();
  if (!capture) return;
  // Counted from now and not from the time it was due, so a long frame costs snapshots instead of
  // causing a burst to catch up.
  lastSnapshot = gameTime;
  snapshots.push_back(capture->SnapshotCamera(width, height, *gifCamera));
  // At the default 30 frames and 15 a second the ring holds about the last two seconds.
  while (snapshots.size() > static_cast<std::size_t>(frames)) {
    capture->ReleaseTemporary(std::move(snapshots.front()));
    snapshots.pop_front();
  }
}

CaptureTheGIF::Timing BrevantGIFRecorder::GifTiming(int frameCount) const {
  // A GIF counts in hundredths: the frame's share of a second rounded to them (15 a second
  // plays at 7 hundredths), so the loop adds up to what was asked for.
  const int frameMs = 10 * static_cast<int>(std::lround(100.0 / std::max(frameRate, 1)));
  const int playedMs = std::max(frameCount - 1, 0) * frameMs;
  const int holdMs = static_cast<int>(std::lround(holdFinishSeconds * 1000));
  const int loopMs = static_cast<int>(std::lround(shortestLoopSeconds * 1000));
  return {frameMs, std::max({frameMs, holdMs, loopMs - playedMs})};
}

bool BrevantGIFRecorder::Save() {
  saveTime = static_cast<float>(Time::time());
  if (encoding_) encoding_->Cancel();
  encoding_.reset();
  saveFinished_ = false;
  savePath_.clear();
  CaptureTheGIF* capture = CaptureTheGIF::Instance();
  if (snapshots.empty() || !capture) {
    Log::Warning("BrevantGIFRecorder::Save - nothing was recorded, so there is no GIF to share");
    return false;
  }
  const std::filesystem::path output =
      CaptureTheGIF::MakeFile(saveFolder.empty() ? AppPaths::DataDir() : saveFolder, name);
  GifRingEncoding::Callbacks callbacks;
  callbacks.progress = [this](float p) { SavProgress(p); };
  callbacks.finish = [this](bool complete) { SaveComplete(complete); };
  encoding_ = capture->MakeGif({snapshots.begin(), snapshots.end()}, output, paletteSize,
                               paletteMode, maxGifSize,
                               GifTiming(static_cast<int>(snapshots.size())), std::move(callbacks));
  if (encoding_) savePath_ = output;
  return encoding_ != nullptr;
}

void BrevantGIFRecorder::SavProgress(float progress) {
  if (Panel_SharePrompt::inst) Panel_SharePrompt::inst->SetSaveProgress(progress);
}

void BrevantGIFRecorder::SaveComplete(bool complete) {
  char seconds[32];
  std::snprintf(seconds, sizeof seconds, "%.2f",
                static_cast<double>(static_cast<float>(Time::time()) - saveTime));
  Log::Info(std::string("GIF Save Finished in ") + seconds + "s ");
  saveFinished_ = complete;
  if (!complete)
    Log::Error(
        "BrevantGIFRecorder - the GIF could not be written; the screenshot is offered instead");
  if (Panel_SharePrompt::inst) Panel_SharePrompt::inst->SetSaveProgress(1);
}

float BrevantGIFRecorder::SaveProgress() const {
  if (!encoding_) return 0;
  // The worker's file may be whole a frame before this side has finished the save and knows the
  // file to share: until then the save is not ready, whatever the worker says.
  return encoding_->Done() ? 1.0f : std::min(encoding_->Progress(), kGifWorkingProgressCap);
}

bool BrevantGIFRecorder::WriteFrames(const std::filesystem::path& folder) const {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  int index = 0;
  for (const std::shared_ptr<RenderTexture>& texture : snapshots) {
    RenderBackend::Current().ReadPixels(*texture);
    char file[32];
    std::snprintf(file, sizeof file, "frame_%03d.png", index++);
    if (!WritePngBottomUp(folder / file, texture->width, texture->height, texture->pixels))
      return false;
  }
  return true;
}

}  // namespace brevant
