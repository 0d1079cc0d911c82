// Where the hole-complete screen's parts go on a canvas of a given size: the title and the bonus
// line, the block of buttons, the clip preview and the friends' board, each clear of the others,
// of the HUD's heading at the top and of the settings' row of buttons at the bottom left (on the
// palette strip of a tall screen, in the strip's left end on a wide one). A tall screen stacks
// them; a wide one sets them in three columns.
#pragma once

#include "platform/math/vector.h"

namespace brevant {

class RectTransform;

// A box measured from the canvas's top-left corner, in canvas units, y downwards.
struct TopLeftBox {
  float x = 0, y = 0, width = 0, height = 0;
};

struct NextHoleLayout {
  TopLeftBox title, bonus;
  bool titleWraps = false;  // a narrow title box takes a long title on two lines
  // The centre of the buttons' block, whose own offsets (by hole, share and rate offer) are the
  // screen's.
  Vector2 buttonsCentre;
  TopLeftBox preview, friends;
};

// `withPreview`: the clip preview is on show, and the buttons make room for it.
NextHoleLayout LayOutNextHole(Vector2 canvasSize, bool withPreview);

// Puts `rect` at `box` of its canvas (its parent covers the canvas).
void PlaceFromTopLeft(RectTransform& rect, const TopLeftBox& box);

}  // namespace brevant
