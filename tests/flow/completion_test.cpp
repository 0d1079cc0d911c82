// The completion sequence's rewards and records on a small board: the spare-piece bonus and its
// line, achievements, the analytics event, the recording from hole 7, scores, the prompt to rate,
// and a second finish of the same hole granting nothing.
#include <gtest/gtest.h>

#include <algorithm>

#include "capture/brevant_gif_recorder.h"
#include "capture/capture_scene.h"
#include "capture/gif_camera.h"
#include "flow_game.h"
#include "persistence/gm.h"
#include "platform/local/fake_analytics.h"
#include "platform/local/fake_game_services.h"
#include "platform/render/camera.h"
#include "puzzle/board_fixture.h"
#include "ui/screens/flow_panels.h"
#include "ui/screens/ui_next_hole.h"

namespace brevant {
namespace {

const test::Cubes kCube = {{0, 0, 0}};
constexpr float kBoardZoom = 6.5f;  // the board camera's size, copied to the recording camera

struct CompletionBoard : test::Board {
  test::Folder data;
  FakeGameServices services;
  FakeAnalytics analytics;
  std::unique_ptr<GM> gm;
  UINextHole* next = nullptr;
  Shape* shape = nullptr;

  CompletionBoard(int holeNumber, int spare) {
    GmOptions o{data.path(), &services, {}};
    o.platform.analytics = &analytics;
    o.platform.settings.achievementIds = {{"SPARE", "spare-id"}, {"LEVEL10", "level10-id"}};
    gm = std::make_unique<GM>(std::move(o));
    gm->Create();
    gm->isLoaded = true;
    gm->saveData.hole = holeNumber;
    lm->gm = gm.get();
    lm->saveData = &gm->saveData;
    hole->hole = holeNumber;
    GameObject* screens = scene.CreateObject("Screens");
    next = screens->AddComponent<UINextHole>();
    lm->camera = scene.CreateObject("Camera")->AddComponent<Camera>();
    BuildCapture(scene, *lm, *lm);
    lm->camera->orthographicSize = kBoardZoom;
    Ground(-3, 3, -3, 3);
    hole->endPosition->SetPosition({0, 0, 1});
    shape = Dropped(kCube, 0, 0);
    for (int i = 0; i < spare; ++i)
      lm->levelShapesInPlay.push_back(Standing(*Template(kCube), 20 + 2 * i, 20));
  }
  // The roll onto the end tile, and the whole sequence after it.
  void Win() {
    ASSERT_TRUE(shape->Unfold(ShapeMoveDirection::Forward, 0.1f));
    Seconds(4);
    ASSERT_EQ(lm->state, GameState::Over);
    ASSERT_FALSE(lm->winInProcess);
  }
  bool Unlocked(const std::string& id) {
    const AchievementData* d = AchievementManager::GetData(gm->saveData, id);
    return d && d->complete;
  }
};

TEST(Completion, TheFirstFinishPaysTheSparePieceBonusAndRecordsTheHole) {
  const struct {
    int hole, spare;
    int hintsGained;
    const char* bonusLine;
    bool recorded;  // the flourish is recorded for sharing from hole 7 on
    bool level10, cool;
  } cases[] = {
      {7, 2, 2, "+2 hints for 2 spare pieces", true, false, true},
      {7, 1, 1, "+1 hint for 1 spare piece", true, false, true},
      {6, 2, 2, "+2 hints for 2 spare pieces", false, false, true},
      {5, 2, 0, "", false, false, false},
      {10, 0, 0, "", true, true, true},
      {11, 0, 0, "", true, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.hole * 10 + c.spare);
    CompletionBoard b(c.hole, c.spare);
    const int hints = b.gm->saveData.hints;
    b.Win();
    EXPECT_EQ(b.gm->saveData.hints - hints, c.hintsGained);
    EXPECT_EQ(b.gm->saveData.sparePiece, c.hintsGained > 0 ? 1 : 0);
    EXPECT_EQ(b.hole->holeBonusesAwarded, c.hintsGained > 0);
    ASSERT_FALSE(b.next->bonusTexts.empty());
    EXPECT_EQ(b.next->bonusTexts.back(), c.bonusLine);
    EXPECT_EQ(b.Unlocked("SPARE"), c.hintsGained > 0);
    EXPECT_EQ(b.Unlocked("LEVEL10"), c.level10);
    EXPECT_EQ(b.gm->somethingCoolHappened, c.cool);
    // The recording camera took the board camera's framing only for a recorded finish, and
    // recording has stopped with the flash.
    EXPECT_EQ(b.lm->recorderCamera->orthographicSize == kBoardZoom, c.recorded);
    EXPECT_FALSE(b.lm->recorder2->recording);
    EXPECT_FALSE(b.lm->recorderCam->shown());
    EXPECT_TRUE(b.hole->complete);
    EXPECT_TRUE(b.next->isOpen);
    EXPECT_EQ(b.services.reportedScores,
              (std::vector<std::pair<std::string, std::int64_t>>{{"campaign", c.hole}}));
    EXPECT_EQ(std::count(b.services.reportedAchievements.begin(),
                         b.services.reportedAchievements.end(), "spare-id"),
              c.hintsGained > 0 ? 1 : 0);
    ASSERT_EQ(b.analytics.Count("Hole_Complete"), 1);
    EXPECT_EQ(std::get<int>(*b.analytics.events.back().Find("BonusHints")),
              c.spare >= 1 && c.hole >= 6 ? c.spare : 0);
    // Every laid face's tile shrank and was noted for the save.
    EXPECT_EQ(b.hole->shrinkPositions.size(), b.lm->placedItemsPos.size());
  }
}

TEST(Completion, ASecondFinishOfTheSameHoleShowsTheSequenceButGrantsNothing) {
  CompletionBoard b(8, 2);
  b.Win();
  const int hints = b.gm->saveData.hints;
  const size_t lines = b.next->bonusTexts.size();
  b.next->Close();
  b.lm->state = GameState::Playing;
  b.lm->WinLevel();
  b.Seconds(4);
  EXPECT_EQ(b.lm->state, GameState::Over);
  EXPECT_TRUE(b.next->isOpen);
  EXPECT_EQ(b.next->opens, 2);
  EXPECT_EQ(b.gm->saveData.hints, hints);
  EXPECT_EQ(b.gm->saveData.sparePiece, 1);
  EXPECT_EQ(b.next->bonusTexts.size(), lines);
  EXPECT_EQ(b.analytics.Count("Hole_Complete"), 1);
  // A report while the sequence runs starts nothing more.
  b.lm->state = GameState::Playing;
  b.lm->WinLevel();
  b.lm->WinLevel();
  b.Seconds(4);
  EXPECT_EQ(b.next->opens, 3);
}

}  // namespace
}  // namespace brevant
