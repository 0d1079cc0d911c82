// The share calls of the screens, over the share prompt and the recorder.
#include "capture/share_hook.h"

#include "capture/brevant_gif_recorder.h"
#include "capture/completion_recording.h"
#include "capture/panel_share_prompt.h"
#include "puzzle/board.h"
#include "puzzle/hole.h"

namespace brevant {

bool ShareOffered() {
  const Board* board = Board::inst;
  const CompletionRecording* recording = CompletionRecording::Current();
  // The recording on hand is of the kind of hole being played.
  return board && recording && Panel_SharePrompt::inst && board->state == GameState::Over &&
         !board->winInProcess && board->currentHole && board->currentHole->hole >= 7 &&
         board->currentGameType == recording->currentGifType;
}

void OnClicked_ShareCampaign() {
  if (Panel_SharePrompt::inst) Panel_SharePrompt::inst->campaignShare.OnClicked_Share();
}

void OnClicked_ShareDaily() {
  if (Panel_SharePrompt::inst) Panel_SharePrompt::inst->dailyShare.OnClicked_Share();
}

float ShareProgress() { return Panel_SharePrompt::RecordingProgress(); }

const std::deque<std::shared_ptr<RenderTexture>>& PreviewFrames() {
  static const std::deque<std::shared_ptr<RenderTexture>> kNone;
  const CompletionRecording* recording = CompletionRecording::Current();
  return recording && recording->recorder2 ? recording->recorder2->snapshots : kNone;
}

}  // namespace brevant
