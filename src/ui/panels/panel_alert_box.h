// The yes / no boxes: the alert box (the full reset asks it) and the reminder question. Each
// answers its caller before it steps back; the back key answers no.
#pragma once

#include <functional>
#include <string>

#include "ui/widgets/ui_container_fade.h"

namespace brevant {

class GameObject;
class Text;
class UIKey;
struct Palette;

// What the two boxes share: a question, its yes and no keys, and an answer given once.
class YesNoBox : public ComponentOf<YesNoBox, UIContainer_Fade> {
 public:
  Text* message = nullptr;
  std::function<void(bool)> callback;
  UIKey* yesKey = nullptr;
  UIKey* noKey = nullptr;

  void OnClickedYes() { Answer(true); }
  void OnClickedNo() { Answer(false); }
  // Closes the box; it leaves even when it was the only panel open.
  virtual void GoBack();

  void CancelInput() override;
  void RemapReferences(const CloneMap& map) override;

 protected:
  // Whether the box waits for an answer.
  virtual bool Asking() const;
  // Focus on the box with the no key, the safe one, under the keys.
  void Ask(std::function<void(bool)> result);

 private:
  void Answer(bool yes);
};

class Panel_AlertBox : public ComponentOf<Panel_AlertBox, YesNoBox> {
 public:
  static inline Panel_AlertBox* inst = nullptr;

  // Asks the question of `messageKey` (the reset's question when left out).
  void OpenAlertBox(std::function<void(bool)> result,
                    const std::string& messageKey = "ALERT_RESET");

  void Awake() override;
  void OnDestroy() override;
};

class Panel_ReminderBox : public ComponentOf<Panel_ReminderBox, YesNoBox> {
 public:
  static inline Panel_ReminderBox* inst = nullptr;
  bool isOpen = false;

  void OpenReminderBox(const std::string& key, std::function<void(bool)> result);
  void GoBack() override;

  void Awake() override;
  void OnDestroy() override;

 protected:
  bool Asking() const override { return isOpen; }
};

Panel_AlertBox* BuildAlertBox(GameObject& canvas, const Palette& theme);
Panel_ReminderBox* BuildReminderBox(GameObject& canvas, const Palette& theme);

}  // namespace brevant
