// The start and end tiles tell apart without their colours: each carries a mark of its own shape
// whose lightness stands out against its tile, to every eye, in every theme.
#include <gtest/gtest.h>

#include "flow_game.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/scene/game_object.h"
#include "presentation/color_palette.h"
#include "presentation/colour_vision.h"

namespace brevant {
namespace {

using test::FlowGame;

const Renderer* RendererOf(Transform* t) {
  return t ? t->gameObject().GetComponent<Renderer>() : nullptr;
}

TEST(StartEndMarks, EachTileCarriesAMarkOfItsOwnShapeThatStandsOutInEveryTheme) {
  test::Folder data, cloud;
  FlowGame game(data.path(), cloud.path());
  ASSERT_TRUE(game.StartPlaying());
  ColorPalette* palettes = ColorPalette::inst;
  ASSERT_TRUE(palettes);
  ASSERT_GE(palettes->ThemeCount(), 10);
  for (int theme = 0; theme < palettes->ThemeCount(); ++theme) {
    palettes->SetTheme(theme);
    game.Seconds(0.2f);
    SCOPED_TRACE("theme " + std::to_string(theme));
    Hole& hole = game.hole();
    Transform* startMark = hole.startPosition->Find(Hole::kMarkName);
    Transform* endMark = hole.endPosition->Find(Hole::kMarkName);
    ASSERT_TRUE(startMark && endMark);
    EXPECT_TRUE(startMark->gameObject().activeInHierarchy());
    EXPECT_TRUE(endMark->gameObject().activeInHierarchy());
    // Two shapes: a hollow square has more triangles than a filled one.
    ASSERT_TRUE(RendererOf(startMark)->mesh && RendererOf(endMark)->mesh);
    EXPECT_GT(RendererOf(startMark)->mesh->indices.size(),
              RendererOf(endMark)->mesh->indices.size());
    for (Transform* marker : {hole.startPosition, hole.endPosition}) {
      const Color tile = RendererOf(marker)->material()->color();
      const Color mark = RendererOf(marker->Find(Hole::kMarkName))->material()->color();
      for (Vision v : kVisions)
        EXPECT_GE(SeenDifference(tile, mark, v), 20)
            << marker->gameObject().name << " " << VisionName(v);
    }
  }
}

}  // namespace
}  // namespace brevant
