// The share calls of the screens, over the share prompt and the recorder.
#include "capture/share_hook.h"

#include "capture/brevant_gif_recorder.h"
#include "capture/panel_share_prompt.h"
#include "flow/lm.h"
#include "puzzle/hole.h"

namespace brevant {

bool ShareOffered() {
  const LM* lm = LM::inst;
  return lm && Panel_SharePrompt::inst && lm->state == GameState::Over && !lm->winInProcess &&
         lm->currentHole && lm->currentHole->hole >= 7 && lm->SaveGameTypeGifType();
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
  const LM* lm = LM::inst;
  return lm && lm->recorder2 ? lm->recorder2->snapshots : kNone;
}

}  // namespace brevant
