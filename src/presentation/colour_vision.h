// How far apart two colours look, to normal eyes and to colour-blind ones: the CIEDE2000
// difference of the colours as seen, with the dichromacies simulated by the matrices of Machado,
// Oliveira and Fernandes (2009, severity 1).
#pragma once

#include <array>
#include <string_view>

#include "platform/math/color.h"

namespace brevant {

enum class Vision { Normal, Deuteranopia, Protanopia, Tritanopia };
inline constexpr std::array<Vision, 4> kVisions = {Vision::Normal, Vision::Deuteranopia,
                                                   Vision::Protanopia, Vision::Tritanopia};
std::string_view VisionName(Vision v);

// The colour (sRGB, alpha ignored) as eyes with `vision` see it.
Color SimulateVision(Color c, Vision vision);

// A colour in CIELAB (D65).
struct Lab {
  double l = 0, a = 0, b = 0;
};
Lab ToLab(Color srgb);

// The CIEDE2000 colour difference, of two CIELAB colours or of two sRGB ones (alpha ignored).
double DeltaE2000(const Lab& a, const Lab& b);
double DeltaE2000(Color a, Color b);

// The difference of two colours as eyes with `vision` see them.
double SeenDifference(Color a, Color b, Vision vision);

}  // namespace brevant
