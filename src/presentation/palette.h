// The named colours of one theme.
#pragma once

#include "platform/math/color.h"

namespace brevant {

// The defaults are the built-in theme shown when no palette image could be read: a calm dusk
// sky, blue pieces with a warm inside on cream land, a green start and a gold end.
struct Palette {
  Color colSwatch{0.98f, 0.55f, 0.35f};
  Color colAmbient{0.55f, 0.55f, 0.6f};
  Color colGradientTop{0.16f, 0.2f, 0.38f};
  Color colGradientBottom{0.93f, 0.6f, 0.47f};
  Color colFog{0.93f, 0.6f, 0.47f};
  Color colLand{0.86f, 0.84f, 0.8f};
  Color colLandComplete{0.6f, 0.85f, 0.6f};
  Color colPieceOuter{0.36f, 0.5f, 0.78f};
  Color colPieceInner{0.98f, 0.55f, 0.35f};
  Color colHintTile{1, 1, 1, 0.2f};
  Color colPlacement{0.25f, 0.4f, 0.8f, 0.3f};
  Color colDestination{0.45f, 0.85f, 1.0f, 0.3f};
  Color colError{0.9f, 0.15f, 0.15f};
  Color colUndo{0.95f, 0.8f, 0.2f};
  Color colStart{0.3f, 0.75f, 0.45f};
  Color colEnd{0.95f, 0.75f, 0.2f};
  Color colBonusTile{0.95f, 0.8f, 0.2f};
  Color colUIBack_Corners{0.2f, 0.2f, 0.25f};
  Color colUIBack_Settings{0.15f, 0.15f, 0.2f};
  Color colUIBack_NextHole{0.25f, 0.3f, 0.5f};
  Color colUIBack_Tutorials{0.2f, 0.25f, 0.4f};
  Color colUIBack_Bonus{0.95f, 0.7f, 0.3f};
  Color colUIBack_BackBlocker{0.2f, 0.2f, 0.25f, 0.85f};
};

}  // namespace brevant
