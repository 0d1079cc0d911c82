// The save format's JSON text writer: spacing, string escapes and number forms.
#include "persistence/json_text_writer.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace brevant {
namespace {

std::string FormatGeneral(double value, int precision) {
  char buf[64];
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
  auto [end, ec] =
      std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, precision);
  if (ec != std::errc()) return "0";
  std::string text(buf, end);
#else
  // A standard library without floating-point to_chars (the browser build's): printf's %g is
  // the same form by definition.
  const int length = std::snprintf(buf, sizeof buf, "%.*g", precision, value);
  if (length <= 0 || length >= static_cast<int>(sizeof buf)) return "0";
  std::string text(buf, static_cast<std::size_t>(length));
#endif
  for (char& c : text)
    if (c == 'e') c = 'E';
  // A negative zero (a rounded -0.4, say) is written as plain 0.
  if (text == "-0") return std::string(1, '0');
  return text;
}

void AppendUnicodeEscape(std::string& out, unsigned unit) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "\\u%04x", unit & 0xFFFFu);
  out += buf;
}

// Decodes one UTF-8 sequence at `i`; a malformed byte decodes as U+FFFD and is skipped alone.
char32_t DecodeUtf8(std::string_view s, std::size_t& i) {
  auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  unsigned char lead = byte(i);
  int extra = lead >= 0xF5 ? -1 : lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC2 ? 1 : -1;
  if (extra < 0 || i + static_cast<std::size_t>(extra) >= s.size()) {
    ++i;
    return U'\uFFFD';
  }
  char32_t cp = lead & (0x3F >> extra);
  for (int k = 1; k <= extra; ++k) {
    unsigned char c = byte(i + static_cast<std::size_t>(k));
    if ((c & 0xC0) != 0x80) {
      ++i;
      return U'\uFFFD';
    }
    cp = (cp << 6) | (c & 0x3Fu);
  }
  i += static_cast<std::size_t>(extra) + 1;
  return cp;
}

}  // namespace

// JSON has no infinity and no NaN: a reader would refuse the whole text. Infinities are written
// as the largest finite value of their width, NaN as 0.
std::string FormatFloat(float value) {
  if (std::isnan(value)) value = 0;
  if (std::isinf(value)) value = std::copysign(std::numeric_limits<float>::max(), value);
  return FormatGeneral(static_cast<double>(value), 7);
}

std::string FormatDouble(double value) {
  // The largest double that stays finite after rounding to 15 digits.
  constexpr double kLargestWritten = 1.79769313486231e308;
  if (std::isnan(value)) value = 0;
  value = std::clamp(value, -kLargestWritten, kLargestWritten);
  return FormatGeneral(value, 15);
}

void AppendQuotedString(std::string& out, std::string_view s) {
  out += '"';
  for (std::size_t i = 0; i < s.size();) {
    // A run of characters written as themselves goes in at once (most of a save's text).
    const std::size_t start = i;
    while (i < s.size() && s[i] >= 32 && s[i] <= 126 && s[i] != '"' && s[i] != '\\') ++i;
    out.append(s, start, i - start);
    if (i == s.size()) break;
    unsigned char c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) {
      ++i;
      switch (c) {
        case '\\':
          out += "\\\\";
          break;
        case '"':
          out += "\\\"";
          break;
        case 8:
          out += "\\b";
          break;
        case 9:
          out += "\\t";
          break;
        case 10:
          out += "\\n";
          break;
        case 12:
          out += "\\f";
          break;
        case 13:
          out += "\\r";
          break;
        default:
          if (c >= 32 && c <= 126) out += static_cast<char>(c);
          else AppendUnicodeEscape(out, c);
      }
      continue;
    }
    char32_t cp = DecodeUtf8(s, i);
    if (cp >= 0x10000) {  // written as its two UTF-16 halves
      cp -= 0x10000;
      AppendUnicodeEscape(out, 0xD800u + static_cast<unsigned>(cp >> 10));
      AppendUnicodeEscape(out, 0xDC00u + static_cast<unsigned>(cp & 0x3FF));
    } else {
      AppendUnicodeEscape(out, static_cast<unsigned>(cp));
    }
  }
  out += '"';
}

void JsonTextWriter::NewLine(std::size_t level) {
  if (!pretty_) return;
  out_ += '\n';
  out_.append(level, '\t');
}

void JsonTextWriter::BeforeValue() {
  if (afterKey_) {
    afterKey_ = false;
    return;
  }
  if (counts_.empty()) return;  // the top-level value
  if (counts_.back()++ > 0) out_ += ',';
  NewLine(counts_.size());
}

void JsonTextWriter::Key(std::string_view key) {
  if (!counts_.empty() && counts_.back()++ > 0) out_ += ',';
  NewLine(counts_.size());
  AppendQuotedString(out_, key);
  out_ += pretty_ ? ": " : ":";
  afterKey_ = true;
}

void JsonTextWriter::BeginObject(std::string_view typeName) {
  BeforeValue();
  out_ += '{';
  counts_.push_back(0);
  if (typeHints_ && !typeName.empty()) {
    Key("@type");
    String(typeName);
  }
}

void JsonTextWriter::BeginArray() {
  BeforeValue();
  out_ += '[';
  counts_.push_back(0);
}

void JsonTextWriter::Close(char closer) {
  bool any = counts_.back() > 0;
  counts_.pop_back();
  if (any) NewLine(counts_.size());
  out_ += closer;
}

void JsonTextWriter::EndObject() { Close('}'); }
void JsonTextWriter::EndArray() { Close(']'); }

void JsonTextWriter::Null() {
  BeforeValue();
  out_ += "null";
}

void JsonTextWriter::Bool(bool value) {
  BeforeValue();
  out_ += value ? "true" : "false";
}

void JsonTextWriter::Int(std::int64_t value) {
  BeforeValue();
  out_ += std::to_string(value);
}

void JsonTextWriter::UInt(std::uint64_t value) {
  BeforeValue();
  out_ += std::to_string(value);
}

void JsonTextWriter::Float(float value) {
  BeforeValue();
  out_ += FormatFloat(value);
}

void JsonTextWriter::Double(double value) {
  BeforeValue();
  out_ += FormatDouble(value);
}

void JsonTextWriter::String(std::string_view value) {
  BeforeValue();
  AppendQuotedString(out_, value);
}

}  // namespace brevant
