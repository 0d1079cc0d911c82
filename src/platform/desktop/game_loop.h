// The desktop frame loop: events, a scene step and a drawn frame, until the window closes.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>

namespace brevant {

// Frames a second while the game is minimised or another window has the focus.
inline constexpr int kBackgroundRate = 10;

class DesktopWindow;
class FrameRenderer;
class Scene;

struct LoopOptions {
  int maxFrames = 0;                                // 0 runs until the window closes
  std::optional<std::filesystem::path> screenshot;  // written from the last frame drawn
  // After the window's events reached the input state, before the scene steps.
  std::function<void()> beforeStep;
  // After a frame is drawn: a file to write that frame to, if one is wanted now.
  std::function<std::optional<std::filesystem::path>()> captureRequest;
  // The drawable size changed (also when it shrank to nothing).
  std::function<void()> onResize;
  // After a frame is drawn: true ends the loop there.
  std::function<bool()> quitAfterFrame;
  // The player's screenshot key (F12) writes the next frame drawn into this folder, then tells
  // the file (empty when it could not be written).
  std::filesystem::path screenshotFolder;
  std::function<void(const std::filesystem::path&)> screenshotTaken;
  // True while the screensaver should be held off (a hole is being played).
  std::function<bool()> keepScreenAwake;
  // False draws each frame as soon as the last is done, in front (benchmarks measuring frames).
  bool paced = true;
  // A frame that would show exactly what the window shows already is not drawn again: the scene
  // still steps (sound, timers, the game's logic), only the drawing and the buffer swap are
  // spared. Off when unpaced, so a benchmark's frames are all drawn.
  bool keepUnchangedFrames = true;
};

// The loop also ends when the game asks to quit (Application::Quit), passes the window's
// minimise and focus loss to the scene as a pause, and paces frames: to the display's rate when
// buffer swaps do not wait for it, to the target frame rate when that is lower, and to
// kBackgroundRate while the window is minimised or in the background; a frame that shows
// nothing new is not drawn (see keepUnchangedFrames).
// Returns false when a requested screenshot could not be written.
bool RunGameLoop(DesktopWindow& window, FrameRenderer& renderer, Scene& scene,
                 const LoopOptions& options);

}  // namespace brevant
