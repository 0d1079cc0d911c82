// Finding an installed font by family and by the language it must write, through the system's
// font configuration (fontconfig), wherever the distribution keeps its fonts.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace brevant {

struct FontRequest {
  std::string family;  // preferred family ("DejaVu Sans"); empty: any
  std::string lang;    // a language the font must write ("ja", "ar"); empty: any
};

struct FoundFont {
  std::filesystem::path file;
  int face = 0;  // the face within a collection (.ttc)
};

class FontFinder {
 public:
  // The fonts the system's configuration knows.
  static const FontFinder& System();
  // The fonts of one configuration file only (tests build their own font folders).
  static std::unique_ptr<FontFinder> FromConfigFile(const std::filesystem::path& file);
  // Takes a fontconfig configuration (FcConfig) to own; null finds nothing.
  explicit FontFinder(void* config);
  ~FontFinder();
  FontFinder(const FontFinder&) = delete;
  FontFinder& operator=(const FontFinder&) = delete;

  // The requested family when it is installed and writes the language; else the best installed
  // font that writes the language; nothing when none does (or nothing is installed).
  std::optional<FoundFont> Find(const FontRequest& request) const;

 private:
  void* config_;  // the fontconfig configuration
};

}  // namespace brevant
