// The friends' leaderboards card: the three boards (campaign holes, dailies solved, best daily
// streak) behind three tabs, each with the friends' scores and the player's own row marked and
// ranked. The game services' own leaderboard screen on this machine.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "persistence/board_standings.h"
#include "platform/math/color.h"
#include "platform/ui/texture2d.h"
#include "ui/widgets/ui_container_fade.h"

namespace brevant {

class GM;
class GameObject;
class Image;
class RectTransform;
class Text;
class UIKey;
struct Palette;

class Panel_FriendsBoards : public ComponentOf<Panel_FriendsBoards, UIContainer_Fade> {
 public:
  static inline Panel_FriendsBoards* inst = nullptr;
  static constexpr int kBoards = 3, kRows = 8;

  struct Tab {
    UIKey* key = nullptr;
    Image* face = nullptr;
    Text* label = nullptr;
  };
  struct Row {
    GameObject* object = nullptr;
    Image* back = nullptr;
    Text* rank = nullptr;
    Image* picture = nullptr;
    Text* name = nullptr;
    Text* score = nullptr;
    RectTransform *rankBox = nullptr, *pictureBox = nullptr, *nameBox = nullptr,
                  *scoreBox = nullptr;
  };
  Tab tabs[kBoards];
  std::vector<Row> rows;
  Text* standing = nullptr;  // "Your rank: 2 of 5"
  Color tabOn, tabOff, rowOn, rowOff, rowOwn;
  Texture2DRef placeholder;  // the picture of a player who has none
  GM* gm = nullptr;

  int board = 0;  // the tab on show: 0 campaign, 1 daily count, 2 daily streak
  // What the open board shows (empty until the service answers).
  BoardStandings shown;

  bool open() const;
  // Opens on the board the service names (the campaign board when none or unknown).
  void OpenOn(const std::string& boardId);
  void Close();
  // Asks the service for a board's scores and shows them when they come.
  void ShowBoard(int index);
  // The rows of `standings` in the current language's direction.
  void Fill(const BoardStandings& standings);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  int request_ = 0;  // an answer for an older request is dropped
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// Builds the card (hidden) on `canvas`, reading the boards through `gm`'s game services.
Panel_FriendsBoards* BuildFriendsBoardsCard(GameObject& canvas, const Palette& theme, GM& gm);

}  // namespace brevant
