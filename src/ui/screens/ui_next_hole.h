// The hole-complete screen: the bonus line, the Next button (a tap beside the buttons, Enter or N
// press it too), and from hole 4 on the leaderboard button, the share button of the recorded
// clip (from hole 7, when the recording side can share) and the rate offer when it is due. The
// layout moves with the hole number, the share and the rate offer.
#pragma once

#include <string>
#include <vector>

#include "ui/screens/screen_share_hooks.h"
#include "ui/widgets/ui_container_fade.h"

namespace brevant {

class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class Text;
class UIBounce;
class UIKey;
struct Palette;

class UINextHole : public ComponentOf<UINextHole, UIContainer_Fade> {
 public:
  static inline UINextHole* inst = nullptr;

  // Where the layout puts the blocks (canvas units from the screen's middle).
  struct Layout {
    float nextY, leaderboardY, moverY;
  };
  static Layout LayoutFor(int hole, bool canShare, bool shouldRate);

  RectTransform* sharerect = nullptr;
  RectTransform* nextRect = nullptr;
  RectTransform* leaderboardRect = nullptr;
  RectTransform* rateRect = nullptr;
  RectTransform* mainMover = nullptr;
  RectTransform* previewSlot = nullptr;  // the clip's preview, shown with the share button
  RectTransform* buttonArea = nullptr;   // holds mainMover: where the block of buttons stands
  CanvasGroup* canvasGroupShare = nullptr;
  CanvasGroup* canvasGroupNext = nullptr;
  CanvasGroup* canvasGroupLeaderboard = nullptr;
  CanvasGroup* canvasRate = nullptr;
  CanvasGroup* canvasGroupBonus = nullptr;
  UIKey* buttonNext = nullptr;
  UIKey* buttonShare = nullptr;
  UIKey* buttonLeaderboard = nullptr;
  UIKey* buttonRate = nullptr;
  GameObject* imagePlayBounce = nullptr;
  GameObject* imageRateBounce = nullptr;
  UIBounce* shareUIBounce = nullptr;
  Text* bonusText = nullptr;
  Text* title = nullptr;
  bool shareOpen = false;
  bool showBonus = false;
  bool shouldRate = false;
  ScreenShareHooks share;

  // From Open until the player goes on.
  bool isOpen = false;
  int opens = 0;
  int playImageFlashes = 0;
  std::vector<std::string> bonusTexts;  // every PopulateBonusText argument, in order

  void Open();
  // Leaves the screen: the container stack empties.
  void Close();
  void PopulateBonusText(const std::string& s);
  // The bonus line goes at once (a new completion begins).
  void HideBonusLine();
  void SetupButtons(bool doLeaderboards);
  void SetRateUs();
  void FlashPlayImage();
  // Places the title, bonus line, buttons, preview and friends' board for the screen's shape.
  void Arrange();

  void OnClicked_Next();
  void OnClickedShare();
  void OnClickedLeaderboard();
  void OnClickedRate();

  // Whether the current hole's clip can be shared from here.
  bool CanShare() const;

  void Awake() override;
  void OnDestroy() override;
  void Update() override;
  void OnGainedFocus() override;
  void RemapReferences(const CloneMap& map) override;

 private:
  Routine BonusSound();
  bool shareOffered_ = false;  // the share button is on show
  int CurrentHole() const;
};

// Builds the screen (inactive until opened) on its own canvas over the HUD.
UINextHole* BuildNextHoleScreen(GameObject& canvas, const Palette& theme);

}  // namespace brevant
