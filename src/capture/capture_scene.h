// The play scene's recording and sharing: the capture service, the recording camera and its
// recorder, the screenshot camera with its heading, the share prompt's card, the clip preview and
// the developer share key.
#pragma once

namespace brevant {

class LM;
class Scene;
class UINextHole;

// Needs the board camera (lm.camera): the recording and screenshot cameras see what it sees.
void BuildCapture(Scene& scene, LM& lm);
// The hole-complete screen's share button opens and closes the share prompt.
void ConnectShare(UINextHole& screen);

}  // namespace brevant
