// SDL video start-up, the window and the GL ES 3.0 context, each released by its owner.
#include "platform/desktop/desktop_window.h"

#include <cstdlib>
#include <vector>

#include <SDL.h>

#include "platform/desktop/quit_signals.h"
#include "platform/log.h"

namespace brevant {
namespace {

struct WindowDeleter {
  void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
};
struct ContextDeleter {
  void operator()(void* c) const { SDL_GL_DeleteContext(c); }
};

bool EnvSet(const char* name) {
  const char* v = std::getenv(name);
  return v && *v;
}

std::vector<ScreenRect> UsableAreas() {
  std::vector<ScreenRect> areas;
  for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
    SDL_Rect r;
    if (SDL_GetDisplayUsableBounds(i, &r) == 0) areas.push_back({r.x, r.y, r.w, r.h});
  }
  return areas;
}

// The remembered rectangle when it is still on a screen; else the preferred size fitted to the
// first screen's usable area.
ScreenRect WindowRectFor(const WindowOptions& options) {
  const std::vector<ScreenRect> areas = UsableAreas();
  if (options.remembered)
    if (auto kept = StillOnAScreen(options.remembered->rect, areas)) return *kept;
  if (areas.empty()) return {0, 0, options.width, options.height};
  return FitPortraitWindow(areas[0], options.width, options.height);
}

}  // namespace

// Declared in this order so the context goes before the window and the window before SDL video.
struct DesktopWindow::Handles {
  std::unique_ptr<DesktopVideo> video;
  std::unique_ptr<SDL_Window, WindowDeleter> window;
  std::unique_ptr<void, ContextDeleter> context;
  ScreenRect windowed;  // the window's rectangle when it last was not fullscreen
  bool vsync = false;
  bool screenAwake = false;
};

DesktopWindow::DesktopWindow(OpenKey, std::unique_ptr<Handles> handles)
    : handles_(std::move(handles)) {}
DesktopWindow::~DesktopWindow() = default;

std::unique_ptr<DesktopVideo> DesktopVideo::Start(std::optional<WindowError>& error) {
  constexpr const char* kNoDisplay =
      "no display to open a window on (DISPLAY and WAYLAND_DISPLAY are unset); "
      "brevant-cli play runs the game without one";
  // Without a display server SDL could still pick a console driver; a desktop game wants a window.
  if (!EnvSet("SDL_VIDEODRIVER") && !EnvSet("DISPLAY") && !EnvSet("WAYLAND_DISPLAY")) {
    error = WindowError{WindowFailure::NoDisplay, kNoDisplay};
    return nullptr;
  }
  // Touches arrive as finger events and the mouse as mouse events; the pump makes them one pointer.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // The name the desktop shows for the game (the screensaver's inhibition among others).
  SDL_SetHint(SDL_HINT_APP_NAME, "Brevant");
  // SDL 2.26 reads the window's class (X11) and app id (Wayland) from its environment; this runs
  // before any thread of the game starts.
  setenv("SDL_VIDEO_X11_WMCLASS", BREVANT_APP_ID, 0);
  setenv("SDL_VIDEO_WAYLAND_WMCLASS", BREVANT_APP_ID, 0);
  SDL_SetHint(SDL_HINT_SCREENSAVER_INHIBIT_ACTIVITY_NAME, "Playing a hole");
  // The screensaver is held off only while a hole is played (the frame loop says when).
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  // The game catches SIGINT and SIGTERM itself (SDL only would when they were left at their
  // defaults), so both quit through the frame loop and its last save.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  CatchQuitSignals();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = WindowError{WindowFailure::NoDisplay,
                        std::string("cannot reach the display (") + SDL_GetError() +
                            "); brevant-cli play runs the game without one"};
    return nullptr;
  }
  // When no display server answers, SDL falls back to drivers that draw nowhere: an invisible
  // game would run at full speed and hold the data folder. Only a driver asked for by name
  // (tests, benchmarks) may be one of those.
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  if ((driver == "offscreen" || driver == "dummy") && !EnvSet("SDL_VIDEODRIVER")) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    error = WindowError{WindowFailure::NoDisplay,
                        "no display server answers (DISPLAY or WAYLAND_DISPLAY names none that "
                        "runs); brevant-cli play runs the game without one"};
    return nullptr;
  }
  return std::make_unique<DesktopVideo>(StartKey{});
}

DesktopVideo::~DesktopVideo() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

bool ShowErrorBox(const std::string& title, const std::string& message) {
  return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr) ==
         0;
}

std::unique_ptr<DesktopWindow> DesktopWindow::Open(const WindowOptions& options,
                                                   std::optional<WindowError>& error) {
  auto video = DesktopVideo::Start(error);
  if (!video) return nullptr;
  return Open(std::move(video), options, error);
}

