// The friends' leaderboard in the real play world, filled from a cloud folder the test writes:
// who is shown and in what order, the player's own row, pictures and the placeholder of a picture
// that is missing or damaged; and the choice of rows on its own.
#include <gtest/gtest.h>

#include <fstream>

#include "menus_world.h"
#include "persistence/gm.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "presentation/color_palette.h"
#include "services/picture_files.h"
#include "ui/menus/panel_leaderboard.h"
#include "ui/text/language_code.h"

namespace brevant {
namespace {

using test::MenusWorld;

std::vector<UILeaderboardScore*> Shown(const Panel_Leaderboard& board) {
  std::vector<UILeaderboardScore*> rows;
  for (UILeaderboardScore* r : board.scores)
    if (r->gameObject().activeSelf()) rows.push_back(r);
  return rows;
}

TEST(FriendsLeaderboard, ListsTheCloudFoldersFriendsNearThePlayerBestFirstWithTheirPictures) {
  MenusWorld w;
  w.Close();
  const std::filesystem::path cloud = w.data.path() / "cloud";
  test::WritePictureFiles(cloud / "pictures");
  ASSERT_FALSE(HasFatalFailure());
  std::ofstream(cloud / "signed-in");
  std::ofstream(cloud / "player.txt") << "me\tMe\n";
  // Ann and Dan have pictures, Bob's is damaged, Cat has none; Eve is too far ahead to show.
  std::ofstream(cloud / "friends.txt")
      << "ann\tAnn\tsplit.png\nbob\tBob\tcut.png\ncat\tCat\ndan\tDan\tgreen.jpg\n"
         "eve\tEve\tsplit.png\n";
  std::ofstream(cloud / "leaderboard-campaign.txt")
      << "ann\t9\nbob\t5\ncat\t11\ndan\t8\neve\t40\nme\t3\n";
  w.Open();
  w.Start(8);
  ASSERT_TRUE(w.driver->RunUntil([&] { return w.world->gm().friendsScores.size() == 5; }, 120));
  EXPECT_TRUE(
      Log::Contains("the picture cut.png of bob is skipped: does not decode", LogLevel::Warning));

  Panel_Leaderboard& board = *Panel_Leaderboard::inst;
  board.Open();
  w.driver->AdvanceSeconds(
      1.5);  // a row every tenth of a second, each sliding in for half a second
  ASSERT_TRUE(board.root->activeSelf());
  const std::vector<UILeaderboardScore*> rows = Shown(board);
  struct Expected {
    const char* name;
    int score;
    bool own, picture;
  };
  // Best first; the player's own row stands at the hole being played, not at the board's 3.
  const std::vector<Expected> expected = {{"Cat", 11, false, false},
                                          {"Ann", 9, false, true},
                                          {"Me", 8, true, false},
                                          {"Dan", 8, false, true},
                                          {"Bob", 5, false, false}};
  ASSERT_EQ(rows.size(), expected.size());
  // Dan and the player share a score: either may come first.
  const bool meFirst = rows[2]->name->text == "Me";
  for (size_t i = 0; i < rows.size(); ++i) {
    size_t e = i;
    if (!meFirst && (i == 2 || i == 3)) e = 5 - i;
    SCOPED_TRACE(expected[e].name);
    EXPECT_EQ(rows[i]->name->text, expected[e].name);
    EXPECT_EQ(rows[i]->score->text, std::to_string(expected[e].score));
    EXPECT_EQ(rows[i]->rank->text, std::to_string(i + 1));
    EXPECT_EQ(rows[i]->cachedOwn, expected[e].own);
    EXPECT_EQ(rows[i]->showsPicture(), expected[e].picture);
    // A player without a picture shows the drawn placeholder, never an empty square.
    EXPECT_EQ(rows[i]->avatar->texture == rows[i]->placeholder, !expected[e].picture);
    EXPECT_NEAR(rows[i]->canvas->alpha, 1, 1e-4f);
  }
  const size_t own = meFirst ? 2 : 3;
  EXPECT_EQ(rows[own]->back->color, ColorPalette::Current().colUIBack_NextHole.WithAlpha(0.85f))
      << "the own row is marked";
  EXPECT_NE(rows[own == 2 ? 3 : 2]->back->color, rows[own]->back->color);
  ASSERT_TRUE(rows[1]->avatar->texture);
  EXPECT_EQ(rows[1]->avatar->texture->width, 64);  // Ann's picture itself

  // Closing fades every row out and then hides the panel.
  board.Close();
  w.driver->AdvanceSeconds(1.2);
  EXPECT_FALSE(board.root->activeSelf());
  EXPECT_FALSE(board.isOpen);
}

LeaderboardFriendScore Friend(const std::string& name, int score) { return {name, score}; }

TEST(FriendsLeaderboard, KeepsSevenFriendsWithinThreeHolesAndThePlayerBestFirst) {
  LeaderboardFriendScore me("", 0);
  me.own = true;
  struct Case {
    std::vector<int> friends;  // scores, as the game manager keeps them: lowest first
    int hole;
    std::vector<int> shown;  // scores of the rows, top down; the player's row among them
  };
  const std::vector<Case> cases = {
      {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
       6,
       {9, 8, 7, 6, 6, 5, 4, 3}},  // the seven in reach, and the player
      {{5, 5, 6, 6, 7, 7, 8, 8, 9, 9},
       7,
       {8, 7, 7, 7, 6, 6, 5, 5}},       // ten in reach: the first seven
      {{2, 20, 21}, 20, {21, 20, 20}},  // a friend four holes behind is out
      {{30, 40}, 10, {}},               // nobody near: nothing, not even the player
      {{1000001, 1000002}, 1000000, {1000002, 1000001, 1000000}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hole);
    std::vector<LeaderboardFriendScore> friends;
    for (int s : c.friends) friends.push_back(Friend("f" + std::to_string(s), s));
    const std::vector<LeaderboardFriendScore> rows =
        Panel_Leaderboard::RowsToShow(friends, &me, c.hole);
    std::vector<int> scores;
    int owns = 0;
    for (const LeaderboardFriendScore& r : rows) {
      scores.push_back(r.score);
      owns += r.own;
    }
    EXPECT_EQ(scores, c.shown);
    EXPECT_EQ(owns, c.shown.empty() ? 0 : 1);
  }
}

TEST(FriendsLeaderboard, ARowShowsAtMostSixDigitsAndThePlayersWordForMe) {
  MenusWorld w;
  w.Start(3);
  UILeaderboardScore& row = *Panel_Leaderboard::inst->scores.front();
  row.Populate(0, "Zed", 1234567, nullptr, false, 0);
  EXPECT_EQ(row.score->text, "999999");
  row.Populate(1, "Zed", -4, nullptr, false, 0);
  EXPECT_EQ(row.score->text, "0");
  LeaderboardFriendScore me;
  me.own = true;
  // The player's row without a name from the service reads "Me" in the language on show.
  const auto rows = Panel_Leaderboard::RowsToShow({Friend("Amy", 2)}, &me, 3);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].name, "Me");
}

