// The container stack: push, pop and focus, the fade's timings and input block, the back key,
// and the block held by a long operation through a panel's fade.
#include <gtest/gtest.h>

#include "ui/ui_scene.h"

namespace brevant {
namespace {

using test::UiTestScene;

// Counts the focus notices a container hears.
struct Notices {
  int gained = 0, lost = 0;
  void Watch(UIContainer& c) {
    c.onGainedFocus.Add([this] { ++gained; });
    c.onLostFocus.Add([this] { ++lost; });
  }
};

std::vector<UIContainer*> Stack() { return UIContainer::containerStack(); }

TEST(ContainerStack, PushPopAndRefocusTellEachContainerOfItsFocus) {
  UiTestScene ui;
  auto* a = ui.Panel("A");
  auto* b = ui.Panel("B");
  auto* c = ui.Panel("C");
  Notices na, nb, nc;
  na.Watch(*a);
  nb.Watch(*b);
  nc.Watch(*c);
  a->FocusOnThis();
  b->FocusOnThis();
  c->FocusOnThis();
  EXPECT_EQ(Stack(), (std::vector<UIContainer*>{a, b, c}));
  EXPECT_EQ(UIContainer::currentContainer(), c);
  EXPECT_TRUE(c->selected && c->root->activeSelf());
  EXPECT_FALSE(a->selected || a->root->activeSelf() || b->selected || b->root->activeSelf());
  c->FocusOnThis();  // already current: nothing changes
  EXPECT_EQ(nc.gained, 1);

  // Back to A: C and B are popped, each told it lost focus; C, the old top, hears it twice.
  UIContainer::SetContainer(a);
  EXPECT_EQ(Stack(), (std::vector<UIContainer*>{a}));
  EXPECT_EQ(nc.lost, 2);
  EXPECT_EQ(nb.lost, 2);  // once when C was pushed, once when popped
  EXPECT_EQ(na.gained, 2);
  EXPECT_TRUE(a->selected && a->root->activeSelf());

  b->FocusOnThis();
  UIContainer::ForceGoBack();
  EXPECT_EQ(Stack(), (std::vector<UIContainer*>{a}));
  EXPECT_TRUE(a->selected);
  // Cancel on a stack of one empties it and clears the selected object.
  ui.events->SetSelectedGameObject(a->root);
  a->CancelInput();
  EXPECT_TRUE(Stack().empty());
  EXPECT_FALSE(a->selected);
  EXPECT_EQ(ui.events->currentSelectedGameObject(), nullptr);
}

TEST(ContainerStack, FocusSelectsTheDefaultKeyAndTheKeyFollowsItsContainer) {
  UiTestScene ui;
  auto* a = ui.Panel("A");
  UIKey* first = ui.Key("First", {0, 0, 50, 50}, a->root, a);
  UIKey* second = ui.Key("Second", {100, 0, 50, 50}, a->root, a);
  a->defaultKey = first;
  a->FocusOnThis();
  EXPECT_EQ(a->CurrentKey(), first);
  EXPECT_TRUE(first->IsSelected());
  a->SetSelected(second);
  EXPECT_FALSE(first->IsSelected());
  EXPECT_TRUE(second->IsSelected());
  auto* b = ui.Panel("B");
  b->FocusOnThis();
  EXPECT_FALSE(second->IsSelected());  // shown selected only while A has focus
  UIContainer::ForceGoBack();
  EXPECT_EQ(a->CurrentKey(), second);  // the key chosen before is kept
  EXPECT_TRUE(second->IsSelected());
  UIContainer::ClearContainerStack();
}

TEST(ContainerFade, AFadeTakesItsFullTimeAndBlocksInputThroughout) {
  struct Case {
    const char* what;
    float slideTime;
    bool useSlide;
    double done;  // seconds until the container has taken focus
  };
  for (const Case& c : {Case{"one-second default, no slide", 1, false, 1.0},
                        Case{"no minimum: alpha alone", 0, false, 1.0 / 3},
                        Case{"half-second slide", 0.5f, true, 0.5}}) {
    SCOPED_TRACE(c.what);
    UiTestScene ui;
    auto* panel = ui.Panel<UIContainer_Fade>("Panel");
    panel->_canvasGroup = panel->gameObject().AddComponent<CanvasGroup>();
    panel->slideTime = c.slideTime;
    panel->useSlide = c.useSlide;
    auto* slide = panel->gameObject().GetComponent<RectTransform>();
    panel->sliderect = slide;
    panel->slidePositionIn = {0, 0};
    panel->slidePositionOut = {0, -1000};
    slide->anchoredPosition = panel->slidePositionOut;

    panel->FocusOnThis();
    EXPECT_TRUE(ui.module->blockInput());
    EXPECT_TRUE(panel->root->activeSelf());
    EXPECT_FALSE(panel->selected);
    ui.Seconds(1.0 / 3 + 0.02);
    EXPECT_FLOAT_EQ(panel->_canvasGroup->alpha, 1);  // at 3 units a second
    ui.Seconds(c.done - 1.0 / 3 - 0.06);
    EXPECT_EQ(panel->selected, c.done <= 1.0 / 3 + 0.05) << "still fading just before its end";
    EXPECT_EQ(ui.module->blockInput(), !panel->selected);
    ui.Seconds(0.1);
    EXPECT_TRUE(panel->selected);
    EXPECT_TRUE(panel->_canvasGroup->interactable);
    EXPECT_FALSE(ui.module->blockInput());
    if (c.useSlide) {
      EXPECT_TRUE(slide->anchoredPosition == panel->slidePositionIn);
    }
    // Closing fades out, then hides the root.
    UIContainer::ForceGoBack();
    EXPECT_TRUE(ui.module->blockInput());
    ui.Seconds(c.done + 0.1);
    EXPECT_FALSE(panel->root->activeSelf());
    EXPECT_FLOAT_EQ(panel->_canvasGroup->alpha, 0);
    EXPECT_FALSE(ui.module->blockInput());
  }
}

TEST(ContainerFade, APanelThatKeepsItsFadeStaysShownUnderTheOneAboveIt) {
  UiTestScene ui;
  auto* under = ui.Panel<UIContainer_Fade>("Under");
  under->_canvasGroup = under->gameObject().AddComponent<CanvasGroup>();
  UIKey* key = ui.Key("K", {0, 0, 50, 50}, under->root, under);
  under->defaultKey = key;
  under->FocusOnThis();
  ui.Seconds(1.1);
  ASSERT_TRUE(under->selected);

  under->blockFade = true;
  auto* over = ui.Panel<UIContainer_Fade>("Over");
  over->_canvasGroup = over->gameObject().AddComponent<CanvasGroup>();
  over->FocusOnThis();
  ui.Seconds(0.5);
  // Under keeps its alpha, key and root; input stays blocked until Over has taken focus.
  EXPECT_FLOAT_EQ(under->_canvasGroup->alpha, 1);
  EXPECT_TRUE(under->root->activeSelf());
  EXPECT_TRUE(key->IsSelected());
  EXPECT_TRUE(under->selected);
  EXPECT_TRUE(ui.module->blockInput());
  ui.Seconds(0.6);
  EXPECT_TRUE(over->selected);
  EXPECT_FALSE(ui.module->blockInput());
  UIContainer::ClearContainerStack();
}

TEST(ContainerFade, AReopenDuringAFadeOutEndsOpen) {
  UiTestScene ui;
  auto* panel = ui.Panel<UIContainer_Fade>("Panel");
  panel->_canvasGroup = panel->gameObject().AddComponent<CanvasGroup>();
  panel->slideTime = 0.3f;
  panel->FocusOnThis();
  ui.Seconds(0.5);
  UIContainer::ForceGoBack();
  ui.Seconds(0.1);
  panel->FocusOnThis();
  ui.Seconds(0.5);
  EXPECT_TRUE(panel->selected);
  EXPECT_FLOAT_EQ(panel->_canvasGroup->alpha, 1);
  EXPECT_FALSE(ui.module->blockInput());
  UIContainer::ClearContainerStack();
  ui.Seconds(0.5);
}

TEST(InputBlock, AnOperationsHoldOutlastsAPanelFadeThatEndsDuringIt) {
  UiTestScene ui;
  auto* panel = ui.Panel<UIContainer_Fade>("Panel");
  panel->_canvasGroup = panel->gameObject().AddComponent<CanvasGroup>();
  int reset = 0, skip = 0;  // two operations, each holding the block in its own name
  UIInputHold resetHold(&reset);
  panel->FocusOnThis();
  {
    UIInputHold skipHold(&skip);
    ui.Seconds(1.1);  // the fade ends and lets go of its own part
    EXPECT_TRUE(panel->selected);
    EXPECT_TRUE(ui.module->blockInput());
  }  // the skip ends
  EXPECT_TRUE(ui.module->blockInput());
  UIContainer::ClearContainerStack();  // the stack empties: still the reset's
  EXPECT_TRUE(ui.module->blockInput());
  resetHold.Release();
  EXPECT_TRUE(ui.module->blockInput());  // the panel's fade-out is still running
  ui.Seconds(1.1);
  EXPECT_FALSE(ui.module->blockInput());
}

TEST(BackKey, IgnoredWhileAPanelFadesInAndCancelsItAfter) {
  UiTestScene ui;
  auto* base = ui.Panel("Base");
  base->FocusOnThis();
  auto* panel = ui.Panel<UIContainer_Fade>("Panel");
  panel->_canvasGroup = panel->gameObject().AddComponent<CanvasGroup>();
  int cancels = 0;
  panel->onCancel.Add([&] { ++cancels; });
  base->onCancel.Add([&] { ++cancels; });
  panel->FocusOnThis();
  ui.Tap(KeyCode::Escape);
  ui.Seconds(0.2);
  EXPECT_EQ(cancels, 0);
  EXPECT_EQ(UIContainer::currentContainer(), panel);
  ui.Seconds(1);
  // Pressed now it reaches the top container alone, which steps back.
  ui.input.KeyDown(KeyCode::Escape).NextFrame();
  ui.Play();
  EXPECT_EQ(cancels, 1);
  EXPECT_EQ(UIContainer::currentContainer(), base);
  // Released, that press must not read as a free back press (the game would quit on one).
  ui.input.KeyUp(KeyCode::Escape);
  ui.driver.Advance(1);
  EXPECT_FALSE(ui.module->BackReleasedUnclaimed());
  UIContainer::ClearContainerStack();
  ui.Seconds(1.1);
  // With no panel open the back press is free.
  ui.input.KeyDown(KeyCode::Escape).NextFrame().KeyUp(KeyCode::Escape);
  ui.driver.Advance(1);
  EXPECT_FALSE(ui.module->BackReleasedUnclaimed());
  ui.driver.Advance(1);
  EXPECT_TRUE(ui.module->BackReleasedUnclaimed());
}

}  // namespace
}  // namespace brevant
