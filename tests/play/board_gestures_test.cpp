// Dragging shapes from the palette onto drop spots and swiping the current shape, through
// pointer events on the headless backend.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/input/input_state.h"
#include "platform/render/camera.h"
#include "presentation/drop_spot_look.h"
#include "puzzle/board_fixture.h"
#include "puzzle/palette_drop.h"

namespace brevant {
namespace {

using test::Board;

// Each test plays a finger on the screen one frame at a time and then reads the outcome from the
// level manager, the shape and the count of sounds played. Targets are world positions projected
// through the board camera, so a test can name a tile and press the matching pixel. GestureBoard
// covers the drag from the palette, and SwipeBoard starts with a cube already on the board to
// cover rolling. Input state and screen size are global, so the fixture sets both before anything
// else.
constexpr int kW = 540, kH = 960;

struct GestureBoard : Board {
  Camera* boardCam = nullptr;
  Camera* paletteCam = nullptr;
  GameObject* holder = nullptr;

  GestureBoard() {
    Camera::SetScreenSize(kW, kH);
    GameInput() = InputState{};
    Ground(-4, 8, -4, 8);
    hole->startPosition->SetPosition({2, 0, 2});
    // The board camera looks at (2, 0, 2) from the diagonal offset of play.
    GameObject* cam = scene.CreateObject("BoardCamera");
    Vector3 offset{-6, 8, -6};
    cam->transform().SetPosition(Vector3{2, 0, 2} + offset);
    // Looking back along the offset puts (2, 0, 2) at the centre of the screen. With an
    // orthographic size of 6, half the 960-pixel height spans 6 units, or 80 pixels per unit
    // across the view.
    cam->transform().SetRotation(Quaternion::LookRotation(-offset));
    boardCam = cam->AddComponent<Camera>();
    boardCam->orthographicSize = 6;
    // The palette camera looks along +z at a slot far from the board.
    GameObject* pcam = scene.CreateObject("PaletteCamera");
    pcam->transform().SetPosition({100, 0, -10});
    paletteCam = pcam->AddComponent<Camera>();
    paletteCam->orthographicSize = 3;
    holder = scene.CreateObject("Slot_0");
    // The slot is straight ahead of the palette camera, so it too appears at the screen centre,
    // and a press there picks up the waiting cube.
    holder->transform().SetPosition({100, 0, 0});
    lm->camera = boardCam;
    lm->paletteCamera = paletteCam;
    lm->palletteShapeMask = Layers::GetMask({PALLETTE_SHAPES_LAYER});
    lm->worldFinger = &scene.CreateObject("WorldFinger")->transform();
    lm->worldFingerPos = &scene.CreateObject("WorldFingerPos")->transform();
    lm->state = GameState::Playing;
  }

  // A cube waiting in the palette slot at half size.
  Shape* PaletteCube() { return PaletteShape({{0, 0, 0}}); }
  Shape* PaletteShape(const test::Cubes& cubes) {
    Shape* s = Standing(*Template(cubes), 0, 0);
    s->transform().SetParent(&holder->transform(), false);
    s->transform().SetLocalPosition({0, 0, 0});
    s->transform().SetLocalScale({0.5f, 0.5f, 0.5f});
    s->SetLayer(Layers::NameToLayer(PALLETTE_SHAPES_LAYER), nullptr);
    lm->levelShapesInPlay.push_back(s);
    lm->showingPieces = true;
    return s;
  }

  Vector2 ScreenOf(Vector3 world) const {
    Vector3 s = boardCam->WorldToScreenPoint(world);
    return {s.x, s.y};
  }
  // The screen direction in which a world direction runs on the ground, unit length.
  Vector2 ScreenDirection(Vector3 d) const {
    // The board camera is orthographic, so the base point does not affect the direction. Unit
    // length lets callers give distances in pixels.
    return (ScreenOf(Vector3{2, 0, 2} + d) - ScreenOf({2, 0, 2})).Normalized();
  }

