// The play scene's recording and sharing: the capture service, the recording camera and its
// recorder, the screenshot camera with its heading, the share prompt's card, the clip preview and
// the developer share key.
#pragma once

#include <vector>

#include "presentation/ui_color_palette_switcher.h"

namespace brevant {

class Board;
struct CompletionRecording;
class Scene;
class UINextHole;

// Needs the board camera (board.camera): the recording and screenshot cameras see what it sees, in
// its sky. The recorder, its camera and the camera's heading go into `out`. Returns the pieces
// that wear the theme's colours (the pictures' heading bands), for the theme switcher.
std::vector<ThemedImage> BuildCapture(Scene& scene, const Board& board, CompletionRecording& out);
// The share buttons of the hole-complete screen and of the daily overlay open and close the share
// prompt, each on its own toggle; the hole-complete screen's preview slot loops the recording.
// Returns the preview's themed frame.
std::vector<ThemedImage> ConnectShare(UINextHole& screen);

}  // namespace brevant
