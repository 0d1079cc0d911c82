// Fetching the CJK font when it is first needed and handing it to the texts.
#include "cjk_font.h"

#include <filesystem>

#include "flow/lm.h"
#include "platform/localization/localization_store.h"
#include "platform/log.h"
#include "ui/text/language_code.h"
#include "ui/text/language_fonts.h"

namespace brevant {
namespace {

// Where content/fonts.json looks for it, and where the page keeps it beside the game.
const std::filesystem::path kFontFile = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
constexpr const char* kFontUrl = "fonts/wqy-microhei.ttc";
const std::filesystem::path kFontsFile = "/content/fonts.json";

}  // namespace

bool CjkFont::Needs(const std::string& language) {
  return language == "JA" || language == "KO" || language == "ZH_CN" || language == "ZH_TW";
}

bool CjkFont::Present() {
  std::error_code ec;
  return std::filesystem::exists(kFontFile, ec);
}

void CjkFont::Fetch() {
  if (Present() || Fetching()) return;
  Log::Info("Web - fetching the CJK font");
  fetch_ = std::make_unique<web::WebFetch>(kFontUrl, kFontFile);
}

bool CjkFont::Fetching() const { return fetch_ && fetch_->State() == web::FetchState::Running; }

bool CjkFont::Follow(LM& lm) {
  const std::string& language = LocalizationStore::Instance().current();
  if (language != lastLanguage_) {
    lastLanguage_ = language;
    if (Needs(language) && !Present()) Fetch();
  }
  if (!fetch_ || fetch_->State() == web::FetchState::Running) return false;
  const bool done = fetch_->State() == web::FetchState::Done;
  fetch_.reset();
  if (!done) {
    Log::Warning("Web - the CJK font could not be fetched; its characters show as boxes");
    lastLanguage_.clear();
    return false;
  }
  std::string error;
  std::optional<LanguageFonts> fonts = LoadLanguageFonts(kFontsFile, error);
  if (!fonts) {
    Log::Warning("Web - the fonts could not be read again: " + error);
    return false;
  }
  lm.defaultFont = fonts->defaultFont;
  lm.overrideFonts = fonts->overrideFonts;
  // Choosing the language again gives every text its font and lays it out anew.
  if (std::optional<LanguageCode> code = LanguageFromName(language)) lm.SwitchLanguage(*code);
  return true;
}

}  // namespace brevant
