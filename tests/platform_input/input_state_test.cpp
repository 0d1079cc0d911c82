// The pointer and keys as the game reads them, fed by scripted frames through the headless driver.
#include "platform/input/input_state.h"

#include <gtest/gtest.h>

#include "platform/headless/headless_driver.h"
#include "platform/input/scripted_input.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"

namespace brevant {
namespace {

// What a component saw of the pointer on each frame.
struct Seen {
  bool down, held, up;
  Vector2 position, delta;
  float pressure;
};

// Copies the global pointer state once per Update, so entry i of the list is what a component
// could read on frame i.
class PointerRecorder : public ComponentOf<PointerRecorder> {
 public:
  // Borrowed from the test and not checked for null in Update, so it must be set before the first
  // frame runs.
  std::vector<Seen>* seen = nullptr;
  void Update() override {
    const PointerState& p = GameInput().pointer();
    seen->push_back({p.down, p.held, p.up, p.position, p.delta, p.pressure});
  }
};

// Joins a scripted input, the headless driver and a recorder: a test queues events in the script,
// advances the driver, then compares the recorded frames.
class InputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The input state is global and outlives a test, so it is reset here and again in TearDown; a
    // press left held would otherwise leak into the next test.
    GameInput() = InputState{};
    scene.CreateObject("Recorder")->AddComponent<PointerRecorder>()->seen = &seen;
    driver.SetInput(&script);
  }
  void TearDown() override { GameInput() = InputState{}; }

  Scene scene;
  HeadlessDriver driver{scene};
  ScriptedInput script;
  std::vector<Seen> seen;
};

TEST_F(InputTest, ADragShowsPressHoldMovesAndReleaseOnTheirFrames) {
  script.Drag({100, 200}, {160, 120}, 3);
  driver.Advance(6);
  ASSERT_EQ(seen.size(), 6u);
  struct Expect {
    bool down, held, up;
    Vector2 position, delta;
  };
  const Expect expected[] = {
      {true, true, false, {100, 200}, {0, 0}},  // press: no movement yet
      {false, true, false, {120, 200 - 80.0f / 3}, {20, -80.0f / 3}},
      {false, true, false, {140, 200 - 160.0f / 3}, {20, -80.0f / 3}},
      {false, true, false, {160, 120}, {20, -80.0f / 3}},
      {false, false, true, {160, 120}, {0, 0}},   // release where the last move left it
      {false, false, false, {160, 120}, {0, 0}},  // nothing after
  };
  for (size_t i = 0; i < seen.size(); ++i) {
    EXPECT_EQ(seen[i].down, expected[i].down) << "frame " << i;
    EXPECT_EQ(seen[i].held, expected[i].held) << "frame " << i;
    EXPECT_EQ(seen[i].up, expected[i].up) << "frame " << i;
    EXPECT_NEAR(seen[i].position.x, expected[i].position.x, 1e-3) << "frame " << i;
    EXPECT_NEAR(seen[i].position.y, expected[i].position.y, 1e-3) << "frame " << i;
    EXPECT_NEAR(seen[i].delta.x, expected[i].delta.x, 1e-3) << "frame " << i;
    EXPECT_NEAR(seen[i].delta.y, expected[i].delta.y, 1e-3) << "frame " << i;
  }
  EXPECT_EQ(seen[1].pressure, 1) << "a mouse presses with pressure 1";
  EXPECT_EQ(seen[4].pressure, 0);
  EXPECT_TRUE(script.done());
}

TEST_F(InputTest, APressAndReleaseInOneFrameBothShow) {
  // There is no NextFrame between the two, so both events arrive before the one Update. The down
  // and up flags each record that something happened in the frame, while held tells the state
  // after the last event and is already false.
  script.Press({10, 10}).Release({12, 10});
  driver.Advance(2);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_TRUE(seen[0].down);
  EXPECT_TRUE(seen[0].up);
  EXPECT_FALSE(seen[0].held);
  EXPECT_FALSE(seen[1].down || seen[1].up || seen[1].held);
}

