// The UI input module: directions, submit and cancel reach the top container alone; a held
// direction repeats; the player's input source follows the device last used.
#include <gtest/gtest.h>

#include "ui/ui_scene.h"

namespace brevant {
namespace {

using test::UiTestScene;

// A container with a row of keys linked left to right, each counting its submits.
struct Row {
  UIContainer* panel = nullptr;
  std::vector<UIKey*> keys;
  std::vector<int> submits;
  Row(UiTestScene& ui, const std::string& name, int count, float y) {
    panel = ui.Panel(name);
    submits.assign(static_cast<size_t>(count), 0);
    for (int i = 0; i < count; ++i) {
      UIKey* k = ui.Key(name + std::to_string(i), {static_cast<float>(i) * 60, y, 50, 50},
                        panel->root, panel);
      k->onSubmit.Add([this, i] { ++submits[static_cast<size_t>(i)]; });
      if (!keys.empty()) {
        keys.back()->selectOnRight = k;
        k->selectOnLeft = keys.back();
      }
      keys.push_back(k);
    }
    panel->defaultKey = keys.front();
  }
  int Current() const {
    for (size_t i = 0; i < keys.size(); ++i)
      if (keys[i] == panel->CurrentKey()) return static_cast<int>(i);
    return -1;
  }
};

TEST(InputModuleRouting, KeysReachOnlyTheTopContainer) {
  UiTestScene ui;
  Row lower(ui, "Lower", 3, 0), upper(ui, "Upper", 3, 100);
  int lowerCancels = 0, upperCancels = 0;
  lower.panel->onCancel.Add([&] { ++lowerCancels; });
  upper.panel->onCancel.Add([&] { ++upperCancels; });
  lower.panel->FocusOnThis();
  upper.panel->FocusOnThis();

  ui.Tap(KeyCode::Right);
  ui.Tap(KeyCode::D);  // WASD steer as the arrows do
  EXPECT_EQ(upper.Current(), 2);
  EXPECT_EQ(lower.Current(), 0);
  ui.Tap(KeyCode::Left);
  ui.Tap(KeyCode::Return);
  EXPECT_EQ(upper.submits, (std::vector<int>{0, 1, 0}));
  EXPECT_EQ(lower.submits, (std::vector<int>{0, 0, 0}));
  ui.Tap(KeyCode::Escape);
  EXPECT_EQ(upperCancels, 1);
  EXPECT_EQ(lowerCancels, 0);
  // Now the lower row is on top and takes the keys.
  EXPECT_EQ(UIContainer::currentContainer(), lower.panel);
  ui.Tap(KeyCode::Right);
  ui.Tap(KeyCode::Space);
  EXPECT_EQ(lower.submits, (std::vector<int>{0, 1, 0}));
  EXPECT_EQ(upper.submits, (std::vector<int>{0, 1, 0}));
  UIContainer::ClearContainerStack();
  // With no container, keys reach nothing.
  ui.Tap(KeyCode::Return);
  EXPECT_EQ(lower.submits, (std::vector<int>{0, 1, 0}));
}

TEST(InputModuleRouting, AHeldDirectionMovesAtOnceThenAfterEightTenthsThenEveryTenth) {
  UiTestScene ui;
  Row row(ui, "Row", 20, 0);
  row.panel->FocusOnThis();
  ui.input.KeyDown(KeyCode::Right);
  ui.driver.Advance(1);  // the press frame: the first move
  struct Sample {
    int frame;  // 60 a second after the press
    int moves;
  };
  int at = 0;
  for (Sample s : {Sample{30, 1}, Sample{47, 1}, Sample{49, 2}, Sample{53, 2}, Sample{55, 3},
                   Sample{61, 4}, Sample{77, 6}}) {
    ui.driver.Advance(s.frame - at);
    at = s.frame;
    EXPECT_EQ(row.Current(), s.moves) << "frame " << s.frame;
  }
  ui.input.KeyUp(KeyCode::Right).NextFrame();
  ui.Play();
  ui.Seconds(1);
  EXPECT_EQ(row.Current(), 6);  // let go: no more moves
  UIContainer::ClearContainerStack();
}

TEST(InputModuleRouting,
     TheSourceIsTheKeysUntilThePointerIsUsedAndTheFirstKeyAfterOnlyRestoresTheSelection) {
  UiTestScene ui;
  Row row(ui, "Row", 3, 0);
  row.panel->FocusOnThis();
  EXPECT_EQ(ui.module->currentInputSource, HalvorInputModule::InputSource::Navpad);
  ui.Tap(KeyCode::Right);
  EXPECT_EQ(row.Current(), 1);
  ui.Click({500, 900});
  EXPECT_EQ(ui.module->currentInputSource, HalvorInputModule::InputSource::Mouse);
  ui.Tap(KeyCode::Right);  // back on the keys: this press does not move
  EXPECT_EQ(ui.module->currentInputSource, HalvorInputModule::InputSource::Navpad);
  EXPECT_EQ(row.Current(), 1);
  ui.Tap(KeyCode::Right);
  EXPECT_EQ(row.Current(), 2);
  // While the pointer is the source, Return submits the key under the pointer, and nothing when
  // the pointer is over no key.
  ui.input.Move({10, 10}).NextFrame();  // over key 0: hovering selects it
  ui.Play();
  ui.Tap(KeyCode::Return);
  EXPECT_EQ(row.submits, (std::vector<int>{1, 0, 0}));
  ui.input.Move({400, 400}).NextFrame();
  ui.Play();
  ui.Tap(KeyCode::Return);
  EXPECT_EQ(row.submits, (std::vector<int>{1, 0, 0}));
  UIContainer::ClearContainerStack();
}

}  // namespace
}  // namespace brevant
