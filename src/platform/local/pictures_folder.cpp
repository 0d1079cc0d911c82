// Reading the pictures folder from the environment and the user-dirs file.
#include "platform/local/pictures_folder.h"

#include <sstream>
#include <string>

#include "platform/log.h"
#include "platform/outside_file.h"

namespace brevant {
namespace {

// The path tidied, without a trailing separator ("/a/./b/" is "/a/b").
std::filesystem::path Tidy(const std::filesystem::path& p) {
  std::filesystem::path t = p.lexically_normal();
  if (!t.has_filename() && t.has_relative_path()) t = t.parent_path();
  return t;
}

// "$HOME/rest" or "/absolute" as the user-dirs file writes them; anything else is not a folder.
std::optional<std::filesystem::path> Expand(std::string value, const char* home) {
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
    value = value.substr(1, value.size() - 2);
  std::filesystem::path path;
  if (value.rfind("$HOME", 0) == 0) {
    if (!home || home[0] != '/') return std::nullopt;
    std::string rest = value.substr(5);
    if (!rest.empty() && rest.front() != '/') return std::nullopt;  // $HOMEX is another variable
    path = std::filesystem::path(home) / std::filesystem::path(rest).relative_path();
  } else if (!value.empty() && value.front() == '/') {
    path = value;
  } else {
    return std::nullopt;
  }
  path = Tidy(path);
  if (home && path == Tidy(home)) return std::nullopt;
  return path;
}

}  // namespace

std::optional<std::filesystem::path> PicturesFolder(const EnvironmentLookup& environment) {
  const char* home = environment("HOME");
  if (const char* set = environment("XDG_PICTURES_DIR"); set && *set) return Expand(set, home);
  std::filesystem::path config;
  if (const char* c = environment("XDG_CONFIG_HOME"); c && c[0] == '/') config = c;
  else if (home && home[0] == '/') config = std::filesystem::path(home) / ".config";
  else return std::nullopt;
  const OutsideFile read =
      ReadOutsideFile(config / "user-dirs.dirs", OutsideFileKind::ServiceSetting);
  if (!read.ok()) {
    if (!read.missing()) Log::Warning("Pictures folder - " + read.error);
    return std::nullopt;
  }
  std::istringstream in(read.Text());
  std::string line;
  const std::string key = "XDG_PICTURES_DIR=";
  while (std::getline(in, line)) {
    const std::size_t start = line.find_first_not_of(" \t");
    if (start == std::string::npos || line[start] == '#') continue;
    if (line.compare(start, key.size(), key) != 0) continue;
    std::string value = line.substr(start + key.size());
    while (!value.empty() && (value.back() == ' ' || value.back() == '\t' || value.back() == '\r'))
      value.pop_back();
    return Expand(value, home);
  }
  return std::nullopt;
}

}  // namespace brevant