TEST(InputState, StrayEventsDoNotMakeFalsePressesOrReleases) {
  InputState s;
  s.BeginFrame();
  s.Apply(InputEvent::PointerUp({5, 5}));  // released before anything was pressed
  EXPECT_FALSE(s.pointer().up);
  s.Apply(InputEvent::PointerDown({5, 5}));
  // A new frame clears the down flag of the first press. Without this step the check below could
  // not tell an ignored second press from the flag left by the first.
  s.BeginFrame();
  s.Apply(InputEvent::PointerDown({9, 5}));  // a second press while held
  EXPECT_FALSE(s.pointer().down);
  EXPECT_TRUE(s.pointer().held);
  // The pointer goes from x = 5 to x = 9, so the delta is 4.
  EXPECT_EQ(s.pointer().delta.x, 4) << "it still moves the pointer";
}

TEST(InputState, KeysShowDownHeldAndUpAndIgnoreRepeats) {
  InputState s;
  s.BeginFrame();
  s.Apply(InputEvent::KeyDown(KeyCode::U));
  EXPECT_TRUE(s.GetKeyDown(KeyCode::U));
  EXPECT_TRUE(s.GetKey(KeyCode::U));
  EXPECT_FALSE(s.GetKey(KeyCode::N));
  s.BeginFrame();
  s.Apply(InputEvent::KeyDown(KeyCode::U));  // auto-repeat
  EXPECT_FALSE(s.GetKeyDown(KeyCode::U));
  EXPECT_TRUE(s.GetKey(KeyCode::U));
  s.BeginFrame();
  s.Apply(InputEvent::KeyUp(KeyCode::U));
  EXPECT_TRUE(s.GetKeyUp(KeyCode::U));
  EXPECT_FALSE(s.GetKey(KeyCode::U));
  s.BeginFrame();
  EXPECT_FALSE(s.GetKeyUp(KeyCode::U));
}

TEST(InputState, TouchesCountAndReportPressure) {
  InputState s;
  s.BeginFrame();
  s.Apply(InputEvent::Touches(1));
  s.Apply(InputEvent::PointerDown({50, 60}, 1, true));
  EXPECT_FALSE(s.touchPressureSupported()) << "pressure 1 is what screens without a sensor say";
  // A pressure other than 1 is the first sign of a real sensor, so support is reported from here
  // on.
  s.Apply(InputEvent::PointerMove({52, 60}, 0.4f, true));
  EXPECT_TRUE(s.pointer().isTouch);
  EXPECT_FLOAT_EQ(s.pointer().pressure, 0.4f);
  EXPECT_TRUE(s.touchPressureSupported());
  // The event carries the total number of touches and replaces the earlier 1 rather than adding to
  // it.
  s.Apply(InputEvent::Touches(5));
  EXPECT_EQ(s.touchCount(), 5);
  s.SetScreenDpi(-3);
  EXPECT_EQ(s.screenDpi(), 0) << "an unknown density reads as 0";
}

TEST(ScriptedInput, FramesPlayInOrderWithGapsAndKeyTaps) {
  ScriptedInput script;
  script.TapKey(KeyCode::N, 2).NextFrame(2).Press({1, 1});
  InputState s;
  std::vector<std::string> log;
  for (int frame = 0; frame < 6; ++frame) {
    s.BeginFrame();
    script.FeedNextFrame(s);
    log.push_back(std::string(s.GetKeyDown(KeyCode::N) ? "d" : "") +
                  (s.GetKey(KeyCode::N) ? "h" : "") + (s.GetKeyUp(KeyCode::N) ? "u" : "") +
                  (s.pointer().down ? "P" : ""));
  }
  EXPECT_EQ(log, (std::vector<std::string>{"dh", "h", "u", "", "P", ""}));
  EXPECT_TRUE(script.done());
}

}  // namespace
}  // namespace brevant
