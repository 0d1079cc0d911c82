// The switcher's wiring: each UI list and material takes its theme colour, at once while nothing
// runs and over half a second in play; hint tiles of the hole in play follow the theme too.
#include <gtest/gtest.h>

#include "flow/lm.h"
#include "platform/render/renderer.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/graphic.h"
#include "presentation/board_marker_colours.h"
#include "presentation/color_palette.h"
#include "presentation/palette_fixture.h"
#include "presentation/ui_color_palette_switcher.h"
#include "puzzle/hint_tile.h"
#include "puzzle/hole.h"

namespace brevant {
namespace {

// A theme whose every UI colour is its own, so a piece wired to the wrong one shows.
Palette DistinctTheme() {
  Palette p;
  // The colours set from bytes differ in red alone, in steps of ten, so a failed comparison shows
  // at once which colour a piece took instead.
  p.colUIBack_Corners = test::ByteColor(10, 0, 0);
  p.colUIBack_Settings = test::ByteColor(20, 0, 0);
  p.colUIBack_Tutorials = test::ByteColor(30, 0, 0);
  p.colUIBack_NextHole = test::ByteColor(40, 0, 0);
  p.colUIBack_Bonus = test::ByteColor(50, 0, 0);
  // This one is derived: it is the corner colour at 0.85 alpha, and ExpectUiIn works it out the
  // same way.
  p.colUIBack_BackBlocker = p.colUIBack_Corners.WithAlpha(0.85f);
  p.colStart = test::ByteColor(60, 0, 0);
  p.colLand = test::ByteColor(70, 0, 0);
  p.colLandComplete = test::ByteColor(80, 0, 0);
  p.colGradientBottom = test::ByteColor(90, 0, 0);
  return p;
}

struct SwitcherScene {
  Scene scene;
  ColorPalette* palette = scene.CreateObject("ColorPalette")->AddComponent<ColorPalette>();
  UIColorPaletteSwitcher* s =
      scene.CreateObject("Switcher")->AddComponent<UIColorPaletteSwitcher>();
  Image* Img() { return scene.CreateObject("Image")->AddComponent<Image>(); }
  SwitcherScene() {
    palette->palettes = {Palette{}, DistinctTheme()};
    palette->initialised = true;
    s->corners = {Img()};
    s->backs = {Img(), Img()};
    s->tutorial_backs = {Img()};
    s->back_blockers = {Img()};
    s->offerButtonBacks = {Img(), Img(), Img()};
    s->nextHole_back = Img();
    s->dailyHole_back = Img();
    s->bonus_back = {Img(), Img()};
    s->score_middle = Img();
    s->landMaterials = {MakeMaterial("Land", Color::White())};
    s->landMaterialComplete = MakeMaterial("LandComplete", Color::White());
  }
};

// Checks the finished state, so it serves both for a change at once and for one that has faded to
// its end. The offer buttons are not covered here; the first test checks them itself.
void ExpectUiIn(const UIColorPaletteSwitcher& s, const Palette& p) {
  EXPECT_EQ(s.corners[0]->color, p.colUIBack_Corners);
  for (Image* i : s.backs) EXPECT_EQ(i->color, p.colUIBack_Settings);
  EXPECT_EQ(s.tutorial_backs[0]->color, p.colUIBack_Tutorials);
  EXPECT_EQ(s.back_blockers[0]->color, p.colUIBack_Corners.WithAlpha(0.85f));
  EXPECT_EQ(s.nextHole_back->color, p.colUIBack_NextHole);
  // The daily hole's back has no palette entry of its own in these checks and shares the next
  // hole's colour.
  EXPECT_EQ(s.dailyHole_back->color, p.colUIBack_NextHole);
  for (Image* i : s.bonus_back) EXPECT_EQ(i->color, p.colUIBack_Bonus);
  EXPECT_EQ(s.score_middle->color, p.colStart.WithAlpha(0.8f));
  EXPECT_EQ(s.landMaterials[0]->color(), p.colLand);
  EXPECT_EQ(s.landMaterials[0]->GetColor("_FogColor"), p.colGradientBottom);
  EXPECT_EQ(s.landMaterialComplete->color(), p.colLandComplete);
}

TEST(UISwitcher, WithNothingRunningEveryPieceTakesItsColourAtOnce) {
  SwitcherScene w;
  w.palette->SetTheme(1);  // no level manager: at once
  const Palette p = DistinctTheme();
  ExpectUiIn(*w.s, p);
  // The offer panel's buttons: see-through tutorial backs, the third nearly opaque.
  EXPECT_EQ(w.s->offerButtonBacks[0]->color, p.colUIBack_Tutorials.WithAlpha(0.5f));
  // The first two buttons share one alpha, so the loop-free checks name each index to keep the
  // third one's 0.85 apart.
  EXPECT_EQ(w.s->offerButtonBacks[1]->color, p.colUIBack_Tutorials.WithAlpha(0.5f));
  EXPECT_EQ(w.s->offerButtonBacks[2]->color, p.colUIBack_Tutorials.WithAlpha(0.85f));
}

TEST(UISwitcher, InPlayTheUiFadesWhileLandAndHintTilesChangeAtOnce) {
  SwitcherScene w;
  LM* lm = w.scene.CreateObject("LM")->AddComponent<LM>();
  lm->state = GameState::Playing;
  GameObject* holeObject = w.scene.CreateObject("Hole");
  Hole* hole = holeObject->AddComponent<Hole>();
  GameObject* hintObject = w.scene.CreateObject("Hint", &holeObject->transform());
  HintTile* hint = hintObject->AddComponent<HintTile>();
  hint->hintVisual = hintObject->AddComponent<Renderer>();
  hint->hintVisual->sharedMaterial = MakeMaterial("Hint", Color::White());
  hole->shapeHints[0] = {hint};
  lm->currentHole = hole;

  w.palette->SetTheme(1);
  const Palette p = DistinctTheme();
  EXPECT_EQ(w.s->landMaterials[0]->color(), p.colLand);
  const Color hintTile = MarkerColoursFor(p).hintTile;
  EXPECT_EQ(hint->hintVisual->material()->color(), hintTile.WithAlpha(kHintTileAlpha));
  EXPECT_EQ(hint->hintColorOff, hintTile.WithAlpha(0));
  EXPECT_NE(w.s->corners[0]->color, p.colUIBack_Corners);  // still white: the fade has begun
  for (int i = 0; i < 31; ++i) w.scene.Step(1 / 60.0f);
  ExpectUiIn(*w.s, p);
}

}  // namespace
}  // namespace brevant
