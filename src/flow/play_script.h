// A scripted player for the desktop game (--script): pointer gestures aimed at the palette and
// the board through the game's own cameras, waits and screenshots, one command a line. It feeds
// the same input state the window's events do, so end-to-end tests can play a real window.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/input/input_event.h"
#include "platform/input/pad_control.h"

namespace brevant {

class InputState;
class LM;

class PlayScript {
 public:
  // Commands:
  //   wait N                     N frames with no input
  //   wait-seconds S             until S seconds of game time have passed (S may be 0.25)
  //   wait-idle                  until nothing moves and the game waits for the player: the tap
  //                              to begin, the introduction's closing press, or play with no
  //                              roll, undo, replay, palette slide, completion sequence, input
  //                              block or hole build (giving up once both 1200 frames and 20 s
  //                              of game time have passed)
  //   wait-shown NAME            until a text or picture of that name is on show, as the UI
  //                              report would list it (at most 120 s of game time)
  //   tap                        press and release at the middle of the window
  //   click NAME                 press and release at the middle of the UI object of that name
  //                              on show (a button, as the UI report names its label's parent)
  //   drag-slot S X Z [TIME [CONTACT]]
  //                              press on palette slot S's shape, move to board cell (X, Z) of the
  //                              current hole (relative to its start tile), hold, release; with
  //                              CONTACT, the finger goes where the shape must be for its bottom
  //                              cube CONTACT to sit on the cell (the drop's footprint there)
  //   hold-slot S X Z [TIME [CONTACT]]
  //                              as drag-slot, but the finger stays down over the cell (to look at
  //                              the board mid-drag) until a release
  //   release                    let go of a press held by hold-slot
  //   swipe DIR PIXELS [TIME]    swipe across the current shape along the screen image of the
  //                              world direction (left, right, forward, back)
  //                              TIME is a frame count (30 for a drag, 20 for a swipe), or seconds
  //                              with an s ("0.25s"): the finger then moves in real time, the same
  //                              gesture at any frame rate
  //   key K                      tap a key for one frame: A-Z, 0-9, Up, Down, Left, Right, Tab,
  //                              Return, Space, Escape, Backspace, F1, ?
  //   hold K FRAMES              hold a key down for FRAMES frames
  //   tab-to X Z [CONTACT]       press Tab, a frame at a time, until the shape in the hand would go
  //                              on board cell (X, Z) of the current hole with its bottom cube
  //                              CONTACT (default 0) on it (at most 40 presses)
  //   pad CONTROL                press a game controller's control for one frame: A, B, X, Y,
  //                              Back, Start, LB, RB, Up, Down, Left, Right (the d-pad),
  //                              StickUp, StickDown, StickLeft, StickRight (the left stick)
  //   pad-hold CONTROL FRAMES    hold it for FRAMES frames
  //   pad-to X Z [CONTACT]       as tab-to, pressing the d-pad's Right
  //   screenshot FILE            write a PNG of the window after this frame is drawn
  //   quit                       end the game after this frame
  // Null with `error` set (naming the line) for a file that cannot be read or parsed.
  static std::optional<PlayScript> Load(const std::filesystem::path& file, std::string& error);
  static std::optional<PlayScript> Parse(const std::string& text, std::string& error);

  // Applies this frame's events (gesture positions are resolved now, against the live scene).
  void Feed(InputState& input, LM& lm);
  // The game controller's presses and releases of this frame, for a virtual controller to make
  // (the script never touches the input state for them: the controller's events do).
  std::vector<PadEvent> TakePadEvents();
  // The script presses a game controller's controls.
  bool usesPad() const;
  // The screenshot asked for by the command just fed, if any.
  std::optional<std::filesystem::path> TakeScreenshotRequest();
  bool done() const {
    return next_ >= commands_.size() && pending_.empty() && idleFramesLeft_ == 0 &&
           waitUntil_ < 0 && !tabTarget_ && !shownWait_ && !stroke_;
  }
  bool quitRequested() const { return quit_; }
  // Beside a screenshot: where the start tile, every laid face and every tutorial prompt on show
  // (the middle of its ring) appear in it, one "start|laid|prompt X Y" line each (pixels, rows
  // counted from the top), then the hole and the level state ("hole N", "state S" with the
  // state's number), for checks of the picture.
  static bool WriteScreenReport(const std::filesystem::path& file, const LM& lm);
  // True when nothing the player could be waiting for is still under way (what wait-idle waits
  // for).
  static bool AtRest(const LM& lm);
  // The pointer's path of one gesture command (tap, drag-slot, swipe) against the live scene, one
  // position a frame from the press to the release, in pixels from the bottom left: for a driver
  // that plays it through real events (the browser tests). Empty, with `error`, for a line that
  // is not such a gesture or has nothing to aim at.
  static std::vector<Vector2> GesturePath(const std::string& line, LM& lm, std::string& error);

  struct Command {
    std::string verb;
    std::vector<std::string> args;
    int line = 0;
  };

 private:
  void Expand(const Command& c, LM& lm);

  std::vector<Command> commands_;
  size_t next_ = 0;
  // Frames still to play from the command being run: each a list of events.
  std::vector<std::vector<InputEvent>> pending_;
  // The controller's events of the same frames (as many frames, or none).
  std::vector<std::vector<PadEvent>> padPending_;
  std::vector<PadEvent> padOut_;
  size_t pendingAt_ = 0;
  std::optional<std::filesystem::path> screenshot_;
  int idleFramesLeft_ = 0;  // while waiting for the game to come to rest
  double idleSince_ = 0;    // the game time that wait began
  struct TabTarget {
    int x, z, contact;
    int presses;  // key events sent (a press and a release each)
    bool pad;     // the d-pad's Right rather than Tab
  };
  std::optional<TabTarget> tabTarget_;
  // A press moved in real time from `from` to `to` over `seconds`, held there `holdSeconds` and
  // let go.
  struct Stroke {
    Vector2 from, to;
    double seconds = 0, holdSeconds = 0;
    double start = -1;  // unscaled time of the press; below 0 until it is made
    bool letGo = true;  // false: the finger stays down at `to`
  };
  Vector2 heldAt_;  // where a press held by hold-slot is
  std::optional<Stroke> stroke_;
  // The events of a press at `from`, a move to `to` over `time` (frames, or seconds with an s),
  // `holdFrames` frames at `to` and, unless `letGo` is false, the release.
  void Gesture(Vector2 from, Vector2 to, const std::string& time, int defaultFrames, int holdFrames,
               bool letGo = true);
  bool quit_ = false;
  double waitUntil_ = -1;  // game time a wait-seconds waits for; negative when none
  struct ShownWait {
    std::string name;
    double giveUpAt;  // game time
  };
  std::optional<ShownWait> shownWait_;
};

}  // namespace brevant
