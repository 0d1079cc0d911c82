// The play scene in a theme: the saved theme on everything before the first frame, a theme
// change fading the whole scene over, and who listens to theme changes when.
#include <gtest/gtest.h>

#include "flow/lm.h"
#include "flow/play_world.h"
#include "persistence/gm.h"
#include "persistence/test_support.h"
#include "platform/app_paths.h"
#include "platform/log.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "presentation/board_marker_colours.h"
#include "presentation/color_palette.h"
#include "presentation/ui_color_palette_switcher.h"
#include "puzzle/cm.h"
#include "puzzle/ground_piece.h"
#include "puzzle/hole.h"
#include "puzzle/shape.h"
#include "support/shipped_themes.h"

namespace brevant {
namespace {

struct ThemedWorld {
  explicit ThemedWorld(const std::filesystem::path& data) {
    Log::SetEcho(false);
    Camera::SetScreenSize(540, 960);
    std::filesystem::create_directories(data / "data");
    std::filesystem::create_directories(data / "cloud");
    std::string error;
    world = PlayWorld::Create({AppPaths::ContentDir(), data / "data", data / "cloud"}, error);
    EXPECT_TRUE(world) << error;
    EXPECT_TRUE(world && world->StartCampaignHole(3, false));
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world->scene().Step(1 / 60.0f);
  }
  Material& Land() const {
    return *world->lm().groundPiece->GetComponent<GroundPiece>()->groundMaterial;
  }
  Material& SolvedLand() const {
    return *world->lm().groundPiece->GetComponent<GroundPiece>()->groundMaterialComplete;
  }
  Shape* AShape() const {
    return world->lm().levelShapesInPlay.empty() ? nullptr : world->lm().levelShapesInPlay[0];
  }
  Color Marker(Transform* t) const {
    return t->gameObject().GetComponent<Renderer>()->material()->color();
  }
  Material& Backdrop() const { return *world->cm().camMeshRenderer->material(); }

  std::unique_ptr<PlayWorld> world;
};

bool SameRgb(Color a, Color b) {
  return std::abs(a.r - b.r) < 1e-4f && std::abs(a.g - b.g) < 1e-4f && std::abs(a.b - b.b) < 1e-4f;
}

// Everything that wears a colour of `p`, compared with it.
void ExpectWearing(const ThemedWorld& w, const Palette& p) {
  LM& lm = w.world->lm();
  EXPECT_EQ(w.Land().color(), p.colLand);
  EXPECT_EQ(w.Land().GetColor("_FogColor"), p.colGradientBottom);
  EXPECT_EQ(w.SolvedLand().color(), p.colLandComplete);
  ASSERT_NE(lm.currentHole, nullptr);
  EXPECT_EQ(w.Marker(lm.currentHole->startPosition), p.colStart);
  EXPECT_EQ(w.Marker(lm.currentHole->endPosition), p.colEnd);
  ASSERT_NE(w.AShape(), nullptr);
  EXPECT_EQ(w.AShape()->externalMaterial->color(), p.colPieceOuter);
  EXPECT_EQ(w.AShape()->internalMaterial->color(), p.colPieceInner);
  EXPECT_EQ(lm.detachMaterial->color(), p.colPieceOuter);
  // The markers wear the theme's colours made to stand out from its land.
  EXPECT_TRUE(SameRgb(lm.possibleMoveColor, MarkerColoursFor(p).rollMarker));
  EXPECT_TRUE(SameRgb(lm.possibleDestinationColor, MarkerColoursFor(p).dropSpot));
  EXPECT_EQ(w.Backdrop().color(), p.colGradientTop);
  EXPECT_EQ(w.Backdrop().GetColor("_FogColor"), p.colGradientBottom);
  Renderer* band = w.world->scene().Find("PaletteBand")->GetComponent<Renderer>();
  EXPECT_EQ(band->material()->color(), p.colUIBack_Corners.WithAlpha(0.35f));
}

TEST(ThemedScene, TheSavedThemeIsOnEverythingBeforeTheFirstFrame) {
  test::TempFolder folder;
  {
    ThemedWorld first(folder.path());
    ColorPalette::inst->SetTheme(4);
    first.world->gm().SaveGame(false, true);
  }
  ThemedWorld again(folder.path());
  ASSERT_EQ(ColorPalette::inst->currentIndex, 4);
  Palette lagoon = testing::ShippedTheme(4);
  ExpectWearing(again, lagoon);
  EXPECT_EQ(again.world->scene().renderSettings().ambientLight, lagoon.colAmbient);
  // The sky, the board camera's backdrop in the background quad's material (so the camera's
  // fade recolours it), is given on the first frame, in the same theme; the quad is not drawn.
  again.Frames(2);
  const Camera& board = *again.world->lm().camera;
  ASSERT_TRUE(board.backdrop);
  EXPECT_EQ(board.backdrop.get(), &again.Backdrop());
  EXPECT_EQ(board.backdrop->color(), lagoon.colGradientTop);
  EXPECT_EQ(board.backdrop->GetColor("_FogColor"), lagoon.colGradientBottom);
  EXPECT_FALSE(again.world->cm().camMeshRenderer->enabled());
}

TEST(ThemedScene, AChangeInPlayFadesTheSceneOverInHalfASecond) {
  test::TempFolder folder;
  ThemedWorld w(folder.path());
  w.Frames(2);
  Palette from = testing::ShippedTheme(0), to = testing::ShippedTheme(7);
  ExpectWearing(w, from);
  ColorPalette::inst->SetTheme(7);
  // The land changes at once; the pieces, the sky and the solved land are half way after 0.25 s.
  EXPECT_EQ(w.Land().color(), to.colLand);
  w.Frames(15);
  Color outer = w.AShape()->externalMaterial->color();
  EXPECT_FALSE(SameRgb(outer, from.colPieceOuter));
  EXPECT_FALSE(SameRgb(outer, to.colPieceOuter));
  EXPECT_NE(w.Backdrop().color(), to.colGradientTop);
  w.Frames(25);
  ExpectWearing(w, to);
  // The ambient light glides too and arrives.
  w.Frames(120);
  EXPECT_EQ(w.world->scene().renderSettings().ambientLight, to.colAmbient);
}

TEST(ThemedScene, ShapesAndTheCameraListenWhileEnabledAndTheSwitcherUntilReset) {
  test::TempFolder folder;
  ThemedWorld w(folder.path());
  Shape* shape = w.AShape();
  CM* cm = &w.world->cm();
  UIColorPaletteSwitcher* switcher = UIColorPaletteSwitcher::inst;
  ASSERT_NE(switcher, nullptr);
  Event& e = ColorPalette::onChangedPallete;
  EXPECT_TRUE(e.Has(shape) && e.Has(cm) && e.Has(switcher));
  shape->SetEnabled(false);
  cm->SetEnabled(false);
  switcher->SetEnabled(false);
  EXPECT_FALSE(e.Has(shape) || e.Has(cm));
  EXPECT_TRUE(e.Has(switcher));  // disabling does not stop it; the reset does
  switcher->OnReset();
  EXPECT_FALSE(e.Has(switcher));
  shape->SetEnabled(true);
  EXPECT_TRUE(e.Has(shape));
  // A destroyed world leaves no listener behind.
  w.world.reset();
  EXPECT_EQ(e.Count(), 0);
}

}  // namespace
}  // namespace brevant
