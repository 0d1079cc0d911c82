// The settings menu in the real play world, opened and worked with clicks and keys as a player
// does: the volumes (the mixer and the save), the language (every open text, and after a
// restart), the toggles, and the full reset behind its question.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "menus_world.h"
#include "persistence/local_save_file.h"
#include "platform/audio/audio_system.h"
#include "platform/local/local_native_bridge.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/slider.h"
#include "presentation/music_manager.h"
#include "ui/screens/panel_achievements.h"
#include "ui/screens/panel_friends_boards.h"
#include "ui/screens/ui_next_hole.h"
#include "ui/text/localization_label.h"
#include "ui/text/text_format.h"
#include "ui/widgets/slide_ui.h"

namespace brevant {
namespace {

using test::MenusWorld;

float MixerDecibels(MenusWorld& w, const char* parameter) {
  float db = 0;
  EXPECT_TRUE(w.world->scene().audio().GetFloat(parameter, db)) << parameter;
  return db;
}

// The volume a just-played effect's source was given.
float LastEffectVolume(MenusWorld& w, SFXType t) {
  const SFXClip* clip = w.sm().GetClip(t);
  EXPECT_NE(clip, nullptr);
  float volume = -1;
  for (const AudioSourceRef& s : w.sm().sources)
    if (s && clip && s->clip() == clip->clip && s->isPlaying()) volume = s->volume();
  return volume;
}

TEST(SettingsPanel, VolumesSetByKeyAndPointerReachTheMixerAndTheSaveAndSurviveARestart) {
  MenusWorld w;
  w.Start(5);
  // From the keyboard: Tab to the HUD's buttons, down to the gear, Enter.
  w.Key(KeyCode::Tab);
  w.Key(KeyCode::Down);
  EXPECT_EQ(w.hud().CurrentKey(), w.settings().settingsButtonKey);
  w.Key(KeyCode::Return);
  w.driver->AdvanceSeconds(0.5);
  ASSERT_TRUE(w.SettingsOnTop());
  ASSERT_TRUE(w.settings().settingsOpen);
  // The music slider has the keys first: three steps to the left from full take it to 70 %.
  EXPECT_EQ(w.settings().CurrentKey(), w.settings().musicKey);
  for (int i = 0; i < 3; ++i) w.Key(KeyCode::Left);
  EXPECT_NEAR(w.save().musicVol, 0.7f, 1e-5f);
  EXPECT_EQ(w.settings().musicText->text, "Music 70%");
  // The music mixer follows: -40 dB at nothing up to -8 dB at full, 70 % of the way is -17.6 dB.
  EXPECT_NEAR(MixerDecibels(w, "volMusic"), -17.6f, 1e-3f);

  // A click a quarter of the way along the effects track sets a quarter.
  const Rect track =
      w.Object("EffectsSliderHandleArea").GetComponent<RectTransform>()->ScreenRect();
  const Vector2 quarter{track.x + track.width / 4, track.y + track.height / 2};
  w.input.Press(quarter).NextFrame().Release(quarter).NextFrame();
  w.Play();
  EXPECT_NEAR(w.save().sfxVol, 0.25f, 0.01f);
  EXPECT_EQ(w.settings().sfxText->text,
            "Sound effects " + std::to_string(std::lround(w.save().sfxVol * 100)) + "%");
  const float effects = w.save().sfxVol;
  // The pointer left the effects slider selected; all the way left is off, said in words.
  EXPECT_EQ(w.settings().CurrentKey(), w.settings().sfxKey);
  for (int i = 0; i < 4; ++i) w.Key(KeyCode::Left);
  EXPECT_FLOAT_EQ(w.save().sfxVol, 0);
  EXPECT_EQ(w.settings().sfxText->text, "Sound effects off");
  w.Key(KeyCode::Right);
  w.Key(KeyCode::Right);
  EXPECT_NEAR(w.save().sfxVol, 0.2f, 1e-5f);
  EXPECT_NE(w.save().sfxVol, effects);

  // Closing plays its sound at the effects volume just set.
  w.Key(KeyCode::Escape);
  EXPECT_FALSE(w.settings().settingsOpen);
  EXPECT_EQ(UIContainer::currentContainer(), &w.hud())
      << "back to the HUD's buttons it was opened from";
  EXPECT_NEAR(LastEffectVolume(w, SFXType::UI_SETTINGS_CLOSE), 0.2f, 1e-5f);
  EXPECT_FALSE(Application::QuitRequested()) << "the back press that closed the menu does not quit";

  w.Close();
  w.Open();
  w.Start(5);
  EXPECT_NEAR(w.save().musicVol, 0.7f, 1e-5f);
  EXPECT_NEAR(w.save().sfxVol, 0.2f, 1e-5f);
  EXPECT_NEAR(MixerDecibels(w, "volMusic"), -17.6f, 1e-3f);
}

TEST(SettingsPanel, ALanguageChosenOnItsPageRelabelsEveryOpenTextAndIsKeptAfterARestart) {
  MenusWorld w;
  w.Start(5);
  w.Click("SettingsButton");
  w.Click("LanguageRow");
  ASSERT_EQ(SlideUI::current, w.settings().languagePage);
  // Each language is named in its own words, whatever the language on show.
  EXPECT_EQ(w.Object("LanguageJA").GetComponentInChildren<Text>()->text, "日本語");
  EXPECT_EQ(w.Object("LanguageAR").GetComponentInChildren<Text>()->text, "العربية");
  w.Click("LanguageJA");
  EXPECT_EQ(LocalizationStore::Instance().current(), "JA");
  EXPECT_EQ(SlideUI::current, w.settings().mainSettings) << "the choice goes back to the main page";
  const auto ja =
      *LocalizationStore::Instance().Table("JA");  // a copy: a restart reads the tables afresh
  // Every table text on the open menu, and the texts the menu fills itself.
  int relabelled = 0;
  for (LocalizationLabel* l : w.settings().root->GetComponentsInChildren<LocalizationLabel>()) {
    EXPECT_EQ(l->targetLabel->text, ja.at(l->stringID)) << l->stringID;
    ++relabelled;
  }
  EXPECT_GE(relabelled, 7);  // without the link rows, which show only where they are named
  EXPECT_EQ(w.settings().musicText->text, Format(ja.at("SOUND_MUSIC"), 100));
  EXPECT_EQ(w.settings().reminderHeadingLabel->text, ja.at("NOTIFY_OFF"));
  EXPECT_EQ(w.settings().batteryHeadingLabel->text, ja.at("BATTERY_OFF"));
  EXPECT_EQ(w.hud().undoes->text, ja.at("UNDO"));
  EXPECT_EQ(w.save().opt_launguage, static_cast<int>(LanguageCode::JA));
  w.Key(KeyCode::Escape);

  w.Close();
  w.Open();
  w.Start(5);
  EXPECT_EQ(LocalizationStore::Instance().current(), "JA");
  EXPECT_EQ(w.save().opt_launguage, static_cast<int>(LanguageCode::JA));
  w.Click("SettingsButton");
  EXPECT_EQ(w.Object("SettingsTitle").GetComponent<Text>()->text, ja.at("SETTINGS"));
}

TEST(SettingsPanel, RemindersAndBatterySavingFlipTheirSavedFieldsAndHeadings) {
  MenusWorld w;
  w.Start(5);
  int cancels = 0;
  w.world->gm().hooks.cancelNotifications = [&] { ++cancels; };
  w.Click("SettingsButton");
  EXPECT_EQ(w.settings().reminderHeadingLabel->text, "Reminders off");
  w.Click("RemindersRow");
  EXPECT_TRUE(w.save().notification_asked && w.save().notification_accepted &&
              w.save().opt_notifications);
  EXPECT_EQ(w.settings().reminderHeadingLabel->text, "Reminders on");
  EXPECT_EQ(cancels, 0);
  w.Click("RemindersRow");
  EXPECT_TRUE(w.save().notification_asked);
  EXPECT_FALSE(w.save().notification_accepted || w.save().opt_notifications);
  EXPECT_EQ(cancels, 1) << "turning reminders off cancels the scheduled ones";

  w.Click("BatteryRow");
  EXPECT_TRUE(w.save().opt_converveBattery);
  EXPECT_EQ(w.settings().batteryHeadingLabel->text, "Battery saver on");
  EXPECT_EQ(Application::targetFrameRate, 30);
  w.Click("BatteryRow");
  EXPECT_FALSE(w.save().opt_converveBattery);
  EXPECT_EQ(Application::targetFrameRate, 60);
}

// An installation that names its support address and store page.
void NameTheLinks(ServiceSettings& s) {
  s.supportEmail = "help@brevant.example";
  s.storePage = "https://brevant.example/review";
}

TEST(SettingsPanel, SignOutAndInAgainTheServicesScreensAndTheLinksThroughTheBridge) {
  MenusWorld w(NameTheLinks);
  w.Start(5);
  // The bridge's own argument vectors, caught instead of started.
  std::vector<std::vector<std::string>> launched;
  LocalNativeBridge bridge([&](const std::vector<std::string>& argv, std::string&) {
    launched.push_back(argv);
    return true;
  });
  w.world->gm().platform.bridge = &bridge;
  const std::filesystem::path signedIn = w.data.path() / "cloud" / "signed-in";
  ASSERT_TRUE(w.world->gm().IsSignedIn()) << "the first start signs in";
  w.Click("SettingsButton");
  EXPECT_EQ(w.settings().googlePlay_currentStateText->text, "Signed in");
  EXPECT_EQ(w.settings().googlePlay_buttonText->text, "Sign out");
  ASSERT_TRUE(w.settings().googlePlay_options->activeSelf());
  // The services' screens are the game's own cards over the menu; each closes back to it.
  w.Click("LeaderboardsRow");
  EXPECT_TRUE(Log::Contains("LocalGameServices - leaderboards screen"));
  ASSERT_TRUE(Panel_FriendsBoards::inst && Panel_FriendsBoards::inst->open());
  EXPECT_EQ(Panel_FriendsBoards::inst->board, 0) << "all the boards open on the campaign's";
  w.Click("FriendsBoardsClose");
  EXPECT_TRUE(w.SettingsOnTop());
  w.Click("AchievementsRow");
  EXPECT_TRUE(Log::Contains("LocalGameServices - achievements screen"));
  ASSERT_TRUE(Panel_Achievements::inst && Panel_Achievements::inst->open());
  w.Click("AchievementsClose");
  EXPECT_TRUE(w.SettingsOnTop());

  w.Click("SignInRow");
  EXPECT_FALSE(w.world->gm().IsSignedIn());
  EXPECT_FALSE(std::filesystem::exists(signedIn));
  EXPECT_EQ(w.settings().googlePlay_currentStateText->text, "Signed out");
  EXPECT_EQ(w.settings().googlePlay_buttonText->text, "Sign in");
  EXPECT_FALSE(w.settings().googlePlay_options->activeSelf()) << "the account's screens go with it";
  // Signing in answers a frame or more later; the menu follows the answer.
  w.Click("SignInRow");
  ASSERT_TRUE(w.driver->RunUntil([&] { return w.world->gm().IsSignedIn(); }, 60));
  w.driver->Advance(2);
  EXPECT_TRUE(std::filesystem::exists(signedIn));
  EXPECT_EQ(w.settings().googlePlay_currentStateText->text, "Signed in");
  EXPECT_TRUE(w.settings().googlePlay_options->activeSelf());

  const ServiceSettings& settings = w.world->gm().platform.settings;
  w.Click("SupportRow");
  w.Click("StoreRow");
  ASSERT_EQ(launched.size(), 2u);
  EXPECT_EQ(launched[0].front(), "xdg-open");
  EXPECT_EQ(launched[0].size(), 2u) << "one address, no shell";
  EXPECT_EQ(launched[0][1].rfind("mailto:" + settings.supportEmail, 0), 0u) << launched[0][1];
  EXPECT_EQ(launched[1], (std::vector<std::string>{"xdg-open", settings.storePage}));
}

// A device that cannot remind the player (a browser page, gone once closed) shows no reminders
// row, and the keys step from the language straight to battery saving.
TEST(SettingsPanel, TheRemindersRowShowsOnlyWhereTheDeviceCanRemind) {
  for (bool offered : {true, false}) {
    SCOPED_TRACE(offered ? "offered" : "not offered");
    MenusWorld w;
    w.reminders = offered;
    w.Close();
    w.Open();
    w.Start(5);
    w.Click("SettingsButton");
    GameObject* row = w.world->scene().Find("RemindersRow");
    EXPECT_EQ(row != nullptr, offered);
    EXPECT_EQ(w.settings().reminderHeadingLabel != nullptr, offered);
    const UIKey* language = w.Object("LanguageRow").GetComponent<UIKey>();
    const UIKey* battery = w.Object("BatteryRow").GetComponent<UIKey>();
    const UIKey* next = offered ? row->GetComponent<UIKey>() : battery;
    EXPECT_EQ(language->selectOnDown, next);
    EXPECT_EQ(battery->selectOnUp, offered ? next : language);
    w.settings().RefreshTexts();  // labels it fills itself, the missing one among them
  }
}

TEST(SettingsPanel, TheLinksShowOnlyWhereTheInstallationNamesThem) {
  struct Case {
    const char* name;
    std::function<void(ServiceSettings&)> edit;
    bool mail, store;
  };
  const Case cases[] = {
      {"as shipped: neither", {}, false, false},
      {"mail only", [](ServiceSettings& s) { s.supportEmail = "help@brevant.example"; }, true,
       false},
      {"both", NameTheLinks, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MenusWorld w(c.edit);
    w.Start(5);
    w.Click("SettingsButton");
    GameObject* mail = w.world->scene().Find("SupportRow");
    GameObject* store = w.world->scene().Find("StoreRow");
    EXPECT_EQ(mail != nullptr, c.mail);
    EXPECT_EQ(store != nullptr, c.store);
    // Alone, a link takes the whole line; the keys walk down past the rows that are missing.
    if (mail && !store) {
      EXPECT_EQ(mail->GetComponent<RectTransform>()->sizeDelta.x,
                w.Object("CreditsRow").GetComponent<RectTransform>()->sizeDelta.x);
    }
    const UIKey* down = w.Object("AchievementsRow").GetComponent<UIKey>()->selectOnDown;
    EXPECT_EQ(down, mail    ? mail->GetComponent<UIKey>()
                    : store ? store->GetComponent<UIKey>()
                            : w.Object("CreditsRow").GetComponent<UIKey>());
    EXPECT_EQ(w.world->gm().ShouldWeShowRateUs(), false);
    w.world->gm().somethingCoolHappened = true;
    EXPECT_EQ(w.world->gm().ShouldWeShowRateUs(), c.store) << "the rate offer needs a store page";
  }
}

TEST(SettingsPanel, TheModeButtonShowsOnlyWithASwitchBehindItAndStepsAsideWhileTheMenuIsOpen) {
  auto shown = [&](UIKey* key, CanvasGroup* g) {
    return !key->disabled && g->blocksRaycasts && g->alpha > 0.99f;
  };
  {
    MenusWorld early;
    early.Start(5);
    early.settings().ShowSettingsButton(true);
    early.driver->AdvanceSeconds(0.6);
    EXPECT_FALSE(shown(early.settings().button_Daily, early.settings().canvas_Daily))
        << "no daily before hole 7";
  }
  MenusWorld w;
  w.Start(8);
  Panel_Settings& s = w.settings();
  s.ShowSettingsButton(true);
  w.driver->AdvanceSeconds(0.6);
  EXPECT_TRUE(shown(s.button_Daily, s.canvas_Daily))
      << "past hole 6, with the game's own switch behind it";
  s.switchToDaily = s.switchToCampaign = nullptr;
  s.ShowSettingsButton(true);
  w.driver->AdvanceSeconds(0.6);
  EXPECT_FALSE(shown(s.button_Daily, s.canvas_Daily)) << "no daily mode to switch to";
  int switches = 0;
  s.switchToDaily = [&] { ++switches; };
  s.ShowSettingsButton(true);
  w.driver->AdvanceSeconds(0.6);
  ASSERT_TRUE(shown(s.button_Daily, s.canvas_Daily));
  EXPECT_FALSE(shown(s.button_Campaign, s.canvas_Campaign))
      << "in the campaign only the daily is offered";
  w.Click("SettingsButton");
  EXPECT_FALSE(shown(s.button_Daily, s.canvas_Daily));
  w.Key(KeyCode::Escape);
  w.driver->AdvanceSeconds(0.6);
  EXPECT_TRUE(shown(s.button_Daily, s.canvas_Daily));
  w.Click("DailyButton");
  EXPECT_EQ(switches, 1);
  s.SetCampaignButtonState(CampaignButtonVisualState::Daily, false);
  w.driver->AdvanceSeconds(0.6);
  EXPECT_FALSE(shown(s.button_Daily, s.canvas_Daily));
  EXPECT_FALSE(shown(s.button_Campaign, s.canvas_Campaign)) << "no campaign switch set";
}

TEST(SettingsPanel, TheResetWipesTheSaveOnlyWhenConfirmedAndTheGameThenStartsAfresh) {
  MenusWorld w;
  w.Start(7);
  w.save().hints = 9;
  w.world->gm().SaveGame(false, true);
  w.world->gm().WaitForSaves();
  const std::filesystem::path file = SaveFilePath(w.data.path(), kSaveFileName);
  ASSERT_TRUE(std::filesystem::exists(file));
  int resets = 0;
  w.world->gm().hooks.onReset = [&] { ++resets; };

  w.Click("SettingsButton");
  w.Click("ResetRow");
  ASSERT_EQ(SlideUI::current, w.settings().resetPage);
  EXPECT_EQ(w.settings().CurrentKey()->gameObject().name, "ResetNo") << "Enter alone never wipes";
  w.Click("ResetNo");
  EXPECT_EQ(resets, 0);
  EXPECT_TRUE(std::filesystem::exists(file));
  EXPECT_EQ(w.save().hole, 7);
  EXPECT_EQ(SlideUI::current, w.settings().mainSettings);
  // The back key on the question is a no too.
  w.Click("ResetRow");
  w.Key(KeyCode::Escape);
  w.driver->AdvanceSeconds(0.8);
  EXPECT_EQ(SlideUI::current, w.settings().mainSettings);
  EXPECT_EQ(resets, 0);
  EXPECT_TRUE(std::filesystem::exists(file));
  EXPECT_TRUE(w.settings().settingsOpen);

  w.Click("ResetRow");
  w.Click("ResetYes");
  EXPECT_EQ(resets, 1);
  EXPECT_FALSE(std::filesystem::exists(file));

  // The next start is a first start: the tutorial hole, the holes after it, the hints kept.
  w.Close();
  w.Open();
  LM& lm = w.lm();
  ASSERT_TRUE(w.driver->RunUntil([&] { return lm.state == GameState::Prepare; }, 60 * 60));
  ASSERT_NE(lm.currentHole, nullptr);
  EXPECT_EQ(lm.currentHole->hole, 1);
  EXPECT_EQ(w.save().hole, 1);
  EXPECT_TRUE(w.save().showIntro);
  EXPECT_EQ(w.save().hints, 9);
}

}  // namespace
}  // namespace brevant
