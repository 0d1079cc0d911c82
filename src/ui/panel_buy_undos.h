// The advert-offer panel: out of hints it offers six for a rewarded break, and it plays the break
// that pays for a skip. Its widgets come with the interface work; for now it keeps whether it is
// open, its heading and whether its advert key is enabled, and its advert handlers are complete.
#pragma once

#include <string>

#include "platform/scene/component.h"

namespace brevant {

class Panel_BuyUndos : public ComponentOf<Panel_BuyUndos> {
 public:
  static inline Panel_BuyUndos* inst = nullptr;
  static constexpr int kRewardHints = 6;

  bool isOpen = false;
  bool advertKeyEnabled = false;
  std::string heading;  // a text key

  void Awake() override { inst = this; }
  void OnDestroy() override {
    if (inst == this) inst = nullptr;
  }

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

 private:
  void OnFocusGained();
};

}  // namespace brevant
