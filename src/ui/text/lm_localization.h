// The level manager's localisation: the chosen language and its font, lookups with the tables'
// conventions (placeholders, backslash line breaks, colour markup) and the change event labels,
// the HUD and the panels refresh on.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/event.h"
#include "platform/ui/font.h"
#include "ui/text/language_code.h"

namespace brevant {

class Text;

struct FontDetails {
  LanguageCode language = LanguageCode::EN;
  FontRef font;
  int sizeOffset = 0;
};

struct LMLocalization {
  FontDetails defaultFont;
  std::vector<FontDetails> overrideFonts;
  FontRef currentFont;
  int currentFontSizeOffset = 0;
  // The first switch after start-up (the saved language) raises no change event.
  bool firstLanguage = true;

  // Raised after every language switch but the first; listeners subscribe under their own key.
  static inline Event onChangedLanguage;

  // The current table's text with {n} placeholders (a digit triple standing alone reads as one)
  // and line breaks where the table wrote a backslash; "#!#key#!#" for a key the table lacks.
  static std::string GetLocalizedStringRaw(const std::string& id);
  // The same; the text element is not changed.
  static std::string GetLocalizedString(const std::string& id, Text* text);
  // The text of a count, as GetLocalizedStringRaw: the table's form for the count's plural
  // category in the current language ("KEY|few"), else its "KEY|other", else the plain "KEY".
  static std::string GetLocalizedCount(const std::string& id, long long count);
  // The text of `id` with its placeholders filled in by `args`. A text the table writes in plural
  // forms takes the form of its first whole-number argument (a date or a name never counts).
  static std::string GetLocalizedFormat(const std::string& id,
                                        const std::vector<std::string>& args);
  // The words of the text wrapped in <color=#colour>, the placeholders and lone spaces left
  // bare; with a text element, its font becomes the language's.
  std::string GetLocalizedStringColour(const std::string& id, const std::string& colour,
                                       Text* text) const;

  // The store's current language.
  static LanguageCode CurrentLanguage();

 protected:
  // Picks the language's font (the last matching override wins) and makes it the UI's default.
  void ApplyLanguageFont(LanguageCode language);
};

}  // namespace brevant
