// A streaming JSON text writer that produces the save format's exact spacing, escapes and numbers.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace brevant {

// Writes values one by one. Pretty printing puts every member and element on its own line,
// indented by one tab a level, with ": " after keys; type hints add an "@type" member first in
// every object that names its type. Empty objects and arrays are written "{}" and "[]".
class JsonTextWriter {
 public:
  JsonTextWriter(bool pretty, bool typeHints) : pretty_(pretty), typeHints_(typeHints) {}

  // Opens an object; `typeName` is written as "@type" when type hints are on (dictionaries pass
  // "").
  void BeginObject(std::string_view typeName = {});
  void EndObject();
  void BeginArray();
  void EndArray();
  // Writes the key of the next object member.
  void Key(std::string_view key);

  void Null();
  void Bool(bool value);
  void Int(std::int64_t value);
  void UInt(std::uint64_t value);
  void Float(float value);
  void Double(double value);
  void String(std::string_view value);

  // Makes room for `bytes` of text at once (the size of the last save, say), so a long text is
  // not copied as it grows.
  void Reserve(std::size_t bytes) { out_.reserve(bytes); }

  const std::string& Text() const { return out_; }
  std::string Take() { return std::move(out_); }

 private:
  void BeforeValue();
  void Close(char closer);
  void NewLine(std::size_t level);

  bool pretty_;
  bool typeHints_;
  bool afterKey_ = false;
  std::string out_;
  std::vector<int> counts_;  // members or elements written so far, one entry per open container
};

// The number forms of the save text: general format, "." as the point, capital E with a sign and
// at least two exponent digits, 7 significant digits for 32-bit and 15 for 64-bit floats.
std::string FormatFloat(float value);
std::string FormatDouble(double value);
// A double-quoted string with the save format's escapes; anything outside 32..126 is \u-escaped.
void AppendQuotedString(std::string& out, std::string_view utf8);

}  // namespace brevant
