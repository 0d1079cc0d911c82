// Building the screens around a hole.
#include "ui/screens/screens_ui.h"

#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "ui/menus/panel_settings.h"
#include "ui/panels/panel_alert_box.h"
#include "ui/panels/panel_frame_counter.h"
#include "ui/panels/panel_intro.h"
#include "ui/panels/panel_no_shapes_left.h"
#include "ui/panels/panel_notification.h"
#include "ui/panels/panel_score_pickup.h"
#include "ui/panels/panel_unlocking.h"
#include "ui/screens/panel_achievements.h"
#include "ui/screens/panel_buy_undos.h"
#include "ui/screens/panel_friends_boards.h"
#include "ui/screens/panel_skip_intro.h"
#include "ui/screens/ui_game_over.h"
#include "ui/screens/ui_next_hole.h"
#include "ui/screens/ui_pause_menu.h"
#include "ui/widgets/screen_widgets.h"

namespace brevant {

namespace {
// Over the HUD (10): the board's floating labels, the screens and menus, the game services'
// cards opened from them, and the pause menu over them all.
constexpr int kBoardLabelsOrder = 15, kScreensOrder = 20, kServicesOrder = 25, kPauseOrder = 30;
}  // namespace

ScreensUi BuildScreensUi(Scene& scene, const Palette& theme, GM& gm) {
  ScreensUi ui;
  // The floating labels over the board, under every panel.
  BuildScorePickups(*widgets::MakeCanvas(scene, "BoardLabelsCanvas", kBoardLabelsOrder));
  GameObject* canvas = widgets::MakeCanvas(scene, "ScreensCanvas", kScreensOrder);
  ui.nextHole = BuildNextHoleScreen(*canvas, theme);
  BuildUnlockBanner(*canvas, theme);
  BuildIntro(*canvas, theme);
  BuildGameOver(*canvas, theme);
  // The panels that interrupt play, over the hole-complete screen.
  BuildNotification(*canvas, theme);
  BuildSkipIntro(*canvas, theme);
  BuildBuyUndos(*canvas, theme);
  BuildAlertBox(*canvas, theme);
  BuildReminderBox(*canvas, theme);
  BuildNoShapesLeft(*canvas, theme);
  BuildFrameCounter(*canvas);
  GameObject* services = widgets::MakeCanvas(scene, "ServicesCanvas", kServicesOrder);
  services->AddComponent<widgets::CanvasFitsReference>();
  BuildAchievementsCard(*services, theme, gm);
  BuildFriendsBoardsCard(*services, theme, gm);
  ui.pauseMenu = BuildPauseMenu(*widgets::MakeCanvas(scene, "PauseCanvas", kPauseOrder), theme, gm);
  ui.pauseMenu->openSettings = [] {
    if (Panel_Settings::inst && !Panel_Settings::inst->settingsOpen)
      Panel_Settings::inst->OnClickedSettings();
  };
  return ui;
}

}  // namespace brevant
