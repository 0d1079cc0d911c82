// The font of Chinese, Japanese and Korean (5 MB) is not in the first download: it is fetched
// from the page's folder the first time one of those languages is chosen, and the language's
// texts are drawn again with it once it is there.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/web/web_fetch.h"

namespace brevant {

class LM;

class CjkFont {
 public:
  // Whether a language (by its code, "JA") is drawn with the CJK font.
  static bool Needs(const std::string& language);
  // Whether the font's file is in place.
  static bool Present();
  // Starts the fetch unless the file is there or a fetch runs.
  void Fetch();
  // True while a fetch runs.
  bool Fetching() const;
  // Once a frame: starts a fetch when the game went over to such a language without the font,
  // and gives the texts the font when it has come (true then). A failed fetch is logged and
  // tried again at the next such choice.
  bool Follow(LM& lm);

 private:
  std::unique_ptr<web::WebFetch> fetch_;
  std::string lastLanguage_;
};

}  // namespace brevant
