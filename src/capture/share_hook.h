// What a screen with a share button calls: whether the finish on show can be shared, the press
// (the first press for a recording starts encoding it; a press while the prompt is open closes
// it), the progress the button shows (0 to 1; 1 once the file is whole, or at once when nothing
// was recorded and the screenshot is offered), and the recorded frames a preview loops.
#pragma once

#include <deque>
#include <memory>

#include "platform/render/render_texture.h"

namespace brevant {

// A finished hole from 7 on, shown in the mode it was recorded in.
bool ShareOffered();
// The hole-complete screen's share button and the daily screen's (each keeps its own open state).
void OnClicked_ShareCampaign();
void OnClicked_ShareDaily();
float ShareProgress();
// The recorder's frames, oldest first; empty when nothing was recorded.
const std::deque<std::shared_ptr<RenderTexture>>& PreviewFrames();

}  // namespace brevant
