// The notice: a short line that fades in near the top of the screen for some seconds and fades
// out. A newer notice takes the place of the one showing, and its own time counts from then.
// Every request is kept (text key, seconds shown, font size, format values) for the rules and
// tests that read them.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/routine.h"

namespace brevant {

class CanvasGroup;
class GameObject;
class Text;
struct Palette;

class Panel_Notification : public ComponentOf<Panel_Notification> {
 public:
  static inline Panel_Notification* inst = nullptr;

  Text* notificationText = nullptr;
  CanvasGroup* group = nullptr;
  GameObject* root = nullptr;

  struct Shown {
    std::string key;
    float time;
    int fontSize;  // 0: unchanged (a formatted notice)
    std::vector<std::string> formatParams;
  };
  std::vector<Shown> shown;

  void ShowNotification(const std::string& localizeKey, float time, int fontSize);
  void ShowNotificationFormat(const std::string& localizeKey, float time,
                              std::vector<std::string> formatParams);
  // A notice is on the screen (fading in, shown or fading out).
  bool showing() const { return show_ != 0; }

  void Awake() override;
  void OnDestroy() override;
  void RemapReferences(const CloneMap& map) override;

 private:
  void StartShow(float time);
  Routine Show(float time);
  RoutineId show_ = 0;  // the one routine that owns the notice on screen
};

// Builds the notice (hidden) on `canvas`.
Panel_Notification* BuildNotification(GameObject& canvas, const Palette& theme);

}  // namespace brevant
