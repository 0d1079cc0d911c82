// The headless game for tests of the screens around a hole: the helps' game (a campaign hole
// started afresh, the rewarded breaks, the notices) with readers of what the screens show.
#pragma once

#include <string>

#include "helps/helps_game.h"
#include "platform/app_paths.h"
#include "platform/input/input_event.h"
#include "platform/localization/localization_store.h"
#include "platform/prefs/preferences.h"
#include "platform/scene/game_object.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "ui/localization_fixture.h"
#include "ui/widgets/halvor_input_module.h"
#include "ui/widgets/ui_container.h"
#include "ui/widgets/ui_key.h"

namespace brevant::test {

// Shown: the object is active under active parents and the groups above it are not see-through.
inline bool Shown(const GameObject& o) {
  return o.activeInHierarchy() && EffectiveCanvasGroup(o).alpha > 0.5f;
}
inline bool Shown(const Component* c) { return c && Shown(c->gameObject()); }

// The process's data folder, preferences and string tables are the test's own, in a neutral
// locale, before its game starts: a language one test switches to is never another's.
struct OwnDataFolder {
  explicit OwnDataFolder(const std::filesystem::path& data) {
    AppPaths::SetDataDir(data);
    Preferences::ResetDefault();
    LocalizationStore::ResetInstance();
  }
  ScopedEnv lcAll{"LC_ALL", nullptr}, lcMessages{"LC_MESSAGES", nullptr}, lang{"LANG", "C"};
};

class ScreensGame : private OwnDataFolder, public HelpsGame {
 public:
  ScreensGame(const std::filesystem::path& data, const std::filesystem::path& cloud)
      : OwnDataFolder(data), HelpsGame(data, cloud) {}

  // Until nothing fades and nothing holds the UI's input.
  bool UntilUiRests() {
    return RunUntil(
               [] { return !HalvorInputModule::inst || !HalvorInputModule::inst->blockInput(); },
               600) &&
           RunUntil([] { return true; }, 30);
  }
  // The solution played and the completion run to its end, the screen faded in.
  bool SolveToScreen() {
    const bool solved = Solve();
    EXPECT_TRUE(solved);
    return solved && RunUntil([this] { return !lm().isFlashingPieces && !lm().winInProcess; }) &&
           UntilUiRests();
  }
  // A frame with one input event.
  void FrameWith(const InputEvent& e) {
    InputState& in = GameInput();
    in.BeginFrame();
    in.Apply(e);
    scene().Step(1.0f / 60);
  }
  // A click (press and release) at a point of the window, then a few frames.
  void Click(Vector2 at) {
    FrameWith(InputEvent::PointerDown(at));
    FrameWith(InputEvent::PointerUp(at));
    RunUntil([] { return false; }, 3);
  }
  void Key(KeyCode k) {
    FrameWith(InputEvent::KeyDown(k));
    FrameWith(InputEvent::KeyUp(k));
    RunUntil([] { return false; }, 3);
  }
  // The middle of a component's rectangle on the window.
  static Vector2 CentreOf(const Component* c) {
    const Rect r = c->gameObject().GetComponent<RectTransform>()->ScreenRect();
    return {r.x + r.width / 2, r.y + r.height / 2};
  }
  // The text of the first active text under an object of that name, or "" when none shows.
  std::string TextOf(const std::string& name) {
    for (GameObject* o : scene().Objects())
      if (o->name == name && o->activeInHierarchy())
        if (const Text* t = o->GetComponent<Text>()) return t->text;
    return "";
  }
};

}  // namespace brevant::test
