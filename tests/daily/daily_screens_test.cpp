// The daily screens in the headless game: the countdown to the next daily as the panel writes it,
// the streak and record lines of the daily-complete panel with their layout, the countdown
// ticking once a second on the game's clock, a language change rewriting the panel, and the
// introduction and the next-daily note opening and closing on the container stack.
#include <gtest/gtest.h>

#include <algorithm>

#include "daily_game.h"
#include "platform/localization/localization_store.h"
#include "platform/scene/game_object.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text_shaper.h"
#include "ui/panels/panel_alert_box.h"
#include "ui/screens/daily_countdown.h"
#include "ui/screens/panel_daily_complete.h"
#include "ui/screens/panel_daily_intro.h"
#include "ui/screens/panel_daily_next.h"
#include "ui/screens/ui_daily_hole.h"
#include "ui/screens/ui_next_hole.h"
#include "ui/text/language_code.h"
#include "ui/text/lm_localization.h"
#include "ui/text/text_format.h"
#include "ui/widgets/ui_container.h"

namespace brevant {
namespace {

using test::DailyGame;
using test::LocalInstant;

const std::string kGreyS = "<color=#cccccc>s</color>", kGreyM = "<color=#cccccc>m</color>",
                  kGreyH = "<color=#cccccc>h</color>";

TEST(DailyCountdown, CountsDownToTheNextLocalMidnightWithGreyUnits) {
  const CalendarDate day{2026, 12, 17};
  const struct {
    int hour, minute, second;
    std::string text;
  } cases[] = {
      {23, 59, 30, "30" + kGreyS},
      {22, 0, 0, "2" + kGreyH + " 0" + kGreyM + " 0" + kGreyS},  // every unit while hours are left
      {23, 55, 55, "4" + kGreyM + " 5" + kGreyS},                // no leading zeros
      {0, 0, 0,
       "24" + kGreyH + " 0" + kGreyM + " 0" + kGreyS},  // a day just begun waits a whole day
      {23, 59, 59, "1" + kGreyS},
      {12, 34, 56, "11" + kGreyH + " 25" + kGreyM + " 4" + kGreyS},
  };
  for (const auto& c : cases) {
    const SystemTime now = LocalInstant(day, c.hour, c.minute, c.second);
    EXPECT_EQ(CountdownText(TimeToNextDaily(now), "Ready"), c.text)
        << c.hour << ":" << c.minute << ":" << c.second;
  }
  EXPECT_EQ(CountdownText({0, 0, 0}, "Ready now!"), "Ready now!");
  EXPECT_EQ(CountdownText({0, 1, 0}, "Ready"), "1" + kGreyM + " 0" + kGreyS);
}

// A player who solved today's daily (and the `before` days before it), with a best of `best`,
// coming back to it at `time` of that day.
struct SolvedToday {
  DailyGame d;
  CalendarDate today{2026, 12, 17};

