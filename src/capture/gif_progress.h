// What an encoding's progress value means to the share prompt.
#pragma once

namespace brevant {

// From this progress on the GIF is ready to share. An encoding reports it only once its file is
// complete on disk, so a prompt that offers the share action at this value never hands over a
// file that is still being written.
constexpr float kGifReadyProgress = 0.98f;

// The highest progress a running encoding reports: just short of ready.
constexpr float kGifWorkingProgressCap = 0.979f;

// The share action is offered once the GIF is ready (a value of exactly 0.98 counts).
constexpr bool GifShareOffered(float progress) { return progress >= kGifReadyProgress; }
// The saving indicator shows while an encoding has begun and is not ready.
constexpr bool GifSavingShown(float progress) {
  return progress > 0.0f && progress < kGifReadyProgress;
}
// Cell `cell` (from 0) of the ten-cell progress bar is lit from progress cell × 0.1 on.
constexpr bool GifProgressCellLit(float progress, int cell) {
  return progress >= static_cast<float>(cell) * 0.1f;
}

}  // namespace brevant
