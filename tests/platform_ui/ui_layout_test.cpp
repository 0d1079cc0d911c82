// UI data: rectangle layout in a scaled canvas, colour markup and canvas group fades.
#include <gtest/gtest.h>

#include "platform/render/camera.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/rich_text.h"

namespace brevant {
namespace {

// These tests pin down UI data without running a frame: each builds its own Scene or calls a
// parsing function, sets fields and reads the computed result straight back. Layout and markup
// cases are table rows whose text is attached to every failed check. The screen size is static
// state on Camera, so the canvas test puts it back to 540 by 960 when it is done.
void ExpectRect(const Rect& r, Rect e, const std::string& what) {
  EXPECT_NEAR(r.x, e.x, 1e-3) << what;
  EXPECT_NEAR(r.y, e.y, 1e-3) << what;
  EXPECT_NEAR(r.width, e.width, 1e-3) << what;
  EXPECT_NEAR(r.height, e.height, 1e-3) << what;
}

TEST(RectTransform, AnchorsPivotAndSizePlaceTheRectangleInItsParent) {
  struct Case {
    const char* what;
    Vector2 anchorMin, anchorMax, position, size, pivot;
    Rect expected;
  };
  const Rect parent{100, 50, 400, 200};
  const Case cases[] = {
      {"centred point anchor",
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0, 0},
       {100, 40},
       {0.5f, 0.5f},
       {250, 130, 100, 40}},
      {"top strip, pivot at its top",
       {0, 1},
       {1, 1},
       {0, -10},
       {-20, 30},
       {0.5f, 1},
       {110, 210, 380, 30}},
      {"stretched with an inset",
       {0, 0},
       {1, 1},
       {0, 0},
       {-8, -8},
       {0.5f, 0.5f},
       {104, 54, 392, 192}},
      {"bottom-left corner, moved", {0, 0}, {0, 0}, {15, 5}, {60, 20}, {0, 0}, {115, 55, 60, 20}},
      {"right edge, pivot right", {1, 0}, {1, 1}, {-5, 0}, {50, 0}, {1, 0.5f}, {445, 50, 50, 200}},
  };
  Scene scene;
  auto* rt = scene.CreateObject("R")->AddComponent<RectTransform>();
  for (const Case& c : cases) {
    rt->anchorMin = c.anchorMin;
    rt->anchorMax = c.anchorMax;
    rt->anchoredPosition = c.position;
    rt->sizeDelta = c.size;
    rt->pivot = c.pivot;
    ExpectRect(rt->Resolve(parent), c.expected, c.what);
  }
}

TEST(Canvas, ScalesFromItsReferenceResolutionAndNestedRectanglesFollow) {
  Scene scene;
  GameObject* root = scene.CreateObject("Canvas");
  auto* canvas = root->AddComponent<Canvas>();
  canvas->referenceResolution = {540, 960};
  GameObject* panel = scene.CreateObject("Panel", &root->transform());
  auto* panelRect = panel->AddComponent<RectTransform>();
  panelRect->Stretch(20);
  GameObject* badge = scene.CreateObject("Badge", &panel->transform());
  auto* badgeRect = badge->AddComponent<RectTransform>();
  badgeRect->anchorMin = badgeRect->anchorMax = {1, 1};
  badgeRect->pivot = {1, 1};
  badgeRect->sizeDelta = {50, 50};

  Camera::SetScreenSize(1080, 1920);  // twice the reference: twice the pixels per unit
  EXPECT_NEAR(canvas->scaleFactor(), 2, 1e-5);
  ExpectRect(badgeRect->CanvasRect(), {470, 890, 50, 50}, "badge in canvas units");
  ExpectRect(badgeRect->ScreenRect(), {940, 1780, 100, 100}, "badge in pixels");
  // Twice as wide, same height: halfway between the two in log space.
  Camera::SetScreenSize(1080, 960);
  EXPECT_NEAR(canvas->scaleFactor(), std::sqrt(2.0f), 1e-5);
  canvas->matchWidthOrHeight = 1;
  EXPECT_NEAR(canvas->scaleFactor(), 1, 1e-5);
  // Fitting the whole reference in: a landscape screen scales by its height, a tall narrow one by
  // its width, and the canvas is at least the reference in both directions.
  canvas->expandToFit = true;
  Camera::SetScreenSize(1920, 1080);
  EXPECT_NEAR(canvas->scaleFactor(), 1080.0f / 960, 1e-5);
  EXPECT_NEAR(canvas->rect().width, 1920 / (1080.0f / 960), 1e-3);
  EXPECT_NEAR(canvas->rect().height, 960, 1e-3);
  Camera::SetScreenSize(540, 1200);
  EXPECT_NEAR(canvas->scaleFactor(), 1, 1e-5);
  EXPECT_NEAR(canvas->rect().height, 1200, 1e-3);
  Camera::SetScreenSize(540, 960);
}

TEST(RichText, ColourTagsSplitTheTextIntoRuns) {
  const Color base{0.1f, 0.2f, 0.3f};
  const Color red = Color::FromBytes(255, 0, 0), green = Color::FromBytes(0, 0x80, 0, 0x40);
  struct Case {
    const char* text;
    std::vector<TextRun> runs;
  };
  const Case cases[] = {
      {"plain", {{"plain", base}}},
      {"a <color=#ff0000>red</color> word", {{"a ", base}, {"red", red}, {" word", base}}},
      {"<color=#FF0000>x<color=#00800040>y</color>z</color>!",
       {{"x", red}, {"y", green}, {"z", red}, {"!", base}}},
      {"<color=#ff0000>open to the end", {{"open to the end", red}}},
      {"<color=red>bad</color> tag", {{"<color=red>bad</color> tag", base}}},
      {"<color=#ff00>short</color>", {{"<color=#ff00>short</color>", base}}},
      {"stray </color> close", {{"stray </color> close", base}}},
      {"", {}},
  };
  for (const Case& c : cases) {
    auto runs = ParseRichText(c.text, base);
    ASSERT_EQ(runs.size(), c.runs.size()) << c.text;
    for (size_t i = 0; i < runs.size(); ++i) {
      EXPECT_EQ(runs[i].text, c.runs[i].text) << c.text;
      EXPECT_EQ(runs[i].color, c.runs[i].color) << c.text << " run " << i;
    }
  }
  EXPECT_EQ(StripRichText("Hole <color=#ffffff>7</color> done"), "Hole 7 done");
}

TEST(CanvasGroup, AlphasMultiplyAndSwitchesCombineUpToAGroupThatIgnoresItsParents) {
  Scene scene;
  GameObject* a = scene.CreateObject("A");
  GameObject* b = scene.CreateObject("B", &a->transform());
  GameObject* c = scene.CreateObject("C", &b->transform());
  auto* ga = a->AddComponent<CanvasGroup>();
  ga->alpha = 0.5f;
  ga->interactable = false;
  auto* gb = b->AddComponent<CanvasGroup>();
  gb->alpha = 0.5f;
  // C has no group of its own, so its result comes from its ancestors: 0.5 * 0.5 = 0.25, and A's
  // switch alone is enough to turn interaction off.
  CanvasGroupEffect e = EffectiveCanvasGroup(*c);
  EXPECT_FLOAT_EQ(e.alpha, 0.25f);
  EXPECT_FALSE(e.interactable);
  EXPECT_TRUE(e.blocksRaycasts);
  // B still applies its own values but cuts off A above it, which leaves alpha 0.5 and interaction
  // on.
  gb->ignoreParentGroups = true;
  e = EffectiveCanvasGroup(*c);
  EXPECT_FLOAT_EQ(e.alpha, 0.5f);
  EXPECT_TRUE(e.interactable);
  gb->SetEnabled(false);
  EXPECT_FLOAT_EQ(EffectiveCanvasGroup(*c).alpha, 0.5f) << "a disabled group does nothing";
}

}  // namespace
}  // namespace brevant