  SolvedToday(int before, int best, int hour, int minute, int second) {
    SaveData record = test::RecordOnHole(8);
    record.firstDaily = false;
    record.dailyComplete = true;
    record.lastDailyTime = LocalDate(LocalInstant(today));
    record.serialisedLastDailyTime = PackDate(record.lastDailyTime);
    for (int k = before; k >= 0; --k)
      record.lastDailiesCompleted.push_back(
          PackDate(LocalDate(LocalInstant(today) - std::chrono::hours(24 * k))));
    record.highestDailyStreak = best;
    test::PutSave(d.data.path(), record);
    d.clock.now = LocalInstant(today, hour, minute, second);
    d.Launch();
  }
  bool Enter() { return d.g().StartPlaying() && d.Switch(true); }
};

const std::map<std::string, std::string>& English() {
  return *LocalizationStore::Instance().Table("EN");
}

// A table's text as the game shows it: a backslash breaks the line.
std::string Shown(const std::map<std::string, std::string>& table, const std::string& key) {
  std::string text = table.at(key);
  std::replace(text.begin(), text.end(), '\\', '\n');
  return text;
}

TEST(DailyCompletePanel, ShowsTheStreakARecordLineWhenThereIsOneAndTomorrowsDayInTheCountdown) {
  const struct {
    int before, best;
    const char* recordKey;  // null: no record line
    int current;
  } cases[] = {
      {2, 5, "BEAT_YOUR_STREAK|other", 3},  // below the best: the best to beat (5 days)
      {4, 5, "BEST_STREAK|other", 5},       // at the best: the best reached
      {0, 1, nullptr, 1},                   // a first day: no record to speak of
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.current) + " of best " + std::to_string(c.best));
    SolvedToday s(c.before, c.best, 23, 59, 30);
    ASSERT_TRUE(s.Enter());
    Panel_Daily_Complete& panel = *Panel_Daily_Complete::inst;
    ASSERT_TRUE(panel.infoOpen);
    EXPECT_EQ(UIContainer::currentContainer(), &panel);
    EXPECT_TRUE(UIDailyHole::inst->shown) << "the overlay comes with the panel";
    const auto& en = English();
    EXPECT_EQ(panel.completeLabel->text, Shown(en, "DAILY_SOLVED_TODAY"))
        << "entered solved, not just solved";
    EXPECT_EQ(panel.streakLabel->text, Format(Shown(en, "DAILY_STREAK"), c.current));
    EXPECT_EQ(panel.beatLabel->text, c.recordKey ? Format(Shown(en, c.recordKey), c.best) : "");
    // The streak the player reaches tomorrow, and the half minute left of today.
    EXPECT_TRUE(panel.timeString.starts_with("29") || panel.timeString.starts_with("30"))
        << panel.timeString;
    EXPECT_EQ(panel.nextLabel->text,
              Format(Shown(en, "DAILY_NEXT"), c.current + 1, panel.timeString));
    // With a record line the countdown steps down under it inside a taller card.
    const float cardHeight = panel.backgroundRect->sizeDelta.y;
    EXPECT_EQ(cardHeight > 270, c.recordKey != nullptr) << cardHeight;
    EXPECT_EQ(panel.nextRect->anchoredPosition.y < -120, c.recordKey != nullptr);
  }
}

TEST(DailyCompletePanel, TheCountdownTicksOnceASecondAndALanguageChangeRewritesThePanel) {
  SolvedToday s(2, 5, 22, 0, 0);
  ASSERT_TRUE(s.Enter());
  Panel_Daily_Complete& panel = *Panel_Daily_Complete::inst;
  ASSERT_TRUE(panel.infoOpen);
  s.d.clock.now = LocalInstant(s.today, 23, 59, 40);
  s.d.g().Seconds(1.1f);
  EXPECT_EQ(panel.timeString, "20" + kGreyS);
  // Between ticks the line stands, whatever the clock says.
  s.d.clock.now = LocalInstant(s.today, 23, 59, 45);
  s.d.g().Seconds(0.3f);
  EXPECT_EQ(panel.timeString, "20" + kGreyS);
  s.d.g().Seconds(1);
  EXPECT_EQ(panel.timeString, "15" + kGreyS);

  s.d.lm().SwitchLanguage(LanguageCode::DE);
  const auto& de = *LocalizationStore::Instance().Table("DE");
  EXPECT_EQ(panel.streakLabel->text, Format(Shown(de, "DAILY_STREAK"), 3)) << "at once";
  EXPECT_EQ(panel.beatLabel->text, Format(Shown(de, "BEAT_YOUR_STREAK|other"), 5));
  s.d.g().Seconds(1.1f);
  EXPECT_EQ(panel.nextLabel->text, Format(Shown(de, "DAILY_NEXT"), 4, "15" + kGreyS))
      << "on its next tick";
  s.d.lm().SwitchLanguage(LanguageCode::EN);
}

TEST(DailyScreens, TheNoteOpensOverTheCompletePanelAndTheBackKeyStepsDownOneScreenAtATime) {
  SolvedToday s(0, 1, 12, 0, 0);
  ASSERT_TRUE(s.Enter());
  Panel_Daily_Complete& complete = *Panel_Daily_Complete::inst;
  Panel_Daily_Next& next = *Panel_Daily_Next::inst;
  ASSERT_TRUE(complete.infoOpen);
  complete.OnClicked_Next();
  EXPECT_TRUE(next.infoOpen);
  EXPECT_EQ(UIContainer::currentContainer(), &next);
  s.d.g().Seconds(1);
  next.CancelInput();
  EXPECT_FALSE(next.infoOpen);
  EXPECT_EQ(UIContainer::currentContainer(), &complete) << "back on the complete panel";
  s.d.g().Seconds(1);
  complete.CancelInput();
  EXPECT_FALSE(complete.infoOpen);
  EXPECT_NE(UIContainer::currentContainer(), &complete);

  // Switching to the campaign with both open closes both and hides the overlay.
  s.d.save().notification_asked = true;  // no reminders question on the way
  complete.Toggle(false);
  complete.OnClicked_Next();
  ASSERT_TRUE(s.d.Switch(false));
  EXPECT_FALSE(complete.infoOpen);
  EXPECT_FALSE(next.infoOpen);
  EXPECT_FALSE(UIDailyHole::inst->shown);
  s.d.g().Seconds(1);
  EXPECT_FALSE(UIDailyHole::inst->root->activeSelf()) << "faded out and put away";
}

