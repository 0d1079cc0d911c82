// The land cells: what the index answers for laid, sunken, doubled, moved and removed land, and a
// whole campaign built with every land question also asked of the colliders.
#include "generation/land_cells.h"

#include <gtest/gtest.h>

#include "board_fixture.h"
#include "content_world.h"

namespace brevant {
namespace {

using Found = LandCells::Found;

class LandCellsTest : public BoardFixture {
 protected:
  GameObject& Lay(Vector3 at, GameObject* from = nullptr) {
    GameObject* o =
        world->scene().Instantiate(from ? *from : *lm->groundPiece, at, Quaternion::Identity());
    cells.Add(*o);
    return *o;
  }
  LandCells::Answer At(Vector3 p, bool standingOnly = false) const {
    return cells.At(p, lm->groundMask, standingOnly);
  }
  LandCells cells;
};

TEST_F(LandCellsTest, AProbeThroughACellCentreMeetsThatCellsLandOnly) {
  GameObject& standing = Lay({2, 0, 3});
  GameObject& sunken = Lay({4, -1, 3});
  GameObject& bridge = Lay({6, 0, 3}, lm->bridgePiece);
  struct Case {
    Vector3 probe;
    bool standingOnly;
    Found found;
    GameObject* land;
  };
  const Case cases[] = {
      {{2, 0, 3}, false, Found::One, &standing},
      {{2, 5, 3}, false, Found::One, &standing},           // the probe's height is its own
      {{2.0000005f, 0, 3}, false, Found::One, &standing},  // a roll's rounding
      {{4, 0, 3}, false, Found::One, &sunken},
      {{4, 0, 3}, true, Found::Nothing, nullptr},  // sunken land is not standing
      {{6, 0, 3}, true, Found::One, &bridge},
      {{3, 0, 3}, false, Found::Nothing, nullptr},
      {{2, 0, 4}, false, Found::Nothing, nullptr},
      {{2.3f, 0, 3}, false, Found::Unsure, nullptr},  // between centres only colliders know
  };
  for (const Case& c : cases) {
    const LandCells::Answer a = At(c.probe, c.standingOnly);
    EXPECT_EQ(a.found, c.found) << c.probe.x << ", " << c.probe.z;
    EXPECT_EQ(a.land, c.land) << c.probe.x << ", " << c.probe.z;
  }
  EXPECT_EQ(cells.At({2, 0, 3}, Layers::GetMask({"Obstacles"}), false).found, Found::Nothing);
}

TEST_F(LandCellsTest, LandThatIsGoneOrDoubtfulIsNotAnsweredFromTheIndex) {
  GameObject& a = Lay({0, 0, 0});
  Lay({0, 0, 0});
  EXPECT_EQ(At({0, 0, 0}).found, Found::Unsure) << "two pieces on one cell";
  cells.Forget(a);
  EXPECT_EQ(At({0, 0, 0}).found, Found::One);

  GameObject& hidden = Lay({1, 0, 0});
  hidden.SetActive(false);
  EXPECT_EQ(At({1, 0, 0}).found, Found::Nothing) << "a hidden collider is out of the physics";
  hidden.SetActive(true);
  EXPECT_EQ(At({1, 0, 0}).found, Found::One);

  GameObject& gone = Lay({2, 0, 0});
  Destroy(&gone);
  EXPECT_EQ(At({2, 0, 0}).found, Found::Nothing);

  GameObject& moved = Lay({3, 0, 0});
  moved.transform().SetPosition({3, 0.5f, 0});
  EXPECT_EQ(At({3, 0, 0}).found, Found::Unsure) << "risen off both heights";
  moved.transform().SetPosition({5, 0, 0});
  EXPECT_EQ(At({3, 0, 0}).found, Found::Unsure) << "gone from the cell it was indexed at";
  cells.Forget(moved);
  cells.Add(moved);
  EXPECT_EQ(At({3, 0, 0}).found, Found::Nothing);
  EXPECT_EQ(At({5, 0, 0}).land, &moved);

  // Land off every centre makes every answer doubtful until it goes.
  GameObject& off = Lay({7.5f, 0, 0});
  EXPECT_EQ(At({0, 0, 0}).found, Found::Unsure);
  cells.Forget(off);
  EXPECT_EQ(At({0, 0, 0}).found, Found::One);
  cells.Clear();
  EXPECT_EQ(At({0, 0, 0}).found, Found::Nothing);
}

TEST_F(LandCellsTest, TheCrossCheckReportsLandTheIndexWasNotTold) {
  lm->crossCheckLandCells = true;
  Hole& h = MakeHole(5, GameType::Campaign, {}, {}, {0, 0, 4}, {});
  Tile(h, {2, 0, 2});
  EXPECT_FALSE(lm->CheckPointForGround({2, 0, 2}, h));
  EXPECT_TRUE(lm->CheckPointForGround({1, 0, 2}, h));
  EXPECT_FALSE(Log::Contains("disagree", LogLevel::Error));
  // A bridge laid behind the generator's back: the colliders see it, the cells do not.
  world->scene().Instantiate(*lm->bridgePiece, {1, 0, 2}, Quaternion::Identity());
  EXPECT_FALSE(lm->CheckPointForGround({1, 0, 2}, h)) << "the colliders' answer holds";
  EXPECT_TRUE(Log::Contains("disagree", LogLevel::Error));
}

TEST(LandCellsCampaign, EveryLandQuestionOfACampaignAndItsDailiesGetsTheCollidersAnswer) {
  auto w = MakeContentWorld();
  ASSERT_TRUE(w);
  w->level().crossCheckLandCells = true;
  Log::Clear();
  auto expectAgreement = [](const std::string& where) {
    EXPECT_FALSE(Log::Contains("disagree", LogLevel::Error)) << where;
    Log::Clear();
  };
  // Played from the start: land is reused from holes left behind.
  w->StartFresh();
  while (w->lm().currentHole && w->lm().currentHole->hole < 700) {
    w->MoveOn();
    expectAgreement("moving on to hole " + std::to_string(w->lm().currentHole->hole));
  }
  // Loaded games far along, and dailies of every month across a leap year.
  for (int n : {1, 2, 57, 998, 1999, 2999}) {
    w->Reset();
    ASSERT_TRUE(w->BuildCampaignHole(n));
    expectAgreement("hole " + std::to_string(n));
  }
  for (int month = 1; month <= 12; ++month)
    for (int day : {1, 15, 28}) {
      ASSERT_TRUE(w->BuildDailyHole({2028, month, day}));
      expectAgreement("daily 2028-" + std::to_string(month) + "-" + std::to_string(day));
    }
}

}  // namespace
}  // namespace brevant
