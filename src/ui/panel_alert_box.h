// The yes / no boxes: the alert box (the full reset asks it) and the reminder question. Each
// answers its caller before it steps back; the back key answers no.
#pragma once

#include <functional>
#include <string>

#include "ui/ui_container_fade.h"

namespace brevant {

class GameObject;
class Text;
class UIKey;
struct Palette;

class Panel_AlertBox : public ComponentOf<Panel_AlertBox, UIContainer_Fade> {
 public:
  static inline Panel_AlertBox* inst = nullptr;
  std::function<void(bool)> callback;
  Text* message = nullptr;
  UIKey* yesKey = nullptr;
  UIKey* noKey = nullptr;

  // Asks the question of `messageKey` (the reset's question when empty).
  void OpenAlertBox(std::function<void(bool)> result, const std::string& messageKey = "ALERT_RESET");
  void OnClickedYes();
  void OnClickedNo();
  // Closes the box; it leaves even when it was the only panel open.
  void GoBack();

  void CancelInput() override;
  void Awake() override;
  void OnDestroy() override;
  void RemapReferences(const CloneMap& map) override;

 private:
  void Answer(bool yes);
};

class Panel_ReminderBox : public ComponentOf<Panel_ReminderBox, UIContainer_Fade> {
 public:
  static inline Panel_ReminderBox* inst = nullptr;
  Text* message = nullptr;
  std::function<void(bool)> callback;
  bool isOpen = false;
  UIKey* yesKey = nullptr;
  UIKey* noKey = nullptr;

  void OpenReminderBox(const std::string& key, std::function<void(bool)> result);
  void OnClickedYes();
  void OnClickedNo();
  void GoBack();

  void CancelInput() override;
  void Awake() override;
  void OnDestroy() override;
  void RemapReferences(const CloneMap& map) override;

 private:
  void Answer(bool yes);
};

Panel_AlertBox* BuildAlertBox(GameObject& canvas, const Palette& theme);
Panel_ReminderBox* BuildReminderBox(GameObject& canvas, const Palette& theme);

}  // namespace brevant
