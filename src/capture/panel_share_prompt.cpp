// The share prompt's progress, its share action and its closing.
#include "capture/panel_share_prompt.h"

#include <string>

#include "capture/brevant_gif_recorder.h"
#include "capture/completion_recording.h"
#include "capture/gif_progress.h"
#include "capture/screenshot_camera.h"
#include "capture/share_texts.h"
#include "persistence/gm.h"
#include "platform/app_paths.h"
#include "platform/log.h"
#include "platform/scene/game_object.h"
#include "platform/ui/graphic.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/rect_transform.h"
#include "presentation/play_sound.h"
#include "puzzle/board.h"

namespace brevant {
namespace {

// Takes a share from a ShareButton's toggle, through the encoding progress, to the share sheet.
// Progress reaches the panel through SetSaveProgress, which derives the two visibility flags, and
// ShowState copies them to whichever widgets exist. Sharing hands over the finished GIF or a
// freshly written PNG, then closes after a wait by way of the same toggle that opened the prompt.
// While lm->gifSaved is set, reopening shows where the save stands instead of starting another.
constexpr int kFrameWidth = 300;  // the recorder's width the prompt's layout is made for

const BrevantGIFRecorder* Recorder() {
  return CompletionRecording::Current() ? CompletionRecording::Current()->recorder2 : nullptr;
}

void Analytics(const std::string& event) {
  const Board* board = Board::inst;
  const CompletionRecording* recording = CompletionRecording::Current();
  if (board && board->gm && recording)
    board->gm->LogAnalytics(event, {{"Type", std::string(ToString(recording->currentGifType))}});
}

}  // namespace

// Each widget pointer goes through the clone map, so a pointer added to the class needs its own
// line here.
void Panel_SharePrompt::RemapReferences(const CloneMap& map) {
  map.Remap(root);
  map.Remap(_rawImage);
  map.Remap(buttons);
  map.Remap(savingGIF);
  map.RemapAll(saveProgress);
  map.Remap(backImageRect);
  map.Remap(rawImageRect);
}

void Panel_SharePrompt::ShowSharePrompt() {
  progress = 0;
  savingShown = buttonsShown = false;
  ShowState();
  const BrevantGIFRecorder* recorder = Recorder();
  const int width = recorder ? recorder->width : kFrameWidth;
  const float f = static_cast<float>(width) / static_cast<float>(kFrameWidth);
  if (backImageRect) backImageRect->sizeDelta.x = f * 340;
  if (rawImageRect) rawImageRect->sizeDelta.x = f * 300;
  isOpen = true;
  ++opens;
  if (root) root->SetActive(true);
  if (_rawImage) _rawImage->texture = ScreenshotCamera::inst ? ScreenshotCamera::inst->rt : nullptr;
  PlaySound(SFXType::UI_UPSELL_OPEN, true);
  Analytics("Share_Show");
}

void Panel_SharePrompt::SetSaveProgress(float p) {
  progress = p;
  savingShown = GifSavingShown(p);
  buttonsShown = GifShareOffered(p);
  ShowState();
}

void Panel_SharePrompt::ShowState() {
  for (std::size_t i = 0; i < saveProgress.size(); ++i)
    if (saveProgress[i])
      saveProgress[i]->color =
          GifProgressCellLit(progress, static_cast<int>(i)) ? colorProgressOn : colorProgressOff;
  if (savingGIF) savingGIF->SetActive(savingShown);
  if (buttons) buttons->SetActive(buttonsShown);
}

float Panel_SharePrompt::RecordingProgress() {
  const BrevantGIFRecorder* recorder = Recorder();
  return recorder && recorder->SaveRunning() ? recorder->SaveProgress() : 1.0f;
}

std::filesystem::path Panel_SharePrompt::FileToShare() {
  const BrevantGIFRecorder* recorder = Recorder();
  if (recorder && recorder->SaveFinished()) return recorder->SavePath();
  if (!ScreenshotCamera::inst || !ScreenshotCamera::inst->rt) return {};
  const std::filesystem::path folder =
      recorder && !recorder->saveFolder.empty() ? recorder->saveFolder : AppPaths::DataDir();
  const std::filesystem::path file =
      folder / ((recorder ? recorder->name : std::string("Brevant2")) + ".png");
  return ScreenshotCamera::inst->WritePng(file) ? file : std::filesystem::path();
}

void Panel_SharePrompt::OnClickedShare() {
  if (!isOpen || !buttonsShown) {
    Log::Warning("Panel_SharePrompt - the file is not ready to share yet");
    return;
  }
  PlaySound(SFXType::SHARE, true);
  const Board* board = Board::inst;
  const CompletionRecording* recording = CompletionRecording::Current();
  const std::filesystem::path file = FileToShare();
  if (file.empty() || !board || !board->gm || !board->saveData || !recording) {
    Log::Error("Panel_SharePrompt - there is nothing to share");
  } else {
    board->gm->ShareScreenshot(
        ShareText(recording->currentGifType, *board->saveData, board->gm->GetNowTime()),
        file.string());
    ++sharesSent;
    Analytics("Share_Send");
  }
  StartRoutine(CloseAfterShare());
}

Routine Panel_SharePrompt::CloseAfterShare() {
  co_await Wait(1);
  OnClickedCancel();
}

ShareButton& Panel_SharePrompt::ButtonInUse() {
  const Board* board = Board::inst;
  return board && board->currentGameType == GameType::Daily ? dailyShare : campaignShare;
}

void Panel_SharePrompt::Close() {
  savingShown = buttonsShown = false;
  ShowState();
  isOpen = false;
  if (root) root->SetActive(false);
}

void Panel_SharePrompt::OnClickedCancel() {
  Close();
  ShareButton& button = ButtonInUse();
  // OnClicked_Share is a toggle: called with shareOpen false it would open the prompt again, hence
  // the test. With it true, it repeats the harmless Close, plays the closing sound and clears the
  // flag.
  if (button.shareOpen) button.OnClicked_Share();
}

void Panel_SharePrompt::Reset() {
  // Stops a pending CloseAfterShare, which could otherwise cancel a prompt opened later.
  StopAllRoutines();
  Close();
  progress = 0;
  // Cleared directly instead of through the toggle, so a reset makes no sound.
  campaignShare.shareOpen = dailyShare.shareOpen = false;
}

void ShareButton::OnClicked_Share() {
  Panel_SharePrompt* prompt = Panel_SharePrompt::inst;
  CompletionRecording* recording = CompletionRecording::Current();
  if (!prompt || !recording) return;
  if (shareOpen) {
    prompt->Close();
    PlaySound(SFXType::UI_SETTINGS_CLOSE, true);
    shareOpen = false;
    return;
  }
  if (recording->gifSaved) {
    // An encoding already started for this recording: the prompt shows where it stands, and
    // offers the share action only once the file is complete.
    prompt->ShowSharePrompt();
    prompt->SetSaveProgress(Panel_SharePrompt::RecordingProgress());
  } else {
    recording->gifSaved = true;
    recording->processingGifSave = true;
    prompt->ShowSharePrompt();
    // Nothing recorded: no GIF, and the screenshot is offered at once.
    if (!recording->recorder2 || !recording->recorder2->Save()) prompt->SetSaveProgress(1);
  }
  PlaySound(SFXType::UI_SETTINGS_OPEN, true);
  shareOpen = true;
}

}  // namespace brevant
