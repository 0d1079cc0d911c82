// Play scripts: what parses, what each command does frame by frame, and how a bad line is
// reported.
#include "flow/play_script.h"

#include <gtest/gtest.h>

#include "flow/flow_game.h"
#include "platform/input/input_state.h"

namespace brevant {
namespace {

TEST(PlayScript, ParsesEveryCommandAndSkipsCommentsAndBlankLines) {
  std::string error;
  auto script = PlayScript::Parse(
      "# a session\n\nwait 10\nwait-idle\ndrag-slot 0 1 2\ndrag-slot 1 0 0 25\n"
      "drag-slot 1 0 0 0.5s 1\nswipe back 60 0.2s\n"
      "swipe forward 180\nswipe left 90 12  # a short one\nkey U\nkey Up\nkey 3\nkey ?\nhold Z 70\n"
      "tab-to 1 2\ntab-to 0 1 1\nscreenshot /tmp/x.png\ntap\nwait-seconds 2\nwait-seconds "
      "0.25\nwait-shown ShareButtonText\nquit\n",
      error);
  ASSERT_TRUE(script) << error;
  EXPECT_FALSE(script->done());
}

// What a script does frame by frame in the headless game: two empty frames, a key pressed for one
// frame, a tap at the middle of the screen, a quarter second of 1/60 s frames with nothing, then
// the screenshot is asked for on the frame after the wait and the game told to quit.
TEST(PlayScript, EachCommandPlaysOutOnTheFramesItSays) {
  test::TempFolder data;
  test::FlowGame g(data.path(), data.path() / "cloud");
  ASSERT_TRUE(g.world);
  std::string error;
  auto script = PlayScript::Parse(
      "wait 2\n# a comment\n\nkey U\ntap\nwait-seconds 0.25\nscreenshot shot.png\nquit\n", error);
  ASSERT_TRUE(script) << error;
  int keyDown = -1, keyUp = -1, pressed = -1, released = -1, shot = -1;
  Vector2 pressedAt;
  InputState& input = GameInput();
  for (int frame = 1; frame <= 60 && !script->done(); ++frame) {
    input.BeginFrame();
    script->Feed(input, g.lm());
    if (input.GetKeyDown(KeyCode::U)) keyDown = frame;
    if (input.GetKeyUp(KeyCode::U)) keyUp = frame;
    if (input.pointer().down) pressed = frame, pressedAt = input.pointer().position;
    if (input.pointer().up) released = frame;
    if (auto file = script->TakeScreenshotRequest()) {
      EXPECT_EQ(*file, "shot.png");
      shot = frame;
    }
    EXPECT_EQ(script->quitRequested(), shot > 0 && frame > shot) << frame;
    g.scene().Step(1.0f / 60);
  }
  EXPECT_TRUE(script->done());
  EXPECT_EQ(keyDown, 3);
  EXPECT_EQ(keyUp, 4);
  EXPECT_EQ(pressed, 5);
  EXPECT_EQ(released, 6);
  EXPECT_FLOAT_EQ(pressedAt.x, 270);
  EXPECT_FLOAT_EQ(pressedAt.y, 480);
  // The wait starts on frame 7 and ends once 0.25 s (15 frames) of game time have passed.
  EXPECT_GE(shot, 7 + 15);
  EXPECT_LE(shot, 7 + 16);
}

// A gesture timed in seconds lasts as long, and goes through the same points, whatever the frame
// rate: the pointer is where the time has brought it.
TEST(PlayScript, AGestureInSecondsTakesThatLongAtAnyFrameRate) {
  for (int fps : {30, 300}) {
    SCOPED_TRACE(fps);
    test::TempFolder data;
    test::FlowGame g(data.path(), data.path() / "cloud");
    ASSERT_TRUE(g.world->StartCampaignHole(5, false));
    ASSERT_TRUE(g.Play("wait-idle"));
    std::string error;
    auto script = PlayScript::Parse("drag-slot 0 0 0 0.5s 0\n", error);
    ASSERT_TRUE(script) << error;
    double pressed = -1, released = -1;
    Vector2 halfway;
    InputState& input = GameInput();
    for (int frame = 0; frame < 10 * fps && !script->done(); ++frame) {
      input.BeginFrame();
      script->Feed(input, g.lm());
      const double now = g.scene().time().unscaledTime;
      if (input.pointer().down) pressed = now;
      if (input.pointer().up) released = now;
      // 0.2 s is a whole number of frames at both rates (0.25 s falls between two frames at 30 a
      // second, and how far apart those fingers are grows with the length of the drag).
      if (pressed >= 0 && now - pressed <= 0.2 + 1e-6) halfway = input.pointer().position;
      g.scene().Step(1.0f / static_cast<float>(fps));
    }
    // Half a second moving, a third of a second held (20 frames at 60 a second), then let go.
    EXPECT_NEAR(released - pressed, 0.5 + 20 / 60.0, 1.5 / fps);
    ASSERT_EQ(g.lm().moves.size(), 1u) << "the drag put the shape down";
    static Vector2 halfwayAt30;
    if (fps == 30) halfwayAt30 = halfway;
    else EXPECT_LT((halfway - halfwayAt30).Magnitude(), 8.0f) << "where the finger is at 0.2 s";
  }
}

// A held drag stops over its cell with the finger down, the shape snapped and not yet put down,
// so a picture can be taken mid-drag; the release puts it down.
TEST(PlayScript, AHeldDragWaitsOverItsCellUntilTheRelease) {
  test::TempFolder data;
  test::FlowGame g(data.path(), data.path() / "cloud");
  ASSERT_TRUE(g.world->StartCampaignHole(5, false));
  ASSERT_TRUE(g.Play("wait-idle\nhold-slot 0 0 0 0.3s\nwait 5", false));
  EXPECT_TRUE(GameInput().pointer().held);
  EXPECT_NE(g.lm().draggingShape, nullptr);
  EXPECT_TRUE(g.lm().hasDropSpot);
  EXPECT_TRUE(g.lm().moves.empty());
  ASSERT_TRUE(g.Play("release\nwait 2"));
  EXPECT_EQ(g.lm().moves.size(), 1u);
  EXPECT_EQ(g.lm().draggingShape, nullptr);
}

TEST(PlayScript, ABadLineIsNamedByNumber) {
  const struct {
    const char* text;
    const char* says;
  } cases[] = {
      {"wait ten", "line 1: wait takes a frame count"},
      {"wait 3\nfly away", "line 2: unknown command 'fly'"},
      {"drag-slot 0 1", "line 1: drag-slot takes SLOT X Z [TIME [CONTACT]]"},
      {"hold-slot 0", "line 1: hold-slot takes SLOT X Z [TIME [CONTACT]]"},
      {"release now", "line 1: release takes nothing"},
      {"drag-slot a b c", "line 1: drag-slot takes whole numbers"},
      {"drag-slot 0 1 2 soon", "line 1: drag-slot takes whole numbers, its time in frames or"},
      {"drag-slot 0 1 2 0.5s x", "line 1: drag-slot takes whole numbers"},
      {"swipe up 100", "line 1: swipe takes left|right|forward|back PIXELS [TIME]"},
      {"swipe left -5", "line 1: swipe takes positive whole pixels"},
      {"swipe left 50 0s", "line 1: swipe takes positive whole pixels, its time in frames or"},
      {"key u", "line 1: key takes a key: A-Z, 0-9 or a key name"},
      {"key Upward", "line 1: key takes a key"},
      {"hold Z", "line 1: hold takes a key and a frame count"},
      {"hold Z 0", "line 1: hold takes a key and a frame count"},
      {"tab-to 1", "line 1: tab-to takes X Z [CONTACT]"},
      {"tab-to 1 two", "line 1: tab-to takes whole numbers"},
      {"\n\nscreenshot", "line 3: screenshot takes a file name"},
      {"wait-idle 4", "line 1: wait-idle takes nothing"},
      {"quit now", "line 1: quit takes nothing"},
      {"tap 3 4", "line 1: tap takes nothing"},
      {"wait-seconds soon", "line 1: wait-seconds takes a number of seconds"},
      {"wait-seconds -1", "line 1: wait-seconds takes a number of seconds"},
      {"wait-shown", "line 1: wait-shown takes the name of a text or picture"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(PlayScript::Parse(c.text, error)) << c.text;
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
  }
  std::string error;
  EXPECT_FALSE(PlayScript::Load("/nonexistent/script.txt", error));
  EXPECT_NE(error.find("cannot read the script"), std::string::npos);
}

}  // namespace
}  // namespace brevant
