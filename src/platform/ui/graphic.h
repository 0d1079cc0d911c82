// UI graphics drawn inside their RectTransform: a base with a colour, images and texts.
#pragma once

#include <string>

#include "platform/math/color.h"
#include "platform/scene/component.h"
#include "platform/tween/tween_engine.h"
#include "platform/ui/font.h"
#include "platform/ui/texture2d.h"

namespace brevant {

class Graphic : public AlphaTarget, public ColorTarget {
 public:
  Color color = Color::White();
  // Multiplies `color` when drawn: the highlight and press looks of widgets set it, so the
  // authored colour stays as it was.
  Color tint = Color::White();
  // Whether the pointer can hit this graphic (read by the UI event system).
  bool raycastTarget = true;

  float GetAlpha() const override { return color.a; }
  void SetAlpha(float alpha) override { color.a = alpha; }
  Color GetColor() const override { return color; }
  void SetColor(Color c) override { color = c; }
};

// A filled rectangle, optionally showing a texture tinted by the colour. A sprite is a texture.
class Image : public ComponentOf<Image>, public Graphic {
 public:
  Texture2DRef texture;
  // With `preserveAspect` the texture keeps its shape, centred in the rectangle.
  bool preserveAspect = false;
};

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

// A text in its rectangle: wrapped at the rectangle's width, placed by its alignment, shaped
// and ordered for its script (Arabic joins and runs right to left).
// `<color=#rrggbb>…</color>` (or #rrggbbaa) colours a stretch of it.
class Text : public ComponentOf<Text>, public Graphic {
 public:
  std::string text;   // UTF-8
  int fontSize = 24;  // canvas units
  TextAnchor alignment = TextAnchor::UpperLeft;
  float lineSpacing = 1;
  bool wrap = true;  // false: one line a paragraph, however long
  // Left and right alignment swap for a text that runs right to left (a list in Arabic lines up
  // on its right edge).
  bool mirrorForRightToLeft = false;
  FontRef font;  // null: the language's font (Font::Default())
};

}  // namespace brevant
