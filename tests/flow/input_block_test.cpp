// The tutorial's short input blocks: a gesture under way when one begins still ends with its
// release, and none starts while it lasts.
#include <gtest/gtest.h>

#include "flow_game.h"

namespace brevant {
namespace {

TEST(InputBlock, AGestureUnderWayWhenABlockBeginsStillEnds) {
  test::Folder data, cloud;
  test::FlowGame g(data.path(), cloud.path());
  ASSERT_TRUE(g.StartPlaying());
  ASSERT_TRUE(g.Play("drag-slot 0 0 0"));
  LM& lm = g.lm();
  ASSERT_EQ(lm.moves.size(), 1u);
  const struct {
    const char* name;
    int blockAfterFrames;  // frames into the swipe (30 of movement, 10 held, then the release)
    size_t moves;
  } cases[] = {
      {"the block begins mid-swipe: the release still rolls", 15, 2},
      {"the block is on before the press: nothing starts", 0, 2},
  };
  for (const auto& c : cases) {
    g.Begin("swipe forward 180 30");
    for (int i = 0; i < c.blockAfterFrames; ++i) g.Frame();
    lm.blockPlayerInput = 5;  // outlasts the gesture
    ASSERT_TRUE(g.RunUntil([&] { return g.ScriptDone(); })) << c.name;
    lm.blockPlayerInput = 0;
    ASSERT_TRUE(g.Play("wait-idle")) << c.name;
    EXPECT_EQ(lm.moves.size(), c.moves) << c.name;
    EXPECT_FALSE(lm.isDragging) << c.name;
    EXPECT_FALSE(lm.currentShape->isRolling) << c.name;
  }
}

}  // namespace
}  // namespace brevant
