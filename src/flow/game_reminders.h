// The game's reminders: scheduled from the save when the game goes to the background, all
// cancelled when it starts or comes back, and shown when one falls due while the game runs —
// through the desktop's notifications when it has them, else as an in-game notice.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/local_notifications.h"
#include "platform/scene/component.h"

namespace brevant {

class GM;

// Shows a notification on the desktop; false when the desktop has no notification service.
using DesktopNotify = std::function<bool(const std::string& title, const std::string& message)>;

class GameReminders : public ComponentOf<GameReminders> {
 public:
  LocalNotifications* service = nullptr;
  GM* gm = nullptr;
  DesktopNotify desktopNotify;

  // Every reminder of the save's plan, each under its own request code.
  void ScheduleFromSave();
  void CancelAll();

  void Update() override;
  void OnDestroy() override;

 private:
  void Deliver(const ScheduledReminder& reminder);
  double nextCheck_ = 0;
};

// Adds the reminders to the scene on `service` and hands the game manager's pause hooks to them.
GameReminders* AddGameReminders(Scene& scene, GM& gm, LocalNotifications& service,
                                DesktopNotify desktopNotify);

}  // namespace brevant
