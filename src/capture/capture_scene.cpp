// Building the capture objects of the play scene.
#include "capture/capture_scene.h"

#include "capture/board_views.h"
#include "capture/brevant_gif_recorder.h"
#include "capture/capture_the_gif.h"
#include "capture/completion_recording.h"
#include "capture/gif_camera.h"
#include "capture/panel_share_prompt.h"
#include "capture/screenshot_camera.h"
#include "capture/share_hook.h"
#include "capture/share_keys.h"
#include "capture/share_widgets.h"
#include "capture/ui_preview_gif.h"
#include "persistence/gm.h"
#include "platform/render/camera.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "presentation/color_palette.h"
#include "puzzle/board.h"
#include "ui/screens/ui_daily_hole.h"
#include "ui/screens/ui_next_hole.h"

namespace brevant {
namespace {

// A camera at the board camera's place that draws only when asked: what the player sees of the
// board, without the palette strip or the interface.
Camera* BoardView(Scene& scene, const Camera& board, const char* name) {
  GameObject* o = scene.CreateObject(name, &board.gameObject().transform());
  auto* c = o->AddComponent<Camera>();
  c->orthographic = board.orthographic;
  c->orthographicSize = board.orthographicSize;
  c->nearClipPlane = board.nearClipPlane;
  c->farClipPlane = board.farClipPlane;
  c->cullingMask = board.cullingMask;
  c->backgroundColor = board.backgroundColor;
  c->drawEachFrame = false;
  return c;
}

}  // namespace

std::vector<ThemedImage> BuildCapture(Scene& scene, const Board& board, CompletionRecording& out) {
  std::vector<ThemedImage> themed;
  const Palette& theme = ColorPalette::Current();
  GameObject* capture = scene.CreateObject("CaptureTheGIF");
  capture->AddComponent<CaptureTheGIF>();
  if (board.camera) {
    Camera* recording = BoardView(scene, *board.camera, "GIFCamera");
    out.recorderCamera = recording;
    out.recorderCam = recording->gameObject().AddComponent<GIFCamera>();
    out.recorderCam->_camera = recording;
    const PictureHeading recordingHeading =
        BuildPictureHeading(recording->gameObject(), *recording, theme);
    out.recorderCam->_canvas = recordingHeading.root;
    out.recorderCam->heading = recordingHeading.text;
    out.recorderCam->Show(false);

    GameObject* recorder = scene.CreateObject("GIFRecorder");
    out.recorder2 = recorder->AddComponent<BrevantGIFRecorder>();
    out.recorder2->gifCamera = recording;
    if (board.gm) out.recorder2->saveFolder = board.gm->SaveDataPath();  // the game's data folder

    auto* screenshot = scene.CreateObject("ScreenshotCamera")->AddComponent<ScreenshotCamera>();
    screenshot->actualCamera = BoardView(scene, *board.camera, "ScreenshotCameraNow");
    screenshot->actualCamera->gameObject().SetActive(false);
    const PictureHeading shotHeading =
        BuildPictureHeading(screenshot->gameObject(), *screenshot->actualCamera, theme);
    screenshot->root = shotHeading.root;
    screenshot->textMessage = shotHeading.text;
    auto* views = capture->AddComponent<BoardViews>();
    views->board = board.camera;
    views->views = {recording, screenshot->actualCamera};
    for (const PictureHeading& h : {recordingHeading, shotHeading})
      themed.push_back({h.band, &Palette::colUIBack_Corners, kHeadingBandAlpha});
  }
  // Over the HUD (10) and the board's own panels.
  GameObject* canvas = scene.CreateObject("ShareCanvas");
  canvas->AddComponent<Canvas>()->sortingOrder = 30;
  canvas->AddComponent<RectTransform>();
  auto* prompt = canvas->AddComponent<Panel_SharePrompt>();
  BuildSharePromptCard(*canvas, *prompt, theme);
  scene.CreateObject("ShareKeys")->AddComponent<ShareKeys>();
  return themed;
}

namespace {

// The hooks of one share toggle of the prompt. The press is a toggle: closing asks only while the
// prompt is open, or it would open again.
ScreenShareHooks HooksOf(ShareButton Panel_SharePrompt::*button, void (*press)()) {
  ScreenShareHooks hooks;
  hooks.openPrompt = press;
  hooks.closePrompt = [button, press] {
    if (Panel_SharePrompt::inst && (Panel_SharePrompt::inst->*button).shareOpen) press();
  };
  hooks.promptOpen = [button] {
    return Panel_SharePrompt::inst && Panel_SharePrompt::inst->isOpen &&
           (Panel_SharePrompt::inst->*button).shareOpen;
  };
  return hooks;
}

}  // namespace

std::vector<ThemedImage> ConnectShare(UINextHole& screen) {
  screen.share = HooksOf(&Panel_SharePrompt::campaignShare, OnClicked_ShareCampaign);
  if (UIDailyHole::inst)
    UIDailyHole::inst->share = HooksOf(&Panel_SharePrompt::dailyShare, OnClicked_ShareDaily);
  // The recorded finish loops in the screen's preview slot, beside its share button.
  if (!screen.previewSlot) return {};
  UIPreviewGIF* preview =
      BuildClipPreview(screen.previewSlot->gameObject(), ColorPalette::Current());
  return {{preview->frame, &Palette::colUIBack_Corners, kPreviewFrameAlpha}};
}

}  // namespace brevant
