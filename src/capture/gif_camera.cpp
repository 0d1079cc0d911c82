// Showing and hiding the recording camera.
#include "capture/gif_camera.h"

#include "capture/completion_recording.h"
#include "platform/render/camera.h"
#include "platform/scene/game_object.h"
#include "platform/ui/graphic.h"

namespace brevant {

void GIFCamera::Show(bool show) {
  if (show && heading && CompletionRecording::Current())
    heading->text = CompletionRecording::Current()->screenshotHeading;
  if (_canvas) _canvas->SetActive(show);
  if (_camera) _camera->SetEnabled(show);
}

bool GIFCamera::shown() const { return _camera && _camera->enabled(); }

}  // namespace brevant
