// The game's window and its OpenGL ES 3.0 context: the only code that calls SDL's video and GL
// context functions.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/desktop/window_fit.h"

struct SDL_Window;

namespace brevant {

struct WindowOptions {
  std::string title = "Brevant";
  int width = 540;  // portrait by default, in window points
  int height = 960;
  bool fullscreen = false;
  // The game's own window: where it was last time, if that is still on a screen; else the
  // preferred size shrunk to fit the usable area of the screen (panels and docks left out).
  // Without it the window is made at exactly the preferred size (tests, benchmarks).
  bool fitToScreen = false;
  std::optional<WindowPlacement> remembered;
};

enum class WindowFailure { NoDisplay, NoGlContext };

struct WindowError {
  WindowFailure kind;
  std::string message;  // one line, for the player
};

struct PixelSize {
  int width = 0, height = 0;
  bool hasArea() const { return width > 0 && height > 0; }
};

// SDL's video system, which a window needs. Its start-up may fork a helper process (libdbus
// launching a session bus where none is known); a process that forks while threads of its own
// run can leave the child stuck on a lock one of them held, and itself waiting on the child.
// So a program that starts threads while its window opens starts video before them.
class DesktopVideo {
 public:
  // Null, with the reason in one line, when there is no display to reach.
  static std::unique_ptr<DesktopVideo> Start(std::optional<WindowError>& error);
  ~DesktopVideo();
  DesktopVideo(const DesktopVideo&) = delete;
  DesktopVideo& operator=(const DesktopVideo&) = delete;

 private:
  struct StartKey {};  // only Start makes one

 public:
  explicit DesktopVideo(StartKey) {}
};

// Tells the player, in a message box of the desktop, of a fault that stops the game before it can
// draw; false when no box could be shown. It waits for the player to close it.
bool ShowErrorBox(const std::string& title, const std::string& message);

class DesktopWindow {
 public:
  // Opens the window with a current GL ES 3.0 context, or says in one line why it cannot. The
  // first form starts video itself.
  static std::unique_ptr<DesktopWindow> Open(const WindowOptions& options,
                                             std::optional<WindowError>& error);
  static std::unique_ptr<DesktopWindow> Open(std::unique_ptr<DesktopVideo> video,
                                             const WindowOptions& options,
                                             std::optional<WindowError>& error);
  ~DesktopWindow();
  DesktopWindow(const DesktopWindow&) = delete;
  DesktopWindow& operator=(const DesktopWindow&) = delete;

  // What GL draws into, in pixels (larger than the window on a HiDPI screen); no area while
  // the window is minimised.
  PixelSize DrawableSize() const;
  // The window in points, the unit of mouse positions.
  PixelSize WindowSize() const;
  bool minimised() const;
  bool hasInputFocus() const;
  // Fills the screen, or goes back to the window it was.
  void ToggleFullscreen();
  bool fullscreen() const;
  // Where the window is, to open it there next time.
  WindowPlacement Placement() const;
  // Buffer swaps wait for the display's refresh; without it the frame loop paces itself.
  bool vsync() const;
  // The refresh rate of the window's display; 60 when it does not say.
  int RefreshRate() const;
  // Holds off the screensaver (and the display's sleep) while true.
  void KeepScreenAwake(bool awake);
  // The display's dots per inch in drawable pixels; 0 when the display does not say.
  float DotsPerInch() const;
  void SwapBuffers();
  std::uint32_t windowId() const;

 private:
  struct Handles;
  struct OpenKey {};  // only Open makes windows

 public:
  DesktopWindow(OpenKey, std::unique_ptr<Handles> handles);

 private:
  std::unique_ptr<Handles> handles_;
};

}  // namespace brevant
