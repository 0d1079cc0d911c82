// The undo button's long press on a real board, the sounding button, and the 3D pulse's sound.
#include <gtest/gtest.h>

#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "ui/widgets/ui_bounce.h"
#include "ui/widgets/ui_press_buttons.h"
#include "undo/undo_board.h"

namespace brevant {
namespace {

using D = ShapeMoveDirection;

// An undo board with the UI event system and one button in the middle of the screen.
template <class ButtonType>
struct ButtonBoard : test::UndoBoard {
  ScriptedInput script;
  ButtonType* button = nullptr;
  static constexpr Vector2 kCentre{270, 480};

  ButtonBoard() {
    GameInput() = InputState{};
    Camera::SetScreenSize(540, 960);
    input->gameObject().AddComponent<EventSystem>();
    GameObject* canvas = scene.CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<RectTransform>();
    GameObject* b = scene.CreateObject("Button", &canvas->transform());
    b->AddComponent<RectTransform>()->sizeDelta = {200, 100};
    b->AddComponent<Image>();
    button = b->AddComponent<ButtonType>();
    driver.SetInput(&script);
    driver.Advance(1);
  }
  ~ButtonBoard() { GameInput() = InputState{}; }
  void Play() {
    while (!script.done()) driver.Advance(1);
  }
  // Presses at the centre, then holds for `seconds` (60 frames a second).
  void Hold(double seconds, float pressure = 1, bool touch = false) {
    script.Add(InputEvent::PointerDown(kCentre, pressure, touch))
        .NextFrame(static_cast<int>(seconds * 60));
    Play();
  }
  void Release() {
    script.Release(kCentre).NextFrame();
    Play();
  }
  void Shapes() {
    ASSERT_TRUE(DropOnFirstSpot(0));
    Rolls({D::Forward, D::Right});
    ASSERT_EQ(lm->moves.size(), 3u);
  }
};

TEST(UILongPressButton, HeldPastItsTimeItResetsTheHoleAndAShorterHoldDoesNothing) {
  ButtonBoard<UILongPressButton> b;
  b.Shapes();
  b.Hold(0.5);
  b.Release();
  b.UntilIdle();
  EXPECT_EQ(b.lm->moves.size(), 3u);
  b.Hold(1.0);  // fires at 0.95 s, while still held
  EXPECT_TRUE(b.lm->clearingPuzzle || b.lm->moves.empty());
  b.Release();
  b.UntilIdle();
  EXPECT_TRUE(b.lm->moves.empty());
  EXPECT_EQ(b.lm->currentShape, nullptr);
  EXPECT_EQ(b.sm->CountPlayed(SFXType::SKIP), 1);  // one reset, not one per frame held
}

TEST(UILongPressButton, APressThatSlidOffLeavesNoTimeForTheNextTap) {
  ButtonBoard<UILongPressButton> b;
  b.Shapes();
  b.Hold(0.7);
  b.script.Move({10, 10}).NextFrame().Release({10, 10}).NextFrame();  // off the button, then let go
  b.Play();
  EXPECT_EQ(b.lm->moves.size(), 3u);
  // The next tap starts from nothing: a tap now undoes one move, it does not reset the hole.
  b.Hold(0.1);
  EXPECT_LT(b.lm->undoPressTimer, 0.2f);
  b.lm->Undo();  // what the tap's submit calls
  b.UntilIdle();
  EXPECT_EQ(b.lm->moves.size(), 2u);
}

TEST(UILongPressButton, OnAPressureScreenOnlyAHardPressFires) {
  ButtonBoard<UILongPressButton> b;
  b.Shapes();
  b.Hold(2.0, 0.5f, true);  // light and long: nothing
  EXPECT_EQ(b.lm->moves.size(), 3u);
  EXPECT_TRUE(GameInput().touchPressureSupported());
  b.script.Add(InputEvent::PointerMove(ButtonBoard<UILongPressButton>::kCentre, 7, true))
      .NextFrame();
  b.Play();
  EXPECT_TRUE(b.lm->clearingPuzzle || b.lm->moves.empty());
  b.script.Add(InputEvent::PointerUp(ButtonBoard<UILongPressButton>::kCentre, true)).NextFrame();
  b.Play();
  b.UntilIdle();
  EXPECT_TRUE(b.lm->moves.empty());
}

TEST(UIButtonSFX, TheReleaseSoundsOnlyWhenThePointerStayedOnTheButton) {
  ButtonBoard<UIButtonSFX> b;
  b.Hold(0.1);
  b.Release();
  b.Hold(0.1);
  b.script.Move({10, 10}).NextFrame().Release({10, 10}).NextFrame();
  b.Play();
  EXPECT_EQ(b.sm->CountPlayed(SFXType::UI_BUTTON_DOWN), 2);
  EXPECT_EQ(b.sm->CountPlayed(SFXType::UI_BUTTON_UP), 1);
}

TEST(UIBounce, AMarkerSoundsAtMostThreeTimesAnEnablingAndOnlyWhileAHoleIsPlayed) {
  struct Case {
    const char* what;
    GameState state;
    bool always;
    int sounds;  // over five pulses
  };
  for (const Case& c :
       {Case{"playing", GameState::Playing, false, 3}, Case{"always", GameState::Setup, true, 5},
        Case{"between holes", GameState::Setup, false, 0}}) {
    SCOPED_TRACE(c.what);
    test::UndoBoard b;
    b.lm->state = c.state;
    GameObject* marker = b.scene.CreateObject("Marker");
    auto* look = marker->AddComponent<Renderer>();
    look->sharedMaterial = MakeMaterial("Marker", Color::White());
    auto* bounce = marker->AddComponent<UIBounce>();
    bounce->isUI = false;
    bounce->shareBounceTransform = &marker->transform();
    bounce->shareBounceRenderer = look;
    bounce->colorOn = Color{1, 1, 1, 0.6f};
    bounce->colMmode = UIBounce::ColorMode::_TintColor;
    bounce->alwaysBounce = c.always;
    b.driver.AdvanceSeconds(9.5);  // pulses at 0, 2, 4, 6 and 8 s
    EXPECT_EQ(b.sm->CountPlayed(SFXType::PULSE), c.sounds);
    EXPECT_FLOAT_EQ(marker->transform().localScale().x, 1.25f);  // each pulse grows it again
    EXPECT_EQ(look->sharedMaterial->GetColor("_TintColor"), bounce->colorOff);
    // Enabled again, it may sound three more times.
    marker->SetActive(false);
    marker->SetActive(true);
    b.driver.AdvanceSeconds(2.1);
    EXPECT_EQ(b.sm->CountPlayed(SFXType::PULSE), c.sounds + (c.sounds > 0 ? 1 : 0));
  }
}

}  // namespace
}  // namespace brevant
