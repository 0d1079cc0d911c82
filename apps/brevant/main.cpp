// The desktop game: reads the command line, opens the window, builds the play scene and runs the
// frame loop.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "flow/lm.h"
#include "flow/play_script.h"
#include "flow/play_world.h"
#include "game_options.h"
#include "persistence/gm.h"
#include "persistence/local_save_file.h"
#include "platform/app_paths.h"
#include "platform/desktop/desktop_notifications.h"
#include "platform/desktop/desktop_window.h"
#include "platform/desktop/game_loop.h"
#include "platform/desktop/sdl_audio_device.h"
#include "platform/desktop/virtual_pad.h"
#include "platform/gles/frame_renderer.h"
#include "platform/input/input_state.h"
#include "platform/local/data_folder_lock.h"
#include "platform/local/local_game_services.h"
#include "platform/local/pictures_folder.h"
#include "platform/localization/localization_store.h"
#include "platform/log.h"
#include "platform/log_file.h"
#include "platform/prefs/preferences.h"
#include "platform/scene/scene.h"
#include "puzzle/cm.h"
#include "puzzle/hole.h"
#include "ui/panels/panel_notification.h"
#include "ui/widgets/ui_report.h"
#include "window_preferences.h"

namespace {

// A game that could draw no text at all is no game: the player is told in a message box (the
// game's one window for it) and on standard error, and the game stops.
int NoTextAtAll() {
  const std::string line =
      "Brevant found no installed font that writes its texts, so it cannot show any. Install "
      "the fonts-dejavu-core package (or any font with Latin letters) and start it again.";
  std::fprintf(stderr, "brevant: %s\n", line.c_str());
  brevant::ShowErrorBox("Brevant cannot show its texts",
                        "Brevant found no installed font that writes its texts,\n"
                        "so it cannot show any.\n\n"
                        "Install the fonts-dejavu-core package (or any font with\n"
                        "Latin letters) and start it again.");
  return 1;
}

// Quitting: a save the disk would not take is tried once more, and when it still does not land
// the player is told again (the game told them once during play), on standard error and in a
// message box, since the window is gone.
bool ProgressKeptOnQuitting(brevant::PlayWorld& world) {
  using namespace brevant;
  if (world.gm().FinishSaving()) return true;
  const LocalizationStore& texts = LocalizationStore::Instance();
  const std::string title = texts.Lookup("SAVE_NOT_KEPT_TITLE").value_or("Progress not saved");
  const std::string message =
      texts.Lookup("SAVE_LOST_ON_QUIT").value_or("Your latest progress could not be saved.");
  const std::string file = (world.gm().SaveDataPath() / kSaveFileName).string();
  std::fprintf(stderr, "brevant: %s (%s)\n", message.c_str(), file.c_str());
  ShowErrorBox(title, message + "\n\n" + file);
  return false;
}

int Run(const brevant::GameOptions& options) {
  using namespace brevant;
  if (options.dataDir) AppPaths::SetDataDir(*options.dataDir);
  // One game per data folder: a second one would save over the first one's progress (and
  // start a new log over its log).
  DataFolderLock::Attempt dataLock = DataFolderLock::Acquire(AppPaths::DataDir());
  if (dataLock.outcome == DataFolderLock::Outcome::InUse ||
      dataLock.outcome == DataFolderLock::Outcome::NotAFolder) {
    std::fprintf(stderr, "brevant: %s\n", dataLock.message.c_str());
    return 1;
  }
  LogToFile(AppPaths::DataDir());
  if (dataLock.outcome == DataFolderLock::Outcome::Unavailable) Log::Warning(dataLock.message);
  std::optional<PlayScript> script;
  if (options.script) {
    std::string scriptError;
    script = PlayScript::Load(*options.script, scriptError);
    if (!script) {
      std::fprintf(stderr, "brevant: %s\n", scriptError.c_str());
      return 2;
    }
  }

  PlayWorldOptions worldOptions;
  worldOptions.contentDir = AppPaths::ContentDir();
  worldOptions.dataDir = AppPaths::DataDir();
  worldOptions.cloudDir =
      options.cloudDir ? *options.cloudDir : DefaultCloudFolder(worldOptions.dataDir);
  worldOptions.preferences = &Preferences::Default();
  worldOptions.skipSplash = options.noSplash;
  worldOptions.breakSeconds = static_cast<float>(options.breakSeconds);
  worldOptions.rewardedVideos = !options.noRewardedVideos;
  worldOptions.desktopNotify = ShowDesktopNotification;
  std::string worldError;
  // Video first, while this is the only thread: its start-up may fork a helper process.
  std::optional<WindowError> windowError;
  auto video = DesktopVideo::Start(windowError);
  if (!video) {
    std::fprintf(stderr, "brevant: %s\n", windowError->message.c_str());
    return 1;
  }
  // The play world is built while the window and its GL context open (most of start-up is
  // Mesa's own): the world touches neither, and is handed over whole.
  std::future<std::unique_ptr<PlayWorld>> worldBuild =
      std::async(std::launch::async, [&] { return PlayWorld::Create(worldOptions, worldError); });
  // The window opens where the last run left it, or fitted to the screen; --fullscreen fills the
  // screen whatever the last run did.
  WindowOptions windowOptions;
  windowOptions.fitToScreen = true;
  windowOptions.remembered = LoadWindowPlacement(Preferences::Default());
  windowOptions.fullscreen =
      options.fullscreen || (windowOptions.remembered && windowOptions.remembered->fullscreen);
  auto window = DesktopWindow::Open(std::move(video), windowOptions, windowError);
  if (!window) {
    std::fprintf(stderr, "brevant: %s\n", windowError ? windowError->message.c_str() : "no window");
    return 1;
  }
  std::string rendererError;
  // Texts are drawn in the fonts the play world found for its languages.
  auto renderer = FrameRenderer::Create({}, rendererError);
  if (!renderer) {
    std::fprintf(stderr, "brevant: cannot draw with OpenGL ES 3.0: %s\n", rendererError.c_str());
    return 1;
  }

  std::unique_ptr<PlayWorld> world = worldBuild.get();
  if (!world) {
    std::fprintf(stderr, "brevant: %s\n", worldError.c_str());
    return 1;
  }
  if (!world->lm().defaultFont.font) {
    renderer.reset();
    window.reset();  // the box alone, not an empty window behind it
    return NoTextAtAll();
  }
  world->scene().MakeCurrent();
  StartDesktopAudio(world->scene(), options.mute);
  if (options.hole) world->StartOnHole(*options.hole, false);
  if (options.daily) world->StartOnDaily(options.dailyDate);
  if (options.theme) world->lm().developerTheme = *options.theme;

  // A script that presses a game controller's buttons presses them on a virtual controller, so
  // they come to the game through SDL's controller events as a real pad's do.
  std::unique_ptr<VirtualPad> virtualPad;
  if (script && script->usesPad()) {
    std::string padError;
    virtualPad = VirtualPad::Plug(padError);
    if (!virtualPad) {
      std::fprintf(stderr, "brevant: no virtual game controller for the script: %s\n",
                   padError.c_str());
      return 1;
    }
  }

  LoopOptions loop;
  loop.maxFrames = options.frames;
  loop.paced = !options.unpaced;
  loop.screenshotFolder = PicturesFolder(std::getenv).value_or(AppPaths::DataDir());
  loop.screenshotTaken = [](const std::filesystem::path& file) {
    if (Panel_Notification* notice = Panel_Notification::inst) {
      if (file.empty()) notice->ShowNotification("SCREENSHOT_FAILED", 4, 0);
      else notice->ShowNotificationFormat("SCREENSHOT_SAVED", 4, {file.string()});
    }
  };
  // The screensaver is held off while a hole is played, not on the splash or a finished hole.
  loop.keepScreenAwake = [&world] {
    const LM& lm = world->lm();
    return lm.state == GameState::Playing && !(lm.currentHole && lm.currentHole->complete);
  };
  loop.screenshot = options.screenshot;
  loop.onResize = [&world] { world->cm().InvalidateFrames(); };
  loop.quitAfterFrame = [&] {
    if (script && script->quitRequested()) return true;
    if (world->resetRequested()) return true;
    if (!options.quitWhenInteractive) return false;
    const GameState s = world->lm().state;
    return s == GameState::Prepare || (s == GameState::Playing && !world->lm().rebuildingLevel);
  };
  // A save file the game must not replace is the one log line the player is told about, once the
  // game manager's start-up has read it.
  bool refusalTold = false;
  loop.beforeStep = [&] {
    if (!refusalTold && world->gm().isLoaded) {
      refusalTold = true;
      if (const auto& refused = world->gm().SavingRefused())
        std::fprintf(stderr, "brevant: %s\n", refused->c_str());
      if (const auto& aside = world->gm().SetAside())
        std::fprintf(stderr, "brevant: %s\n", aside->c_str());
      // A language asked for on the command line is chosen as the settings would choose it, over
      // the one the save was just read with, and kept for the next start.
      if (options.language) {
        world->lm().SwitchLanguage(*LanguageFromName(*options.language));
        if (LocalizationStore::Instance().current() != *options.language)
          std::fprintf(stderr, "brevant: no texts in %s; staying in %s\n",
                       options.language->c_str(), LocalizationStore::Instance().current().c_str());
      }
    }
    if (script) {
      script->Feed(GameInput(), world->lm());
      if (virtualPad)
        for (const PadEvent& e : script->TakePadEvents()) virtualPad->Apply(e);
    }
  };
  if (script) {
    loop.captureRequest = [&] {
      auto file = script->TakeScreenshotRequest();
      if (file) {
        std::filesystem::path report = *file;
        report += ".txt";
        PlayScript::WriteScreenReport(report, world->lm());
        std::filesystem::path ui = *file;
        ui += ".ui.txt";
        WriteUiReport(ui, world->scene());
      }
      return file;
    };
  }
  // The window's place is kept for the next run however this one ends.
  struct KeepPlacement {
    DesktopWindow& window;
    void Keep() const { SaveWindowPlacement(Preferences::Default(), window.Placement()); }
    ~KeepPlacement() { Keep(); }
  } keepPlacement{*window};
  while (RunGameLoop(*window, *renderer, world->scene(), loop)) {
    if (!world->resetRequested()) {
      // A quit ends the process at once: what must outlast it (the window's place, the last
      // save) is written first, and everything else (the scene's objects, GL and the window, the
      // sound) the process's end frees faster than tearing it down would. Work that a quit must
      // do belongs here, not in a destructor. The saves are waited for, and one the disk would
      // not take is tried once more.
      keepPlacement.Keep();
      const bool kept = ProgressKeptOnQuitting(*world);
      std::fflush(nullptr);
      std::_Exit(kept ? 0 : 1);
    }
    // A full reset from the settings: the game starts again on the fresh save, as a launch does.
    world.reset();
    world = PlayWorld::Create(worldOptions, worldError);
    if (!world) {
      std::fprintf(stderr, "brevant: %s\n", worldError.c_str());
      return 1;
    }
    StartDesktopAudio(world->scene(), options.mute);
  }
  std::fprintf(stderr, "brevant: the screenshot %s could not be written; the log in %s says why\n",
               options.screenshot ? options.screenshot->c_str() : "asked for by the script",
               AppPaths::DataDir().c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  brevant::ParsedOptions parsed = brevant::ParseGameOptions(args);
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "brevant: %s\n%s\n", parsed.error.c_str(), brevant::GameUsage());
    return 2;
  }
  if (!parsed.answer.empty()) {
    std::fputs(parsed.answer.c_str(), stdout);
    return 0;
  }
  brevant::Log::SetEchoLevel(brevant::LogLevel::Warning);
  // A fault that ends play still unwinds the game, whose save writer finishes the last save.
  try {
    return Run(parsed.options);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "brevant: %s\n", e.what());
    return 1;
  }
}
