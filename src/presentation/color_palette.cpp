// The current colour theme.
#include "presentation/color_palette.h"

namespace brevant {

ColorPalette* ColorPalette::inst = nullptr;

const Palette& ColorPalette::Current() {
  static const Palette kDefault;
  return inst ? inst->current() : kDefault;
}

}  // namespace brevant
