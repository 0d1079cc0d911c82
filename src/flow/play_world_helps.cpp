// Building the helps into the play scene.
#include "flow/play_world_helps.h"

#include <algorithm>

#include "flow/help_keys.h"
#include "flow/lm.h"
#include "persistence/gm.h"
#include "platform/local/break_card_view.h"
#include "platform/local/local_rewarded_video.h"
#include "platform/scene/frame_time.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "presentation/palette.h"
#include "puzzle/hole.h"
#include "ui/hud/ui_score.h"
#include "ui/panels/panel_notification.h"
#include "ui/screens/flow_panels.h"
#include "ui/screens/panel_buy_undos.h"
#include "ui/screens/panel_skip_intro.h"
#include "ui/text/lm_localization.h"
#include "ui/widgets/halvor_input_module.h"

namespace brevant {

void BuildHelps(Scene& scene, LM& lm, GM& gm, UIScore& hud, LocalRewardedVideo& videos,
                const Palette& theme) {
  GameObject* panels = scene.CreateObject("HelpPanels");
  if (!HalvorInputModule::inst) panels->AddComponent<HalvorInputModule>();
  panels->AddComponent<HelpKeys>();

  hud.onHint.Add([&lm] { lm.Hint(); });
  hud.onSkip.Add([&lm] { lm.Skip(); });
  // The offers (built with the screens) reach the level flow only through these.
  if (Panel_BuyUndos* offer = Panel_BuyUndos::inst) {
    offer->grantHints = [&lm](int hints) { lm.GrantRewardedHints(hints); };
    offer->skipHole = [&lm] { lm.SkipLevel(); };
    offer->openedOver = [&lm] {
      return Panel_BuyUndos::OpenedOver{lm.currentGameType,
                                        lm.currentHole && lm.currentHole->complete};
    };
  }
  if (Panel_Skip_Intro* skip = Panel_Skip_Intro::inst)
    skip->hideBottomButtons = [&lm](bool hide) { lm.DisableBottomButtons(hide); };

  gm.SetRewardedVideo(&videos);
  gm.showAdNotice = [](const std::string& key) {
    if (Panel_Notification::inst) Panel_Notification::inst->ShowNotification(key, 2, 30);
  };
  if (!gm.hooks.loadFriendsScores) gm.hooks.loadFriendsScores = [&gm] { gm.LoadUpFriendsScores(); };
  gm.repopulateLeaderboard = [] {
    if (Panel_Leaderboard::inst && Panel_Leaderboard::inst->isOpen)
      Panel_Leaderboard::inst->Repopulate();
  };

  // The card covers the game: while it shows, the board takes no input and the back key that
  // closes it does not also quit.
  BreakCardView* card =
      BreakCardView::Build(scene, videos, theme.colUIBack_Corners, theme.colPieceInner);
  // The panels take no input under it either, so the back key that closes the card does not also
  // close the offer panel it was opened from.
  card->whileShowing = [&lm, card] {
    lm.blockPlayerInput = std::max(lm.blockPlayerInput, 0.25f);
    GMLifecycle::blockQuitUntil = static_cast<float>(Time::unscaledTime()) + 0.5f;
    if (HalvorInputModule::inst) HalvorInputModule::inst->BlockInput(card);
  };
  card->localize = LMLocalization::GetLocalizedStringRaw;
  card->onHidden = [card] {
    if (HalvorInputModule::inst) HalvorInputModule::inst->ReleaseInput(card);
  };
}

}  // namespace brevant