TEST(DailyScreens, TheFirstDailyOpensTheIntroductionWhichClosesBackToTheBoard) {
  DailyGame d;
  test::PutSave(d.data.path(), test::RecordOnHole(8));
  d.Launch();
  ASSERT_TRUE(d.g().StartPlaying());
  ASSERT_TRUE(d.Switch(true));
  Panel_Daily_Intro& intro = *Panel_Daily_Intro::inst;
  ASSERT_TRUE(intro.infoOpen);
  EXPECT_EQ(UIContainer::currentContainer(), &intro);
  d.g().Seconds(1);
  EXPECT_TRUE(intro.root->activeSelf());
  intro.CancelInput();  // the back key, as the go button
  EXPECT_FALSE(intro.infoOpen);
  EXPECT_NE(UIContainer::currentContainer(), &intro);
  d.g().Seconds(1);
  EXPECT_FALSE(intro.root->activeSelf());
  EXPECT_FALSE(d.save().firstDaily) << "seen once";
}

TEST(DailyScreens, EveryTextOfEveryLanguageFitsItsBoxWithNoMissingGlyphs) {
  // The longest countdown, a record line and a two-digit streak.
  SolvedToday s(11, 20, 0, 0, 1);
  ASSERT_TRUE(s.Enter());
  Panel_Daily_Complete& complete = *Panel_Daily_Complete::inst;
  ASSERT_TRUE(complete.infoOpen);
  std::vector<Text*> texts;
  for (GameObject* root : {complete.root, Panel_Daily_Intro::inst->root,
                           Panel_Daily_Next::inst->root, UIDailyHole::inst->root}) {
    root->SetActive(true);
    for (Text* t : root->GetComponentsInChildren<Text>(true)) texts.push_back(t);
  }
  ASSERT_GE(texts.size(), 14u);
  for (const char* language :
       {"EN", "FR", "DE", "IT", "ES", "PT", "ZH_TW", "ZH_CN", "JA", "KO", "RU", "AR"}) {
    s.d.lm().SwitchLanguage(*LanguageFromName(language));
    complete.ShowNextDaily();
    EXPECT_FALSE(complete.beatLabel->text.empty());
    for (const Text* t : texts) {
      const ShapedText shaped =
          ShapeText(t->text, StyleOf(*t, static_cast<float>(t->fontSize)),
                    t->gameObject().GetComponent<RectTransform>()->CanvasRect());
      const std::string what = std::string(language) + " " + t->gameObject().name + ": " + t->text;
      EXPECT_FALSE(shaped.glyphs.empty()) << what;
      EXPECT_FALSE(shaped.overflows) << what;
      EXPECT_FALSE(shaped.missingGlyphs) << what;
    }
  }
  s.d.lm().SwitchLanguage(LanguageCode::EN);
}

