// The floating labels in the real play world: an undo's "-1" rises from the shape, fades, goes
// back to the pool and is used again; the spare shapes' hints rise from the end tile.
#include <gtest/gtest.h>

#include "platform/render/camera.h"
#include "puzzle/cm.h"
#include "screens/screens_game.h"
#include "ui/panels/panel_score_pickup.h"

namespace brevant {
namespace {

using test::Folder;
using test::ScreensGame;

TEST(ScorePickups, AnUndosLabelRisesOverTheBoardFadesAndIsUsedAgain) {
  Folder data, cloud;
  ScreensGame g(data.path(), cloud.path());
  ASSERT_TRUE(g.StartOn(6));
  Panel_ScorePickup& pool = *Panel_ScorePickup::inst;
  ASSERT_FALSE(g.Solve(0, 2));  // a drop and a roll
  ASSERT_FALSE(g.lm().moves.empty());
  g.lm().Undo();
  ASSERT_EQ(pool.activePickups.size(), 1u);
  ScorePickup& label = *pool.activePickups[0];
  EXPECT_EQ(label.uiText->text, "-1");
  EXPECT_TRUE(label.gameObject().activeInHierarchy());
  // It sits on the screen point of the board point it follows, and that point rises.
  auto screenY = [&] { return label.gameObject().GetComponent<RectTransform>()->ScreenRect().y; };
  g.Seconds(0.1f);
  const Vector3 at = CM::inst->_camera->WorldToScreenPoint(label.worldTarget);
  const Rect r = label.gameObject().GetComponent<RectTransform>()->ScreenRect();
  EXPECT_NEAR(r.x + r.width / 2, at.x, 1.5f);
  EXPECT_NEAR(r.y + r.height / 2, at.y, 1.5f);
  const float before = screenY();
  EXPECT_GT(label._canvasGroup->alpha, 0.3f);
  g.Seconds(0.3f);
  EXPECT_GT(screenY(), before + 5);
  // Its fade time (1 s) after it started it fades over that time, then goes back to the pool.
  g.Seconds(2.2f);
  EXPECT_FALSE(label.gameObject().activeInHierarchy());
  EXPECT_TRUE(pool.activePickups.empty());
  ASSERT_EQ(pool.pooledPickups.size(), 1u);
  // The next undo takes the same label from the pool.
  ASSERT_TRUE(g.RunUntil([&] { return !g.lm().undoing; }));
  ASSERT_FALSE(g.lm().moves.empty());
  g.lm().Undo();
  ASSERT_EQ(pool.activePickups.size(), 1u);
  EXPECT_EQ(pool.activePickups[0], &label);
  EXPECT_TRUE(pool.pooledPickups.empty());
}

}  // namespace
}  // namespace brevant
