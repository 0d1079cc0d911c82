// The colour markup of UI texts.
#include "platform/ui/rich_text.h"

#include <optional>

namespace brevant {
namespace {

// Splits marked-up text into runs of one colour each. ParseRichText walks the text once, keeping a
// stack of open colours with the base colour at the bottom and collecting characters until the
// colour changes. A tag that does not parse stays in the text as ordinary characters.
// StripRichText uses the same parser, so it removes exactly the tags that would have taken effect.
std::optional<int> HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return std::nullopt;
}

// "#rrggbb" or "#rrggbbaa".
std::optional<Color> ParseHexColor(std::string_view s) {
  // Both lengths leave an even number of digits after the '#', so reading them in pairs stays in
  // range.
  if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return std::nullopt;
  // Alpha starts at 255, so the six-digit form is opaque: "#ff8000" gives 255, 128, 0, 255.
  std::uint8_t bytes[4] = {255, 255, 255, 255};
  for (size_t i = 1, b = 0; i < s.size(); i += 2, ++b) {
    auto hi = HexDigit(s[i]), lo = HexDigit(s[i + 1]);
    if (!hi || !lo) return std::nullopt;
    bytes[b] = static_cast<std::uint8_t>(*hi * 16 + *lo);
  }
  return Color::FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

}  // namespace

std::vector<TextRun> ParseRichText(std::string_view text, Color baseColor) {
  constexpr std::string_view kOpen = "<color=", kClose = "</color>";
  std::vector<TextRun> runs;
  std::vector<Color> stack{baseColor};
  std::string pending;
  auto flush = [&] {
    if (pending.empty()) return;
    if (!runs.empty() && runs.back().color == stack.back()) runs.back().text += pending;
    else runs.push_back({pending, stack.back()});
    pending.clear();
  };
  size_t i = 0;
  while (i < text.size()) {
    std::string_view rest = text.substr(i);
    if (rest.starts_with(kOpen)) {
      size_t end = rest.find('>');
      if (end != std::string_view::npos) {
        if (auto c = ParseHexColor(rest.substr(kOpen.size(), end - kOpen.size()))) {
          flush();
          stack.push_back(*c);
          i += end + 1;
          continue;
        }
      }
    } else if (rest.starts_with(kClose) && stack.size() > 1) {
      flush();
      stack.pop_back();
      i += kClose.size();
      continue;
    }
    pending += text[i++];
  }
  flush();
  return runs;
}

std::string StripRichText(std::string_view text) {
  std::string out;
  for (const TextRun& r : ParseRichText(text, Color::White())) out += r.text;
  return out;
}

}  // namespace brevant
