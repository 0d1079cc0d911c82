// The panel of a solved daily hole: a congratulation (or "solved today" when the player comes
// back to it), the streak line and a countdown to the next daily that ticks once a second.
#pragma once

#include <string>

#include "ui/widgets/ui_container_fade.h"

namespace brevant {

class RectTransform;
class Text;

class Panel_Daily_Complete : public ComponentOf<Panel_Daily_Complete, UIContainer_Fade> {
 public:
  static inline Panel_Daily_Complete* inst = nullptr;
  bool infoOpen = false;
  // The panel was opened by the solution itself rather than by entering a solved daily.
  bool justFinished = false;
  Text* completeLabel = nullptr;
  Text* streakLabel = nullptr;
  Text* nextLabel = nullptr;
  Text* beatLabel = nullptr;
  // The countdown line and the card behind the texts: the line steps down and the card grows
  // when there is a record line.
  RectTransform* nextRect = nullptr;
  RectTransform* backgroundRect = nullptr;
  std::string timeString;  // the countdown as last written
  double nextTick = 0;     // game time of the next countdown refresh

  // Opens the panel (with the daily overlay) when it is closed, and closes it when it is open.
  void Toggle(bool justFinished);
  // Closes it if it is open.
  void Close();
  // The heading, the streak and the record line in the current language.
  void UpdateStreakText();
  // The countdown line.
  void ShowNextDaily();
  // The info button: the note about the next daily.
  void OnClicked_Next();
  void CancelInput() override;

  void Awake() override { inst = this; }
  void Update() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
};

}  // namespace brevant
