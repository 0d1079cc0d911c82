// Fitting the window to the screen it opens on.
#include "platform/desktop/window_fit.h"

#include <algorithm>

namespace brevant {
namespace {

// Room left around the window for its frame and title bar, which SDL cannot measure before the
// window exists.
constexpr int kFrameRoomX = 16;
constexpr int kFrameRoomY = 48;
constexpr int kSmallest = 120;
constexpr int kTitleBarHeight = 24;
constexpr int kTitleBarRoom = 32;

}  // namespace

ScreenRect FitPortraitWindow(const ScreenRect& usable, int preferredWidth, int preferredHeight) {
  const int roomW = std::max(kSmallest, usable.width - kFrameRoomX);
  const int roomH = std::max(kSmallest, usable.height - kFrameRoomY);
  // The scale that keeps the preferred size's shape inside the room, never above 1.
  const double scale = std::min({1.0, static_cast<double>(roomW) / preferredWidth,
                                 static_cast<double>(roomH) / preferredHeight});
  ScreenRect r;
  r.width = std::max(1, static_cast<int>(preferredWidth * scale));
  r.height = std::max(1, static_cast<int>(preferredHeight * scale));
  r.x = usable.x + (usable.width - r.width) / 2;
  // Window managers place the frame at the position asked for and the drawing area below its
  // title bar: the frame, title bar included, is centred.
  r.y = usable.y + std::max(0, (usable.height - r.height - kTitleBarRoom) / 2);
  return r;
}

std::optional<ScreenRect> StillOnAScreen(const ScreenRect& remembered,
                                         const std::vector<ScreenRect>& usableAreas) {
  if (remembered.width < kSmallest || remembered.height < kSmallest) return std::nullopt;
  const ScreenRect titleBar{remembered.x, remembered.y, std::min(remembered.width, 200),
                            kTitleBarHeight};
  for (const ScreenRect& area : usableAreas)
    if (area.Contains(titleBar) && remembered.width <= area.width &&
        remembered.height <= area.height)
      return remembered;
  return std::nullopt;
}

}  // namespace brevant
