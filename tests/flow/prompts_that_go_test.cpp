// The tutorial's prompts and the HUD's tips go once the player has done what they ask (the drop,
// the roll) and at the latest when their hole ends: none is left over a hole-complete screen or
// on the next hole. The notes of play: a swipe that falls short, a hole that can no longer be
// finished.
#include <gtest/gtest.h>

#include "flow_game.h"
#include "platform/prefs/preferences.h"
#include "platform/ui/canvas_group.h"
#include "puzzle/hole.h"
#include "ui/hud/ui_score.h"
#include "ui/panels/panel_no_shapes_left.h"
#include "ui/panels/panel_tutorial.h"
#include "ui/screens/ui_next_hole.h"
#include "ui/widgets/ui_container.h"
#include "ui/widgets/ui_position.h"

namespace brevant {
namespace {

using test::FlowGame;

// The prompts on show (a marker up and its badge not faded out), by name.
std::vector<std::string> PromptsShowing() {
  std::vector<std::string> up;
  const Panel_Tutorial& p = *Panel_Tutorial::inst;
  const struct {
    const char* name;
    const UIPosition* marker;
    const CanvasGroup* group;
  } prompts[] = {{"start", p.startPosition, p.startCanvasGroup},
                 {"next", p.nextPosition, p.nextCanvasGroup},
                 {"end", p.endPosition, p.endCanvasGroup},
                 {"hole 2 start", p.startPosition2, p.startCanvasGroup2},
                 {"hole 2 next shape", p.endPosition2, p.endCanvasGroup2},
                 {"relax", p.relaxPosition, p.relaxCanvasGroup},
                 {"swipe further", p.swipeFurtherPosition, p.swipeFurtherCanvasGroup},
                 {"end needs a face", p.endFacePosition, p.endFaceCanvasGroup}};
  const bool rootUp = p.root && p.root->activeInHierarchy();
  for (const auto& q : prompts)
    if (rootUp && Panel_Tutorial::MarkerActive(q.marker) && q.group->alpha > 0.01f)
      up.push_back(q.name);
  const UIScore& hud = *UIScore::inst;
  for (auto [name, tip] : {std::pair{"undo tip", hud.undoTutorial},
                           {"hint tip", hud.hintTutorial},
                           {"reset tip", hud.resetTutorial}})
    if (tip && tip->gameObject().activeInHierarchy() && tip->alpha > 0.01f) up.push_back(name);
  return up;
}

using Names = std::vector<std::string>;

// One gesture of the hole's recorded solution (see FlowGame::Solve), then half a second of rest.
void Gesture(FlowGame& g, size_t i) {
  g.Solve(i, 1);
  g.Seconds(0.5f);
}

// The direction a play script names.
std::string Named(ShapeMoveDirection d) {
  std::string s(ToString(d));
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// The recorded solution's first roll of the first shape.
ShapeMoveDirection FirstRoll(FlowGame& g) {
  const Hole& h = g.hole();
  const Shape* t = g.lm().FindLevelShape(h.shapeOrder[0]);
  return g.lm().GetSequenceList(*t, h)[static_cast<size_t>(h.parUnfoldSequence[0])].directions[0];
}

TEST(PromptsThatGo, EachIsTakenDownWhenFollowedAndNoneOutlivesItsHole) {
  test::Folder data, cloud;
  FlowGame g(data.path(), cloud.path());
  ASSERT_TRUE(g.StartPlaying());
  ASSERT_TRUE(test::SolveTutorial(g));
  g.Seconds(2);
  EXPECT_EQ(PromptsShowing(), Names{}) << "hole 1's prompts over its hole-complete screen";

  // Hole 2: "start here" until the first drop; the next shape's prompt until the next drop.
  ASSERT_TRUE(g.Play("tap\nwait-idle\nwait 60"));
  ASSERT_EQ(g.hole().hole, 2);
  EXPECT_EQ(PromptsShowing(), Names{"hole 2 start"});
  Gesture(g, 0);
  EXPECT_EQ(PromptsShowing(), Names{}) << "the drop followed the start prompt";
  const size_t firstShapeGestures = g.lm()
                                        .GetSequenceList(*g.lm().currentShape, g.hole())
                                        .at(static_cast<size_t>(g.hole().parUnfoldSequence[0]))
                                        .directions.size() +
                                    1;
  for (size_t i = 1; i < firstShapeGestures; ++i) Gesture(g, i);
  EXPECT_EQ(PromptsShowing(), Names{"hole 2 next shape"});
  Gesture(g, firstShapeGestures);
  EXPECT_EQ(PromptsShowing(), Names{}) << "the second drop followed it";
  ASSERT_TRUE(g.Solve(firstShapeGestures + 1));
  g.Seconds(2);
  ASSERT_TRUE(UINextHole::inst->isOpen);
  EXPECT_EQ(PromptsShowing(), Names{});

  // Hole 3: "no rush" until the player starts.
  ASSERT_TRUE(g.Play("key N\nwait-idle\nwait 60"));
  ASSERT_EQ(g.hole().hole, 3);
  EXPECT_EQ(PromptsShowing(), Names{"relax"});
  Gesture(g, 0);
  ASSERT_EQ(g.lm().moves.size(), 1u);
  EXPECT_EQ(PromptsShowing(), Names{});
  ASSERT_TRUE(g.Solve(1));
  g.Seconds(2);
  EXPECT_EQ(PromptsShowing(), Names{});

  // Hole 4 offers hints, but its tip waits for a player who looks stuck: not before any move
  // (however long the player looks), but after an undo; the next drop takes it down. A while on
  // the board with no progress after a move brings it too. Nothing follows it to hole 5.
  ASSERT_TRUE(g.Play("key N\nwait-idle\nwait 60"));
  ASSERT_EQ(g.hole().hole, 4);
  EXPECT_EQ(PromptsShowing(), Names{}) << "a tip over a hole nobody has touched yet";
  g.Seconds(UIScore::kStuckSeconds + 5);
  EXPECT_EQ(PromptsShowing(), Names{}) << "looking before the first move is not being stuck";
  Gesture(g, 0);
  EXPECT_EQ(PromptsShowing(), Names{});
  ASSERT_TRUE(g.Play("key U\nwait-idle"));
  ASSERT_TRUE(g.lm().moves.empty());
  g.Seconds(1);
  EXPECT_EQ(PromptsShowing(), Names{"hint tip"}) << "an undo says the player is stuck";
  Gesture(g, 0);
  EXPECT_EQ(PromptsShowing(), Names{}) << "the drop says they play on";
  g.Seconds(UIScore::kStuckSeconds - 5);
  EXPECT_EQ(PromptsShowing(), Names{}) << "shown once an undo asked for it, not again";
  ASSERT_TRUE(g.Solve(1)) << g.lm().moves.size() << " moves, state "
                          << static_cast<int>(g.lm().state) << ", notice "
                          << Panel_NoShapesLeft::inst->infoOpen << " top "
                          << UIContainer::containerStack().size();
  ASSERT_TRUE(g.Play("key N\nwait-idle\nwait 60"));
  ASSERT_EQ(g.hole().hole, 5);
  EXPECT_EQ(PromptsShowing(), Names{}) << "no tip at the start of a later hole";
}

TEST(PromptsThatGo, TheHintTipComesAfterAWhileWithNoProgressOnceThePlayerHasMoved) {
  test::Folder data, cloud;
  FlowGame g(data.path(), cloud.path());
  ASSERT_TRUE(g.world->StartCampaignHole(4, false));
  ASSERT_TRUE(g.Play("wait-idle"));
  EXPECT_EQ(PromptsShowing(), Names{});
  Gesture(g, 0);
  g.Seconds(UIScore::kStuckSeconds - 3);
  EXPECT_EQ(PromptsShowing(), Names{}) << "still thinking";
  Gesture(g, 1);
  g.Seconds(UIScore::kStuckSeconds - 3);
  EXPECT_EQ(PromptsShowing(), Names{}) << "the roll set the clock back";
  g.Seconds(4);
  EXPECT_EQ(PromptsShowing(), Names{"hint tip"});
}

TEST(PromptsThatGo, AShortSwipeIsToldToGoFurtherTheFirstThreeTimesOnly) {
  test::Folder data, cloud;
  FlowGame g(data.path(), cloud.path());
  ASSERT_TRUE(g.world->StartCampaignHole(5, false));
  ASSERT_TRUE(g.Play("wait-idle"));
  Gesture(g, 0);
  ASSERT_NE(g.lm().currentShape, nullptr);
  const Panel_Tutorial& p = *Panel_Tutorial::inst;
  for (int attempt = 1; attempt <= 4; ++attempt) {
    SCOPED_TRACE(attempt);
    // 30 px of a 540 px screen, slowly, the way the solution rolls: short of a roll.
    ASSERT_TRUE(g.Play("swipe " + Named(FirstRoll(g)) + " 30 40", false));
    g.Seconds(0.5f);
    EXPECT_EQ(g.lm().moves.size(), 1u) << "nothing rolled";
    EXPECT_EQ(PromptsShowing(), attempt <= 3 ? Names{"swipe further"} : Names{});
    g.Seconds(3.5f);
    EXPECT_FALSE(Panel_Tutorial::MarkerActive(p.swipeFurtherPosition)) << "a passing note";
  }
  EXPECT_EQ(g.gm().Prefs().GetInt("swipeFurtherNotes"), 3) << "kept in the data folder";
}

TEST(PromptsThatGo, AHoleThatCanNoLongerBeFinishedOffersUndoAndAReset) {
  test::Folder data, cloud;
  FlowGame g(data.path(), cloud.path());
  ASSERT_TRUE(g.world->StartCampaignHole(5, false));
  ASSERT_TRUE(g.Play("wait-idle"));
  // The end tile moved off every path: the recorded solution uses every shape and wins nothing.
  Transform& end = *g.hole().endPosition;
  end.SetPosition(end.position() + Vector3{40, 0, 40});
  EXPECT_FALSE(g.Solve());
  ASSERT_TRUE(g.Play("wait-idle"));
  Panel_NoShapesLeft& notice = *Panel_NoShapesLeft::inst;
  ASSERT_TRUE(notice.infoOpen);
  EXPECT_EQ(UIContainer::currentContainer(), &notice);
  const size_t moves = g.lm().moves.size();
  const ShapeMoveDirection lastRoll = g.lm().moves.rbegin()->second._direction();
  // Undo takes the last roll back and leaves the board to the player.
  notice.OnClicked_Undo();
  ASSERT_TRUE(g.Play("wait-idle"));
  EXPECT_FALSE(notice.infoOpen);
  EXPECT_EQ(g.lm().moves.size(), moves - 1);
  EXPECT_TRUE(UIContainer::containerStack().empty());
  // Rolled to the dead end again, the notice is back; its reset starts the hole over.
  ASSERT_TRUE(g.Play("swipe " + Named(lastRoll) + " 180"));
  ASSERT_TRUE(notice.infoOpen);
  notice.OnClicked_Reset();
  ASSERT_TRUE(g.Play("wait-idle"));
  EXPECT_FALSE(notice.infoOpen);
  EXPECT_TRUE(g.lm().moves.empty());
}

}  // namespace
}  // namespace brevant
