// The desktop game: reads the command line, opens the window, builds the play scene and runs the
// frame loop.
#include <algorithm>
#include <cstdio>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "flow/lm.h"
#include "flow/play_script.h"
#include "flow/play_world.h"
#include "game_options.h"
#include "persistence/gm.h"
#include "platform/app_paths.h"
#include "platform/desktop/desktop_window.h"
#include "platform/desktop/frame_renderer.h"
#include "platform/desktop/game_loop.h"
#include "platform/desktop/sdl_audio_device.h"
#include "platform/input/input_state.h"
#include "platform/local/data_folder_lock.h"
#include "platform/local/local_game_services.h"
#include "platform/log.h"
#include "platform/log_file.h"
#include "platform/scene/scene.h"
#include "platform/localization/localization_store.h"
#include "presentation/color_palette.h"
#include "puzzle/cm.h"
#include "ui/ui_report.h"

namespace {

constexpr const char* kUiFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

int Run(const brevant::GameOptions& options) {
  using namespace brevant;
  if (options.dataDir) AppPaths::SetDataDir(*options.dataDir);
  // One game per data folder: a second one would save over the first one's progress (and
  // start a new log over its log).
  DataFolderLock::Attempt dataLock = DataFolderLock::Acquire(AppPaths::DataDir());
  if (dataLock.outcome == DataFolderLock::Outcome::InUse) {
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

  std::optional<WindowError> windowError;
  WindowOptions windowOptions;
  windowOptions.fullscreen = options.fullscreen;
  auto window = DesktopWindow::Open(windowOptions, windowError);
  if (!window) {
    std::fprintf(stderr, "brevant: %s\n", windowError ? windowError->message.c_str() : "no window");
    return 1;
  }
  std::string rendererError;
  auto renderer = FrameRenderer::Create(kUiFont, rendererError);
  if (!renderer) {
    std::fprintf(stderr, "brevant: cannot draw with OpenGL ES 3.0: %s\n", rendererError.c_str());
    return 1;
  }

  PlayWorldOptions worldOptions;
  worldOptions.contentDir = AppPaths::ContentDir();
  worldOptions.dataDir = AppPaths::DataDir();
  worldOptions.cloudDir = options.cloudDir ? *options.cloudDir : DefaultCloudFolder(worldOptions.dataDir);
  std::string worldError;
  auto world = PlayWorld::Create(worldOptions, worldError);
  if (!world) {
    std::fprintf(stderr, "brevant: %s\n", worldError.c_str());
    return 1;
  }
  // A save file the game must not replace is the one log line the player is told about.
  if (const auto& refused = world->gm().SavingRefused()) std::fprintf(stderr, "brevant: %s\n", refused->c_str());
  StartDesktopAudio(world->scene(), options.mute);
  if (options.theme && ColorPalette::inst) ColorPalette::inst->SetTheme(*options.theme);
  if (options.language) {
    // Chosen as the settings would choose it: shown now and kept for the next start.
    world->lm().SwitchLanguage(*LanguageFromName(*options.language));
    if (LocalizationStore::Instance().current() != *options.language)
      std::fprintf(stderr, "brevant: no texts in %s; staying in %s\n", options.language->c_str(),
                   LocalizationStore::Instance().current().c_str());
  }
  int hole = options.hole ? *options.hole : std::max(world->gm().saveData.hole, 2);
  if (!world->StartCampaignHole(hole, !options.hole)) {
    std::fprintf(stderr, "brevant: could not build campaign hole %d\n", hole);
    return 1;
  }

  LoopOptions loop;
  loop.maxFrames = options.frames;
  loop.screenshot = options.screenshot;
  loop.onResize = [&world] { world->cm().InvalidateFrames(); };
  if (script) {
    loop.beforeStep = [&] { script->Feed(GameInput(), world->lm()); };
    loop.quitRequest = [&] { return script->quitRequested(); };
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
  if (RunGameLoop(*window, *renderer, world->scene(), loop)) return 0;
  std::fprintf(stderr, "brevant: a screenshot could not be written; the log in %s says why\n",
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
  if (parsed.options.help) {
    std::printf("%s\n", brevant::GameUsage());
    std::printf(
        "  --data-dir DIR     keep the player's data in DIR (default: $XDG_DATA_HOME/brevant)\n"
        "  --cloud-dir DIR    the folder standing in for the cloud saved game (default: DATA/cloud)\n"
        "  --hole N           start campaign hole N afresh (at least 1); without it the saved\n"
        "                     hole resumes with its moves\n"
        "  --language CODE    play in this language (EN FR DE IT ES PT ZH_TW ZH_CN JA KO RU AR);\n"
        "                     without it the last one chosen, or the system's (LANG)\n"
        "  --frames N         quit after N frames\n"
        "  --screenshot FILE  write a PNG of the window before quitting\n"
        "  --script FILE      play the gestures of a script (see src/flow/play_script.h)\n"
        "  --theme N          show colour theme N (0 is the first; brevant-cli themes lists them)\n"
        "  --fullscreen       fill the screen\n"
        "  --mute             start with every sound silenced\n"
        "  --help             show this help\n"
        "\nkeys: arrows or WASD roll the shape; 1-5 pick a shape, Tab moves it, Enter or Space drops it,\n"
        "Esc puts it back; Z, Backspace or U undo (hold to reset the hole); H hint; Tab with no shape\n"
        "picked moves to the buttons; L next language; M sound off and on; F1 or ? shows the keys;\n"
        "N next hole once solved; close the window to quit\n");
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
