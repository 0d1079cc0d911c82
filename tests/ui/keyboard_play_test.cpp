// Keyboard play: each roll key rolls the shape as a finger's swipe the same way on the screen
// does, in all four directions; the hand (pick, cycle, drop, put back); the undo keys and their
// hold; Tab to the HUD's buttons; the key help; the back key that puts a shape back.
#include "ui/hud/keyboard_play.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/application.h"
#include "platform/headless/headless_driver.h"
#include "platform/input/scripted_input.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas_group.h"
#include "puzzle/board_fixture.h"
#include "ui/hud_world.h"
#include "ui/panels/panel_key_help.h"
#include "ui/screens/ui_pause_menu.h"
#include "ui/widgets/halvor_input_module.h"
#include "ui/widgets/ui_key.h"

namespace brevant {
namespace {

const test::Cubes kCube = {{0, 0, 0}};

// An open board with the play scene's camera view and keyboard play.
struct KeyBoard : test::Board {
  HeadlessDriver driver{scene};
  ScriptedInput input;
  Camera* camera = nullptr;
  KeyboardPlay* keys = nullptr;

  KeyBoard() {
    GameInput() = InputState{};
    Camera::SetScreenSize(540, 960);
    Ground(-4, 4, -4, 4);
    const Vector3 view{6, -7, 6};
    GameObject* cam = scene.CreateObject("BoardCamera");
    cam->transform().SetRotation(Quaternion::LookRotation(view));
    cam->transform().SetPosition(-view.Normalized() * 40);
    camera = cam->AddComponent<Camera>();
    camera->orthographicSize = 9;
    lm->camera = camera;
    lm->worldFinger = &scene.CreateObject("WorldFinger")->transform();
    lm->worldFingerPos = &scene.CreateObject("WorldFingerPos")->transform();
    keys = lm->gameObject().AddComponent<KeyboardPlay>();
    driver.SetInput(&input);
    driver.Advance(1);
  }
  ~KeyBoard() { GameInput() = InputState{}; }
  Vector2 OnScreen(Vector3 w) const {
    Vector3 s = camera->WorldToScreenPoint(w);
    return {s.x, s.y};
  }
  void Play() {
    while (!input.done()) driver.Advance(1);
    driver.RunUntil([this] { return !(lm->currentShape && lm->currentShape->isMoving); }, 600);
  }
};

TEST(KeyboardRolls, EachKeyRollsAsASwipeTheSameWayOnTheScreen) {
  struct Case {
    KeyCode key, alias;
  };
  std::set<Vector3, bool (*)(const Vector3&, const Vector3&)> landings(
      [](const Vector3& a, const Vector3& b) { return a.x != b.x ? a.x < b.x : a.z < b.z; });
  for (Case c : {Case{KeyCode::Up, KeyCode::W}, Case{KeyCode::Right, KeyCode::D},
                 Case{KeyCode::Down, KeyCode::S}, Case{KeyCode::Left, KeyCode::A}}) {
    Vector2 screen = *KeyboardPlay::ScreenDirectionFor(c.key);
    // By finger: a swipe from the shape along the key's screen direction.
    Vector3 bySwipe;
    {
      KeyBoard b;
      Shape* s = b.Dropped(kCube, 0, 0);
      Vector2 from = b.OnScreen(s->transform().position());
      b.input.Drag(from, from + screen.Normalized() * 220, 12);
      b.Play();
      ASSERT_EQ(b.lm->moveCount, 2) << "the swipe rolled once";
      bySwipe = Flatten(s->transform().position());
    }
    for (KeyCode k : {c.key, c.alias}) {
      KeyBoard b;
      Shape* s = b.Dropped(kCube, 0, 0);
      Vector2 before = b.OnScreen(s->transform().position());
      b.input.TapKey(k).NextFrame();
      b.Play();
      EXPECT_EQ(b.lm->moveCount, 2);
      Vector3 byKey = Flatten(s->transform().position());
      EXPECT_TRUE(byKey == bySwipe) << "key and swipe land on different cells";
      // The shape moved on the screen the way the key points.
      Vector2 moved = b.OnScreen(s->transform().position()) - before;
      EXPECT_GT(moved.x * screen.x + moved.y * screen.y,
                0.9f * moved.Magnitude() * screen.Magnitude());
      landings.insert(byKey);
    }
  }
  EXPECT_EQ(landings.size(), 4u);  // four keys, four different rolls
}

TEST(KeyboardRolls, ABlockedRollIsRefusedLikeASwipe) {
  KeyBoard b;
  b.ObstacleAt(0, 1);  // +z, where Up rolls
  b.Dropped(kCube, 0, 0);
  b.input.TapKey(KeyCode::Up).NextFrame();
  b.Play();
  EXPECT_EQ(b.lm->moveCount, 1);
  EXPECT_EQ(b.sm->CountPlayed(SFXType::PIECE_ERROR), 1);
}

TEST(KeyboardHand, PickCycleDropAndPutBackOnTheRealBoard) {
  test::HudWorld w;
  w.Start(2);
  KeyboardPlay* keys = w.lm().gameObject().GetComponent<KeyboardPlay>();
  ASSERT_NE(keys, nullptr);
  ASSERT_EQ(keys->PaletteLeftToRight().size(), 2u);
  // The leftmost shape on screen is key 1.
  std::vector<Shape*> order = keys->PaletteLeftToRight();
  float x0 = w.lm().paletteCamera->WorldToScreenPoint(order[0]->transform().position()).x;
  float x1 = w.lm().paletteCamera->WorldToScreenPoint(order[1]->transform().position()).x;
  EXPECT_LT(x0, x1);

  w.Tap(KeyCode::Alpha1);
  ASSERT_TRUE(keys->holding());
  EXPECT_EQ(w.lm().draggingShape, order[0]);
  ASSERT_FALSE(keys->placements().empty());
  // The first drop of a hole only goes on the start tile.
  for (const auto& p : keys->placements())
    EXPECT_TRUE(Flatten(p.spot) == Flatten(w.lm().currentHole->startPosition->position()));
  int n = static_cast<int>(keys->placements().size());
  for (int i = 1; i <= n; ++i) {
    w.Tap(KeyCode::Tab);
    EXPECT_EQ(keys->placementIndex(), i % n);
    EXPECT_TRUE(w.lm().dropSpot == keys->placements()[static_cast<size_t>(i % n)].dropSpot);
  }
  // The back key puts it back in its slot, and that press is not a free one (no quitting on it).
  w.input.KeyDown(KeyCode::Escape).NextFrame().KeyUp(KeyCode::Escape);
  w.driver->Advance(1);
  EXPECT_FALSE(keys->holding());
  w.driver->Advance(1);
  EXPECT_FALSE(HalvorInputModule::inst->BackReleasedUnclaimed());
  EXPECT_FALSE(Application::QuitRequested());
  w.Settle();
  EXPECT_FALSE(order[0]->inPlay);

  // Picked again and dropped with Enter: placed, the undo button offered.
  w.Tap(KeyCode::Alpha1);
  w.Tap(KeyCode::Return);
  w.Settle();
  EXPECT_FALSE(keys->holding());
  EXPECT_EQ(w.lm().currentShape, order[0]);
  EXPECT_TRUE(order[0]->inPlay);
  EXPECT_EQ(w.lm().moves.size(), 1u);
  EXPECT_TRUE(w.hud().undoOffered);
  // Key 1 names a slot whose shape is on the board now: nothing to pick.
  w.Tap(KeyCode::Alpha1);
  EXPECT_FALSE(keys->holding());
}

TEST(KeyboardUndo, ATapUndoesOneMoveAndAHoldResetsTheHole) {
  for (KeyCode k : {KeyCode::Z, KeyCode::Backspace, KeyCode::U}) {
    test::HudWorld w;
    w.Start(2);
    w.Tap(KeyCode::Alpha1);
    w.Tap(KeyCode::Return);
    w.Settle();
    for (KeyCode roll : {KeyCode::Up, KeyCode::Right, KeyCode::Down, KeyCode::Left}) {
      w.Tap(roll);
      w.Settle();
    }
    size_t moves = w.lm().moves.size();
    ASSERT_GE(moves, 2u) << "a roll followed the drop";
    w.Tap(k, 10);  // a sixth of a second
    w.Settle();
    EXPECT_EQ(w.lm().moves.size(), moves - 1);
    w.Tap(k, 70);  // longer than the long press
    w.Settle();
    EXPECT_TRUE(w.lm().moves.empty());
    EXPECT_EQ(w.sm().CountPlayed(SFXType::SKIP), 1);  // the reset's sound, once
  }
}

TEST(KeyboardFocus, TabReachesTheHudButtonsAndEscapeOrTabGoesBackToTheBoard) {
  test::HudWorld w;
  w.Start(5);
  w.Tap(KeyCode::Alpha1);
  w.Tap(KeyCode::Return);
  w.Settle();
  ASSERT_TRUE(w.hud().undoOffered);
  ASSERT_TRUE(w.hud().hintOffered);
  int hints = 0;
  w.hud().onHint.Add([&] { ++hints; });
  w.Tap(KeyCode::Tab);
  EXPECT_EQ(UIContainer::currentContainer(), &w.hud());
  EXPECT_EQ(w.hud().CurrentKey(), w.hud().undoKey);
  EXPECT_TRUE(w.hud().undoKey->IsSelected());
  // While the buttons have focus the arrows move between them and do not roll the shape.
  size_t moves = w.lm().moves.size();
  w.Tap(KeyCode::Right);
  EXPECT_EQ(w.hud().CurrentKey(), w.hud().hintKey);
  w.Tap(KeyCode::Right);  // the skip button is not on offer: focus stays
  EXPECT_EQ(w.hud().CurrentKey(), w.hud().hintKey);
  w.Tap(KeyCode::Return);
  EXPECT_EQ(hints, 1);
  EXPECT_EQ(w.lm().moves.size(), moves);
  w.Tap(KeyCode::Left);
  w.Tap(KeyCode::Space);  // the undo button: the drop is taken back
  w.Settle();
  EXPECT_TRUE(w.lm().moves.empty());
  w.Tap(KeyCode::Escape);  // leaves the buttons, and only that
  EXPECT_TRUE(UIContainer::containerStack().empty());
  EXPECT_FALSE(Application::QuitRequested());
  w.Tap(KeyCode::H);  // the hint key presses the hint button from the board too
  EXPECT_EQ(hints, 2);
  w.Tap(KeyCode::Tab);
  EXPECT_FALSE(UIContainer::containerStack().empty());
  w.Tap(KeyCode::Tab);
  EXPECT_TRUE(UIContainer::containerStack().empty());
}

TEST(KeyHelp, F1OrQuestionMarkOpensTheKeysOverTheBoardAndTheBackKeyClosesThemWithoutQuitting) {
  test::HudWorld w;
  w.Start(2);
  Panel_KeyHelp* help = Panel_KeyHelp::inst;
  ASSERT_NE(help, nullptr);
  for (KeyCode open : {KeyCode::F1, KeyCode::Question}) {
    w.Tap(open);
    w.driver->AdvanceSeconds(0.5);
    EXPECT_TRUE(help->open());
    EXPECT_TRUE(help->root->activeSelf());
    // The board takes no keys meanwhile.
    w.Tap(KeyCode::Alpha1);
    EXPECT_EQ(w.lm().draggingShape, nullptr);
    w.input.KeyDown(KeyCode::Escape).NextFrame().KeyUp(KeyCode::Escape);
    w.driver->Advance(2);
    EXPECT_FALSE(help->open());
    EXPECT_FALSE(HalvorInputModule::inst->BackReleasedUnclaimed());
    EXPECT_FALSE(Application::QuitRequested());
    w.driver->AdvanceSeconds(0.5);
    EXPECT_FALSE(help->root->activeSelf());
  }
  // Its own key: F1 again, or OK.
  w.Tap(KeyCode::F1);
  w.driver->AdvanceSeconds(0.5);
  w.Tap(KeyCode::Return);
  w.driver->AdvanceSeconds(0.5);
  EXPECT_FALSE(help->open());
  // With nothing open, a back press is the top level's: it opens the pause menu.
  w.input.KeyDown(KeyCode::Escape).NextFrame().KeyUp(KeyCode::Escape);
  w.driver->Advance(1);
  w.driver->Advance(1);
  EXPECT_TRUE(HalvorInputModule::inst->BackReleasedUnclaimed());
  EXPECT_TRUE(UIPauseMenu::inst->open());
  EXPECT_FALSE(Application::QuitRequested());
}

}  // namespace
}  // namespace brevant
