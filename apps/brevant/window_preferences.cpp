// Reading and writing the window's placement in the preferences.
#include "window_preferences.h"

#include "platform/prefs/preferences.h"

namespace brevant {
namespace {

constexpr const char* kX = "windowX";
constexpr const char* kY = "windowY";
constexpr const char* kWidth = "windowWidth";
constexpr const char* kHeight = "windowHeight";
constexpr const char* kFullscreen = "windowFullscreen";

}  // namespace

std::optional<WindowPlacement> LoadWindowPlacement(const Preferences& prefs) {
  if (!prefs.HasKey(kWidth) || !prefs.HasKey(kHeight)) return std::nullopt;
  WindowPlacement p;
  p.rect = {prefs.GetInt(kX), prefs.GetInt(kY), prefs.GetInt(kWidth), prefs.GetInt(kHeight)};
  p.fullscreen = prefs.GetInt(kFullscreen) == 1;
  return p;
}

void SaveWindowPlacement(Preferences& prefs, const WindowPlacement& placement) {
  prefs.SetInt(kX, placement.rect.x);
  prefs.SetInt(kY, placement.rect.y);
  prefs.SetInt(kWidth, placement.rect.width);
  prefs.SetInt(kHeight, placement.rect.height);
  prefs.SetInt(kFullscreen, placement.fullscreen ? 1 : 0);
  prefs.Save();
}

}  // namespace brevant
