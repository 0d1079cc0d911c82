// Taking the screenshot and writing it out.
#include "capture/screenshot_camera.h"

#include "capture/completion_recording.h"
#include "capture/png_file.h"
#include "platform/log.h"
#include "platform/render/camera.h"
#include "platform/render/render_backend.h"
#include "platform/scene/game_object.h"
#include "platform/ui/graphic.h"
#include "puzzle/board.h"

namespace brevant {

void ScreenshotCamera::TakeScreenshot() {
  if (!actualCamera) return;
  const CompletionRecording* recording = CompletionRecording::Current();
  const Board* board = Board::inst;
  if (root) root->SetActive(true);
  if (textMessage && recording) textMessage->text = recording->screenshotHeading;
  rt = std::make_shared<RenderTexture>(Camera::screenWidth(), Camera::screenHeight());
  if (board && board->camera) actualCamera->orthographicSize = board->camera->orthographicSize;
  actualCamera->targetTexture = rt;
  actualCamera->gameObject().SetActive(true);
  actualCamera->Render();
  actualCamera->gameObject().SetActive(false);
  if (root) root->SetActive(false);
  ++shots;
}

bool ScreenshotCamera::WritePng(const std::filesystem::path& file) const {
  if (!rt) {
    Log::Error("ScreenshotCamera - there is no screenshot to write to " + file.string());
    return false;
  }
  // The pixels are fetched here and not when shooting, so a screenshot that is never written costs
  // no read-back.
  RenderBackend::Current().ReadPixels(*rt);
  return WritePngBottomUp(file, rt->width, rt->height, rt->pixels);
}

}  // namespace brevant
