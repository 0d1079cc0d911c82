// The friends' leaderboard beside the hole-complete screen: up to seven friends near the player's
// hole and the player's own row, best first, each with a rank, a picture, a name and a hole.
#pragma once

#include <string>
#include <vector>

#include "platform/math/color.h"
#include "platform/scene/component.h"
#include "platform/scene/routine.h"
#include "platform/ui/texture2d.h"

namespace brevant {

class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class Text;
struct LeaderboardFriendScore;

// One row: rank, picture (a drawn placeholder when the player has none), name and score.
class UILeaderboardScore : public ComponentOf<UILeaderboardScore> {
 public:
  Text* rank = nullptr;
  Text* name = nullptr;
  Text* score = nullptr;
  Image* avatar = nullptr;
  Image* back = nullptr;
  RectTransform* _tansform = nullptr;
  CanvasGroup* canvas = nullptr;
  Texture2DRef placeholder;  // shown for a player without a picture
  bool cachedOwn = false;
  int cachedR = -1;
  Color colOn, colOff;

  void Populate(int r, const std::string& n, int s, const Texture2DRef& a, bool own, float posY);
  // Fades out sliding left; the last row's fade ends by hiding the panel.
  void Close(bool last, GameObject* root);
  void Recolour();
  bool showsPicture() const { return showsPicture_; }
  // Lays the columns out for the reading direction: rank, picture, name from the left and the
  // score at the right, or all of it mirrored for a language written right to left.
  void FaceReadingDirection(bool rightToLeft);
  bool rightToLeft() const { return rightToLeft_; }

  void OnEnable() override;
  void OnDisable() override;
  void RemapReferences(const CloneMap& map) override;

 private:
  bool showsPicture_ = false;
  bool rightToLeft_ = false;
};

class Panel_Leaderboard : public ComponentOf<Panel_Leaderboard> {
 public:
  static inline Panel_Leaderboard* inst = nullptr;
  static constexpr int kMaxFriends = 7;
  static constexpr int kMaxScoreGap = 3;  // friends this many holes from the player's, or closer

  GameObject* root = nullptr;
  CanvasGroup* canvas = nullptr;
  Color colOn, colOff;
  std::vector<UILeaderboardScore*> scores;  // the first is the template of the rest
  RectTransform* scoresRoot = nullptr;
  bool isOpen = false;
  bool grabbedAndroidAvatars = false;
  double lastFriendsGrabTime = 0;
  int populates = 0;  // fills started, for the wiring's tests

  void Open();
  void Close();
  void Hide(bool hide);
  void Toggle();
  // Fills the rows again from the game manager's friends' scores (when open).
  void Repopulate();
  // A menu opened (or closed) over a solved campaign hole fades the leaderboard out (or back in).
  static void HideWhileMenuOpen(bool menuOpen);
  // The rows a fill shows, in order: friends near the player's hole and the player's own row.
  static std::vector<LeaderboardFriendScore> RowsToShow(
      const std::vector<LeaderboardFriendScore>& friends, const LeaderboardFriendScore* own,
      int hole);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  // Follows the language's reading direction while enabled.
  void OnEnable() override;
  void OnDisable() override;

 private:
  void StartFill();
  Routine Fill();
  RoutineId fill_ = 0;
};

}  // namespace brevant
