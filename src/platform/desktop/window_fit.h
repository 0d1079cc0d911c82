// Where the game's window goes: the first one fitted to the usable area of its screen in the
// game's portrait shape, a remembered one kept only while it is still on a screen.
#pragma once

#include <optional>
#include <vector>

namespace brevant {

struct ScreenRect {
  int x = 0, y = 0, width = 0, height = 0;
  bool Contains(const ScreenRect& r) const {
    return r.x >= x && r.y >= y && r.x + r.width <= x + width && r.y + r.height <= y + height;
  }
};

// The window's place on the desktop as the preferences keep it; the rectangle is the windowed
// one also while the game fills the screen.
struct WindowPlacement {
  ScreenRect rect;
  bool fullscreen = false;
};

// The largest window of the preferred size's shape, no larger than it, that fits inside `usable`
// with room for the window's frame, centred in it.
ScreenRect FitPortraitWindow(const ScreenRect& usable, int preferredWidth, int preferredHeight);

// A remembered window rectangle that can be opened as it was: its title bar lies on one of the
// usable areas and it is no larger than that area. Nothing otherwise (a screen that was
// unplugged, a smaller resolution).
std::optional<ScreenRect> StillOnAScreen(const ScreenRect& remembered,
                                         const std::vector<ScreenRect>& usableAreas);

}  // namespace brevant
