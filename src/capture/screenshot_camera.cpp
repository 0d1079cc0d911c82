// Taking the screenshot and writing it out.
#include "capture/screenshot_camera.h"

#include "capture/png_file.h"
#include "flow/lm.h"
#include "platform/log.h"
#include "platform/render/camera.h"
#include "platform/render/render_backend.h"
#include "platform/scene/game_object.h"
#include "platform/ui/graphic.h"

namespace brevant {

// Draws one frame by hand through a camera that is switched on just for that call, and keeps the
// result in `rt`; WritePng reads the same texture back later, so a shot has to come first.
void ScreenshotCamera::TakeScreenshot() {
  if (!actualCamera) return;
  const LM* lm = LM::inst;
  if (root) root->SetActive(true);
  if (textMessage && lm) textMessage->text = lm->screenshotHeading;
  // A new texture for each shot, so whoever still holds the previous one keeps its picture.
  rt = std::make_shared<RenderTexture>(Camera::screenWidth(), Camera::screenHeight());
  if (lm && lm->camera) actualCamera->orthographicSize = lm->camera->orthographicSize;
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
