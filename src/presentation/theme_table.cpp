// Reading themes.json.
#include "presentation/theme_table.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/outside_file.h"

namespace brevant {
namespace {

using nlohmann::json;

// A file name in the themes folder: no folders, no way out of it, a .png ending.
bool IsPlainPngName(const std::string& name) {
  // At least one character must precede the ending, so ".png" alone fails. The comparison is
  // case-sensitive: "a.PNG" is refused.
  if (name.size() <= 4 || name.compare(name.size() - 4, 4, ".png") != 0) return false;
  if (name.front() == '.') return false;
  // The cast matters where char is signed: bytes above 0x7F, as in UTF-8 names, would turn
  // negative and be refused as control characters.
  for (char c : name)
    if (c == '/' || c == '\\' || c == ':' || static_cast<unsigned char>(c) < 0x20) return false;
  return true;
}

bool ReadEntry(const json& j, size_t index, ThemeEntry& out, std::string& error) {
  const std::string where = "theme " + std::to_string(index);
  if (!j.is_object()) {
    error = where + " is not an object";
    return false;
  }
  auto name = j.find("name"), image = j.find("image"), hole = j.find("unlockHole");
  // Each type is tested before its get call, because the library throws on a mismatch.
  if (name == j.end() || !name->is_string() || name->get<std::string>().empty()) {
    error = where + " needs a name";
    return false;
  }
  if (image == j.end() || !image->is_string() || !IsPlainPngName(image->get<std::string>())) {
    error = where + " needs an image: a .png file name in the themes folder";
    return false;
  }
  if (hole == j.end() || !hole->is_number_integer()) {
    error = where + " needs a whole-number unlockHole";
    return false;
  }
  out.name = name->get<std::string>();
  out.image = image->get<std::string>();
  // Range-checked while still wide: 4294967296 narrowed to a 32-bit int would become 0 and pass.
  long long h = hole->get<long long>();
  if (h < 0 || h > 1000000) {
    error = where + " unlockHole is outside 0…1000000";
    return false;
  }
  out.unlockHole = static_cast<int>(h);
  return true;
}

}  // namespace

std::vector<int> ThemeTable::themeHoleUnlocks() const {
  std::vector<int> holes;
  for (const ThemeEntry& t : themes) holes.push_back(t.unlockHole);
  return holes;
}

std::optional<ThemeTable> ParseThemeTable(const std::string& jsonText, std::string& error) {
  // The false argument turns parse exceptions off; malformed text comes back as a discarded value
  // instead.
  json doc = json::parse(jsonText, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    error = "not a JSON object";
    return std::nullopt;
  }
  auto list = doc.find("themes");
  if (list == doc.end() || !list->is_array() || list->empty()) {
    error = "\"themes\" must be a non-empty array";
    return std::nullopt;
  }
  ThemeTable table;
  for (size_t i = 0; i < list->size(); ++i) {
    ThemeEntry e;
    // One bad entry rejects the whole table, so callers never receive a partial list.
    if (!ReadEntry((*list)[i], i, e, error)) return std::nullopt;
    if (i == 0 && e.unlockHole != 0) {
      error = "theme 0 is every player's first theme: its unlockHole must be 0";
      return std::nullopt;
    }
    // From the second entry on, back() is the theme before this one, since each earlier pass
    // either pushed or returned. Holes 0, 10, 10 fail at theme 2.
    if (i > 0 && e.unlockHole <= table.themes.back().unlockHole) {
      error = "theme " + std::to_string(i) + " must unlock at a later hole than theme " +
              std::to_string(i - 1);
      return std::nullopt;
    }
    table.themes.push_back(std::move(e));
  }
  return table;
}

std::optional<ThemeTable> LoadThemeTable(const std::filesystem::path& file, std::string& error) {
  const OutsideFile read = ReadOutsideFile(file, OutsideFileKind::Content);
  if (!read.ok()) {
    error = read.error;
    return std::nullopt;
  }
  auto table = ParseThemeTable(read.Text(), error);
  if (!table) error = file.string() + ": " + error;
  return table;
}

}  // namespace brevant
