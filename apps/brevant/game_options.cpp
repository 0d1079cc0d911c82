// Parsing the game's flags.
#include "game_options.h"

#include <charconv>

#include "ui/text/language_code.h"

namespace brevant {
namespace {

std::optional<int> PositiveInt(const std::string& s) {
  int v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || end != s.data() + s.size() || v < 1) return std::nullopt;
  return v;
}

}  // namespace

const char* GameUsage() {
  return "usage: brevant [--data-dir DIR] [--cloud-dir DIR] [--hole N | --daily [YYYY-MM-DD]] "
         "[--no-splash] "
         "[--language CODE] [--frames N] [--screenshot FILE] [--script FILE] [--theme N] "
         "[--quit-when-interactive] "
         "[--fullscreen] [--mute] [--break-seconds N] [--no-rewarded-videos] [--help]";
}

ParsedOptions ParseGameOptions(const std::vector<std::string>& args) {
  ParsedOptions r;
  GameOptions& o = r.options;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    bool takesValue = a == "--data-dir" || a == "--cloud-dir" || a == "--hole" || a == "--frames" ||
                      a == "--screenshot" || a == "--script" || a == "--theme" ||
                      a == "--language" || a == "--break-seconds";
    if (takesValue && i + 1 >= args.size()) {
      r.error = a + " needs a value";
      return r;
    }
    if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--fullscreen") {
      o.fullscreen = true;
    } else if (a == "--no-splash") {
      o.noSplash = true;
    } else if (a == "--quit-when-interactive") {
      o.quitWhenInteractive = true;
    } else if (a == "--no-rewarded-videos") {
      o.noRewardedVideos = true;
    } else if (a == "--mute") {
      o.mute = true;
    } else if (a == "--daily") {
      o.daily = true;
      // The date is optional: a following word that is not an option must be one.
      if (i + 1 < args.size() && !args[i + 1].starts_with("-")) {
        const std::string& v = args[++i];
        CalendarDate date;
        if (!ParseCalendarDate(v, date)) {
          r.error = "--daily takes a date YYYY-MM-DD, not '" + v + "'";
          return r;
        }
        o.dailyDate = date;
      }
    } else if (a == "--data-dir" || a == "--cloud-dir" || a == "--screenshot" || a == "--script") {
      const std::string& v = args[++i];
      if (v.empty()) {
        r.error = a + " needs a path";
        return r;
      }
      auto& target = a == "--data-dir"     ? o.dataDir
                     : a == "--cloud-dir"  ? o.cloudDir
                     : a == "--screenshot" ? o.screenshot
                                           : o.script;
      target = std::filesystem::path(v);
    } else if (a == "--language") {
      const std::string& v = args[++i];
      if (!LanguageFromName(v)) {
        r.error = "--language needs a language code such as EN, FR, JA or ZH_TW, not '" + v + "'";
        return r;
      }
      o.language = v;
    } else if (a == "--theme") {
      const std::string& v = args[++i];
      auto n = v == "0" ? std::optional<int>(0) : PositiveInt(v);
      if (!n) {
        r.error = a + " needs a theme number of at least 0, not '" + v + "'";
        return r;
      }
      o.theme = *n;
    } else if (a == "--hole" || a == "--frames" || a == "--break-seconds") {
      const std::string& v = args[++i];
      auto n = PositiveInt(v);
      if (!n) {
        r.error = a + " needs a whole number of at least 1, not '" + v + "'";
        return r;
      }
      if (a == "--hole") o.hole = *n;
      else if (a == "--break-seconds") o.breakSeconds = *n;
      else o.frames = *n;
    } else {
      r.error = "unknown option '" + a + "'";
      return r;
    }
  }
  if (o.daily && o.hole) r.error = "--hole and --daily each choose the hole to start on: give one";
  return r;
}

}  // namespace brevant
