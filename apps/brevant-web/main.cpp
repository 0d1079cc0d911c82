// The game in a web browser: loads the player's data from the browser's storage, builds the play
// world and runs it from requestAnimationFrame. The page's address may ask for a language
// (?lang=JA), a campaign hole started afresh (?hole=N) and no splash (?nosplash).
#include <emscripten.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <emscripten/html5.h>

#include "cjk_font.h"
#include "flow/lm.h"
#include "flow/play_world.h"
#include "page_probe.h"
#include "persistence/gm.h"
#include "platform/app_paths.h"
#include "platform/localization/localization_store.h"
#include "platform/log.h"
#include "platform/prefs/preferences.h"
#include "platform/scene/scene.h"
#include "platform/web/web_audio_device.h"
#include "platform/web/web_canvas.h"
#include "platform/web/web_frame_loop.h"
#include "platform/web/web_page.h"
#include "platform/web/web_storage.h"
#include "puzzle/cm.h"
#include "ui/text/language_code.h"

namespace brevant {
namespace {

const std::filesystem::path kDataDir = "/data";
const std::filesystem::path kContentDir = "/content";
constexpr const char* kUiFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
// Saves reach the storage at once; everything else written to the data folder (preferences,
// reminders, analytics) at least this often.
constexpr double kPersistEveryMs = 2000;

constexpr const char* kOpenElsewhere =
    "Brevant is already open in another tab or window of this browser. Play it there, or close "
    "it and reload this page.";
constexpr const char* kNotKept =
    "This browser does not let the game keep anything (private browsing, or its storage is "
    "full): you can play, but your progress will not be kept.";

enum class Phase { Waiting, FetchingFont, Playing, Stopped };

struct Game {
  std::unique_ptr<web::WebCanvas> canvas;
  std::unique_ptr<web::WebFrameLoop> loop;
  std::unique_ptr<PlayWorld> world;
  PlayWorldOptions options;
  Phase phase = Phase::Waiting;
  CjkFont cjk;
  std::string language;  // asked for by the address, applied once the save is read
  bool languageApplied = false;
  bool notKeptTold = false;
  int savesWritten = 0;
  int storageFailures = 0;
  double lastPersistMs = 0;
  bool wasHidden = false;
};

Game& TheGame() {
  static Game game;
  return game;
}

void TellNotKept(Game& g) {
  if (g.notKeptTold) return;
  g.notKeptTold = true;
  Log::Warning("Web - the browser's storage refused the game's data; progress is not kept");
  web::ShowNotice(kNotKept, true);
}

// The language the world will start in, as the desktop would pick it: the one asked for, else the
// one chosen last (kept in the preferences), else the browser's.
std::string StartingLanguage(const Game& g) {
  if (!g.language.empty()) return g.language;
  const std::string last = Preferences::Default().GetString("LastLang", "");
  if (!last.empty()) return last;
  const std::vector<std::string> device = LocalizationStore::DeviceLanguages();
  return device.empty() ? "EN" : device.front();
}

bool BuildWorld(Game& g) {
  std::string error;
  g.world = PlayWorld::Create(g.options, error);
  if (!g.world) {
    web::ShowNotice("The game cannot start: " + error);
    return false;
  }
  g.world->scene().MakeCurrent();
  web::StartWebAudio(g.world->scene());
  if (const std::string hole = web::QueryParameter("hole"); !hole.empty())
    g.world->StartOnHole(std::max(1, std::atoi(hole.c_str())), false);
  g.loop->SetScene(&g.world->scene());
  g.languageApplied = false;
  SetProbedWorld(g.world.get());
  return true;
}

// Once the save is read: the language the address asked for, chosen as the settings would.
void AfterLoad(Game& g) {
  if (g.languageApplied || !g.world->gm().isLoaded) return;
  g.languageApplied = true;
  if (g.language.empty()) return;
  if (std::optional<LanguageCode> code = LanguageFromName(g.language))
    g.world->lm().SwitchLanguage(*code);
}

// Writes the data folder back to the browser's storage after a save, now and then, and when the
// page goes to the background (a phone may close it there without a word).
void KeepData(Game& g, double nowMs) {
  const int written = g.world->gm().fileIO().LocalSaveCounts().written;
  const bool hidden = web::PageHidden();
  const bool due = nowMs - g.lastPersistMs >= kPersistEveryMs;
  if (written != g.savesWritten || (hidden && !g.wasHidden) || due) {
    g.savesWritten = written;
    g.lastPersistMs = nowMs;
    web::WebStorage::Persist();
  }
  g.wasHidden = hidden;
  if (web::WebStorage::Failures() > g.storageFailures) {
    g.storageFailures = web::WebStorage::Failures();
    TellNotKept(g);
  }
}

EM_BOOL Frame(double nowMs, void*) {
  Game& g = TheGame();
  switch (g.phase) {
    case Phase::Waiting: {
      const web::TabLock lock = web::TabLockState();
      if (lock == web::TabLock::HeldElsewhere) {
        Log::Warning("Web - the game is open in another tab");
        web::ShowNotice(kOpenElsewhere);
        g.phase = Phase::Stopped;
        return EM_FALSE;
      }
      const web::StorageState storage = web::WebStorage::State();
      if (lock == web::TabLock::Asking || storage == web::StorageState::Loading) return EM_TRUE;
      if (storage == web::StorageState::Refused) TellNotKept(g);
      // Read only now that the storage has given back the folder's files.
      g.options.preferences = &Preferences::Default();
      // The CJK font comes before the first frame of a game that opens in such a language.
      if (CjkFont::Needs(StartingLanguage(g)) && !CjkFont::Present()) {
        g.cjk.Fetch();
        g.phase = Phase::FetchingFont;
        return EM_TRUE;
      }
      g.phase = Phase::Playing;
      return BuildWorld(g) ? EM_TRUE : EM_FALSE;
    }
    case Phase::FetchingFont:
      if (g.cjk.Fetching()) return EM_TRUE;
      g.phase = Phase::Playing;
      return BuildWorld(g) ? EM_TRUE : EM_FALSE;
    case Phase::Playing:
      break;
    case Phase::Stopped:
      return EM_FALSE;
  }
  g.loop->Frame(nowMs);
  NoteFirstTappableFrame(g.world->lm());
  KeepData(g, nowMs);
  if (g.world->resetRequested()) {
    // A full reset from the settings: the game starts again on the fresh save, as a load does.
    SetProbedWorld(nullptr);
    g.loop->SetScene(nullptr);
    g.world.reset();
    web::WebStorage::Persist();
    if (!BuildWorld(g)) return EM_FALSE;
  }
  return EM_TRUE;
}

int Start() {
  Game& g = TheGame();
  Log::SetEchoLevel(LogLevel::Warning);
  std::string error;
  g.canvas = web::WebCanvas::Open("#canvas", error);
  if (!g.canvas) {
    web::ShowNotice(error);
    return 1;
  }
  g.loop = web::WebFrameLoop::Create(*g.canvas, kUiFont, error);
  if (!g.loop) {
    web::ShowNotice("This browser cannot draw the game: " + error);
    return 1;
  }
  // "?unpaced=1": every display frame taken, as the desktop's --unpaced (for benchmarks).
  g.loop->paced = web::QueryParameter("unpaced").empty();
  g.loop->hooks.beforeStep = [&g] {
    if (!g.world) return;
    AfterLoad(g);
    g.cjk.Follow(g.world->lm());
  };
  g.loop->hooks.onResize = [&g] {
    if (g.world) g.world->cm().InvalidateFrames();
  };
  // The browser's language stands in for the desktop's LANG.
  if (const std::string locale = web::BrowserLocale(); !locale.empty())
    setenv("LANG", (locale + ".UTF-8").c_str(), 1);
  g.language = web::QueryParameter("lang");
  // The content is packed at /content (the localisation and the tools look for it there).
  setenv("BREVANT_CONTENT_DIR", kContentDir.c_str(), 1);
  AppPaths::SetDataDir(kDataDir);
  g.options.contentDir = kContentDir;
  g.options.dataDir = kDataDir;
  g.options.cloudDir = kDataDir / "cloud";
  g.options.skipSplash = !web::QueryParameter("nosplash").empty();
  g.options.launcher = web::OpenForPlayer;
  // A page cannot remind anyone once it is closed: no reminders question, no reminders row.
  g.options.reminders = false;
  // Shares are handed to the page at once; they need not outlive it.
  g.options.shareFolder = [] { return std::filesystem::path("/tmp/shared"); };
  web::RequestTabLock();
  web::WebStorage::Begin(kDataDir);
  emscripten_request_animation_frame_loop(Frame, nullptr);
  return 0;
}

}  // namespace
}  // namespace brevant

int main() { return brevant::Start(); }