TEST(DailyScreens, TheFirstReturnFromASolvedDailyAsksAboutRemindersOnceAndKeepsTheAnswer) {
  const struct { bool yes; } answers[] = {{true}, {false}};
  for (const auto& a : answers) {
    SCOPED_TRACE(a.yes ? "yes" : "no");
    SolvedToday s(0, 1, 12, 0, 0);
    ASSERT_TRUE(s.Enter());
    Panel_ReminderBox& box = *Panel_ReminderBox::inst;
    EXPECT_FALSE(box.isOpen) << "not asked on the way in";
    s.d.lm().SwitchToCampaign();
    ASSERT_TRUE(s.d.g().RunUntil([&] { return box.isOpen; }));
    EXPECT_EQ(UIContainer::currentContainer(), &box);
    EXPECT_EQ(box.message->text, Shown(English(), "NOTIFY_ASK_FIRST_DAILY"));
    EXPECT_FALSE(s.d.lm().isSwitching) << "asked once the switch is over, not inside it";
    s.d.g().Seconds(1);
    EXPECT_TRUE(box.isOpen) << "the question waits for its answer";
    if (a.yes) box.OnClickedYes();
    else box.CancelInput();  // the back key declines
    ASSERT_TRUE(s.d.g().RunUntil([&] { return !box.isOpen; }));
    EXPECT_TRUE(s.d.save().notification_asked);
    EXPECT_EQ(s.d.save().notification_accepted, a.yes);
    EXPECT_EQ(s.d.save().opt_notifications, a.yes);

    // Once answered, never asked again, after a restart too.
    s.d.g().gm().WaitForSaves();
    s.d.Launch();
    ASSERT_TRUE(s.Enter());
    ASSERT_TRUE(s.d.Switch(false));
    EXPECT_FALSE(Panel_ReminderBox::inst->isOpen);
    EXPECT_EQ(s.d.save().notification_accepted, a.yes);
  }
}

// Where the device cannot remind the player (a browser page), the question is never asked.
TEST(DailyScreens, NoRemindersQuestionWhereTheDeviceCannotRemind) {
  SolvedToday s(0, 1, 12, 0, 0);
  s.d.g().gm().platform.reminders = false;
  ASSERT_TRUE(s.Enter());
  s.d.lm().SwitchToCampaign();
  ASSERT_TRUE(s.d.g().RunUntil([&] { return !s.d.lm().isSwitching; }));
  s.d.g().Seconds(3);
  EXPECT_FALSE(Panel_ReminderBox::inst->isOpen);
  EXPECT_FALSE(s.d.save().notification_asked) << "left unasked, as it was";
}

// The path that used to lock the game: back from a first solved daily to a campaign hole solved
// before it, whose finish plays again and opens its hole-complete screen. The question waits for
// that screen to close, the switch ends at once, and later switches (and midnight's rebuild,
// which needs no switch running) go on.
TEST(DailyScreens, BackFromAFirstSolvedDailyToASolvedHoleAsksAfterItsScreenAndLocksNothing) {
  DailyGame d;
  SaveData record = test::RecordOnHole(8);
  record.firstDaily = false;
  test::PutSave(d.data.path(), record);
  d.clock.now = LocalInstant({2026, 12, 17}, 12);
  d.Launch();
  ASSERT_TRUE(d.g().StartPlaying());
  ASSERT_TRUE(d.PlaySolution()) << "campaign hole 8 solved";
  ASSERT_TRUE(d.g().RunUntil([] { return UINextHole::inst->isOpen; }));
  ASSERT_TRUE(d.Switch(true));
  ASSERT_TRUE(d.PlaySolution()) << "the daily solved";
  ASSERT_TRUE(d.g().RunUntil([&] { return !d.lm().winInProcess; }));
  ASSERT_TRUE(d.save().dailyComplete);

  d.lm().SwitchToCampaign();
  Panel_ReminderBox& box = *Panel_ReminderBox::inst;
  bool boxUnderTheScreen = false;
  ASSERT_TRUE(d.g().RunUntil([&] {
    boxUnderTheScreen |= box.isOpen && UINextHole::inst->isOpen;
    return UINextHole::inst->isOpen && !d.lm().isSwitching && !d.lm().winInProcess;
  }));
  EXPECT_FALSE(boxUnderTheScreen) << "never asked under the re-run finish's screen";
  EXPECT_EQ(UIContainer::currentContainer(), UINextHole::inst);
  d.g().Seconds(3);
  EXPECT_FALSE(box.isOpen) << "not while the hole-complete screen is up";

  UINextHole::inst->OnClicked_Next();
  ASSERT_TRUE(d.g().RunUntil([&] { return box.isOpen; }));
  EXPECT_EQ(d.lm().currentHole->hole, 9);
  EXPECT_EQ(UIContainer::currentContainer(), &box) << "on top, where the player sees it";
  box.OnClickedYes();
  ASSERT_TRUE(d.g().RunUntil([&] { return !box.isOpen; }));
  EXPECT_TRUE(d.save().notification_accepted);
  // Nothing waits any more: the daily is a switch away.
  ASSERT_TRUE(d.Switch(true));
  ASSERT_TRUE(d.Switch(false));
}

}  // namespace
}  // namespace brevant
