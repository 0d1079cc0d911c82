// The panel that explains the skip and offers it for a rewarded break: a card with the
// explanation, the button that watches the break and skips, and a close button. While it is
// open the bottom buttons hide.
#pragma once

#include <chrono>
#include <functional>
#include <string>

#include "ui/widgets/ui_container_fade.h"

namespace brevant {

class GameObject;
class Text;
class UIKey;
struct Palette;

class Panel_Skip_Intro : public ComponentOf<Panel_Skip_Intro, UIContainer_Fade> {
 public:
  static inline Panel_Skip_Intro* inst = nullptr;

  bool infoOpen = false;
  bool showButton = false;
  GameObject* introMessage = nullptr;
  GameObject* nextSkipMessage = nullptr;
  GameObject* skipButton = nullptr;
  Text* nextSkipTime = nullptr;
  UIKey* goKey = nullptr;
  UIKey* closeKey = nullptr;
  // Hides (true) or shows again the settings and themes buttons, which are the level flow's, as
  // the panel opens and closes; set by the play scene's builder.
  std::function<void(bool hide)> hideBottomButtons;

  // Opens the panel, or closes it when open.
  void Toggle();
  // Its button: the break that pays for the skip, and the panel closes.
  void OnClicked_Go();
  void OnClicked_Close();
  // The time left until the next skip, in the next-skip line.
  void ShowNextSkip();
  // The countdown for a time left: hours, minutes and seconds, the units greyed; "Ready now!"
  // once nothing is left.
  static std::string CountdownText(std::chrono::seconds left);

  void CancelInput() override;
  void OnGainedFocus() override;
  void Awake() override;
  void OnDestroy() override;
  void RemapReferences(const CloneMap& map) override;
};

// Builds the panel (hidden) on `canvas`.
Panel_Skip_Intro* BuildSkipIntro(GameObject& canvas, const Palette& theme);

}  // namespace brevant
