// Stepping the preview through the ring.
#include "capture/ui_preview_gif.h"

#include "capture/brevant_gif_recorder.h"
#include "capture/completion_recording.h"
#include "platform/scene/frame_time.h"
#include "platform/ui/raw_image.h"

namespace brevant {

void UIPreviewGIF::OnEnable() {
  index = 0;
  nextTick = Time::time() + static_cast<double>(waitPerFrame);
}

void UIPreviewGIF::OnDisable() {
  if (preview) preview->texture = nullptr;
}

void UIPreviewGIF::Update() {
  const CompletionRecording* recording = CompletionRecording::Current();
  if (!preview || Time::time() < nextTick || !recording || !recording->recorder2) return;
  const auto& frames = recording->recorder2->snapshots;
  if (frames.empty()) return;
  // A later, shorter recording would leave the index past its end: start it again from the top.
  if (index >= static_cast<int>(frames.size())) index = 0;
  preview->texture = frames[static_cast<std::size_t>(index)];
  // The preview plays as the shared GIF will: each frame its share of a second, the last held.
  const int count = static_cast<int>(frames.size());
  const CaptureTheGIF::Timing timing = recording->recorder2->GifTiming(count);
  const bool last = index == count - 1;
  index = (index + 1) % count;
  nextTick = Time::time() + (last ? timing.finalMs : timing.frameMs) / 1000.0;
}

}  // namespace brevant
