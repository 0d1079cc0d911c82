// The UI event system: which graphic a point hits, the pointer event sequences, selection,
// drags handed to a scroll view, and objects freed in the middle of a gesture.
#include <gtest/gtest.h>

#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/selectable.h"
#include "platform_ui/ui_fixture.h"

namespace brevant {
namespace {

using test::UiScene;
using Log = std::vector<std::string>;

std::string TopName(UiScene& ui, Vector2 p) {
  std::vector<RaycastResult> hits;
  ui.events->RaycastAll(p, hits);
  return hits.empty() ? "-" : hits.front().gameObject->name;
}

TEST(UiRaycast, TheTopmostTargetUnderThePointIsHit) {
  UiScene ui;
  ui.Box("Back", {0, 0, 300, 300});
  ui.Box("Front", {100, 100, 100, 100});  // a later sibling draws over its elder
  GameObject* panel = ui.Box("Panel", {0, 400, 200, 200});
  ui.Box("Child", {50, 50, 50, 50}, panel);
  GameObject* ghost = ui.Box("Ghost", {0, 0, 540, 60});
  ghost->GetComponent<Image>()->raycastTarget = false;
  GameObject* faded = ui.Box("Faded", {300, 0, 100, 100});
  faded->AddComponent<CanvasGroup>()->blocksRaycasts = false;
  GameObject* hidden = ui.Box("Hidden", {0, 700, 100, 100});
  hidden->SetActive(false);
  GameObject* view = ui.Box("View", {300, 400, 100, 100});
  view->AddComponent<RectMask2D>();
  ui.Box("Inside", {0, 0, 200, 200}, view);  // reaches out of the view, which clips it
  // A second canvas drawn above the first.
  GameObject* overlay = ui.scene.CreateObject("Overlay");
  overlay->AddComponent<Canvas>()->sortingOrder = 5;
  overlay->AddComponent<RectTransform>();
  GameObject* pop = ui.scene.CreateObject("Pop", &overlay->transform());
  auto* popRect = pop->AddComponent<RectTransform>();
  popRect->anchorMin = popRect->anchorMax = popRect->pivot = {0, 0};
  popRect->anchoredPosition = {250, 250};
  popRect->sizeDelta = {40, 40};
  pop->AddComponent<Image>();

  struct Case {
    Vector2 point;
    const char* top;
  };
  const Case cases[] = {
      {{20, 200}, "Back"},    {{150, 150}, "Front"}, {{260, 260}, "Pop"}, {{75, 475}, "Child"},
      {{10, 410}, "Panel"},   {{20, 30}, "Back"},    {{350, 50}, "-"},    {{50, 750}, "-"},
      {{350, 450}, "Inside"}, {{450, 450}, "-"},     {{600, 50}, "-"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TopName(ui, c.point), c.top) << c.point.x << "," << c.point.y;
}

TEST(UiPointer, PressAndReleaseOnOneObjectClickItAndMovesEnterAndExitUpToTheSharedParent) {
  UiScene ui;
  GameObject* card = ui.Box("Card", {100, 100, 300, 300});
  GameObject* left = ui.Box("Left", {10, 10, 100, 100}, card);
  GameObject* right = ui.Box("Right", {150, 10, 100, 100}, card);
  ui.Record(card);
  ui.Record(left);
  ui.Record(right);

  ui.input.Move({150, 150}).NextFrame().Move({300, 150}).NextFrame().Move({50, 50}).NextFrame();
  ui.Play();
  // Card stays entered while the pointer moves between its children.
  EXPECT_EQ(ui.TakeLog(), (Log{"Left:enter", "Card:enter", "Left:exit", "Right:enter", "Right:exit",
                               "Card:exit"}));

  ui.input.Move({150, 150})
      .NextFrame()
      .Press({150, 150})
      .NextFrame()
      .Release({160, 155})
      .NextFrame();
  ui.Play();
  EXPECT_EQ(ui.TakeLog(), (Log{"Left:enter", "Card:enter", "Left:down", "Left:up", "Left:click"}));

  // Released over another object: the press gets its release, nobody a click.
  ui.input.Press({150, 150})
      .NextFrame()
      .Move({300, 150})
      .NextFrame()
      .Release({300, 150})
      .NextFrame();
  ui.Play();
  EXPECT_EQ(ui.TakeLog(), (Log{"Left:down", "Left:exit", "Right:enter", "Left:up"}));
}

TEST(UiPointer, QuickPressesOnTheSameObjectCountClicks) {
  UiScene ui;
  auto* rec = ui.Record(ui.Box("Button", {0, 0, 200, 200}));
  ui.Box("Other", {300, 0, 200, 200});
  auto click = [&](Vector2 at, int waitFrames) {
    ui.input.Press(at).NextFrame().Release(at).NextFrame(waitFrames);
    ui.Play();
    return rec->lastClickCount;
  };
  // 1/60 s frames: two frames a click, then the wait before the next press.
  EXPECT_EQ(click({50, 50}, 1), 1);
  EXPECT_EQ(click({50, 50}, 1), 2);  // within 0.3 s of the last press
  EXPECT_EQ(click({50, 50}, 1), 3);
  EXPECT_EQ(click({50, 50}, 30), 4);
  EXPECT_EQ(click({50, 50}, 1), 1);  // half a second after the one before
  rec->lastClickCount = 0;
  click({350, 50}, 1);  // a press elsewhere breaks the run
  EXPECT_EQ(click({50, 50}, 1), 1);
}

TEST(UiPointer, APressSelectsTheSelectableUnderItAndAPressOnNothingClearsTheSelection) {
  UiScene ui;
  GameObject* a = ui.Box("A", {0, 0, 100, 100});
  a->AddComponent<Button>();
  ui.Record(a);
  GameObject* b = ui.Box("B", {200, 0, 100, 100});
  b->AddComponent<Button>();
  ui.Record(b);

  ui.input.Press({50, 50}).NextFrame().Release({50, 50}).NextFrame();
  ui.Play();
  EXPECT_EQ(ui.events->currentSelectedGameObject(), a);
  ui.input.Press({250, 50}).NextFrame().Release({250, 50}).NextFrame();
  ui.Play();
  EXPECT_EQ(ui.events->currentSelectedGameObject(), b);
  ui.input.Press({450, 500}).NextFrame().Release({450, 500}).NextFrame();
  ui.Play();
  EXPECT_EQ(ui.events->currentSelectedGameObject(), nullptr);
  EXPECT_EQ(ui.events->lastSelectedGameObject(), b);
  Log log = ui.TakeLog();
  std::erase_if(log, [](const std::string& s) { return !s.ends_with("select"); });
  EXPECT_EQ(log, (Log{"A:select", "A:deselect", "B:select", "B:deselect"}));
}

TEST(UiPointer, ADragStartedOnAButtonInAScrollViewScrollsAndCancelsTheClick) {
  UiScene ui;
  GameObject* view = ui.Box("View", {100, 100, 200, 300});
  view->AddComponent<RectMask2D>();
  auto* scroll = view->AddComponent<ScrollRect>();
  GameObject* content = ui.Box("Content", {0, 0, 200, 900}, view);
  auto* contentRect = content->GetComponent<RectTransform>();
  // The content hangs from the view's top edge.
  contentRect->anchorMin = contentRect->anchorMax = {0, 1};
  contentRect->pivot = {0, 1};
  contentRect->anchoredPosition = {0, 0};
  scroll->content = contentRect;
  scroll->inertia = false;
  GameObject* row = ui.Box("Row", {0, 800, 200, 100}, content);  // the top row, on show
  int clicks = 0;
  auto* button = row->AddComponent<Button>();
  button->onClick.Add([&] { ++clicks; });
  ui.Record(row);

  // A tap on the row clicks it.
  ui.input.Press({150, 350}).NextFrame().Release({150, 350}).NextFrame();
  ui.Play();
  EXPECT_EQ(clicks, 1);
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);

  // A drag up by 120 pixels moves the content up by as much and the row gets no click.
  ui.TakeLog();
  ui.input.Drag({150, 350}, {150, 470}, 6);
  ui.Play();
  EXPECT_EQ(clicks, 1);
  EXPECT_NEAR(contentRect->anchoredPosition.y, 120, 1e-3);
  Log log = ui.TakeLog();
  EXPECT_EQ(std::count(log.begin(), log.end(), "Row:up"), 1);
  EXPECT_EQ(std::count(log.begin(), log.end(), "Row:click"), 0);
  // 900 tall in a view of 300: 600 of travel, 120 of it used.
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1 - 120.0f / 600, 1e-4);

