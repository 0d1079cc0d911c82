// The break card over the play scene: its countdown on screen, closing it early with the back key
// or its close label (no reward, and the back key does not also quit), and the board beneath it
// taking no input.
#include <gtest/gtest.h>

#include "helps_game.h"
#include "persistence/gm.h"
#include "platform/application.h"
#include "platform/input/input_state.h"
#include "platform/local/break_card_view.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "puzzle/shape.h"
#include "ui/widgets/ui_container.h"

namespace brevant {
namespace {

using test::Folder;
using test::HelpsGame;

class BreakCard : public ::testing::Test {
 protected:
  void SetUp() override {
    Application::ForgetQuit();
    ASSERT_TRUE(g.StartOn(8));
    auto views = g.scene().FindComponents<BreakCardView>();
    ASSERT_EQ(views.size(), 1u);
    card = views.front();
    g.save().hints = 0;
    g.lm().Hint();
    ASSERT_TRUE(Panel_BuyUndos::inst->isOpen);
    Panel_BuyUndos::inst->OnClicked_WatchAd_Hints();
    ASSERT_TRUE(g.world->videos().IsShowing());
  }
  // The input state is the process's: a press left held here would be held in the next test.
  void TearDown() override {
    Application::ForgetQuit();
    GameInput() = InputState();
    GMLifecycle::blockQuitUntil = 0;
  }

  // One frame with these events.
  void FrameWith(std::initializer_list<InputEvent> events) {
    InputState& input = GameInput();
    input.BeginFrame();
    for (const InputEvent& e : events) input.Apply(e);
    g.scene().Step(1.0f / 60);
  }
  void Click(Vector2 at) {
    FrameWith({InputEvent::PointerDown(at)});
    FrameWith({InputEvent::PointerUp(at)});
  }
  Vector2 CloseLabelCentre() const {
    const Rect r = card->closeLabel->ScreenRect();
    return {r.x + r.width / 2, r.y + r.height / 2};
  }

  Folder data, cloud;
  HelpsGame g{data.path(), cloud.path()};
  BreakCardView* card = nullptr;
};

TEST_F(BreakCard, ShowsTheSecondsLeftAndAnEmptyingBarUntilTheRewardArrives) {
  g.Seconds(0.5f);
  ASSERT_TRUE(card->root->activeInHierarchy());
  EXPECT_FLOAT_EQ(card->group->alpha, 1);  // faded in
  struct Mark {
    float at;  // seconds since the card opened
    const char* shown;
  };
  float elapsed = 0.5f;
  for (Mark m : {Mark{0.5f, "5"}, Mark{1.5f, "4"}, Mark{3.5f, "2"}, Mark{4.5f, "1"}}) {
    g.Seconds(m.at - elapsed);
    elapsed = m.at;
    EXPECT_EQ(card->secondsText->text, m.shown) << m.at;
    EXPECT_NEAR(card->barFill->sizeDelta.x, card->barWidth * (5 - m.at) / 5, card->barWidth / 50)
        << m.at;
  }
  g.Seconds(1);
  EXPECT_FALSE(card->root->activeInHierarchy());
  EXPECT_EQ(g.save().hints, 6);
}

// Escape is the back key a desktop player presses.
TEST_F(BreakCard, TheBackKeyClosesItEarlyForNoRewardAndDoesNotQuit) {
  g.Seconds(1);
  FrameWith({InputEvent::KeyDown(KeyCode::Escape)});
  FrameWith({InputEvent::KeyUp(KeyCode::Escape)});
  EXPECT_FALSE(g.world->videos().IsShowing());
  EXPECT_FALSE(card->root->activeInHierarchy());
  EXPECT_FALSE(Application::QuitRequested());
  EXPECT_EQ(g.save().hints, 0);
  EXPECT_TRUE(Panel_BuyUndos::inst->isOpen);
  // Once the card is gone the back key is the UI's again: it closes the offer the card came from.
  g.Seconds(1);
  FrameWith({InputEvent::KeyDown(KeyCode::Escape)});
  FrameWith({InputEvent::KeyUp(KeyCode::Escape)});
  EXPECT_FALSE(Panel_BuyUndos::inst->isOpen);
  EXPECT_TRUE(UIContainer::containerStack().empty());
  EXPECT_FALSE(Application::QuitRequested());
}

TEST_F(BreakCard, OnlyItsCloseLabelClosesItAndTheBoardBeneathTakesNoInput) {
  g.Seconds(0.5f);
  // A press on a palette shape picks it up, except under the card.
  const Vector3 onScreen =
      g.lm().paletteCamera->WorldToScreenPoint(g.lm().levelShapesInPlay[0]->transform().position());
  const Vector2 shape{onScreen.x, onScreen.y};
  auto press = [&] {
    FrameWith({InputEvent::PointerDown(shape)});
    FrameWith({InputEvent::PointerMove(shape + Vector2{0, 40})});
    FrameWith({InputEvent::PointerMove(shape + Vector2{0, 80})});
  };
  press();
  EXPECT_EQ(g.lm().draggingShape, nullptr);
  FrameWith({InputEvent::PointerUp(shape + Vector2{0, 80})});
  Click({270, 480});  // anywhere but the close label
  EXPECT_TRUE(g.world->videos().IsShowing());
  Click(CloseLabelCentre());
  EXPECT_FALSE(g.world->videos().IsShowing());
  EXPECT_EQ(g.save().hints, 0);
  // The offer it came from is still open over the board, which takes no press until it closes.
  g.Seconds(0.5f);
  ASSERT_TRUE(Panel_BuyUndos::inst->isOpen);
  press();
  EXPECT_EQ(g.lm().draggingShape, nullptr);
  FrameWith({InputEvent::PointerUp(shape + Vector2{0, 80})});
  Panel_BuyUndos::inst->Close();
  // Once the card's short hold and the offer's fade are gone, the same press picks the shape up.
  g.Seconds(0.5f);
  press();
  EXPECT_NE(g.lm().draggingShape, nullptr);
}

}  // namespace
}  // namespace brevant