  // Input is brought up to date before the scene steps, so scripts see these events in the same
  // frame. Several events in one call share a single frame.
  void Step(std::initializer_list<InputEvent> events = {}) {
    GameInput().BeginFrame();
    for (const InputEvent& e : events) GameInput().Apply(e);
    scene.Step(1.0f / 60);
  }
  void Hold(Vector2 p, int frames) {
    for (int i = 0; i < frames; ++i) Step({InputEvent::PointerMove(p)});
  }
  // Press at `from` and move along `dir` by `step` pixels a frame for `frames` frames.
  Vector2 SwipeFrom(Vector2 from, Vector2 dir, float step, int frames) {
    Step({InputEvent::PointerDown(from)});
    Vector2 p = from;
    for (int i = 0; i < frames; ++i) {
      p += dir * step;
      Step({InputEvent::PointerMove(p)});
    }
    return p;
  }
};

TEST(BoardGestures, DraggingOntoTheStartTileSnapsAndDropPlacesTheShape) {
  GestureBoard b;
  Shape* s = b.PaletteCube();
  b.Step({InputEvent::PointerDown({kW / 2.0f, kH / 2.0f})});
  ASSERT_EQ(b.lm->draggingShape, s);
  EXPECT_EQ(s->gameObject().layer, Layers::NameToLayer(SHAPES_LAYER));
  EXPECT_EQ(b.sm->CountPlayed(SFXType::PIECE_GRABBED), 1);
  ASSERT_EQ(b.lm->validDropSpots.size(), 1u) << "before any move only the start tile is offered";
  // Holding for 40 frames, about 0.67 s, gives the shape time to grow and reach the tile. The snap
  // sound is still expected only once.
  b.Hold(b.ScreenOf({2, 0, 2}), 40);
  EXPECT_TRUE(b.lm->hasDropSpot);
  EXPECT_TRUE(b.lm->dropSpot == Vector3(2, 0, 2));
  EXPECT_EQ(b.sm->CountPlayed(SFXType::PIECE_PLACED), 1);
  b.Step({InputEvent::PointerUp(b.ScreenOf({2, 0, 2}))});
  EXPECT_EQ(b.lm->currentShape, s);
  EXPECT_EQ(b.lm->draggingShape, nullptr);
  // Placing the shape counts as the first move, which is why later tests expect 2 after one roll.
  EXPECT_EQ(b.lm->moveCount, 1);
  EXPECT_TRUE(s->inPlay);
  EXPECT_TRUE(Flatten(s->transform().position()) == Vector3(2, 0, 2));
  EXPECT_EQ(b.sm->CountPlayed(SFXType::PIECE_PLACED_LETGO), 1);
}

TEST(BoardGestures, ADropOnCampaignHoleTwoDismissesItsEndPrompt) {
  const struct {
    int hole;
    bool promptLeftShowing;
  } cases[] = {{2, false}, {4, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.hole);
    GestureBoard b;
    b.hole->hole = c.hole;
    b.hole->holeType = GameType::Campaign;
    // The prompt is forced on for both holes, so the only thing that can differ is whether the
    // drop dismisses it.
    b.tutorial->ShowTutoral_Hole2_End(true, b.hole->startPosition);
    Shape* s = b.PaletteCube();
    b.Step({InputEvent::PointerDown({kW / 2.0f, kH / 2.0f})});
    b.Hold(b.ScreenOf({2, 0, 2}), 40);
    b.Step({InputEvent::PointerUp(b.ScreenOf({2, 0, 2}))});
    ASSERT_EQ(b.lm->currentShape, s);
    EXPECT_EQ(b.tutorial->hole2EndShown, c.promptLeftShowing);
  }
}

TEST(BoardGestures, SnapsWithinTwiceTheHalfSizeAndHoldsUpToTwoPointFourTimes) {
  GestureBoard b;
  b.PaletteCube();
  b.Step({InputEvent::PointerDown({kW / 2.0f, kH / 2.0f})});
  b.Hold(b.ScreenOf({6, 0, 2}), 40);  // far from the spot while the shape grows to full size
  ASSERT_FALSE(b.lm->hasDropSpot);
  // A unit cube's larger half-size is 0.5: snap within 1.0, hold within 1.2.
  const struct {
    float dx;
    bool snapped;
  } path[] = {{1.1f, false}, {0.9f, true},  {1.1f, true}, {1.15f, true},
              {1.3f, false}, {1.1f, false}, {0.95f, true}};
  for (const auto& step : path) {
    b.Hold(b.ScreenOf({2 + step.dx, 0, 2}), 1);
    EXPECT_EQ(b.lm->hasDropSpot, step.snapped) << "at distance " << step.dx;
  }
}

// The finger's reach is a share of the screen's short side, whatever the window's size: on a
// board drawn small (a cell some 24 pixels at 540 x 960) it reaches well past the shape's own.
TEST(BoardGestures, ASpotSnapsWithinAFingerOfThePointerInProportionToTheScreen) {
  for (auto [w, h] : {std::pair{540.0f, 960.0f}, {1080.0f, 1920.0f}}) {
    SCOPED_TRACE(w);
    GestureBoard b;
    Camera::SetScreenSize(static_cast<int>(w), static_cast<int>(h));
    b.boardCam->orthographicSize = 20;
    b.PaletteCube();
    b.Step({InputEvent::PointerDown({w / 2.0f, h / 2.0f})});
    const Vector2 spot = b.ScreenOf({2, 0, 2});
    b.Hold(spot + Vector2{0.4f * w, 0}, 40);  // far off while the shape grows to full size
    ASSERT_FALSE(b.lm->hasDropSpot);
    const float finger = kDropSnapShare * w;
    // Snap within the finger's reach; once snapped, held up to 1.2 times it.
    const struct {
      float share;
      bool snapped;
    } path[] = {{1.08f, false}, {0.92f, true}, {1.1f, true}, {1.15f, true},
                {1.25f, false}, {1.1f, false}, {0.95f, true}};
    for (const auto& step : path) {
      b.Hold(spot + Vector2{step.share * finger, 0}, 1);
      EXPECT_EQ(b.lm->hasDropSpot, step.snapped) << "at " << step.share << " of the reach";
    }
    EXPECT_GT(finger, 2.5f * (b.ScreenOf({3, 0, 2}) - spot).Magnitude())
        << "the reach is more than the cube's own";
  }
}

// Before letting go the player sees where the shape lands and which way round: the lit cells are
// the ones it lays, and the side of the spot the pointer is on picks the cube that goes on it.
TEST(BoardGestures, TheFootprintShowsWhereAndWhichWayRoundTheDraggedShapeLands) {
  for (float side : {-0.3f, 0.3f}) {
    SCOPED_TRACE(side);
    GestureBoard b;
    auto* look = b.scene.CreateObject("DropSpotLook")->AddComponent<DropSpotLook>();
    for (int i = 0; i < 5; ++i) look->cells.push_back(&b.scene.CreateObject("Cell")->transform());
    look->startRing = &b.scene.CreateObject("Ring")->transform();
    Shape* s = b.PaletteShape({{0, 0, 0}, {1, 0, 0}});  // two cubes side by side along x
    b.Step();
    EXPECT_TRUE(look->ringShown()) << "the first drop's spot calls from the start";
    b.Step({InputEvent::PointerDown({kW / 2.0f, kH / 2.0f})});
    b.Hold(b.ScreenOf({6, 0, 6}), 40);
    EXPECT_EQ(look->shown(), DropSpotLook::Shown::Shadow) << "away from a spot, its shadow";
    EXPECT_EQ(look->litCells().size(), 2u);
    b.Hold(b.ScreenOf({2 + side, 0, 2}), 30);
    ASSERT_TRUE(b.lm->hasDropSpot);
    EXPECT_EQ(look->shown(), DropSpotLook::Shown::Footprint);
    EXPECT_FALSE(look->ringShown());
    std::vector<Vector3> lit = look->litCells();
    std::sort(lit.begin(), lit.end(), [](Vector3 a, Vector3 c) { return a.x < c.x; });
    const Vector3 other{side < 0 ? 1.0f : 3.0f, 0, 2};
    const std::vector<Vector3> expected =
        side < 0 ? std::vector<Vector3>{other, {2, 0, 2}} : std::vector<Vector3>{{2, 0, 2}, other};
    ASSERT_EQ(lit.size(), 2u);
    for (size_t i = 0; i < 2; ++i) EXPECT_TRUE(lit[i] == expected[i]) << i;
    // A quad lies on each lit cell; the others are hidden.
    for (size_t i = 0; i < 2; ++i) {
      EXPECT_TRUE(look->cells[i]->gameObject().activeSelf());
      EXPECT_TRUE(Flatten(look->cells[i]->position()) == look->litCells()[i]);
    }
    EXPECT_FALSE(look->cells[2]->gameObject().activeSelf());
    b.Step({InputEvent::PointerUp(b.ScreenOf({2 + side, 0, 2}))});
    ASSERT_EQ(b.lm->currentShape, s);
    for (const Vector3& c : expected) EXPECT_TRUE(s->StandsOn(c)) << c.x;
    b.Step();
    EXPECT_EQ(look->shown(), DropSpotLook::Shown::Nothing);
    EXPECT_FALSE(look->ringShown()) << "a shape is on the start";
  }
}

TEST(BoardGestures, ReleasingAwayFromSpotsSendsTheShapeHomeAndRestoresItsLayerLater) {
  GestureBoard b;
  Shape* s = b.PaletteCube();
  b.Step({InputEvent::PointerDown({kW / 2.0f, kH / 2.0f})});
  b.Hold(b.ScreenOf({6, 0, 6}), 10);
  b.Step({InputEvent::PointerUp(b.ScreenOf({6, 0, 6}))});
  EXPECT_EQ(b.lm->currentShape, nullptr);
  EXPECT_EQ(s->transform().parent(), &b.holder->transform());
  EXPECT_TRUE(b.lm->showingPieces);
  b.Frames(22);  // 0.37 s after the release
  // On its way home the shape keeps the board layer, which leaves it outside the palette mask
  // until the layer is restored. That happens between the two checks, before the final position
  // and scale are read.
  EXPECT_EQ(s->gameObject().layer, Layers::NameToLayer(SHAPES_LAYER));
  b.Frames(4);  // 0.43 s
  EXPECT_EQ(s->gameObject().layer, Layers::NameToLayer(PALLETTE_SHAPES_LAYER));
  b.Frames(10);
  EXPECT_NEAR(s->transform().localPosition().x, 0, 1e-4f);
  EXPECT_NEAR(s->transform().localScale().x, 0.5f, 1e-4f);
}

struct SwipeBoard : GestureBoard {
  Shape* cube = nullptr;
  SwipeBoard() {
    cube = Dropped({{0, 0, 0}}, 2, 2);
    lm->showingPieces = false;
  }
  // Moves are ordered by key, so the last entry is the latest one. An empty history gives None.
  ShapeMoveDirection LastMove() const {
    return lm->moves.empty() ? ShapeMoveDirection::None : lm->moves.rbegin()->second._direction();
  }
};

TEST(BoardGestures, SwipesRollAlongTheTableOfScreenDirections) {
  const struct {
    Vector3 world;   // swipe along the screen image of this world direction
    Vector2 screen;  // or, when world is zero, along this screen direction
    ShapeMoveDirection expected;
  } cases[] = {
      {{1, 0, 0}, {}, ShapeMoveDirection::Right},   {{-1, 0, 0}, {}, ShapeMoveDirection::Left},
      {{0, 0, 1}, {}, ShapeMoveDirection::Forward}, {{0, 0, -1}, {}, ShapeMoveDirection::Back},
      {{}, {1, 0}, ShapeMoveDirection::Back},       {{}, {0, -1}, ShapeMoveDirection::Left},
  };
  for (const auto& c : cases) {
    SwipeBoard b;
    Vector2 dir = c.world.SqrMagnitude() > 0 ? b.ScreenDirection(c.world) : c.screen;
    // Under 200 pixels, so the release keeps the roll where the finger has taken it.
    Vector2 end = b.SwipeFrom({kW / 2.0f, kH / 2.0f}, dir, 10, 19);
    b.Hold(end, 10);
    EXPECT_TRUE(b.cube->isRolling);
    EXPECT_GT(b.cube->currentAngle, 40);
    b.Step({InputEvent::PointerUp(end)});
    b.Frames(40);
    EXPECT_EQ(b.lm->moveCount, 2);
    EXPECT_EQ(b.LastMove(), c.expected) << ToString(c.expected);
  }
}

TEST(BoardGestures, APressNearTheTopOrBottomEdgeNeverRolls) {
  for (float y : {0.04f * kH, 0.96f * kH}) {
    SwipeBoard b;
    Vector2 end =
        b.SwipeFrom({kW / 2.0f, y}, b.ScreenDirection({0, 0, y < kH / 2 ? 1.0f : -1.0f}), 10, 25);
    b.Step({InputEvent::PointerUp(end)});
    b.Frames(40);
    EXPECT_FALSE(b.cube->isRolling);
    EXPECT_EQ(b.lm->moveCount, 1) << y;
  }
  SwipeBoard inside;
  Vector2 end =
      inside.SwipeFrom({kW / 2.0f, 0.06f * kH}, inside.ScreenDirection({0, 0, 1}), 10, 25);
  inside.Step({InputEvent::PointerUp(end)});
  inside.Frames(40);
  EXPECT_EQ(inside.lm->moveCount, 2);
}

TEST(BoardGestures, ABlockedSwipeFlashesOnceAndIsVoidUntilRelease) {
  SwipeBoard b;
  b.ObstacleAt(3, 2);
  // The obstacle arrives after the cube was dropped, so its valid moves are worked out again
  // before the swipe.
  b.cube->CalculateValidMoves_Height(false, true);
  Vector2 end = b.SwipeFrom({kW / 2.0f, kH / 2.0f}, b.ScreenDirection({1, 0, 0}), 10, 30);
  // The finger keeps moving for the rest of the 30 frames, but the refused swipe is void until
  // release and the error sounds just once.
  EXPECT_EQ(b.sm->CountPlayed(SFXType::PIECE_ERROR), 1);
  EXPECT_TRUE(b.lm->forceDragRelease);
  EXPECT_FALSE(b.cube->isRolling);
  b.Step({InputEvent::PointerUp(end)});
  b.Frames(10);
  EXPECT_FALSE(b.lm->forceDragRelease);
  EXPECT_EQ(b.lm->moveCount, 1);
  EXPECT_EQ(b.sm->CountPlayed(SFXType::PIECE_ERROR), 1);
}

// A swipe as a finger makes it: pressed on the board's middle, moved along the screen image of a
// world direction at an even pace, `length` (a fraction of the screen's short side) in `seconds`,
// then back `back` of that if asked, and let go; played at `fps` frames a second.
struct Swipe {
  float length, seconds;
  float back = 0;
};

struct Outcome {
  int moves;
  ShapeMoveDirection last;
  Vector3 cell;
  int fellShort;
  bool operator==(const Outcome&) const = default;
};

Outcome Play(const Swipe& swipe, float fps, Vector3 world = {0, 0, 1}) {
  SwipeBoard b;
  int fellShort = 0;
  b.lm->events.rollFellShort = [&fellShort] { ++fellShort; };
  const float dt = 1.0f / fps;
  const Vector2 start{kW / 2.0f, kH / 2.0f};
  const Vector2 dir = b.ScreenDirection(world);
  const float pixels = swipe.length * std::min(kW, kH);
  auto at = [&](float t) {
    const float f = std::min(1.0f, t / swipe.seconds);
    // Out along the direction, and back at the end when the swipe comes back.
    const float out = swipe.back > 0 ? std::min(1.0f, f * 2) : f;
    const float in = swipe.back > 0 ? std::max(0.0f, f * 2 - 1) : 0;
    return start + dir * (pixels * out - pixels * swipe.back * in);
  };
  auto step = [&](std::initializer_list<InputEvent> events) {
    GameInput().BeginFrame();
    for (const InputEvent& e : events) GameInput().Apply(e);
    b.scene.Step(dt);
  };
  step({InputEvent::PointerDown(start)});
  float t = dt;
  for (; t < swipe.seconds; t += dt) step({InputEvent::PointerMove(at(t))});
  step({InputEvent::PointerMove(at(swipe.seconds)), InputEvent::PointerUp(at(swipe.seconds))});
  for (float rest = 0; rest < 1.5f; rest += dt) step({});
  EXPECT_FALSE(b.cube->isMoving || b.cube->isRolling);
  return {b.lm->moveCount, b.LastMove(), Flatten(b.cube->transform().position()), fellShort};
}

// The short side is 540 px: a roll takes 46 px, a flick (over 432 px a second) 22 px.
TEST(BoardGestures, ATenthOfTheShortSideRollsAFlickLessAndAnythingShorterFallsBack) {
  const struct {
    const char* what;
    Swipe swipe;
    bool rolls;
  } cases[] = {
      {"a tenth, unhurried", {0.10f, 0.6f}, true},
      {"a tenth in a quarter second", {0.10f, 0.25f}, true},
      {"the 113 px swipe of a slow player", {0.21f, 1.2f}, true},
      {"short and slow", {0.075f, 0.6f}, false},
      {"a flick of 6 %", {0.06f, 0.06f}, true},
      {"a flick too short to count", {0.03f, 0.02f}, false},
      {"out past a roll and back to 5 %", {0.15f, 0.8f, 0.67f}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Outcome o = Play(c.swipe, 60);
    EXPECT_EQ(o.moves, c.rolls ? 2 : 1);
    if (c.rolls) {
      EXPECT_EQ(o.last, ShapeMoveDirection::Forward);
    }
    EXPECT_TRUE(o.cell == (c.rolls ? Vector3(2, 0, 3) : Vector3(2, 0, 2)));
    // A swipe that fell short says so, once; a roll says nothing.
    EXPECT_EQ(o.fellShort, c.rolls ? 0 : 1);
  }
}

TEST(BoardGestures, TheSameSwipeRollsTheSameAtThirtySixtyAndThreeHundredFramesASecond) {
  const Swipe swipes[] = {{0.11f, 0.6f}, {0.08f, 0.6f},        {0.06f, 0.06f},
                          {0.05f, 0.1f}, {0.15f, 0.8f, 0.67f}, {0.3f, 0.25f}};
  for (const Swipe& s : swipes) {
    SCOPED_TRACE(std::to_string(s.length) + " in " + std::to_string(s.seconds) + " s");
    const Outcome at60 = Play(s, 60, {1, 0, 0});
    EXPECT_EQ(Play(s, 30, {1, 0, 0}), at60) << "at 30 frames a second";
    EXPECT_EQ(Play(s, 300, {1, 0, 0}), at60) << "at 300 frames a second";
  }
}

TEST(BoardGestures, AFallingBackShapeWobblesOnItsSpotAndSettlesUpright) {
  SwipeBoard b;
  const Vector2 start{kW / 2.0f, kH / 2.0f};
  const Vector2 dir = b.ScreenDirection({0, 0, 1});
  Vector2 end = b.SwipeFrom(start, dir, 2, 20);  // 40 px, slowly: short of a roll
  ASSERT_TRUE(b.cube->isRolling);
  b.Step({InputEvent::PointerUp(end)});
  // Once back down, the cube rises off its spot twice more before it rests.
  float highest = 0;
  bool wasDown = false;
  int rises = 0;
  for (int i = 0; i < 60; ++i) {
    b.Step();
    const float y = b.cube->transform().position().y;
    if (y < 0.51f) wasDown = true;
    else if (wasDown && y > 0.52f) ++rises, wasDown = false;
    highest = std::max(highest, y);
  }
  EXPECT_EQ(rises, 2);
  EXPECT_FALSE(b.cube->isMoving || b.cube->isRolling);
  EXPECT_TRUE(Flatten(b.cube->transform().position()) == Vector3(2, 0, 2));
  EXPECT_EQ(b.lm->moveCount, 1);
}

TEST(BoardGestures, AFlickReleasedRightAfterItsDirectionIsChosenIsATimedRoll) {
  SwipeBoard b;
  Vector2 start{kW / 2.0f, kH / 2.0f};
  Vector2 dir = b.ScreenDirection({-1, 0, 0});
  b.Step({InputEvent::PointerDown(start)});
  b.Step({InputEvent::PointerMove(start + dir * 40)});
  ASSERT_TRUE(b.lm->dragLocked);
  EXPECT_FALSE(b.cube->isRolling);
  b.Step({InputEvent::PointerUp(start + dir * 40)});
  EXPECT_TRUE(b.cube->isMoving);
  b.Frames(30);
  EXPECT_EQ(b.lm->moveCount, 2);
  EXPECT_EQ(b.LastMove(), ShapeMoveDirection::Left);
}

}  // namespace
}  // namespace brevant
