// The advert-offer panel: out of hints it offers six for a rewarded break, and it plays the break
// that pays for a skip. A card with its heading, the button that watches the break (greyed,
// saying so, while no break is available) and a close button.
#pragma once

#include <functional>
#include <string>

#include "puzzle/vocabulary.h"
#include "ui/widgets/ui_container_fade.h"

namespace brevant {

class GameObject;
class RectTransform;
class Text;
class UIKey;
struct Palette;

class Panel_BuyUndos : public ComponentOf<Panel_BuyUndos, UIContainer_Fade> {
 public:
  static inline Panel_BuyUndos* inst = nullptr;
  static constexpr int kRewardHints = 6;
  static constexpr double kRefreshSeconds = 0.1;

  bool isOpen = false;
  bool advertKeyEnabled = false;
  std::string heading;  // the heading's text key
  Text* headingText = nullptr;
  Text* watchAdHintsLabel = nullptr;
  UIKey* watchAdHintsKey = nullptr;
  UIKey* closeKey = nullptr;
  RectTransform* hintRect = nullptr;
  double nextUpdate = 0;  // unscaled time of the next refresh

  // Where the offer opened, for its analytics.
  struct OpenedOver {
    GameType gameType = GameType::Campaign;
    bool holeComplete = false;
  };
  // What the offer asks of the level flow above it, set by the play scene's builder: what a
  // watched break pays for, and where it opened. Unset, a reward goes to nobody and the offer
  // counts as opened over an unsolved campaign hole.
  std::function<void(int hints)> grantHints;
  std::function<void()> skipHole;
  std::function<OpenedOver()> openedOver;

  // Opens on the hint offer (the hint button with no hints left).
  void ShowToBuyHint();
  // The panel's cancel: closes it when it is open, and only then.
  void Close();

  // The advert buttons: each plays a rewarded break with its handler as the answer.
  void OnClicked_WatchAd_Hints();
  void OnClicked_WatchAd_Skip();
  // A break watched through grants its reward; one closed early or missing grants nothing.
  void WatchAd_Hints_Complete(bool success);
  void WatchAd_Skip_Complete(bool success);

  void Update() override;
  void CancelInput() override;
  void OnSelectStateChanged(bool state) override;
  void OnGainedFocus() override;
  void OnLostFocus() override;
  void Awake() override;
  void OnDestroy() override;
  void RemapReferences(const CloneMap& map) override;

 private:
  // The advert button follows whether a break is available now.
  void RefreshAdvertKey();
};

// Builds the panel (hidden) on `canvas`.
Panel_BuyUndos* BuildBuyUndos(GameObject& canvas, const Palette& theme);

}  // namespace brevant
