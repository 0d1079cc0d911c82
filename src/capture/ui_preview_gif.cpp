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
  index = (index + 1) % static_cast<int>(frames.size());
  nextTick = Time::time() + static_cast<double>(waitPerFrame);
}

}  // namespace brevant
