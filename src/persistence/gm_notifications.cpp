// The game manager's side of reminders: the player's answer to the reminders question.
#include "persistence/gm.h"
#include "platform/log.h"

namespace brevant {

void GM::SetNotifications(bool isOK) {
  saveData.notification_asked = true;
  saveData.opt_notifications = saveData.notification_accepted = isOK;
  Log::Info(std::string("Notification == ") + (isOK ? "true" : "false"));
  SaveGame(true, true);
}

}  // namespace brevant
