// The settings' reduced-motion row: it is kept in the preferences, read again at the next start,
// and while it is on tweens take less time.
#include <gtest/gtest.h>

#include "flow_game.h"
#include "platform/application.h"
#include "platform/prefs/preferences.h"
#include "platform/scene/game_object.h"
#include "platform/tween/tween_engine.h"
#include "platform/ui/graphic.h"
#include "ui/menus/panel_settings.h"

namespace brevant {
namespace {

using test::FlowGame;

// Seconds of game time a one-second move takes.
float MoveSeconds(FlowGame& game) {
  GameObject* o = game.scene().CreateObject("Mover");
  Tween::Move(*o, {1, 0, 0}, 1);
  int frames = 0;
  while (Tween::IsTweening(*o) && frames < 600) {
    game.Frame();
    ++frames;
  }
  return static_cast<float>(frames) / 60;
}

TEST(ReducedMotion, TheRowIsKeptInThePreferencesAndShortensTweens) {
  test::Folder data, cloud;
  {
    FlowGame game(data.path(), cloud.path());
    ASSERT_TRUE(game.StartPlaying());
    ASSERT_FALSE(Application::reducedMotion);
    EXPECT_NEAR(MoveSeconds(game), 1.0f, 0.05f);
    ASSERT_TRUE(Panel_Settings::inst);
    Panel_Settings::inst->OnClicked_Motion();
    EXPECT_TRUE(Application::reducedMotion);
    EXPECT_NEAR(MoveSeconds(game), Application::kReducedMotionTime, 0.05f);
    EXPECT_EQ(Panel_Settings::inst->motionHeadingLabel->text,
              LMLocalization::GetLocalizedStringRaw("MOTION_REDUCED"));
    EXPECT_EQ(Preferences(data.path() / "prefs.json").GetInt("reducedMotion"), 1);
  }
  // The next start reads it again; turned off, it is kept off.
  Application::reducedMotion = false;
  {
    FlowGame game(data.path(), cloud.path());
    ASSERT_TRUE(game.StartPlaying());
    EXPECT_TRUE(Application::reducedMotion);
    Panel_Settings::inst->OnClicked_Motion();
    EXPECT_FALSE(Application::reducedMotion);
    EXPECT_EQ(Preferences(data.path() / "prefs.json").GetInt("reducedMotion"), 0);
  }
  Application::reducedMotion = false;
}

}  // namespace
}  // namespace brevant
