// Showing and hiding the clip preview.
#include "capture/clip_preview_stand_in.h"

#include "capture/brevant_gif_recorder.h"
#include "capture/panel_share_prompt.h"
#include "capture/share_hook.h"
#include "capture/ui_preview_gif.h"
#include "flow/lm.h"
#include "platform/scene/game_object.h"

namespace brevant {

// Keeps the preview visible only while a share is offered, recorder2 exists and is not recording,
// there are preview frames and the share prompt is closed. SetActive is called only when the state
// changes.
void ClipPreviewStandIn::Update() {
  if (!preview) return;
  const LM* lm = LM::inst;
  const bool show = ShareOffered() && lm->recorder2 && !lm->recorder2->recording && !PreviewFrames().empty() &&
                    !Panel_SharePrompt::inst->isOpen;
  if (preview->gameObject().activeSelf() != show) preview->gameObject().SetActive(show);
}

}  // namespace brevant
