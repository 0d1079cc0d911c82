// The notice's text, its one show routine, and its build.
#include "ui/panels/panel_notification.h"

#include "platform/scene/game_object.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/ui_tweens.h"
#include "presentation/palette.h"
#include "ui/text/lm_localization.h"
#include "ui/text/text_format.h"
#include "ui/widgets/screen_widgets.h"

namespace brevant {

void Panel_Notification::Awake() {
  inst = this;
  if (group) group->alpha = 0;
  if (root) root->SetActive(false);
}

void Panel_Notification::OnDestroy() {
  if (inst == this) inst = nullptr;
}

void Panel_Notification::ShowNotification(const std::string& localizeKey, float time,
                                          int fontSize) {
  shown.push_back({localizeKey, time, fontSize, {}});
  if (notificationText) {
    notificationText->fontSize = fontSize;
    notificationText->text = LMLocalization::GetLocalizedString(localizeKey, notificationText);
  }
  StartShow(time);
}

void Panel_Notification::ShowNotificationFormat(const std::string& localizeKey, float time,
                                                std::vector<std::string> formatParams) {
  if (notificationText)
    notificationText->text = LMLocalization::GetLocalizedFormat(localizeKey, formatParams);
  shown.push_back({localizeKey, time, 0, std::move(formatParams)});
  StartShow(time);
}

void Panel_Notification::StartShow(float time) {
  // The older notice's routine goes with it, so it cannot fade the newer one out early.
  if (show_) StopRoutine(show_);
  show_ = 0;
  if (!group || !root) return;
  show_ = StartRoutine(Show(time));
}

Routine Panel_Notification::Show(float time) {
  Tween::CancelComponent(*group);
  Tween::Alpha(*group, 1, 0.5f);
  root->SetActive(true);
  co_await Wait(time);
  Tween::Alpha(*group, 0, 0.5f);
  co_await Wait(0.5);
  root->SetActive(false);
  show_ = 0;
}

void Panel_Notification::RemapReferences(const CloneMap& map) {
  map.Remap(notificationText);
  map.Remap(group);
  map.Remap(root);
}

Panel_Notification* BuildNotification(GameObject& canvas, const Palette& theme) {
  using namespace widgets;
  GameObject* holder = Fill(canvas, "Notification");
  holder->SetActive(false);
  const Vector2 size{480, 96};
  GameObject* root = Box(*holder, "NotificationRoot", {0.5f, 1}, {0, -150}, size);
  auto* group = root->AddComponent<CanvasGroup>();
  group->blocksRaycasts = false;  // a notice never stands in the way of a tap
  RoundedBack(*root, size * 2, 40, theme.colUIBack_Tutorials.WithAlpha(0.95f))->raycastTarget =
      false;
  GameObject* text = Fill(*root, "NotificationText", 12);
  auto* panel = holder->AddComponent<Panel_Notification>();
  panel->notificationText = TextIn(*text, 26, TextAnchor::MiddleCenter);
  panel->group = group;
  panel->root = root;
  holder->SetActive(true);
  return panel;
}

}  // namespace brevant
