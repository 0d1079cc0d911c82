// The placeholder formatter and the digit-triple conversion.
#include "ui/text/text_format.h"

#include <cctype>

namespace brevant {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::string FormatText(std::string_view f, const std::vector<std::string>& args) {
  std::string out;
  out.reserve(f.size());
  for (size_t i = 0; i < f.size(); ++i) {
    char c = f[i];
    if (c == '{' && i + 1 < f.size() && f[i + 1] == '{') {
      out += '{';
      ++i;
      continue;
    }
    if (c == '}' && i + 1 < f.size() && f[i + 1] == '}') {
      out += '}';
      ++i;
      continue;
    }
    if (c != '{') {
      out += c;
      continue;
    }
    size_t close = f.find('}', i);
    size_t j = i + 1;
    size_t index = 0;
    bool number = j < f.size() && IsDigit(f[j]);
    while (j < f.size() && IsDigit(f[j]) && index < 100000)
      index = index * 10 + static_cast<size_t>(f[j++] - '0');
    bool wellFormed =
        number && close != std::string_view::npos && (j == close || f[j] == ':' || f[j] == ',');
    if (wellFormed && index < args.size()) {
      out += args[index];
      i = close;
    } else {
      out += c;  // kept as written; the rest of the text still reads
    }
  }
  return out;
}

std::string ConvertDigitPlaceholders(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    char c = text[i];
    bool triple = (c == '0' || c == '1' || c == '2') && i + 2 < text.size() && text[i + 1] == c &&
                  text[i + 2] == c;
    bool alone = triple && (i == 0 || !IsDigit(text[i - 1])) &&
                 (i + 3 >= text.size() || !IsDigit(text[i + 3]));
    if (alone) {
      out += '{';
      out += c;
      out += '}';
      i += 3;
      continue;
    }
    // A run of digits is copied whole, so a triple inside it is never taken apart.
    if (IsDigit(c)) {
      while (i < text.size() && IsDigit(text[i])) out += text[i++];
      continue;
    }
    out += c;
    ++i;
  }
  return out;
}

}  // namespace brevant
