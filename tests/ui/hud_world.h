// The real play world without a window, on a temporary data folder in a neutral locale, for
// tests of the HUD, the language it speaks and the keyboard.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "flow/lm.h"
#include "flow/play_script.h"
#include "flow/play_world.h"
#include "persistence/gm.h"
#include "persistence/test_support.h"
#include "platform/app_paths.h"
#include "platform/application.h"
#include "platform/headless/headless_driver.h"
#include "platform/localization/localization_store.h"
#include "platform/log.h"
#include "platform/prefs/preferences.h"
#include "platform/render/camera.h"
#include "presentation/sm.h"
#include "puzzle/hole.h"
#include "puzzle/shape.h"
#include "ui/hud/ui_score.h"
#include "ui/localization_fixture.h"

namespace brevant::test {

struct HudWorld {
  TempFolder data;
  ScopedEnv lcAll{"LC_ALL", nullptr}, lcMessages{"LC_MESSAGES", nullptr}, lang{"LANG", "C"};
  std::unique_ptr<PlayWorld> world;
  std::unique_ptr<HeadlessDriver> driver;
  ScriptedInput input;

  // Changes to the installation's service settings for the worlds this one opens.
  std::function<void(ServiceSettings&)> editSettings;
  // Whether the worlds this one opens offer reminders (the browser build's do not).
  bool reminders = true;

  HudWorld() { Open(); }
  explicit HudWorld(std::function<void(ServiceSettings&)> edit) : editSettings(std::move(edit)) {
    Open();
  }
  ~HudWorld() {
    Close();
    GameInput() = InputState{};
    Application::ForgetQuit();
  }

  // Starts the game as a launch does: preferences, tables and save read afresh.
  void Open() {
    Log::SetEcho(false);
    GameInput() = InputState{};
    Application::ForgetQuit();
    Camera::SetScreenSize(540, 960);
    AppPaths::SetDataDir(data.path());
    Preferences::ResetDefault();
    LocalizationStore::ResetInstance();
    std::string error;
    PlayWorldOptions options{AppPaths::ContentDir(), data.path(), data.path() / "cloud"};
    options.editSettings = editSettings;
    options.reminders = reminders;
    world = PlayWorld::Create(options, error);
    ASSERT_TRUE(world) << error;
    driver = std::make_unique<HeadlessDriver>(world->scene());
    driver->SetInput(&input);
  }
  void Close() {
    driver.reset();
    world.reset();
  }
  LM& lm() { return world->lm(); }
  SaveData& save() { return world->gm().saveData; }
  UIScore& hud() { return *UIScore::inst; }
  SM& sm() { return *SM::inst; }

  // Until nothing moves: no replay, undo, reset or roll.
  void Settle() {
    driver->RunUntil(
        [this] {
          return !lm().rebuildingLevel && !lm().undoing && !lm().clearingPuzzle &&
                 !(lm().currentShape && lm().currentShape->isMoving);
        },
        3000);
    driver->AdvanceSeconds(1.1);  // fades and slides end
  }
  void Start(int hole) {
    ASSERT_TRUE(world->StartCampaignHole(hole, false));
    Settle();
  }
  void Play() {
    while (!input.done()) driver->Advance(1);
  }
  // A play script (see flow/play_script.h) run to its end, a frame at a time.
  void RunScript(const std::string& text) {
    std::string error;
    auto script = PlayScript::Parse(text, error);
    ASSERT_TRUE(script) << error;
    for (int frame = 0; frame < 5000 && !script->done(); ++frame) {
      InputState& in = GameInput();
      in.BeginFrame();
      script->Feed(in, lm());
      world->scene().Step(1.0f / 60);
    }
    Settle();
  }
  void Tap(KeyCode k, int holdFrames = 1) {
    input.TapKey(k, holdFrames).NextFrame();
    Play();
  }
};

}  // namespace brevant::test
