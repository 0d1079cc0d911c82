// Rectangles placed one way on a portrait screen and another on a landscape one, and placed again
// whenever the screen turns (a window resized, fullscreen toggled).
#pragma once

#include <vector>

#include "platform/math/vector.h"
#include "platform/scene/component.h"

namespace brevant {

class RectTransform;

// The bottom share of the screen the palette camera draws the palette strip in.
inline constexpr float kPaletteScreenShare = 0.22f;
// On a portrait screen the menus' row stands this far (canvas units) above the strip's top: a gap
// of 15 and the row's 72.
inline constexpr float kBottomRowGap = 15, kBottomRowHeight = 72,
                       kBottomRowTop = kBottomRowGap + kBottomRowHeight;

// A rectangle's place in its parent, as a RectTransform holds it.
struct RectPlacement {
  Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
  void ApplyTo(RectTransform& r) const;
};

class ScreenShapeLayout : public ComponentOf<ScreenShapeLayout> {
 public:
  struct Entry {
    RectTransform* target;
    RectPlacement portrait, landscape;
  };
  std::vector<Entry> entries;

  // Places `target` at once for the screen as it is, and again each time it turns.
  void Add(RectTransform& target, const RectPlacement& portrait, const RectPlacement& landscape);
  // The screen is wider than it is tall.
  static bool Landscape();

  void Update() override;
  void RemapReferences(const CloneMap& map) override;

 private:
  void Apply(bool landscape);
  int placedFor_ = -1;  // 0 portrait, 1 landscape, -1 not yet placed
};

}  // namespace brevant
