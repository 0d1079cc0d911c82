// The banner is empty and hidden during play (the HUD names the hole) and, once it is solved, says
// how to go on.
#include <gtest/gtest.h>

#include "flow/hole_banner.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "puzzle/board_fixture.h"

namespace brevant {
namespace {

TEST(HoleBanner, FollowsTheLevelState) {
  test::Board b;
  b.hole->hole = 7;
  GameObject* o = b.scene.CreateObject("Banner");
  auto* text = o->AddComponent<Text>();
  auto* group = o->AddComponent<CanvasGroup>();
  auto* banner = o->AddComponent<HoleBanner>();
  banner->text = text;
  banner->group = group;
  b.Frames(1);
  EXPECT_EQ(text->text, "");
  EXPECT_FLOAT_EQ(group->alpha, 0);
  b.lm->WinLevel();
  b.Frames(1);
  EXPECT_EQ(text->text, "Solved!");  // the completion sequence runs
  EXPECT_FLOAT_EQ(group->alpha, 1);
  b.Seconds(3);  // its end
  ASSERT_FALSE(b.lm->winInProcess);
  EXPECT_EQ(text->text, "Solved! Tap or press N for hole 8");
  b.lm->state = GameState::Setup;
  b.Frames(1);
  EXPECT_EQ(text->text, "Building the next hole...");
}

}  // namespace
}  // namespace brevant
