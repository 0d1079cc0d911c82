// The reminders question: a yes / no card with a keyed message, whose answer goes to the caller.
#pragma once

#include <functional>
#include <string>

#include "ui/ui_container_fade.h"

namespace brevant {

class Text;

class Panel_ReminderBox : public ComponentOf<Panel_ReminderBox, UIContainer_Fade> {
 public:
  static inline Panel_ReminderBox* inst = nullptr;
  bool isOpen = false;
  Text* message = nullptr;
  std::string messageKey;  // the table key of the message, kept for a language change

  // Shows the message of `key` and focuses the box; `result` hears the answer once.
  void OpenReminderBox(const std::string& key, std::function<void(bool)> result);
  void OnClickedYes() { Answer(true); }
  void OnClickedNo() { Answer(false); }
  void GoBack();
  // The back key declines.
  void CancelInput() override { Answer(false); }

  void Awake() override { inst = this; }
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Answer(bool yes);
  std::function<void(bool)> callback_;
};

}  // namespace brevant
