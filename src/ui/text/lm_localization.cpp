// Lookups, colour markup and fonts of the level manager's localisation.
#include "ui/text/lm_localization.h"

#include <optional>

#include "platform/localization/localization_store.h"
#include "platform/log.h"
#include "platform/ui/graphic.h"
#include "ui/text/plural_rules.h"
#include "ui/text/text_format.h"

namespace brevant {
namespace {

std::string LookUp(const std::string& id) {
  LocalizationStore& store = LocalizationStore::Instance();
  if (!store.HasTable(store.current())) {
    Log::Error("Localisation: no table for " + store.current());
    return "";
  }
  if (auto text = store.Lookup(id)) return *text;
  // A text written only in plural forms, asked for without a count.
  if (auto text = store.Lookup(id + "|other")) return *text;
  return "#!#" + id + "#!#";
}

// A whole number written in decimal digits (with a minus sign at most), as a count is filled in.
std::optional<long long> WholeNumber(const std::string& s) {
  const size_t digits = !s.empty() && s[0] == '-' ? 1 : 0;
  if (s.size() <= digits || s.size() > digits + 18 ||
      s.find_first_not_of("0123456789", digits) != std::string::npos)
    return std::nullopt;
  return std::stoll(s);
}

// A backslash in a table is a line break.
std::string WithLineBreaks(std::string s) {
  for (char& c : s)
    if (c == '\\') c = '\n';
  return s;
}

bool IsPlaceholder(std::string_view s) {
  return s.size() >= 3 && s.front() == '{' && s.back() == '}' &&
         s.find_first_not_of("0123456789", 1) == s.size() - 1;
}

}  // namespace

std::string LMLocalization::GetLocalizedStringRaw(const std::string& id) {
  return WithLineBreaks(ConvertDigitPlaceholders(LookUp(id)));
}

std::string LMLocalization::GetLocalizedString(const std::string& id, Text*) {
  return GetLocalizedStringRaw(id);
}

std::string LMLocalization::GetLocalizedCount(const std::string& id, long long count) {
  const LocalizationStore& store = LocalizationStore::Instance();
  const std::string category = PluralCategoryName(PluralCategoryOf(store.current(), count));
  if (auto text = store.Lookup(id + "|" + category))
    return WithLineBreaks(ConvertDigitPlaceholders(*text));
  return GetLocalizedStringRaw(id);
}

std::string LMLocalization::GetLocalizedFormat(const std::string& id,
                                               const std::vector<std::string>& args) {
  for (const std::string& a : args)
    if (auto count = WholeNumber(a)) return FormatText(GetLocalizedCount(id, *count), args);
  return FormatText(GetLocalizedStringRaw(id), args);
}

std::string LMLocalization::GetLocalizedStringColour(const std::string& id,
                                                     const std::string& colour, Text* text) const {
  std::string source = ConvertDigitPlaceholders(LookUp(id));
  // Pieces between placeholders, the placeholders kept as pieces of their own.
  std::vector<std::string> pieces;
  size_t start = 0;
  for (size_t i = 0; i < source.size(); ++i) {
    if (source[i] != '{') continue;
    size_t close = source.find('}', i);
    if (close == std::string::npos ||
        !IsPlaceholder(std::string_view(source).substr(i, close - i + 1)))
      continue;
    pieces.push_back(source.substr(start, i - start));
    pieces.push_back(source.substr(i, close - i + 1));
    start = close + 1;
    i = close;
  }
  pieces.push_back(source.substr(start));
  std::string out;
  for (const std::string& p : pieces) {
    if (p.empty() || p == " " || p == "  " || IsPlaceholder(p)) out += p;
    else out += "<color=#" + colour + ">" + p + "</color>";
  }
  if (text && currentFont && text->font != currentFont) text->font = currentFont;
  return WithLineBreaks(out);
}

LanguageCode LMLocalization::CurrentLanguage() {
  return LanguageFromName(LocalizationStore::Instance().current()).value_or(LanguageCode::EN);
}

void LMLocalization::ApplyLanguageFont(LanguageCode language) {
  currentFont = defaultFont.font;
  currentFontSizeOffset = defaultFont.sizeOffset;
  // The language's own font is read now, if it was not yet; one whose file turns out unreadable
  // leaves the language in the default font.
  for (const FontDetails& f : overrideFonts)
    if (f.language == language && f.font && !f.font->bytes().empty()) {
      currentFont = f.font;
      currentFontSizeOffset = f.sizeOffset;
    }
  if (currentFont) Font::SetDefault(currentFont);
}

}  // namespace brevant