  // Dragged far past the end, the content stops at its bottom edge; wheel steps come back.
  ui.input.Drag({150, 150}, {150, 950}, 8);
  ui.Play();
  EXPECT_NEAR(contentRect->anchoredPosition.y, 600, 1e-3);
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0);
  ui.input.Move({150, 250}).Scroll({0, 2}).NextFrame();
  ui.Play();
  EXPECT_NEAR(contentRect->anchoredPosition.y, 600 - 2 * scroll->scrollSensitivity, 1e-3);
}

TEST(UiPointer, AnObjectFreedWhilePressedIsForgotten) {
  UiScene ui;
  GameObject* a = ui.Box("A", {0, 0, 100, 100});
  a->AddComponent<Button>();
  GameObject* face = ui.Box("Under", {0, 0, 100, 100}, a);  // the press goes up to the button
  ui.input.Press({50, 50}).NextFrame();
  ui.Play();
  ASSERT_EQ(ui.events->currentSelectedGameObject(), a);
  ui.scene.Destroy(a);
  ui.driver.Advance(1);
  EXPECT_EQ(ui.events->currentSelectedGameObject(), nullptr);
  PointerEventData* d = ui.events->currentInputModule()->lastPointerData();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->pointerPress, nullptr);
  EXPECT_EQ(d->pointerEnter, nullptr);
  EXPECT_EQ(std::count(d->hovered.begin(), d->hovered.end(), a), 0);
  EXPECT_EQ(std::count(d->hovered.begin(), d->hovered.end(), face), 0);
  ui.input.Release({50, 50}).NextFrame();
  ui.Play();  // nothing is sent to what was freed
  EXPECT_EQ(ui.events->IsPointerOverGameObject(), false);
}

