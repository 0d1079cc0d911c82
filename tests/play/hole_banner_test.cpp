// The banner is empty during play (the HUD names the hole) and, once it is solved, says how to go on.
#include <gtest/gtest.h>

#include "flow/hole_banner.h"
#include "platform/ui/graphic.h"
#include "puzzle/board_fixture.h"

namespace brevant {
namespace {

TEST(HoleBanner, FollowsTheLevelState) {
  test::Board b;
  b.hole->hole = 7;
  GameObject* o = b.scene.CreateObject("Banner");
  auto* text = o->AddComponent<Text>();
  GameObject* band = b.scene.CreateObject("Band");
  auto* banner = o->AddComponent<HoleBanner>();
  banner->text = text;
  banner->band = band;
  b.Frames(1);
  EXPECT_EQ(text->text, "");
  EXPECT_FALSE(band->activeSelf());
  b.lm->WinLevel();
  b.Frames(1);
  EXPECT_EQ(text->text, "Solved! Press N for hole 8");
  EXPECT_TRUE(band->activeSelf());
  b.lm->state = GameState::Setup;
  b.Frames(1);
  EXPECT_EQ(text->text, "Building the next hole...");
}

}  // namespace
}  // namespace brevant
