// Buttons, toggles, sliders and navigation between selectables, driven by the pointer.
#include <gtest/gtest.h>

#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"
#include "platform_ui/ui_fixture.h"

namespace brevant {
namespace {

using test::UiScene;

// Widgets are exercised through the same route as real input: a test queues pointer actions, Play
// advances frames until the script runs out, and the pointer module turns them into events on
// whatever lies under the position. Tap puts the press and the release in separate frames. Canvas
// positions and pointer positions coincide at the fixture's default screen size, so targets can be
// worked out from the Box rectangles. Some checks call a widget's methods directly instead.
void Tap(UiScene& ui, Vector2 at) {
  ui.input.Press(at).NextFrame().Release(at).NextFrame();
  ui.Play();
}

TEST(UiButton, ClicksOnlyWhileItAndEveryGroupAboveItAreInteractable) {
  UiScene ui;
  GameObject* panel = ui.Box("Panel", {0, 0, 400, 400});
  auto* group = panel->AddComponent<CanvasGroup>();
  // The button's rectangle is relative to the panel, which sits at the origin, so it covers 50 to
  // 150 on both axes and the taps hit its centre.
  GameObject* b = ui.Box("B", {50, 50, 100, 100}, panel);
  auto* button = b->AddComponent<Button>();
  button->targetGraphic = b->GetComponent<Image>();
  int clicks = 0;
  button->onClick.Add([&] { ++clicks; });
  Tap(ui, {100, 100});
  EXPECT_EQ(clicks, 1);
  // The group and the button's own switch are turned off one at a time, which shows that either
  // one blocks the click by itself.
  group->interactable = false;
  Tap(ui, {100, 100});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(button->currentSelectionState(), SelectionState::Disabled);
  group->interactable = true;
  button->SetInteractable(false);
  Tap(ui, {100, 100});
  EXPECT_EQ(clicks, 1);
  button->SetInteractable(true);
  Tap(ui, {100, 100});
  EXPECT_EQ(clicks, 2);
  // Pressed, the target graphic takes the pressed tint, and the authored colour stays.
  ui.input.Press({100, 100}).NextFrame(20);
  ui.Play();
  EXPECT_EQ(b->GetComponent<Image>()->tint, button->colors.pressedColor);
  EXPECT_EQ(b->GetComponent<Image>()->color, Color::White());
}

TEST(UiToggle, AGroupKeepsExactlyOneOn) {
  UiScene ui;
  GameObject* holder = ui.scene.CreateObject("Group", &ui.canvasObject->transform());
  auto* group = holder->AddComponent<ToggleGroup>();
  std::vector<Toggle*> toggles;
  std::vector<int> changes(3, 0);
  for (int i = 0; i < 3; ++i) {
    GameObject* o = ui.Box("T" + std::to_string(i), {static_cast<float>(i) * 150, 0, 100, 100});
    GameObject* check = ui.Box("Check", {20, 20, 60, 60}, o);
    auto* t = o->AddComponent<Toggle>();
    t->graphic = check;
    t->group = group;
    group->Register(t);
    // The index is captured by value because it changes with each pass, while the counters outlive
    // the loop and can be captured by reference.
    t->onValueChanged.Add([&changes, i](bool) { ++changes[static_cast<size_t>(i)]; });
    toggles.push_back(t);
  }
  toggles[0]->SetIsOn(true);
  // T1 covers x 150 to 250 and its check covers 170 to 230, so the tap point lies inside both.
  // Once the check is showing, a click there still has to reach the toggle that owns it.
  Tap(ui, {200, 50});  // T1
  EXPECT_FALSE(toggles[0]->isOn());
  EXPECT_TRUE(toggles[1]->isOn());
  EXPECT_FALSE(toggles[0]->graphic->activeSelf());
  EXPECT_TRUE(toggles[1]->graphic->activeSelf());
  Tap(ui, {200, 50});  // T1 again: the last one on stays on
  EXPECT_TRUE(toggles[1]->isOn());
  // T0 went on and then off, which is two changes, and T1 went on once. The refused second tap on
  // T1 raises no event.
  EXPECT_EQ(changes, (std::vector<int>{2, 1, 0}));
  group->allowSwitchOff = true;
  Tap(ui, {200, 50});
  EXPECT_FALSE(group->AnyTogglesOn());
}

TEST(UiSlider, PressDragAndNavigationSetTheValueWithinItsEnds) {
  UiScene ui;
  GameObject* s = ui.Box("Slider", {100, 100, 300, 40});
  GameObject* area = ui.Box("Area", {0, 0, 300, 40}, s);
  GameObject* handle = ui.Box("Handle", {0, 0, 20, 40}, area);
  auto* handleRect = handle->GetComponent<RectTransform>();
  handleRect->pivot = {0.5f, 0};
  handleRect->anchoredPosition = {0, 0};
  auto* slider = s->AddComponent<Slider>();
  slider->handleRect = handleRect;
  slider->minValue = 0;
  slider->maxValue = 10;
  std::vector<float> heard;
  slider->onValueChanged.Add([&](float v) { heard.push_back(v); });

  struct Step {
    const char* what;
    std::function<void()> act;
    float value;
  };
  const Step steps[] = {
      {"press at 30%",
       [&] {
         ui.input.Press({190, 120}).NextFrame();
       },
       3},
      {"drag to 80%",
       [&] {
         ui.input.Move({340, 125}).NextFrame();
       },
       8},
      {"drag past the end",
       [&] {
         ui.input.Move({520, 125}).NextFrame();
       },
       10},
      {"back before the start",
       [&] {
         ui.input.Move({20, 125}).NextFrame().Release({20, 125}).NextFrame();
       },
       0},
  };
  for (const Step& step : steps) {
    step.act();
    ui.Play();
    EXPECT_NEAR(slider->value(), step.value, 1e-4) << step.what;
  }
  EXPECT_NEAR(handleRect->anchorMin.x, 0, 1e-6);
  // Navigation steps a tenth of the range; whole numbers round.
  AxisEventData right;
  right.moveDir = MoveDirection::Right;
  slider->OnMove(right);
  EXPECT_NEAR(slider->value(), 1, 1e-4);
  EXPECT_TRUE(right.used);
  slider->wholeNumbers = true;
  slider->SetValue(6.6f);
  EXPECT_EQ(slider->value(), 7);
  EXPECT_NEAR(handleRect->anchorMax.x, 0.7f, 1e-6);
  EXPECT_EQ(heard.back(), 7);
}

TEST(UiNavigation, AutomaticNavigationFindsTheNearestWidgetInADirection) {
  // A  B
  // C     D   (D far to the right, lower)
  UiScene ui;
  auto make = [&](const char* name, Rect r) {
    GameObject* o = ui.Box(name, r);
    return o->AddComponent<Button>();
  };
  Button* a = make("A", {0, 500, 100, 100});
  Button* b = make("B", {200, 500, 100, 100});
  Button* c = make("C", {0, 300, 100, 100});
  Button* d = make("D", {400, 250, 100, 100});
  EXPECT_EQ(a->FindSelectableOnRight(), b);
  EXPECT_EQ(a->FindSelectableOnDown(), c);
  EXPECT_EQ(b->FindSelectableOnLeft(), a);
  // B's centre is nearer to C's than D's is, but it lies 200 across and 200 up, while D lies 400
  // across and only 50 down. Alignment with the direction therefore counts as well as distance.
  EXPECT_EQ(c->FindSelectableOnRight(), d);
  EXPECT_EQ(c->FindSelectableOnLeft(), nullptr);
  b->SetInteractable(false);
  // A widget that is not interactable is passed over, so the search goes on to D.
  EXPECT_EQ(a->FindSelectableOnRight(), d);
  a->navigation.mode = Navigation::Mode::Explicit;
  a->navigation.selectOnRight = c;
  EXPECT_EQ(a->FindSelectableOnRight(), c);
  // Explicit mode does no searching: a direction with no widget assigned leads nowhere, even
  // though C lies directly below.
  EXPECT_EQ(a->FindSelectableOnDown(), nullptr);
  AxisEventData move;
  move.moveDir = MoveDirection::Right;
  ui.events->SetSelectedGameObject(&a->gameObject());
  a->OnMove(move);
  EXPECT_EQ(ui.events->currentSelectedGameObject(), &c->gameObject());
}

}  // namespace
}  // namespace brevant