TEST(UiPointer, HitAreasFollowTheCanvasScaleOnEveryScreen) {
  // A 100 x 60 button at the top right of a 540 x 960 layout, on screens of other sizes and
  // pixel densities (a HiDPI window draws twice the pixels of its points).
  struct Case {
    int width, height;
  };
  for (Case c :
       {Case{540, 960}, Case{1080, 1920}, Case{720, 960}, Case{540, 1280}, Case{2160, 3840}}) {
    UiScene ui(c.width, c.height);
    GameObject* b = ui.scene.CreateObject("B", &ui.canvasObject->transform());
    auto* r = b->AddComponent<RectTransform>();
    r->anchorMin = r->anchorMax = r->pivot = {1, 1};
    r->anchoredPosition = {-20, -20};
    r->sizeDelta = {100, 60};
    b->AddComponent<Image>();
    float s = ui.canvas->scaleFactor();
    Vector2 corner{static_cast<float>(c.width), static_cast<float>(c.height)};
    Vector2 inside = corner - Vector2{70, 50} * s, outside = corner - Vector2{130, 50} * s;
    EXPECT_EQ(TopName(ui, inside), "B") << c.width << "x" << c.height;
    EXPECT_EQ(TopName(ui, outside), "-") << c.width << "x" << c.height;
  }
}

}  // namespace
}  // namespace brevant
