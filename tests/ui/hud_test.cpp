// The HUD in the real play world: its buttons after moves, undos and a reset, the help buttons
// hole by hole, every label in the chosen language (kept over a restart), and every label of
// every language inside its box.
#include <gtest/gtest.h>

#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text_shaper.h"
#include "ui/hud_world.h"
#include "ui/panels/panel_key_help.h"
#include "ui/text/localization_label.h"
#include "ui/text/text_format.h"
#include "ui/widgets/ui_key.h"

namespace brevant {
namespace {

using test::HudWorld;

// The player's own gestures: a drag from the palette onto the start tile, a swipe.
bool Drop(HudWorld& w, int slot) {
  size_t before = w.lm().moves.size();
  w.RunScript("drag-slot " + std::to_string(slot) + " 0 0 30\nwait-idle\n");
  return w.lm().moves.size() > before;
}

bool FirstRoll(HudWorld& w) {
  for (const char* d : {"forward", "right", "back", "left"}) {
    size_t before = w.lm().moves.size();
    w.RunScript(std::string("swipe ") + d + " 200 12\nwait-idle\n");
    if (w.lm().moves.size() > before) return true;
  }
  return false;
}

// Shown and pressable, or hidden and out of the pointer's way, once its fade is over.
void ExpectButton(const CanvasGroup* g, bool shown, const char* what) {
  ASSERT_NE(g, nullptr);
  EXPECT_FLOAT_EQ(g->alpha, shown ? 1.0f : 0.0f) << what;
  EXPECT_EQ(g->interactable, shown) << what;
  EXPECT_EQ(g->blocksRaycasts, shown) << what;
}

TEST(Hud, TheUndoButtonFollowsTheMovesThroughUndoAndReset) {
  HudWorld w;
  w.Start(5);
  UIScore& hud = w.hud();
  EXPECT_EQ(hud.level->text, "Hole 5") << "named as the holes before it, not a bare number";
  ExpectButton(hud.canvasUndo, false, "a fresh hole has nothing to undo");
  ExpectButton(hud.canvasHint, true, "hole 5 offers hints");
  EXPECT_FLOAT_EQ(hud.canvasGroup->alpha, 1);

  ASSERT_TRUE(Drop(w, 0));
  w.Settle();
  EXPECT_TRUE(hud.undoOffered);
  ExpectButton(hud.canvasUndo, true, "after the first drop");
  EXPECT_EQ(hud.undoes->text, "Undo");
  w.lm().Undo();
  w.Settle();
  EXPECT_TRUE(w.lm().moves.empty());
  ExpectButton(hud.canvasUndo, false, "the drop taken back");

  ASSERT_TRUE(Drop(w, 0));
  w.Settle();
  ASSERT_TRUE(FirstRoll(w));
  w.Settle();
  ASSERT_GE(w.lm().moves.size(), 2u);
  // The reset tip is up when the hole is reset by a long press: both go.
  w.lm().moveCountTutorialShow = 0;
  hud.ToggleResetTutorial(true);
  w.driver->AdvanceSeconds(0.6);
  EXPECT_FLOAT_EQ(hud.resetTutorial->alpha, 1);
  EXPECT_EQ(hud.resetLabel->targetLabel->text, "Hold Undo to reset the hole");
  w.lm().undoPressTimer = 1;
  w.lm().Undo();
  w.Settle();
  EXPECT_TRUE(w.lm().moves.empty());
  ExpectButton(hud.canvasUndo, false, "after the reset");
  EXPECT_FALSE(hud.resetTutorialShown);
  EXPECT_FLOAT_EQ(hud.resetTutorial->alpha, 0);
  // The undo label flashed the theme's colour and came back to its own.
  EXPECT_EQ(hud.undoes->color, hud.defaultUndoCol);
}

TEST(Hud, HelpButtonsHoleByHole) {
  struct Case {
    int hole;
    int hintsUsed;
    bool complete;
    bool hint, skip;
  };
  const Case cases[] = {
      {1, 0, false, false, false}, {3, 0, false, false, false}, {4, 0, false, true, false},
      {4, 3, false, true, false},  // hole 4 never turns its hint button into a skip
      {5, 2, false, true, false},  {6, 3, false, false, true},  {6, 3, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("hole " + std::to_string(c.hole) + ", hints used " + std::to_string(c.hintsUsed));
    HudWorld w;
    w.Start(c.hole);
    w.save().hintCount = c.hintsUsed;
    w.lm().currentHole->complete = c.complete;
    w.hud().UpdateText_Hints();
    w.driver->AdvanceSeconds(0.6);
    EXPECT_EQ(w.hud().hintOffered, c.hint);
    EXPECT_EQ(w.hud().skipOffered, c.skip);
    EXPECT_EQ(w.hud().canvasHint->gameObject().activeSelf() && w.hud().canvasHint->alpha == 1,
              c.hint);
    EXPECT_EQ(w.hud().canvasSkip->gameObject().activeSelf() && w.hud().canvasSkip->alpha == 1,
              c.skip);
    // Keyboard focus reaches only the buttons on offer.
    EXPECT_EQ(w.hud().hintKey->disabled, !c.hint);
    EXPECT_EQ(w.hud().skipKey->disabled, !c.skip);
  }
}

TEST(Hud, ALanguageSwitchRefreshesEveryLabelWithoutRestartingTheHudAndSurvivesARestart) {
  HudWorld w;
  w.Start(3);
  UIScore& hud = w.hud();
  EXPECT_EQ(hud.level->text, "Hole 3");
  hud.ToggleUndoTutorial(true);
  w.driver->AdvanceSeconds(1.1);
  Text* undoTip = hud.undoTutorial->gameObject().GetComponentInChildren<Text>();
  EXPECT_EQ(undoTip->text, "Tap to take back your last move");

  w.lm().SwitchLanguage(LanguageCode::JA);
  const auto* ja = LocalizationStore::Instance().Table("JA");
  ASSERT_NE(ja, nullptr);
  EXPECT_FLOAT_EQ(hud.canvasGroup->alpha, 1);  // refreshed in place, not faded in again
  EXPECT_EQ(hud.level->text, Format(ja->at("SS_HEADING_CAMPAIGN"), 3));
  EXPECT_EQ(hud.level->fontSize, 32);
  EXPECT_EQ(hud.undoes->text, ja->at("UNDO"));
  EXPECT_EQ(hud.skips->text, ja->at("SKIP"));
  EXPECT_EQ(hud.skips->fontSize, 20);
  EXPECT_EQ(undoTip->text, ja->at("TIP_UNDO"));
  // A tip not on show reads its text when it next appears.
  hud.ToggleHintTutorial(true);
  EXPECT_EQ(hud.hintTutorial->gameObject().GetComponentInChildren<Text>()->text,
            ja->at("TIP_HINT"));
  const std::string heading = Format(ja->at("SS_HEADING_CAMPAIGN"), 3), undo = ja->at("UNDO");
  EXPECT_EQ(w.save().opt_launguage, 109);
  w.world->gm().SaveGame(false, true);

  w.Close();
  w.Open();  // a new launch on the same data folder
  EXPECT_EQ(LocalizationStore::Instance().current(), "JA");
  w.Start(3);  // the save is read as the game starts
  EXPECT_EQ(w.save().opt_launguage, 109);
  EXPECT_EQ(w.hud().level->text, heading);
  ASSERT_TRUE(Drop(w, 0));
  EXPECT_EQ(w.hud().undoes->text, undo);
  EXPECT_EQ(Font::Default(), w.lm().currentFont);
  EXPECT_NE(w.lm().currentFont, w.lm().defaultFont.font);  // the Japanese font, not the Latin one
}

// The label's text laid out in its box at its size, with the language's fonts.
ShapedText Layout(const Text& t) {
  return ShapeText(t.text, StyleOf(t, static_cast<float>(t.fontSize)),
                   t.gameObject().GetComponent<RectTransform>()->CanvasRect());
}

TEST(Hud, EveryLabelOfEveryLanguageFitsItsBoxWithNoMissingGlyphs) {
  HudWorld w;
  w.Start(12);
  UIScore& hud = w.hud();
  for (CanvasGroup* tip : {hud.undoTutorial, hud.hintTutorial, hud.resetTutorial})
    tip->gameObject().SetActive(true);
  Panel_KeyHelp::inst->root->SetActive(true);  // the key help's texts too
  std::vector<Text*> helpTexts = Panel_KeyHelp::inst->root->GetComponentsInChildren<Text>();
  ASSERT_GE(helpTexts.size(), 20u);
  const std::vector<std::string> languages = {"EN",    "FR",    "DE", "IT", "ES", "PT",
                                              "ZH_TW", "ZH_CN", "JA", "KO", "RU", "AR"};
  for (const std::string& language : languages) {
    w.lm().SwitchLanguage(*LanguageFromName(language));
    ASSERT_EQ(LocalizationStore::Instance().current(), language);
    for (int view = 0; view < 3; ++view) {
      // The heading of an early hole, of a later one, and of the daily.
      w.save().hole = view == 0 ? 3 : 12;
      w.lm().currentGameType = view == 2 ? GameType::Daily : GameType::Campaign;
      hud.UpdateScore(true);
      std::vector<const Text*> labels = {hud.level, hud.undoes, hud.skips};
      if (hud.hintOffered)
        labels.push_back(hud.hints);  // the hint label is set while it is on show
      labels.insert(labels.end(), helpTexts.begin(), helpTexts.end());
      for (CanvasGroup* tip : {hud.undoTutorial, hud.hintTutorial, hud.resetTutorial})
        labels.push_back(tip->gameObject().GetComponentInChildren<Text>());
      for (const Text* t : labels) {
        ShapedText shaped = Layout(*t);
        EXPECT_FALSE(shaped.glyphs.empty()) << language << " " << t->gameObject().name;
        EXPECT_FALSE(shaped.overflows)
            << language << " " << t->gameObject().name << ": " << t->text;
        EXPECT_FALSE(shaped.missingGlyphs)
            << language << " " << t->gameObject().name << ": " << t->text;
        if (language == "AR" && t == hud.undoes) {
          EXPECT_TRUE(shaped.rightToLeft);
        }
      }
    }
  }
  w.lm().currentGameType = GameType::Campaign;
}

}  // namespace
}  // namespace brevant
