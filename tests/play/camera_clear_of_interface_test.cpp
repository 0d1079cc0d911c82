// The board camera in the real play world at three window shapes: on a sample of campaign holes and
// dailies, at rest, the start tile, the end tile and the shape in play show on the screen, clear
// of every part of the interface (the heading's band, the palette strip, the HUD's buttons and the
// menus' row), measured from the interface's own rectangles.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "flow/flow_game.h"
#include "generation/calendar_date.h"
#include "platform/scene/game_object.h"
#include "platform/ui/rect_transform.h"
#include "ui/screens/panel_daily_intro.h"

namespace brevant {
namespace {

struct Screen {
  int width, height;
};

struct Case {
  int hole;  // a campaign hole, or 0 for the daily of `date`
  CalendarDate date{2027, 1, 4};
};

std::string Name(const Case& c) {
  return c.hole ? "hole " + std::to_string(c.hole) : "daily " + ToString(c.date);
}

// The interface's rectangles on the screen, in pixels (origin bottom left), each as it stands.
std::vector<Rect> InterfaceRects(test::FlowGame& g) {
  const float w = static_cast<float>(Camera::screenWidth()),
              h = static_cast<float>(Camera::screenHeight());
  const Rect screen{0, 0, w, h};
  std::vector<Rect> rects;
  for (GameObject* o : g.scene().Objects()) {
    const std::string& n = o->name;
    if (n != "HeadingBand" && n != "UndoButton" && n != "HintButton" && n != "SkipButton" &&
        n != "SettingsButton" && n != "ThemesButton" && n != "DailyButton" && n != "CampaignButton")
      continue;
    if (!o->activeInHierarchy()) continue;
    const Rect r = o->GetComponent<RectTransform>()->ScreenRect().Intersect(screen);
    if (r.width > 0 && r.height > 0) rects.push_back(r);
  }
  if (const Camera* palette = g.lm().paletteCamera)
    rects.push_back({0, 0, w, palette->rect.yMax() * h});
  return rects;
}

class CameraClearOfInterface : public ::testing::TestWithParam<Screen> {
 protected:
  void TearDown() override {
    GameInput() = InputState();
    Camera::SetScreenSize(540, 960);
  }
};

TEST_P(CameraClearOfInterface, StartEndAndShapeInPlayShowUncovered) {
  const Screen s = GetParam();
  // Campaign holes from the tutorial to the far end of the curve, and dailies across a year
  // (half of them put the start off a 540 px view once).
  std::vector<Case> cases;
  for (int hole : {1, 2, 3, 4, 5, 12, 50, 120, 300}) cases.push_back({hole});
  for (CalendarDate date :
       {CalendarDate{2026, 12, 14}, CalendarDate{2027, 1, 4}, CalendarDate{2027, 1, 5},
        CalendarDate{2027, 1, 6}, CalendarDate{2027, 2, 9}, CalendarDate{2027, 3, 17},
        CalendarDate{2027, 5, 23}, CalendarDate{2027, 7, 1}, CalendarDate{2027, 9, 30},
        CalendarDate{2027, 11, 11}})
    cases.push_back({0, date});
  for (const Case& c : cases) {
    SCOPED_TRACE(Name(c) + " at " + std::to_string(s.width) + "x" + std::to_string(s.height));
    test::Folder data, cloud;
    test::FlowGame g(data.path(), cloud.path());
    ASSERT_TRUE(g.world);
    Camera::SetScreenSize(s.width, s.height);
    if (c.hole) {
      ASSERT_TRUE(g.world->StartCampaignHole(c.hole, false));
    } else {
      g.world->StartOnDaily(c.date);
      ASSERT_TRUE(g.RunUntil([&] {
        return g.lm().currentGameType == GameType::Daily && !g.lm().isSwitching &&
               g.lm().state == GameState::Playing && g.lm().currentHole;
      }));
      // The first daily opens with its introduction: the player reads it and goes.
      g.Seconds(1);
      if (Panel_Daily_Intro::inst && Panel_Daily_Intro::inst->infoOpen)
        Panel_Daily_Intro::inst->OnClicked_Go();
    }
    const Camera& camera = *g.lm().camera;
    // Every point at least half a tile inside the screen and half a tile clear of every
    // rectangle of the interface.
    auto expectClear = [&](const char* what, Vector3 world) {
      const Vector3 p = camera.WorldToScreenPoint(world);
      const float half =
          static_cast<float>(Camera::screenHeight()) / (2 * camera.orthographicSize) / 2;
      const float w = static_cast<float>(Camera::screenWidth()),
                  h = static_cast<float>(Camera::screenHeight());
      EXPECT_TRUE(p.x >= half && p.x <= w - half && p.y >= half && p.y <= h - half)
          << what << " at " << p.x << ", " << p.y;
      for (const Rect& r : InterfaceRects(g)) {
        const Rect near{r.x - half, r.y - half, r.width + 2 * half, r.height + 2 * half};
        EXPECT_FALSE(near.Contains(p.x, p.y))
            << what << " at " << p.x << ", " << p.y << " under the rectangle " << r.x << ", " << r.y
            << " " << r.width << " x " << r.height;
      }
    };
    g.Seconds(6);  // the view at rest
    const Hole& h = g.hole();
    expectClear("the start", Flatten(h.startPosition->position()));
    expectClear("the end", Flatten(h.endPosition->position()));
    // The first shape dropped where its solution starts (on the start tile where the hole
    // records no solution, as the tutorial's), and the view at rest again.
    const Vector3 cell = h.unfoldPlaces.empty() ? Vector3{} : h.unfoldPlaces[0];
    const int slot = h.hintSlotOrder.empty() ? 0 : h.hintSlotOrder[0];
    ASSERT_TRUE(g.Play("drag-slot " + std::to_string(slot) + " " +
                       std::to_string(static_cast<int>(std::lround(cell.x))) + " " +
                       std::to_string(static_cast<int>(std::lround(cell.z))) + " 30 0"));
    ASSERT_TRUE(g.lm().currentShape) << "the drop did not take";
    g.Seconds(6);
    expectClear("the shape in play", g.lm().currentShape->transform().position());
    expectClear("the end with a shape in play", Flatten(h.endPosition->position()));
  }
}

INSTANTIATE_TEST_SUITE_P(WindowShapes, CameraClearOfInterface,
                         ::testing::Values(Screen{540, 960}, Screen{1080, 1920},
                                           Screen{1920, 1080}),
                         [](const ::testing::TestParamInfo<Screen>& s) {
                           return std::to_string(s.param.width) + "x" +
                                  std::to_string(s.param.height);
                         });

}  // namespace
}  // namespace brevant
