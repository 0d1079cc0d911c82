// The skip: its panel or its break, the replay of the recorded solution to a win that spends the
// skip, a refused replay that spends nothing and leaves the hole untouched, and the 6-hour
// cooldown kept across a restart.
#include <gtest/gtest.h>

#include <chrono>

#include "helps_game.h"
#include "persistence/packed_date.h"
#include "persistence/save_json_writer.h"
#include "platform/local/atomic_file.h"
#include "platform/log.h"
#include "platform/physics/box_collider.h"
#include "platform/ui/canvas_group.h"
#include "puzzle/ground_piece.h"
#include "ui/hud/ui_score.h"
#include "ui/widgets/halvor_input_module.h"

namespace brevant {
namespace {

using test::Folder;
using test::HelpsGame;
using namespace std::chrono_literals;

// The player's own start on the hole: the first shape dropped and rolled twice, one roll undone.
void PlayALittle(HelpsGame& g) {
  ASSERT_FALSE(g.Solve(0, 3));
  g.lm().Undo(0.2f, false);
  ASSERT_TRUE(g.RunUntil([&] { return !g.lm().undoing; }));
  ASSERT_EQ(g.save().undoesUsedOnCurrentHole, 1);
  ASSERT_FALSE(g.lm().levelShapesOnBoard.empty());
}

// Through the skip panel: Skip, its Go, the break watched through, then the skip itself.
void SkipThroughThePanel(HelpsGame& g) {
  g.lm().Skip();
  ASSERT_TRUE(Panel_Skip_Intro::inst->infoOpen);
  EXPECT_TRUE(g.lm().bottomButtonsHidden);
  Panel_Skip_Intro::inst->OnClicked_Go();
  EXPECT_FALSE(Panel_Skip_Intro::inst->infoOpen);
  ASSERT_TRUE(g.WatchBreak());
  ASSERT_TRUE(g.lm().isSkipping);
  ASSERT_TRUE(g.UntilSkipEnds());
}

TEST(Skip, ThePaidSkipClearsTheBoardPlaysTheRecordedSolutionToAWinAndOnlyThenIsSpent) {
  Folder data, cloud;
  HelpsGame g(data.path(), cloud.path());
  ASSERT_TRUE(g.StartOn(8));
  PlayALittle(g);
  ASSERT_FALSE(HasFatalFailure());
  const SystemTime before = std::chrono::system_clock::now();

  g.lm().Skip();
  ASSERT_TRUE(Panel_Skip_Intro::inst->infoOpen);
  Panel_Skip_Intro::inst->OnClicked_Go();
  ASSERT_TRUE(g.WatchBreak());
  ASSERT_TRUE(g.lm().isSkipping);
  // While the replay runs nothing is spent yet, and the player's input is held.
  EXPECT_FALSE(g.save().usedSkip);
  EXPECT_EQ(g.save().adCountSkip, 0);
  EXPECT_TRUE(HalvorInputModule::inst->blockInput());
  EXPECT_FALSE(UIScore::inst->canvasSkip->gameObject().activeSelf());
  ASSERT_TRUE(g.UntilSkipEnds());

  EXPECT_EQ(g.lm().state, GameState::Over);
  EXPECT_TRUE(g.hole().complete);
  EXPECT_EQ(g.lm().GetNumberOfShapesInPallette(), 0);
  // The skip has let go of the input: it comes back once the hole-complete screen has faded in.
  EXPECT_TRUE(g.RunUntil([] { return !HalvorInputModule::inst->blockInput(); }, 60));
  // The undos that cleared the board are not the player's.
  EXPECT_EQ(g.save().undoesUsedOnCurrentHole, 1);
  EXPECT_TRUE(g.save().usedSkip);
  EXPECT_TRUE(g.save().lastSkipped);
  EXPECT_EQ(g.save().adCountSkip, 1);
  EXPECT_FALSE(g.save().CanSkip(std::chrono::system_clock::now()));
  EXPECT_GE(PackedUtcTicks(g.save().serialisedLastSkipTime), PackedUtcTicks(PackLocalTime(before)));
  EXPECT_EQ(g.Notices().back(), "BONUS_SKIP 15");
  const auto skipped = g.Events("Currency_In");
  ASSERT_EQ(skipped.size(), 1u);
  EXPECT_EQ(skipped[0]["CurrencyType"], "Skip");
  EXPECT_EQ(skipped[0]["Amount"], 1);
  const auto complete = g.Events("Hole_Complete");
  ASSERT_EQ(complete.size(), 1u);
  EXPECT_EQ(complete[0]["Skipped"], true);
  EXPECT_EQ(complete[0]["NumUndo"], 1);
  const SaveData disk = g.OnDisk();
  EXPECT_TRUE(disk.usedSkip);
  EXPECT_EQ(disk.adCountSkip, 1);
  EXPECT_EQ(disk.serialisedLastSkipTime, g.save().serialisedLastSkipTime);
}

// Every ground collider of the hole but the start tile's: no roll can land.
void TakeTheGroundAway(Hole& h, bool away) {
  const Vector3 start = h.startPosition->position();
  for (GroundPiece* gp : h.groundPieces) {
    const Vector3 p = gp->transform().position();
    const bool isStart = std::abs(p.x - start.x) < 0.5f && std::abs(p.z - start.z) < 0.5f;
    if (auto* c = gp->gameObject().GetComponent<BoxCollider>(); c && !isStart) c->SetEnabled(!away);
  }
  for (Transform* b : h.bridgePieces)
    if (auto* c = b->gameObject().GetComponent<BoxCollider>()) c->SetEnabled(!away);
}

TEST(Skip, AReplayThatIsRefusedSpendsNothingAndLeavesTheHoleUntouched) {
  struct Case {
    const char* what;
    void (*spoil)(Hole&, bool);  // on (true) before the skip, off (false) after
    const char* logLine;
  } cases[] = {
      {"a roll of the recorded solution is blocked", TakeTheGroundAway,
       "roll 1 of shape 1 of the recorded solution is refused"},
      {"the record names a shape already played",
       [](Hole& h, bool on) {
         static int kept = 0;
         if (on) kept = std::exchange(h.hintSlotOrder[1], h.hintSlotOrder[0]);
         else h.hintSlotOrder[1] = kept;
       },
       "the recorded solution names no free shape for step 1"},
  };
  for (const Case& c : cases) {
    Folder data, cloud;
    HelpsGame g(data.path(), cloud.path());
    ASSERT_TRUE(g.StartOn(8));
    PlayALittle(g);
    ASSERT_FALSE(HasFatalFailure());
    Log::Clear();
    c.spoil(g.hole(), true);
    SkipThroughThePanel(g);
    ASSERT_FALSE(HasFatalFailure()) << c.what;

    EXPECT_TRUE(Log::Contains(c.logLine, LogLevel::Error)) << c.what;
    EXPECT_TRUE(
        Log::Contains("the recorded solution did not solve the hole; the skip is not spent"))
        << c.what;
    EXPECT_EQ(g.lm().state, GameState::Playing) << c.what;
    EXPECT_FALSE(g.hole().complete) << c.what;
    EXPECT_TRUE(g.lm().levelShapesOnBoard.empty()) << c.what << ": the board is left untouched";
    EXPECT_TRUE(g.save().campaignMoves.empty()) << c.what;
    EXPECT_EQ(g.lm().GetNumberOfShapesInPallette(), 3) << c.what;
    EXPECT_FALSE(g.save().usedSkip) << c.what;
    EXPECT_FALSE(g.save().lastSkipped) << c.what;
    EXPECT_EQ(g.save().adCountSkip, 0) << c.what;
    EXPECT_EQ(g.save().serialisedLastSkipTime, 0) << c.what;
    EXPECT_EQ(g.save().undoesUsedOnCurrentHole, 1) << c.what;
    EXPECT_TRUE(g.Events("Currency_In").empty()) << c.what;
    EXPECT_FALSE(HalvorInputModule::inst->blockInput()) << c.what;
    EXPECT_TRUE(UIScore::inst->canvasSkip->gameObject().activeSelf()) << c.what;
    EXPECT_FALSE(g.OnDisk().usedSkip) << c.what;

    // The hole is as playable as before: mended, the same skip goes through.
    c.spoil(g.hole(), false);
    SkipThroughThePanel(g);
    EXPECT_EQ(g.lm().state, GameState::Over) << c.what;
    EXPECT_EQ(g.save().adCountSkip, 1) << c.what;
  }
}

TEST(Skip, TheSkipIsIgnoredWhileOneRunsAndOffPlay) {
  Folder data, cloud;
  HelpsGame g(data.path(), cloud.path());
  ASSERT_TRUE(g.StartOn(8));
  g.lm().SkipLevel();
  ASSERT_TRUE(g.lm().isSkipping);
  Log::Clear();
  g.lm().SkipLevel();
  EXPECT_TRUE(Log::Contains("LM::SkipLevel - a skip is already running", LogLevel::Warning));
  ASSERT_TRUE(g.UntilSkipEnds());
  ASSERT_EQ(g.lm().state, GameState::Over);
  g.lm().SkipLevel();
  EXPECT_TRUE(Log::Contains("LM::SkipLevel - there is no hole in play to skip", LogLevel::Warning));
  EXPECT_FALSE(g.lm().isSkipping);
  EXPECT_EQ(g.save().adCountSkip, 1);
  EXPECT_EQ(g.Events("Hole_Complete").size(), 1u);
}

// A record on campaign hole 8 whose last skip was `ago` before now (none when usedSkip is false).
void PutSkipRecord(const std::filesystem::path& data, bool usedSkip, std::chrono::minutes ago) {
  SaveData d;
  d.version = SaveData::CURRENT_SAVE_GAME_VERSION;
  d.holeReset = SaveData::CURRENT_HOLE_RESET_VERSION;
  d.hole = 8;
  d.showIntro = false;
  d.usedSkip = usedSkip;
  d.serialisedLastSkipTime = usedSkip ? PackLocalTime(std::chrono::system_clock::now() - ago) : 0;
  ASSERT_TRUE(WriteFileAtomically(data / kSaveFileName, CompressString(WriteSaveJson(d))));
}

TEST(Skip, TheCooldownOfSixHoursIsKeptAcrossARestart) {
  Folder data, cloud;
  {
    HelpsGame g(data.path(), cloud.path());
    ASSERT_TRUE(g.StartOn(8));
    SkipThroughThePanel(g);
    ASSERT_EQ(g.lm().state, GameState::Over);
  }  // the player quits just after the skip
  {
    // Started again on the next hole moments later, the skip button opens the panel first.
    HelpsGame g(data.path(), cloud.path());
    ASSERT_TRUE(g.StartOn(9));
    ASSERT_TRUE(g.save().usedSkip);
    g.lm().Skip();
    EXPECT_TRUE(Panel_Skip_Intro::inst->infoOpen);
    EXPECT_FALSE(g.world->videos().IsShowing());
  }
  struct Case {
    const char* what;
    bool usedSkip;
    std::chrono::minutes ago;
    bool breakAtOnce;
  } cases[] = {
      {"never skipped", false, 0min, false},
      {"skipped 5 h 59 min ago", true, 5h + 59min, false},
      {"skipped 6 h 1 min ago", true, 6h + 1min, true},
  };
  for (const Case& c : cases) {
    Folder d, cl;
    PutSkipRecord(d.path(), c.usedSkip, c.ago);
    HelpsGame g(d.path(), cl.path());
    ASSERT_TRUE(g.StartOn(8)) << c.what;
    g.lm().Skip();
    EXPECT_EQ(g.world->videos().IsShowing(), c.breakAtOnce) << c.what;
    EXPECT_EQ(Panel_Skip_Intro::inst->infoOpen, !c.breakAtOnce) << c.what;
    if (c.breakAtOnce) {
      ASSERT_TRUE(g.WatchBreak());
      ASSERT_TRUE(g.UntilSkipEnds());
      EXPECT_EQ(g.lm().state, GameState::Over) << c.what;
      EXPECT_FALSE(g.save().CanSkip(std::chrono::system_clock::now()))
          << c.what << ": the cooldown starts again";
    }
  }
}

}  // namespace
}  // namespace brevant
