// What of the play screen the interface covers, measured for the board camera: the heading's band
// across the top, the palette strip across the bottom, and the HUD's and the menus' buttons.
#pragma once

#include "platform/math/vector.h"
#include "puzzle/cm.h"

namespace brevant {

class Camera;
class RectTransform;
class UIScore;

struct PlayScreenParts {
  const RectTransform* headingBand = nullptr;
  const UIScore* hud = nullptr;
  const RectTransform* bottomRow = nullptr;  // its active children are the buttons
  Vector2 bottomRowShown;                    // the row's anchored position when it is in
  const Camera* paletteCamera = nullptr;
};

// The cover of the parts at rest, as they stand when slid in and faded in: the view is framed for
// the interface a player sees, and does not widen and narrow as the HUD and the row slide in and
// out or a button fades (the hint button while offered, the skip button in its place).
CoveredScreen MeasureCover(const PlayScreenParts& parts);

}  // namespace brevant
