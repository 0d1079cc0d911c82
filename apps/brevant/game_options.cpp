// Parsing the game's flags.
#include "game_options.h"

#include <limits>

#include "command_line.h"

namespace brevant {
namespace {

constexpr const char* kKeysHelp =
    "keys: arrows or WASD roll the shape; 1-5 pick a shape, Tab moves it, Enter or Space drops "
    "it,\n"
    "Esc puts it back; Z, Backspace or U undo (hold to reset the hole); H hint; K skip; G takes "
    "the\n"
    "open skip or hint offer (a rewarded break; Escape closes it early, for no reward); Tab with "
    "no\n"
    "shape picked moves to the buttons; L next language; M sound off and on; F1 or ? shows the "
    "keys;\n"
    "N, Enter (or a tap) next hole once solved; F frame rate; Escape with nothing open pauses\n"
    "(resume, settings, quit); F11 or Alt+Enter fullscreen; F12 a screenshot in your pictures\n"
    "folder; closing the window quits\n";

}  // namespace

const char* GameUsage() {
  return "usage: brevant [--data-dir DIR] [--cloud-dir DIR] [--hole N | --daily [YYYY-MM-DD]] "
         "[--no-splash] "
         "[--language CODE] [--frames N] [--screenshot FILE] [--script FILE] [--theme N] "
         "[--quit-when-interactive] "
         "[--fullscreen] [--unpaced] [--mute] [--break-seconds N] [--no-rewarded-videos] [--help] "
         "[--version]";
}

ParsedOptions ParseGameOptions(const std::vector<std::string>& args) {
  ParsedOptions r;
  GameOptions& o = r.options;
  using namespace command_line;
  constexpr long long kMaxInt = std::numeric_limits<int>::max();

  CLI::App app("Brevant: roll shapes that unfold into tiles and lay a path to the end tile.",
               "brevant");
  Configure(app);
  SetUsage(app, GameUsage());
  app.footer(kKeysHelp);
  app.set_version_flag("--version", std::string("brevant ") + BREVANT_VERSION,
                       "print the version and exit");
  app.add_option("--data-dir", o.dataDir,
                 "keep the player's data in DIR (default: $XDG_DATA_HOME/brevant)")
      ->type_name("DIR")
      ->check(NotEmpty());
  app.add_option("--cloud-dir", o.cloudDir,
                 "the folder standing in for the cloud saved game (default: DATA/cloud)")
      ->type_name("DIR")
      ->check(NotEmpty());
  CLI::Option* hole = app.add_option("--hole", o.hole,
                                     "start campaign hole N afresh, with no splash or tap; "
                                     "without it the game boots and resumes the saved hole")
                          ->type_name("N")
                          ->check(WholeNumber(1, kMaxInt));
  std::string dailyDate;
  CLI::Option* daily =
      app.add_option("--daily", dailyDate,
                     "open the daily hole at once, today's or that of the date, with the saved "
                     "campaign behind it")
          ->type_name("[YYYY-MM-DD]")
          ->expected(0, 1)
          ->check(DateText());
  hole->excludes(daily);
  app.add_flag("--no-splash", o.noSplash, "boot without the splash");
  app.add_option("--language", o.language,
                 "play in this language (EN FR DE IT ES PT ZH_TW ZH_CN JA KO RU AR, in any "
                 "case); without it the last one chosen, or the system's (LANG)")
      ->type_name("CODE")
      ->transform(LanguageCodeText());
  app.add_flag("--quit-when-interactive", o.quitWhenInteractive,
               "quit after the first frame that takes a tap (start-up timing)");
  app.add_option("--frames", o.frames, "quit after N frames")
      ->type_name("N")
      ->check(WholeNumber(1, kMaxInt));
  app.add_option("--screenshot", o.screenshot, "write a PNG of the window before quitting")
      ->type_name("FILE")
      ->check(NotEmpty());
  app.add_option("--script", o.script, "play the gestures of a script (see src/flow/play_script.h)")
      ->type_name("FILE")
      ->check(NotEmpty());
  app.add_option("--theme", o.theme,
                 "show colour theme N (0 is the first; brevant-cli themes lists them)")
      ->type_name("N")
      ->check(WholeNumber(0, kMaxInt));
  app.add_flag("--fullscreen", o.fullscreen,
               "fill the screen (F11 or Alt+Enter toggles it while playing)");
  app.add_flag("--unpaced", o.unpaced,
               "draw each frame as soon as the last one is done (frame-rate benchmarks)");
  app.add_flag("--mute", o.mute, "start with every sound silenced");
  app.add_option("--break-seconds", o.breakSeconds,
                 "the rewarded break card counts down N seconds (default 5)")
      ->type_name("N")
      ->check(WholeNumber(1, kMaxInt));
  app.add_flag("--no-rewarded-videos", o.noRewardedVideos, "no rewarded break is ever available");

  std::vector<std::string> reversed(args.rbegin(), args.rend());
  try {
    app.parse(reversed);
  } catch (const CLI::CallForHelp&) {
    r.answer = app.help();
    return r;
  } catch (const CLI::CallForVersion&) {
    r.answer = std::string("brevant ") + BREVANT_VERSION + "\n";
    return r;
  } catch (const CLI::ParseError& e) {
    r.error = ErrorLine(e);
    return r;
  }
  if (daily->count() > 0) {
    o.daily = true;
    CalendarDate date;
    if (!dailyDate.empty() && ParseCalendarDate(dailyDate, date)) o.dailyDate = date;
  }
  return r;
}

}  // namespace brevant