TEST(FriendsLeaderboard, ARowReadsFromTheRightInArabicAndTurnsBackWithTheLanguage) {
  MenusWorld w;
  w.Start(3);
  UILeaderboardScore& row = *Panel_Leaderboard::inst->scores.front();
  auto centreX = [](const Component* c) {
    const Rect r = c->gameObject().GetComponent<RectTransform>()->ScreenRect();
    return r.x + r.width / 2;
  };
  auto expectLeftToRight = [&](bool leftToRight) {
    // Rank, picture, name, score in reading order: from the left, or from the right.
    const float rank = centreX(row.rank), picture = centreX(row.avatar), name = centreX(row.name),
                score = centreX(row.score);
    EXPECT_EQ(rank < picture, leftToRight);
    EXPECT_EQ(picture < name, leftToRight);
    EXPECT_EQ(name < score, leftToRight);
    EXPECT_EQ(row.name->alignment, leftToRight ? TextAnchor::MiddleLeft : TextAnchor::MiddleRight);
    EXPECT_EQ(row.score->alignment, leftToRight ? TextAnchor::MiddleRight : TextAnchor::MiddleLeft);
  };
  row.Populate(0, "Zed", 4, nullptr, false, 0);
  expectLeftToRight(true);
  w.lm().SwitchLanguage(LanguageCode::AR);
  expectLeftToRight(false);  // a row on show turns with the language
  row.Populate(1, "Zed", 5, nullptr, false, 0);
  expectLeftToRight(false);  // and a fill keeps it so, not mirrored back
  // The row slides in from its reading side.
  EXPECT_GT(row._tansform->anchoredPosition.x, 0);
  w.lm().SwitchLanguage(LanguageCode::EN);
  expectLeftToRight(true);
}

}  // namespace
}  // namespace brevant
