// A new player's first minutes, headless: the boot from a fresh data folder through the splash to
// the tap, the tutorial hole taught by its prompts, and holes 2 and 3 reached through NextHole,
// each solved with its completion sequence.
#include <gtest/gtest.h>

#include <algorithm>

#include "capture/brevant_gif_recorder.h"
#include "capture/screenshot_camera.h"
#include "flow_game.h"
#include "platform/headless/null_render_backend.h"
#include "platform/local/atomic_file.h"
#include "platform/scene/game_object.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "presentation/sm.h"
#include "puzzle/hint_tile.h"
#include "support/run_process.h"
#include "ui/hud/ui_score.h"
#include "ui/panels/panel_intro.h"
#include "ui/panels/panel_key_help.h"
#include "ui/panels/panel_tutorial.h"
#include "ui/screens/flow_panels.h"
#include "ui/screens/ui_next_hole.h"
#include "ui/widgets/ui_position.h"

namespace brevant {
namespace {

using test::FlowGame;

// A prompt is on show: its marker active, its group faded in, under an active root.
bool Showing(const Panel_Tutorial& p, const UIPosition* marker, const CanvasGroup* group) {
  return p.root && p.root->activeSelf() && Panel_Tutorial::MarkerActive(marker) &&
         group->alpha > 0.99f;
}

// Where the prompt's ring is on screen, against where its tile is.
float PixelsFromTile(const UIPosition& marker, Vector3 tile) {
  const Vector3 want = marker._camera->WorldToScreenPoint({tile.x, 0, tile.z});
  const Rect r = marker._rect->ScreenRect();
  return std::hypot(r.x + r.width / 2 - want.x, r.y + r.height / 2 - want.y);
}

// Notes what the screenshot camera sees of the current hole's markers when it draws.
struct MarkerWitness final : RenderBackend {
  struct Shot {
    bool startShown;
    Vector3 end;
  };
  MarkerWitness() { Install(this); }
  ~MarkerWitness() override { Remove(this); }
  void RenderCamera(const Camera& camera) override {
    if (camera.gameObject().name == "ScreenshotCameraNow" && LM::inst && LM::inst->currentHole) {
      const Hole& h = *LM::inst->currentHole;
      shots.push_back({h.startPosition->gameObject().activeSelf(), h.endPosition->position()});
    }
    null.RenderCamera(camera);
  }
  void ReadPixels(RenderTexture& t) override { null.ReadPixels(t); }
  NullRenderBackend null;
  std::vector<Shot> shots;
};

std::vector<int> Numbers(const LM& lm) {
  std::vector<int> n;
  for (const Hole* h : lm.currentHoles) n.push_back(h->hole);
  return n;
}

TEST(FreshGame, BootsThroughTheSplashToTheFirstTap) {
  test::Folder data, cloud;
  FlowGame g(data.path(), cloud.path(), /*splash=*/true);
  LM& lm = g.lm();
  float mostHeadphones = 0;
  bool tileLit = false;
  ASSERT_TRUE(g.RunUntil([&] {
    mostHeadphones = std::max(mostHeadphones, lm.headphones->alpha);
    for (const Image* t : lm.loadingTiles) tileLit |= t->color.a > 0.2f;
    // Nothing is offered to play before the tap.
    EXPECT_TRUE(lm.state == GameState::Logo || lm.state == GameState::Prepare);
    return lm.state == GameState::Prepare;
  }));
  EXPECT_FLOAT_EQ(mostHeadphones, 1.0f);
  EXPECT_LE(lm.headphones_back->alpha, 0.0f);  // the cover is gone
  EXPECT_FLOAT_EQ(lm.logo->alpha, 1.0f);
  EXPECT_TRUE(tileLit);
  EXPECT_FALSE(lm.loadingTilesGO->activeSelf());
  EXPECT_EQ(Numbers(lm), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(lm.currentHole->hole, 1);
  EXPECT_TRUE(lm.currentHole->startPosition->gameObject().activeSelf());
  EXPECT_FALSE(lm.FindCampaignHole(2)->startPosition->gameObject().activeSelf());
  ASSERT_EQ(lm.levelShapesInPlay.size(), 1u);
  EXPECT_EQ(lm.levelShapesInPlay[0]->shapeType, ShapeType::Cube);
  EXPECT_EQ(g.Saved()->hole, 1);
  EXPECT_EQ(g.gm().saveData.launches, 1);

  // The tap text pulses while the game waits; the tap starts play (the intro runs once).
  g.Seconds(2);
  EXPECT_GE(lm.tapBegin->color.a, 0.3f);
  EXPECT_EQ(lm.state, GameState::Prepare);
  ASSERT_TRUE(g.Play("tap"));
  // The introduction, until its last line is in and a press begins play.
  EXPECT_EQ(lm.state, GameState::Intro);
  EXPECT_TRUE(Panel_Intro::inst->waitingForHold());
  ASSERT_TRUE(g.Play("tap"));
  EXPECT_EQ(lm.state, GameState::Playing);
  EXPECT_EQ(Panel_Intro::inst->begins, 1);
  EXPECT_FALSE(g.gm().saveData.showIntro);
  EXPECT_FLOAT_EQ(lm.logo->alpha, 0.0f);
  EXPECT_TRUE(UIScore::inst->uiShown);
  EXPECT_TRUE(lm.showingPieces);
  EXPECT_EQ(SM::inst->CountPlayed(SFXType::UI_TAPBEGIN), 1);
}

TEST(FreshGame, SpaceOrEnterBeginsFromTheSplashButNotUnderTheKeyHelp) {
  for (const char* key : {"Space", "Return"}) {
    SCOPED_TRACE(key);
    test::Folder data, cloud;
    FlowGame g(data.path(), cloud.path(), /*splash=*/true);
    LM& lm = g.lm();
    ASSERT_TRUE(g.RunUntil([&] { return lm.state == GameState::Prepare; }));
    // Under the key help the key is the help's (its OK closes it); the splash waits on.
    ASSERT_TRUE(g.Play("key F1\nwait 30"));
    ASSERT_TRUE(Panel_KeyHelp::inst->open());
    ASSERT_TRUE(g.Play(std::string("key ") + key + "\nwait 30"));
    EXPECT_FALSE(Panel_KeyHelp::inst->open());
    EXPECT_EQ(lm.state, GameState::Prepare);
    ASSERT_TRUE(g.Play(std::string("key ") + key + "\nwait 2"));
    EXPECT_EQ(lm.state, GameState::Intro);
    ASSERT_TRUE(g.Play("wait-idle"));
    ASSERT_TRUE(Panel_Intro::inst->waitingForHold());
    // A player who began with a key is told to hold a key, not to press the screen.
    const Text* howToBegin =
        Panel_Intro::inst->canvasMessages[3]->gameObject().GetComponent<Text>();
    EXPECT_EQ(howToBegin->text, "Hold Space to begin.");
    ASSERT_TRUE(g.Play(std::string("key ") + key + "\nwait-idle"));
    EXPECT_EQ(lm.state, GameState::Playing);
  }
}

TEST(FreshGame, TheTutorialTeachesHoleOneThenHolesTwoAndThreeFollowThroughNextHole) {
  test::Folder data, cloud;
  FlowGame g(data.path(), cloud.path());
  LM& lm = g.lm();
  MarkerWitness screenshots;
  ASSERT_TRUE(g.StartPlaying());
  Panel_Tutorial& p = *Panel_Tutorial::inst;
  Hole& one = g.hole();
  const Vector3 start = one.startPosition->position(), end = one.endPosition->position();

  // Each prompt in turn, over its tile, as the moves are made.
  ASSERT_TRUE(g.Play("wait 60"));
  EXPECT_TRUE(Showing(p, p.startPosition, p.startCanvasGroup));
  EXPECT_LT(PixelsFromTile(*p.startPosition, start), 2.0f);
  ASSERT_TRUE(g.Play("drag-slot 0 0 0"));
  ASSERT_EQ(lm.moves.size(), 1u);
  ASSERT_TRUE(g.Play("wait 90"));
  EXPECT_TRUE(Showing(p, p.nextPosition, p.nextCanvasGroup));
  EXPECT_LT(p.startCanvasGroup->alpha, 0.01f);
  for (const HintTile* t : one.hintPieces) EXPECT_TRUE(t->IsVisible());
  ASSERT_TRUE(g.Play("swipe forward 180\nwait 90"));
  ASSERT_EQ(lm.moves.size(), 2u);
  EXPECT_TRUE(Showing(p, p.endPosition, p.endCanvasGroup));
  EXPECT_LT(PixelsFromTile(*p.endPosition, end), 2.0f);
  EXPECT_LT(p.nextCanvasGroup->alpha, 0.01f);

  // The third move brings the undo tip; undoing it and making it again does not bring it back.
  ASSERT_TRUE(g.Play("swipe right 180"));
  EXPECT_TRUE(UIScore::inst->undoTutorialShown);
  ASSERT_TRUE(g.Play("key U"));
  ASSERT_TRUE(g.Play("swipe right 180"));
  ASSERT_EQ(lm.moves.size(), 3u);
  EXPECT_FALSE(
      UIScore::inst
          ->undoTutorialShown);  // the undo took it away and the move did not bring it back
  EXPECT_LT(p.endCanvasGroup->alpha, 0.01f);
  ASSERT_TRUE(g.Play("swipe forward 180\nwait 90"));
  EXPECT_TRUE(Showing(p, p.endPosition, p.endCanvasGroup));  // shown again after the undo tip
  EXPECT_FALSE(UIScore::inst->undoTutorialShown);

  // The win: the sequence runs to the next-hole screen.
  ASSERT_TRUE(g.Play("swipe right 180"));
  ASSERT_TRUE(g.Play("swipe forward 180"));
  EXPECT_EQ(lm.state, GameState::Over);
  EXPECT_EQ(lm.solvedInMoves, 6);
  EXPECT_TRUE(one.complete);
  EXPECT_EQ(one.shrinkPositions.size(), 6u);
  EXPECT_TRUE(UINextHole::inst->isOpen);
  EXPECT_FALSE(p.root->activeSelf());
  ASSERT_TRUE(g.Play("wait 60"));
  EXPECT_TRUE(p.easyCanvasGroup->gameObject().activeSelf());
  for (const HintTile* t : one.hintPieces) EXPECT_FALSE(t->IsVisible());
  EXPECT_EQ(UINextHole::inst->bonusTexts, std::vector<std::string>{""});  // no bonus before hole 6
  EXPECT_TRUE(lm.recorder2->snapshots.empty());  // holes below 7 are not recorded
  // The screenshot is drawn with the start tile shown and the end marker down on the ground.
  EXPECT_EQ(ScreenshotCamera::inst->shots, 1);
  ASSERT_EQ(screenshots.shots.size(), 1u);
  EXPECT_TRUE(screenshots.shots[0].startShown);
  EXPECT_FLOAT_EQ(screenshots.shots[0].end.y, 0.0f);
  EXPECT_FALSE(one.startPosition->gameObject().activeSelf());  // hidden again after the shot
  ASSERT_TRUE(ScreenshotCamera::inst->rt);
  EXPECT_EQ(ScreenshotCamera::inst->rt->width, 540);
  EXPECT_EQ(ScreenshotCamera::inst->rt->height, 960);
  EXPECT_EQ(SM::inst->playedHarps, std::vector<float>{6 * 0.044f / 1.144f});
  std::optional<SaveData> saved = g.Saved();
  ASSERT_TRUE(saved);
  EXPECT_TRUE(*saved->holesComplete.Find(1));
  EXPECT_EQ(saved->campaignHoleData[0].shrinkPositions.size(), 6u);
  // Signed in on the first run: the campaign board has the hole.
  EXPECT_NE(testing::ReadWhole((cloud.path() / "leaderboard-campaign.txt").string()).find("\t1"),
            std::string::npos);

  // A tap goes on: hole 2 with its start prompt, and a hole built ahead.
  ASSERT_TRUE(g.Play("tap\nwait-idle\nwait 60"));
  Hole& two = g.hole();
  EXPECT_EQ(two.hole, 2);
  EXPECT_EQ(g.gm().saveData.hole, 2);
  EXPECT_TRUE(g.gm().saveData.campaignMoves.empty());
  EXPECT_FALSE(UINextHole::inst->isOpen);
  EXPECT_LT(p.easyCanvasGroup->alpha, 0.01f);
  EXPECT_TRUE(Showing(p, p.startPosition2, p.startCanvasGroup2));
  EXPECT_EQ(Numbers(lm), (std::vector<int>{1, 2, 3, 4, 5}));
  ASSERT_TRUE(g.Solve());
  EXPECT_TRUE(two.complete);
  EXPECT_FALSE(two.shrinkPositions.empty());

  // N goes on as well: hole 3 with the relax prompt; the window keeps two holes behind.
  ASSERT_TRUE(g.Play("key N\nwait-idle\nwait 60"));
  EXPECT_EQ(g.hole().hole, 3);
  EXPECT_TRUE(Showing(p, p.relaxPosition, p.relaxCanvasGroup));
  EXPECT_EQ(Numbers(lm), (std::vector<int>{1, 2, 3, 4, 5, 6}));
  ASSERT_TRUE(g.Solve());
  EXPECT_EQ(UINextHole::inst->opens, 3);
  ASSERT_TRUE(g.Play("tap"));
  EXPECT_EQ(g.hole().hole, 4);
  EXPECT_EQ(Numbers(lm), (std::vector<int>{2, 3, 4, 5, 6, 7}));  // hole 1 is three behind: dropped
  EXPECT_NE(testing::ReadWhole((cloud.path() / "leaderboard-campaign.txt").string()).find("\t3"),
            std::string::npos);
}

}  // namespace
}  // namespace brevant
