// The hole-complete screen's layout for tall and wide screens.
#include "ui/screens/next_hole_layout.h"

#include <algorithm>

#include "platform/ui/rect_transform.h"
#include "ui/widgets/screen_shape_layout.h"

namespace brevant {
namespace {

// The settings' row (gear, themes, mode button) stays on show with the screen: it spans this
// much from the left edge; on a tall screen it stands on the palette strip, on a wide one it lies
// in the strip's left end.
constexpr float kMargin = 16;
constexpr float kRowLeftWidth = 240;
float RowBottomOnTall(Vector2 c) { return kPaletteScreenShare * c.y + kBottomRowGap; }
float RowTopOnWide(Vector2 c) { return kPaletteScreenShare / 2 * c.y + kBottomRowHeight / 2; }
// The HUD's heading and its icon hang this far down from the top edge.
constexpr float kHudBottom = 120;
// The recorder's frame shape.
constexpr float kFrameAspect = 300.0f / 534.0f;
// The buttons' block reaches 115 above its centre (the share button's top) and 283 below it (the
// Next button's bottom, under the leaderboard button).
constexpr float kBlockAbove = 115;
constexpr float kFriendsTitle = 52, kFriendsRow = 52;

NextHoleLayout Tall(Vector2 c, bool withPreview) {
  NextHoleLayout l;
  l.title = {(c.x - 480) / 2, 130, 480, 54};
  l.bonus = {(c.x - 480) / 2, 186, 480, 40};
  // The preview stands at the left under the bonus line, the buttons beside it to the right; the
  // whole block ends above the settings' row.
  l.preview = {kMargin, 240, 160, 160 / kFrameAspect - 8};
  l.buttonsCentre = {c.x / 2 + (withPreview ? 90.0f : 0.0f), 240 + kBlockAbove};
  // The friends' board under the settings' row, across the screen: its title and three rows
  // (more scroll).
  const float top = c.y - RowBottomOnTall(c) + 10;
  l.friends = {kMargin, top, c.x - 2 * kMargin,
               std::min(c.y - top - 8, kFriendsTitle + 3 * kFriendsRow)};
  return l;
}

NextHoleLayout Wide(Vector2 c) {
  NextHoleLayout l;
  // Right, under the HUD's heading: the title (on two lines when long), the bonus line, the
  // friends' board to the bottom.
  const float right = c.x - 320;
  l.title = {right, kHudBottom, 304, 100};
  l.titleWraps = true;
  l.bonus = {right, kHudBottom + 104, 304, 40};
  l.friends = {right, kHudBottom + 154, 304, c.y - kHudBottom - 154 - 10};
  // Middle: the buttons, between the settings' row and the right column.
  l.buttonsCentre = {(kMargin + kRowLeftWidth + right) / 2, kHudBottom + kBlockAbove};
  // Left: the preview over the settings' row, as wide as the row at most.
  const float bottom = c.y - RowTopOnWide(c) - 10;
  const float height = std::min(bottom - (kHudBottom + 10), kRowLeftWidth / kFrameAspect);
  const float width = height * kFrameAspect;
  l.preview = {kMargin + (kRowLeftWidth - width) / 2, bottom - height, width, height};
  return l;
}

}  // namespace

NextHoleLayout LayOutNextHole(Vector2 canvasSize, bool withPreview) {
  return canvasSize.x > canvasSize.y ? Wide(canvasSize) : Tall(canvasSize, withPreview);
}

void PlaceFromTopLeft(RectTransform& rect, const TopLeftBox& box) {
  rect.anchorMin = rect.anchorMax = rect.pivot = {0, 1};
  rect.anchoredPosition = {box.x, -box.y};
  rect.sizeDelta = {box.width, box.height};
}

}  // namespace brevant