std::unique_ptr<DesktopWindow> DesktopWindow::Open(std::unique_ptr<DesktopVideo> video,
                                                   const WindowOptions& options,
                                                   std::optional<WindowError>& error) {
  auto handles = std::make_unique<Handles>();
  handles->video = std::move(video);

  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);

  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  int width = options.width, height = options.height;
  int x = static_cast<int>(SDL_WINDOWPOS_CENTERED), y = static_cast<int>(SDL_WINDOWPOS_CENTERED);
  if (options.fitToScreen) {
    const ScreenRect place = WindowRectFor(options);
    x = place.x;
    y = place.y;
    width = place.width;
    height = place.height;
  }
  handles->windowed = {x, y, width, height};
  if (options.fullscreen) {
    flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    // Made at the screen's size from the start: a window made small and then grown to fill the
    // screen kept, with Mesa's software GL and no window manager, a drawing surface of its first
    // size, so only a corner of the screen was drawn.
    SDL_DisplayMode desktop;
    if (SDL_GetDesktopDisplayMode(0, &desktop) == 0 && desktop.w > 0 && desktop.h > 0) {
      width = desktop.w;
      height = desktop.h;
    }
  }
  handles->window.reset(SDL_CreateWindow(options.title.c_str(), x, y, width, height, flags));
  if (!handles->window) {
    error = WindowError{WindowFailure::NoDisplay,
                        std::string("cannot open a window (") + SDL_GetError() +
                            "); brevant-cli play runs the game without one"};
    return nullptr;
  }
  handles->context.reset(SDL_GL_CreateContext(handles->window.get()));
  if (!handles->context) {
    error =
        WindowError{WindowFailure::NoGlContext,
                    std::string("cannot create an OpenGL ES 3.0 context (") + SDL_GetError() + ")"};
    return nullptr;
  }
  SDL_GL_MakeCurrent(handles->window.get(), handles->context.get());
  handles->vsync = SDL_GL_SetSwapInterval(1) == 0;
  if (!handles->vsync) Log::Info("Desktop: no vertical sync; the frame loop paces the frames");
  // SDL holds the screensaver off from the start; the game does only while a hole is played.
  SDL_EnableScreenSaver();
  return std::make_unique<DesktopWindow>(OpenKey{}, std::move(handles));
}

PixelSize DesktopWindow::DrawableSize() const {
  if (minimised()) return {};
  PixelSize s;
  SDL_GL_GetDrawableSize(handles_->window.get(), &s.width, &s.height);
  return s;
}

PixelSize DesktopWindow::WindowSize() const {
  PixelSize s;
  SDL_GetWindowSize(handles_->window.get(), &s.width, &s.height);
  return s;
}

bool DesktopWindow::minimised() const {
  return (SDL_GetWindowFlags(handles_->window.get()) & SDL_WINDOW_MINIMIZED) != 0;
}

bool DesktopWindow::fullscreen() const {
  return (SDL_GetWindowFlags(handles_->window.get()) & SDL_WINDOW_FULLSCREEN) != 0;
}

void DesktopWindow::ToggleFullscreen() {
  SDL_Window* w = handles_->window.get();
  if (!fullscreen()) {
    ScreenRect& r = handles_->windowed;
    SDL_GetWindowPosition(w, &r.x, &r.y);
    SDL_GetWindowSize(w, &r.width, &r.height);
    SDL_SetWindowFullscreen(w, SDL_WINDOW_FULLSCREEN_DESKTOP);
    return;
  }
  SDL_SetWindowFullscreen(w, 0);
  const ScreenRect& r = handles_->windowed;
  SDL_SetWindowSize(w, r.width, r.height);
  SDL_SetWindowPosition(w, r.x, r.y);
}

WindowPlacement DesktopWindow::Placement() const {
  WindowPlacement p{handles_->windowed, fullscreen()};
  if (!p.fullscreen && !minimised()) {
    SDL_GetWindowPosition(handles_->window.get(), &p.rect.x, &p.rect.y);
    SDL_GetWindowSize(handles_->window.get(), &p.rect.width, &p.rect.height);
  }
  return p;
}

bool DesktopWindow::vsync() const { return handles_->vsync; }

int DesktopWindow::RefreshRate() const {
  SDL_DisplayMode mode;
  const int display = SDL_GetWindowDisplayIndex(handles_->window.get());
  if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0)
    return mode.refresh_rate;
  return 60;
}

void DesktopWindow::KeepScreenAwake(bool awake) {
  if (awake == handles_->screenAwake) return;
  handles_->screenAwake = awake;
  if (awake) SDL_DisableScreenSaver();
  else SDL_EnableScreenSaver();
}

bool DesktopWindow::hasInputFocus() const {
  return (SDL_GetWindowFlags(handles_->window.get()) & SDL_WINDOW_INPUT_FOCUS) != 0;
}

float DesktopWindow::DotsPerInch() const {
  int display = SDL_GetWindowDisplayIndex(handles_->window.get());
  float ddpi = 0;
  if (display < 0 || SDL_GetDisplayDPI(display, &ddpi, nullptr, nullptr) != 0) return 0;
  // SDL measures in window points; the pointer is measured in drawable pixels.
  PixelSize points = WindowSize(), pixels = DrawableSize();
  float scale = points.width > 0 && pixels.width > 0
                    ? static_cast<float>(pixels.width) / static_cast<float>(points.width)
                    : 1.0f;
  return ddpi * scale;
}

void DesktopWindow::SwapBuffers() { SDL_GL_SwapWindow(handles_->window.get()); }

std::uint32_t DesktopWindow::windowId() const { return SDL_GetWindowID(handles_->window.get()); }

}  // namespace brevant
