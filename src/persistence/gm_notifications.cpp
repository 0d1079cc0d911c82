// The game manager's side of reminders: the player's answer to the reminders question, and
// cancelling them all (the settings' "no").
#include "persistence/gm.h"
#include "platform/log.h"

namespace brevant {

void GM::SetNotifications(bool isOK) {
  saveData.notification_asked = true;
  saveData.opt_notifications = saveData.notification_accepted = isOK;
  Log::Info(std::string("Notification == ") + (isOK ? "true" : "false"));
  SaveGame(true, true);
}

void GM::CancelAllNotifications() {
  if (hooks.cancelNotifications) hooks.cancelNotifications();
}

}  // namespace brevant
