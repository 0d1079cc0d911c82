// Starting again from a save, headless: a hole left part way resumes with its moves replayed (and
// no gesture slips in between the replayed rolls), solved holes come back shrunk, a damaged hole
// number still boots to a playable hole, a hole opens framed, and a missing next hole stops.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include "flow_game.h"
#include "persistence/save_json_writer.h"
#include "platform/local/atomic_file.h"
#include "platform/scene/game_object.h"
#include "puzzle/cm.h"
#include "puzzle/ground_piece.h"
#include "ui/screens/ui_next_hole.h"

namespace brevant {
namespace {

using test::FlowGame;

std::vector<Vector3> Sorted(std::vector<Vector3> v) {
  std::sort(v.begin(), v.end(),
            [](Vector3 a, Vector3 b) { return a.x < b.x || (a.x == b.x && a.z < b.z); });
  return v;
}

void PutSave(const std::filesystem::path& data, const SaveData& d) {
  ASSERT_TRUE(WriteFileAtomically(data / kSaveFileName, CompressString(WriteSaveJson(d))));
}

SaveData RecordOnHole(int hole) {
  SaveData d;
  d.version = SaveData::CURRENT_SAVE_GAME_VERSION;
  d.holeReset = SaveData::CURRENT_HOLE_RESET_VERSION;
  d.hole = hole;
  d.showIntro = false;
  return d;
}

TEST(SavedGame, AHoleLeftPartWayResumesWithItsMovesReplayedAndTheSolvedHoleShrunk) {
  test::Folder data, cloud;
  std::vector<Vector3> laid;
  std::vector<Vector2> oneShrunk;
  size_t movesMade = 0;
  {
    FlowGame g(data.path(), cloud.path());
    ASSERT_TRUE(g.StartPlaying());
    ASSERT_TRUE(test::SolveTutorial(g));
    ASSERT_TRUE(g.Play("tap"));
    ASSERT_EQ(g.hole().hole, 2);
    // The first shape of hole 2 dropped and rolled four times (it has a roll left): enough rolls
    // that their replay outlasts the second between the tap and play.
    ASSERT_FALSE(g.Solve(0, 5));
    movesMade = g.lm().moves.size();
    ASSERT_EQ(movesMade, 5u);
    ASSERT_TRUE(g.lm().currentShape->HasValidMove());
    laid = Sorted(g.lm().placedItemsPos);
    oneShrunk = g.lm().FindCampaignHole(1)->shrinkPositions;
    ASSERT_EQ(oneShrunk.size(), 6u);
  }  // the player quits

  FlowGame g(data.path(), cloud.path());
  LM& lm = g.lm();
  ASSERT_TRUE(g.RunUntil([&] { return lm.state == GameState::Prepare; }));
  EXPECT_EQ(lm.currentHole->hole, 2);
  Hole& one = *lm.FindCampaignHole(1);
  EXPECT_TRUE(one.complete);
  EXPECT_EQ(one.shrinkPositions, oneShrunk);
  // Every tile the solution covered is back at its solved size.
  for (Vector2 p : oneShrunk) {
    GameObject* tile = nullptr;
    for (GroundPiece* gp : one.groundPieces) {
      Vector3 at = gp->transform().position() - one.transform().position();
      if (std::abs(at.x - p.x) < 0.01f && std::abs(at.z - p.y) < 0.01f) tile = &gp->gameObject();
    }
    ASSERT_NE(tile, nullptr) << p.x << "," << p.y;
    EXPECT_FLOAT_EQ(tile->transform().localScale().x, 0.8f);
    EXPECT_TRUE(tile->GetComponent<GroundPiece>()->complete);
  }
  EXPECT_TRUE(lm.placedItemsPos.empty());

  // The tap replays the moves. A swipe pressed between two replayed rolls, in a direction the
  // shape can roll, and held past the replay's end is not taken, during the replay or after it.
  ASSERT_TRUE(g.Play("tap", false));
  ASSERT_TRUE(g.RunUntil([&] { return lm.state == GameState::Playing; }));
  ASSERT_TRUE(lm.rebuildingLevel);
  bool pressedBetweenRolls = false;
  for (int i = 0; i < 600 && lm.rebuildingLevel && !pressedBetweenRolls; ++i) {
    Shape* s = lm.currentShape;
    if (s && !s->isMoving) {
      for (ShapeMoveDirection d : kRollDirections)
        if (!pressedBetweenRolls &&
            s->GetDirectionState(d).currentState == DirectionStateType::Valid) {
          std::string name(ToString(d));
          for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
          g.Begin("swipe " + name + " 180 90");
          pressedBetweenRolls = true;
        }
    }
    g.Frame();
  }
  ASSERT_TRUE(pressedBetweenRolls);
  bool gestureTaken = false;
  ASSERT_TRUE(g.RunUntil([&] {
    gestureTaken |= lm.isDragging || lm.dragLocked;
    return g.ScriptDone();
  }));
  EXPECT_FALSE(gestureTaken);
  ASSERT_TRUE(g.Play("wait-idle"));
  EXPECT_FALSE(lm.rebuildingLevel);
  EXPECT_EQ(lm.moves.size(), movesMade);
  EXPECT_EQ(Sorted(lm.placedItemsPos), laid);
  EXPECT_EQ(g.gm().saveData.campaignMoves.size(), movesMade);
  // And the hole plays on to its end from there.
  EXPECT_TRUE(g.Solve(5));
}

TEST(SavedGame, ADamagedHoleNumberBootsToAPlayableHole) {
  const struct { int saved, playable; } cases[] = {{0, 1}, {-5, 1}, {INT_MAX, 1000000}};
  for (const auto& c : cases) {
    test::Folder data, cloud;
    PutSave(data.path(), RecordOnHole(c.saved));
    Log::Clear();
    FlowGame g(data.path(), cloud.path());
    ASSERT_TRUE(g.StartPlaying()) << c.saved;
    EXPECT_EQ(g.hole().hole, c.playable) << c.saved;
    EXPECT_EQ(g.gm().saveData.hole, c.playable) << c.saved;
    EXPECT_FALSE(g.lm().levelShapesInPlay.empty()) << c.saved;
    EXPECT_TRUE(g.lm().showingPieces) << c.saved;
    // The reader holds the number to its range; a number below 1 is then repaired by the boot.
    if (c.saved < 1) {
      EXPECT_TRUE(Log::Contains("cannot be played; starting on hole 1", LogLevel::Warning))
          << c.saved;
    }
    EXPECT_FALSE(Log::Contains("Couldn't find a current hole on load!")) << c.saved;
  }
}

TEST(SavedGame, AHoleOpensFramedWithItsStartTileOnScreen) {
  for (int hole : {10, 40}) {
    test::Folder data, cloud;
    PutSave(data.path(), RecordOnHole(hole));
    FlowGame g(data.path(), cloud.path());
    ASSERT_TRUE(g.RunUntil([&] { return g.lm().state == GameState::Prepare; })) << hole;
    const Camera& cam = *g.lm().camera;
    const Hole& h = g.hole();
    // A tile is seen whole when its centre keeps the tile's half width (seen along its diagonal,
    // 0.71 of a unit) from the window's sides and stays between the palette strip (the bottom
    // 22 %) and the banner.
    const float halfTile = 0.75f * 960.0f / (2 * cam.orthographicSize);
    auto onScreen = [&](Vector3 p) {
      Vector3 s = cam.WorldToScreenPoint(p);
      return s.x > halfTile && s.x < 540 - halfTile && s.y > 0.22f * 960 &&
             s.y < 960 - 64 - halfTile;
    };
    EXPECT_TRUE(onScreen(h.startPosition->position())) << hole;
    EXPECT_TRUE(onScreen(h.endPosition->position())) << hole;
    // Framed already: the rig does not glide in after the first frame, through the tap and the
    // drop.
    const Vector3 rig = CM::inst->camMove->position();
    ASSERT_TRUE(g.Play("tap\nwait-idle\ndrag-slot " + std::to_string(h.hintSlotOrder[0]) + " 0 0"));
    EXPECT_LT(Distance(CM::inst->camMove->position(), rig), 0.5f) << hole;
    ASSERT_NE(g.lm().currentShape, nullptr);
    const Vector3 shape = cam.WorldToScreenPoint(g.lm().currentShape->transform().position());
    EXPECT_TRUE(shape.x > 0 && shape.x < 540 && shape.y > 0.22f * 960 && shape.y < 960) << hole;
  }
}

TEST(NextHole, AMissingNextHoleStopsAndTheSolvedHoleStays) {
  test::Folder data, cloud;
  FlowGame g(data.path(), cloud.path());
  ASSERT_TRUE(g.StartPlaying());
  ASSERT_TRUE(test::SolveTutorial(g));
  LM& lm = g.lm();
  Hole* two = lm.FindCampaignHole(2);
  std::erase(lm.currentHoles, two);
  Destroy(&two->gameObject());
  g.Frame();
  const std::vector<Shape*> palette = lm.levelShapesInPlay;
  Log::Clear();
  lm.NextHole();
  EXPECT_TRUE(Log::Contains("No hole found? This shouldn't happen!", LogLevel::Error));
  EXPECT_EQ(lm.state, GameState::Over);
  EXPECT_EQ(lm.currentHole->hole, 1);
  EXPECT_EQ(g.gm().saveData.hole, 1);
  EXPECT_EQ(lm.levelShapesInPlay, palette);
  // A second request while the first is refused for good reason does the same, and no more.
  lm.NextHole();
  EXPECT_EQ(g.gm().saveData.hole, 1);
}

}  // namespace
}  // namespace brevant
