// The shipped string tables: all twelve languages hold every English key with the same
// placeholders, and every character of every text has a glyph in that language's own font.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>
#include <set>

#include "platform/app_paths.h"
#include "platform/localization/localization_store.h"
#include "platform/ui/rich_text.h"
#include "platform/ui/utf8.h"
#include "ui/text/language_fonts.h"
#include "ui/text/plural_rules.h"

namespace brevant {
namespace {

const std::vector<std::string> kLanguages = {"EN",    "FR",    "DE", "IT", "ES", "PT",
                                             "ZH_TW", "ZH_CN", "JA", "KO", "RU", "AR"};

LocalizationStore Shipped() { return LocalizationStore({AppPaths::Content("text"), "EN", false}); }

std::set<std::string> Placeholders(const std::string& text) {
  std::set<std::string> found;
  static const std::regex placeholder(R"(\{[0-9]+\})");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), placeholder);
       it != std::sregex_iterator(); ++it)
    found.insert(it->str());
  return found;
}

// A table's texts by key, a text in plural forms as its forms by category ("" for a plain text).
using Forms = std::map<std::string, std::map<std::string, std::string>>;
Forms ByKey(const std::map<std::string, std::string>& table) {
  Forms forms;
  for (const auto& [key, text] : table) {
    const size_t bar = key.find('|');
    forms[key.substr(0, bar)][bar == std::string::npos ? "" : key.substr(bar + 1)] = text;
  }
  return forms;
}

TEST(StringTables, EveryLanguageHoldsEveryEnglishKeyWithItsPlaceholdersAndPluralForms) {
  LocalizationStore store = Shipped();
  EXPECT_EQ(store.available().size(), kLanguages.size());
  const auto* enTable = store.Table("EN");
  ASSERT_NE(enTable, nullptr);
  const Forms en = ByKey(*enTable);
  // The keys the game itself asks for, and the HUD's and the key help's own.
  for (const char* key : {"UNDO",
                          "HINT",
                          "SKIP",
                          "DAILY",
                          "SS_HEADING_CAMPAIGN",
                          "MANY_UNDO_LONG",
                          "MANY_UNDO_3DTOUCH",
                          "RESET_PUZZLE",
                          "OUT OF HINTS",
                          "DAILY_CONGRATS_3",
                          "OK",
                          "TIP_UNDO",
                          "TIP_HINT",
                          "KEYS_TITLE",
                          "KEYS_ROLL",
                          "LANGUAGE_NAME",
                          "HINTBONUS",
                          "TAP_TO_BEGIN",
                          "TUTORIAL_START",
                          "BREAK_TITLE"})
    EXPECT_TRUE(en.count(key)) << key;
  for (const std::string& language : kLanguages) {
    SCOPED_TRACE(language);
    const auto* table = store.Table(language);
    ASSERT_NE(table, nullptr);
    const Forms own = ByKey(*table);
    std::set<std::string> categories;
    for (PluralCategory c : PluralCategoriesOf(language)) categories.insert(PluralCategoryName(c));
    for (const auto& [key, englishForms] : en) {
      auto it = own.find(key);
      ASSERT_NE(it, own.end()) << key;
      // One plain text, or one text for each category the language counts in.
      std::set<std::string> given;
      for (const auto& [category, text] : it->second) given.insert(category);
      if (given != std::set<std::string>{""}) {
        EXPECT_EQ(given, categories) << key;
      }
      const std::set<std::string> placeholders = Placeholders(englishForms.begin()->second);
      for (const auto& [category, text] : it->second) {
        EXPECT_FALSE(text.empty()) << key;
        // A form may say its count in words ("يومان", two days) and leave its number out.
        const std::set<std::string> shown = Placeholders(text);
        if (category.empty() || category == "other") EXPECT_EQ(shown, placeholders) << key;
        else
          EXPECT_TRUE(
              std::includes(placeholders.begin(), placeholders.end(), shown.begin(), shown.end()))
              << key << '|' << category;
      }
    }
    for (const auto& [key, forms] : own)
      EXPECT_TRUE(en.count(key)) << "a key English lacks: " << key;
  }
  // Each language names itself in its own words.
  std::set<std::string> names;
  for (const std::string& language : kLanguages)
    names.insert(store.Table(language)->at("LANGUAGE_NAME"));
  EXPECT_EQ(names.size(), kLanguages.size());
}

TEST(StringTables, EveryCharacterOfATableHasAGlyphInItsLanguagesFont) {
  std::string error;
  auto fonts = LoadLanguageFonts(AppPaths::Content("fonts.json"), error);
  ASSERT_TRUE(fonts) << error;
  LocalizationStore store = Shipped();
  for (const std::string& language : kLanguages) {
    SCOPED_TRACE(language);
    FontRef font = FontForLanguage(*fonts, *LanguageFromName(language));
    ASSERT_TRUE(font);
    std::set<char32_t> missing;
    for (const auto& [key, text] : *store.Table(language))
      for (char32_t c : DecodeUtf8(StripRichText(text)))
        if (c != '\\' && c >= 0x20 && !font->HasGlyph(c)) missing.insert(c);
    std::string shown;
    for (char32_t c : missing) AppendUtf8(shown, c), shown += ' ';
    EXPECT_TRUE(missing.empty()) << font->file() << " lacks: " << shown;
  }
  // The check can fail: the Latin font has no kana.
  EXPECT_FALSE(fonts->defaultFont.font->HasGlyph(0x30D2));
}

}  // namespace
}  // namespace brevant
