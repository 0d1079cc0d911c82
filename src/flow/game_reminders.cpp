// Scheduling, cancelling and delivering the game's reminders.
#include "flow/game_reminders.h"

#include "persistence/gm.h"
#include "persistence/reminder_plan.h"
#include "platform/log.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "ui/panels/panel_notification.h"
#include "ui/text/lm_localization.h"
#include "ui/text/text_format.h"

namespace brevant {

void GameReminders::ScheduleFromSave() {
  if (!service || !gm) return;
  const SystemTime now = gm->GetNowTime();
  for (PlannedReminder& p : PlanReminders(gm->saveData, now)) {
    std::string message = LMLocalization::GetLocalizedFormat(p.key, p.args);
    service->Schedule({p.requestCode, now + std::chrono::seconds(p.secondsFromNow), kReminderTitle,
                       p.key, std::move(p.args), std::move(message)});
  }
}

void GameReminders::CancelAll() {
  if (!service) return;
  for (int code : kAllReminderCodes) service->Cancel(code);
}

void GameReminders::Update() {
  // Once a second is soon enough for a reminder, and keeps the schedule's file untouched between.
  const double t = scene().time().unscaledTime;
  if (!service || !gm || t < nextCheck_) return;
  nextCheck_ = t + 1;
  for (const ScheduledReminder& r : service->TakeDue(gm->GetNowTime())) Deliver(r);
}

void GameReminders::Deliver(const ScheduledReminder& r) {
  // In the language of now, which may not be the language of the day it was scheduled.
  const std::string message =
      r.key.empty() ? r.message : LMLocalization::GetLocalizedFormat(r.key, r.args);
  if (desktopNotify && desktopNotify(r.title, message)) {
    Log::Info("Reminder " + std::to_string(r.requestCode) + " shown on the desktop: " + message);
    return;
  }
  Log::Info("Reminder " + std::to_string(r.requestCode) + " shown in the game: " + message);
  if (Panel_Notification::inst) Panel_Notification::inst->ShowNotificationFormat(r.key, 4, r.args);
}

void GameReminders::OnDestroy() {
  // The game manager may outlive the scene: its hooks must not reach a component that is gone.
  if (gm) {
    gm->hooks.scheduleReminders = nullptr;
    gm->hooks.cancelNotifications = nullptr;
  }
}

GameReminders* AddGameReminders(Scene& scene, GM& gm, LocalNotifications& service,
                                DesktopNotify desktopNotify) {
  auto* r = scene.CreateObject("Reminders")->AddComponent<GameReminders>();
  r->service = &service;
  r->gm = &gm;
  r->desktopNotify = std::move(desktopNotify);
  gm.hooks.scheduleReminders = [r] { r->ScheduleFromSave(); };
  gm.hooks.cancelNotifications = [r] { r->CancelAll(); };
  return r;
}

}  // namespace brevant
