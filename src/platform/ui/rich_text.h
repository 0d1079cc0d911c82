// Splits a text with `<color=#rrggbb>` markup into runs of one colour each.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/math/color.h"

namespace brevant {

struct TextRun {
  std::string text;
  Color color;
};

// Tags nest; `</color>` returns to the colour outside. A tag that does not parse is shown as
// written, and an unclosed tag colours to the end.
std::vector<TextRun> ParseRichText(std::string_view text, Color baseColor);
// The text without its markup.
std::string StripRichText(std::string_view text);

}  // namespace brevant
