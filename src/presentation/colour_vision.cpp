// Colour-blindness simulation and the CIEDE2000 difference.
#include "presentation/colour_vision.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace brevant {
namespace {

using Matrix = std::array<std::array<double, 3>, 3>;

// Machado, Oliveira and Fernandes (2009), severity 1.0, on linear RGB.
constexpr Matrix kDeuteranopia = {{{0.367322, 0.860646, -0.227968},
                                   {0.280085, 0.672501, 0.047413},
                                   {-0.011820, 0.042940, 0.968881}}};
constexpr Matrix kProtanopia = {{{0.152286, 1.052583, -0.204868},
                                 {0.114503, 0.786281, 0.099216},
                                 {-0.003882, -0.048116, 1.051998}}};
constexpr Matrix kTritanopia = {{{1.255528, -0.076749, -0.178779},
                                 {-0.078411, 0.930809, 0.147602},
                                 {0.004733, 0.691367, 0.303900}}};

double ToLinear(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }
double ToGamma(double c) {
  c = std::clamp(c, 0.0, 1.0);
  return c <= 0.0031308 ? 12.92 * c : 1.055 * std::pow(c, 1 / 2.4) - 0.055;
}

}  // namespace

Lab ToLab(Color c) {
  const double r = ToLinear(static_cast<double>(c.r)), g = ToLinear(static_cast<double>(c.g)),
               b = ToLinear(static_cast<double>(c.b));
  // sRGB to XYZ (D65), relative to the white point.
  const double x = (0.4124564 * r + 0.3575761 * g + 0.1804375 * b) / 0.95047;
  const double y = 0.2126729 * r + 0.7151522 * g + 0.0721750 * b;
  const double z = (0.0193339 * r + 0.1191920 * g + 0.9503041 * b) / 1.08883;
  auto f = [](double t) {
    return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116;
  };
  return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

namespace {

double Degrees(double radians) { return radians * 180 / std::numbers::pi; }
double Radians(double degrees) { return degrees * std::numbers::pi / 180; }

}  // namespace

std::string_view VisionName(Vision v) {
  switch (v) {
    case Vision::Normal:
      return "normal";
    case Vision::Deuteranopia:
      return "deuteranopia";
    case Vision::Protanopia:
      return "protanopia";
    case Vision::Tritanopia:
      return "tritanopia";
  }
  return "?";
}

Color SimulateVision(Color c, Vision vision) {
  const Matrix* m = vision == Vision::Deuteranopia ? &kDeuteranopia
                    : vision == Vision::Protanopia ? &kProtanopia
                    : vision == Vision::Tritanopia ? &kTritanopia
                                                   : nullptr;
  if (!m) return c;
  const double in[3] = {ToLinear(static_cast<double>(c.r)), ToLinear(static_cast<double>(c.g)),
                        ToLinear(static_cast<double>(c.b))};
  double out[3];
  for (int i = 0; i < 3; ++i) out[i] = (*m)[i][0] * in[0] + (*m)[i][1] * in[1] + (*m)[i][2] * in[2];
  return {static_cast<float>(ToGamma(out[0])), static_cast<float>(ToGamma(out[1])),
          static_cast<float>(ToGamma(out[2])), c.a};
}

double DeltaE2000(Color first, Color second) { return DeltaE2000(ToLab(first), ToLab(second)); }

double DeltaE2000(const Lab& p, const Lab& q) {
  const double c1 = std::hypot(p.a, p.b), c2 = std::hypot(q.a, q.b);
  const double cBar = (c1 + c2) / 2;
  const double g = 0.5 * (1 - std::sqrt(std::pow(cBar, 7) / (std::pow(cBar, 7) + std::pow(25, 7))));
  const double a1 = (1 + g) * p.a, a2 = (1 + g) * q.a;
  const double c1p = std::hypot(a1, p.b), c2p = std::hypot(a2, q.b);
  auto hue = [](double b, double a) {
    if (a == 0 && b == 0) return 0.0;
    const double h = Degrees(std::atan2(b, a));
    return h < 0 ? h + 360 : h;
  };
  const double h1 = hue(p.b, a1), h2 = hue(q.b, a2);
  const double dL = q.l - p.l, dC = c2p - c1p;
  double dh = 0;
  if (c1p * c2p != 0) {
    dh = h2 - h1;
    if (dh > 180) dh -= 360;
    else if (dh < -180) dh += 360;
  }
  const double dH = 2 * std::sqrt(c1p * c2p) * std::sin(Radians(dh / 2));
  const double lBar = (p.l + q.l) / 2, cBarP = (c1p + c2p) / 2;
  double hBar = h1 + h2;
  if (c1p * c2p != 0) {
    if (std::abs(h1 - h2) <= 180) hBar /= 2;
    else hBar = h1 + h2 < 360 ? (hBar + 360) / 2 : (hBar - 360) / 2;
  }
  const double t = 1 - 0.17 * std::cos(Radians(hBar - 30)) + 0.24 * std::cos(Radians(2 * hBar)) +
                   0.32 * std::cos(Radians(3 * hBar + 6)) - 0.20 * std::cos(Radians(4 * hBar - 63));
  const double dTheta = 30 * std::exp(-std::pow((hBar - 275) / 25, 2));
  const double rc = 2 * std::sqrt(std::pow(cBarP, 7) / (std::pow(cBarP, 7) + std::pow(25, 7)));
  const double sl = 1 + 0.015 * std::pow(lBar - 50, 2) / std::sqrt(20 + std::pow(lBar - 50, 2));
  const double sc = 1 + 0.045 * cBarP, sh = 1 + 0.015 * cBarP * t;
  const double rt = -std::sin(Radians(2 * dTheta)) * rc;
  return std::sqrt(std::pow(dL / sl, 2) + std::pow(dC / sc, 2) + std::pow(dH / sh, 2) +
                   rt * (dC / sc) * (dH / sh));
}

double SeenDifference(Color a, Color b, Vision vision) {
  return DeltaE2000(SimulateVision(a, vision), SimulateVision(b, vision));
}

}  // namespace brevant
