// Reading play scripts and turning their gestures into pointer events frame by frame.
#include "flow/play_script.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <utility>

#include "flow/lm.h"
#include "platform/input/input_state.h"
#include "platform/log.h"
#include "platform/outside_file.h"
#include "platform/render/camera.h"
#include "platform/scene/game_object.h"
#include "platform/tween/tween_engine.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"
#include "puzzle/hole.h"
#include "puzzle/palette_drop.h"
#include "puzzle/shape.h"
#include "puzzle/slot.h"
#include "ui/hud/keyboard_play.h"
#include "ui/panels/panel_intro.h"
#include "ui/panels/panel_tutorial.h"
#include "ui/widgets/halvor_input_module.h"
#include "ui/widgets/ui_position.h"
#include "ui/widgets/ui_report.h"

namespace brevant {
namespace {

// A wait for rest gives up after this many frames and this much game time, both: a fast machine
// draws many frames while a splash or a fade runs its fixed time.
constexpr int kMaxIdleWait = 1200;
constexpr double kMaxIdleWaitSeconds = 20;
constexpr int kMaxTabs = 40;
constexpr double kMaxShownWaitSeconds = 120;

bool ToInt(const std::string& s, int& out) {
  try {
    size_t used = 0;
    out = std::stoi(s, &used);
    return used == s.size();
  } catch (...) {
    return false;
  }
}

// A number of seconds from 0 to an hour, such as 2 or 0.25.
std::optional<double> ToSeconds(const std::string& s) {
  try {
    size_t used = 0;
    const double v = std::stod(s, &used);
    if (used == s.size() && v >= 0 && v <= 3600) return v;
  } catch (...) {
  }
  return std::nullopt;
}

// A gesture's time in seconds when it is written with an s ("0.25s").
std::optional<double> GestureSeconds(const std::string& s) {
  if (s.size() < 2 || s.back() != 's') return std::nullopt;
  auto v = ToSeconds(s.substr(0, s.size() - 1));
  if (!v || *v <= 0) return std::nullopt;
  return v;
}

// A gesture's time: a positive frame count, or seconds written with an s.
bool IsTime(const std::string& s) {
  int n = 0;
  return GestureSeconds(s) || (ToInt(s, n) && n > 0);
}

bool ParseDirection(const std::string& s, ShapeMoveDirection& d) {
  if (s == "left") d = ShapeMoveDirection::Left;
  else if (s == "right") d = ShapeMoveDirection::Right;
  else if (s == "forward") d = ShapeMoveDirection::Forward;
  else if (s == "back") d = ShapeMoveDirection::Back;
  else return false;
  return true;
}

// Letters, digits and the named keys of keyboard play.
bool ParseKey(const std::string& s, KeyCode& k) {
  if (s.size() == 1 && s[0] >= 'A' && s[0] <= 'Z') {
    k = static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (s[0] - 'A'));
    return true;
  }
  if (s.size() == 1 && s[0] >= '0' && s[0] <= '9') {
    k = static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (s[0] - '0'));
    return true;
  }
  static const std::pair<const char*, KeyCode> kNamed[] = {
      {"Up", KeyCode::Up},         {"Down", KeyCode::Down},
      {"Left", KeyCode::Left},     {"Right", KeyCode::Right},
      {"Tab", KeyCode::Tab},       {"Return", KeyCode::Return},
      {"Enter", KeyCode::Return},  {"Space", KeyCode::Space},
      {"Escape", KeyCode::Escape}, {"Backspace", KeyCode::Backspace},
      {"F1", KeyCode::F1},         {"?", KeyCode::Question},
      {"Shift", KeyCode::Shift}};
  for (auto [name, code] : kNamed)
    if (s == name) {
      k = code;
      return true;
    }
  return false;
}

Vector2 Screen(const Camera& cam, Vector3 world) {
  Vector3 s = cam.WorldToScreenPoint(world);
  return {s.x, s.y};
}

}  // namespace

std::optional<PlayScript> PlayScript::Load(const std::filesystem::path& file, std::string& error) {
  const OutsideFile read = ReadOutsideFile(file, OutsideFileKind::Script);
  if (!read.ok()) {
    error = "cannot read the script " + read.error;
    return std::nullopt;
  }
  std::optional<PlayScript> script = Parse(read.Text(), error);
  if (!script) error = file.string() + ": " + error;
  return script;
}

std::optional<PlayScript> PlayScript::Parse(const std::string& text, std::string& error) {
  PlayScript script;
  std::istringstream lines(text);
  std::string line;
  int number = 0;
  while (std::getline(lines, line)) {
    ++number;
    if (auto hash = line.find('#'); hash != std::string::npos) line.resize(hash);
    std::istringstream words(line);
    Command c;
    c.line = number;
    if (!(words >> c.verb)) continue;
    for (std::string w; words >> w;) c.args.push_back(w);
    auto bad = [&](const std::string& why) {
      error = "script line " + std::to_string(number) + ": " + why;
      return std::nullopt;
    };
    int n = 0;
    ShapeMoveDirection d{};
    if (c.verb == "wait") {
      if (c.args.size() != 1 || !ToInt(c.args[0], n) || n < 0)
        return bad("wait takes a frame count");
    } else if (c.verb == "wait-seconds") {
      if (c.args.size() != 1 || !ToSeconds(c.args[0]))
        return bad("wait-seconds takes a number of seconds");
    } else if (c.verb == "wait-idle" || c.verb == "tap" || c.verb == "quit" ||
               c.verb == "release") {
      if (!c.args.empty()) return bad(c.verb + " takes nothing");
    } else if (c.verb == "drag-slot" || c.verb == "hold-slot") {
      if (c.args.size() < 3 || c.args.size() > 5)
        return bad(c.verb + " takes SLOT X Z [TIME [CONTACT]]");
      for (size_t i = 0; i < c.args.size(); ++i)
        if (!(i == 3 ? IsTime(c.args[i]) : ToInt(c.args[i], n)))
          return bad("drag-slot takes whole numbers, its time in frames or seconds (0.5s)");
    } else if (c.verb == "swipe") {
      if (c.args.size() < 2 || c.args.size() > 3 || !ParseDirection(c.args[0], d))
        return bad("swipe takes left|right|forward|back PIXELS [TIME]");
      if (!ToInt(c.args[1], n) || n <= 0 || (c.args.size() > 2 && !IsTime(c.args[2])))
        return bad("swipe takes positive whole pixels, its time in frames or seconds (0.25s)");
    } else if (c.verb == "key") {
      KeyCode k{};
      if (c.args.size() != 1 || !ParseKey(c.args[0], k))
        return bad("key takes a key: A-Z, 0-9 or a key name");
    } else if (c.verb == "hold") {
      KeyCode k{};
      if (c.args.size() != 2 || !ParseKey(c.args[0], k) || !ToInt(c.args[1], n) || n <= 0)
        return bad("hold takes a key and a frame count");
    } else if (c.verb == "tab-to") {
      if (c.args.size() < 2 || c.args.size() > 3) return bad("tab-to takes X Z [CONTACT]");
      for (const std::string& a : c.args)
        if (!ToInt(a, n)) return bad("tab-to takes whole numbers");
    } else if (c.verb == "pad") {
      if (c.args.size() != 1 || !PadControlFromName(c.args[0]))
        return bad("pad takes a control: A, B, X, Y, Back, Start, LB, RB, a d-pad or stick way");
    } else if (c.verb == "pad-hold") {
      if (c.args.size() != 2 || !PadControlFromName(c.args[0]) || !ToInt(c.args[1], n) || n <= 0)
        return bad("pad-hold takes a control and a frame count");
    } else if (c.verb == "pad-to") {
      if (c.args.size() < 2 || c.args.size() > 3) return bad("pad-to takes X Z [CONTACT]");
      for (const std::string& a : c.args)
        if (!ToInt(a, n)) return bad("pad-to takes whole numbers");
    } else if (c.verb == "screenshot") {
      if (c.args.size() != 1) return bad("screenshot takes a file name");
    } else if (c.verb == "click") {
      if (c.args.size() != 1) return bad("click takes the name of a button");
    } else if (c.verb == "wait-shown") {
      if (c.args.size() != 1) return bad("wait-shown takes the name of a text or picture");
    } else {
      return bad("unknown command '" + c.verb + "'");
    }
    script.commands_.push_back(std::move(c));
  }
  return script;
}

void PlayScript::Expand(const Command& c, LM& lm) {
  pending_.clear();
  padPending_.clear();
  pendingAt_ = 0;
  auto frames = [&](size_t index, int fallback) {
    int n = fallback;
    if (c.args.size() > index) ToInt(c.args[index], n);
    return std::max(n, 1);
  };
  if (c.verb == "wait") {
    int n = 0;
    ToInt(c.args[0], n);
    pending_.assign(static_cast<size_t>(n), {});
  } else if (c.verb == "wait-idle") {
    idleFramesLeft_ = kMaxIdleWait;
    idleSince_ = Time::time();
  } else if (c.verb == "screenshot") {
    screenshot_ = c.args[0];
    pending_.push_back({});
  } else if (c.verb == "quit") {
    quit_ = true;
  } else if (c.verb == "wait-seconds") {
    waitUntil_ = Time::time() + *ToSeconds(c.args[0]);
  } else if (c.verb == "wait-shown") {
    shownWait_ = ShownWait{c.args[0], Time::time() + kMaxShownWaitSeconds};
  } else if (c.verb == "tap") {
    const Vector2 middle{static_cast<float>(Camera::screenWidth()) / 2,
                         static_cast<float>(Camera::screenHeight()) / 2};
    pending_.push_back({InputEvent::PointerDown(middle)});
    pending_.push_back({InputEvent::PointerUp(middle)});
  } else if (c.verb == "click") {
    const std::optional<Vector2> at = ShownUiCentre(lm.scene(), c.args[0]);
    if (!at) {
      Log::Warning("PlayScript - line " + std::to_string(c.line) + ": no " + c.args[0] +
                   " on show to click");
      return;
    }
    pending_.push_back({InputEvent::PointerDown(*at)});
    pending_.push_back({InputEvent::PointerUp(*at)});
  } else if (c.verb == "key" || c.verb == "hold") {
    KeyCode key{};
    ParseKey(c.args[0], key);
    pending_.push_back({InputEvent::KeyDown(key)});
    if (c.verb == "hold") pending_.resize(pending_.size() + static_cast<size_t>(frames(1, 1)) - 1);
    pending_.push_back({InputEvent::KeyUp(key)});
  } else if (c.verb == "pad" || c.verb == "pad-hold") {
    const PadControl control = *PadControlFromName(c.args[0]);
    padPending_.push_back({{control, true}});
    if (c.verb == "pad-hold")
      padPending_.resize(padPending_.size() + static_cast<size_t>(frames(1, 1)) - 1);
    padPending_.push_back({{control, false}});
    pending_.resize(padPending_.size());
  } else if (c.verb == "tab-to" || c.verb == "pad-to") {
    int x = 0, z = 0, contact = 0;
    ToInt(c.args[0], x);
    ToInt(c.args[1], z);
    if (c.args.size() > 2) ToInt(c.args[2], contact);
    tabTarget_ = TabTarget{x, z, contact, 0, c.verb == "pad-to"};
  } else if (c.verb == "release") {
    pending_.push_back({InputEvent::PointerUp(heldAt_)});
  } else if (c.verb == "drag-slot" || c.verb == "hold-slot") {
    int slot = 0, x = 0, z = 0;
    ToInt(c.args[0], slot);
    ToInt(c.args[1], x);
    ToInt(c.args[2], z);
    if (!lm.camera || !lm.paletteCamera || slot < 0 ||
        slot >= static_cast<int>(lm.uiSlots.size()) ||
        !lm.uiSlots[static_cast<size_t>(slot)]->_shape || !lm.currentHole) {
      Log::Warning("PlayScript - line " + std::to_string(c.line) + ": no shape in slot " +
                   c.args[0]);
      return;
    }
    Shape& shape = *lm.uiSlots[static_cast<size_t>(slot)]->_shape;
    Vector2 from = Screen(*lm.paletteCamera, shape.transform().position());
    Vector3 cell = Flatten(lm.currentHole->startPosition->position()) +
                   Vector3{static_cast<float>(x), 0, static_cast<float>(z)};
    Vector3 aim = cell;
    int contact = -1;
    if (c.args.size() > 4 && ToInt(c.args[4], contact)) {
      // Where the shape stands with that cube on the cell: the drop there takes that cube.
      for (const DropPlacement& p : DropPlacements(shape, cell))
        if (p.contact == contact) aim = {p.position.x, 0, p.position.z};
    }
    Vector2 to = Screen(*lm.camera, aim);
    // A dragged shape rides 0.4 inch above the pointer (where a finger does not hide it): the
    // pointer aims that far below the cell, as a player's does.
    to.y -= 0.4f * GameInput().screenDpi();
    Gesture(from, to, c.args.size() > 3 ? c.args[3] : "30", 30, 20, c.verb == "drag-slot");
  } else if (c.verb == "swipe") {
    ShapeMoveDirection d{};
    ParseDirection(c.args[0], d);
    int pixels = 0;
    ToInt(c.args[1], pixels);
    if (!lm.camera || !lm.currentShape) {
      Log::Warning("PlayScript - line " + std::to_string(c.line) + ": no current shape to swipe");
      return;
    }
    Vector3 at = lm.currentShape->transform().position();
    Vector2 from = Screen(*lm.camera, at);
    Vector2 dir = (Screen(*lm.camera, at + GetDirection(d)) - from).Normalized();
    Vector2 to = from + dir * static_cast<float>(pixels);
    Gesture(from, to, c.args.size() > 2 ? c.args[2] : "20", 20, 10);
  }
}

void PlayScript::Gesture(Vector2 from, Vector2 to, const std::string& time, int defaultFrames,
                         int holdFrames, bool letGo) {
  heldAt_ = to;
  if (auto seconds = GestureSeconds(time)) {
    // The hold as long as its frames last at 60 a second.
    stroke_ = Stroke{from, to, *seconds, holdFrames / 60.0, -1, letGo};
    return;
  }
  int moveFrames = defaultFrames;
  ToInt(time, moveFrames);
  moveFrames = std::max(moveFrames, 1);
  pending_.push_back({InputEvent::PointerDown(from)});
  for (int i = 1; i <= moveFrames; ++i)
    pending_.push_back({InputEvent::PointerMove(
        from + (to - from) * (static_cast<float>(i) / static_cast<float>(moveFrames)))});
  for (int i = 0; i < holdFrames; ++i) pending_.push_back({InputEvent::PointerMove(to)});
  if (letGo) pending_.push_back({InputEvent::PointerUp(to)});
}

bool PlayScript::AtRest(const LM& lm) {
  if (lm.state == GameState::Prepare) return true;  // waiting for the tap to begin
  // The introduction waits for a press once its last line is in.
  if (lm.state == GameState::Intro) return Panel_Intro::inst && Panel_Intro::inst->waitingForHold();
  if (lm.state != GameState::Playing && lm.state != GameState::Over) return false;
  // A solved hole is at rest once its completion sequence has ended.
  if (lm.winInProcess) return false;
  if (lm.rebuildingLevel || lm.undoing || lm.clearingPuzzle || lm.blockPlayerInput > 0 ||
      lm.generationInProcess)
    return false;
  if (lm.currentShape && (lm.currentShape->isMoving || lm.currentShape->isRolling)) return false;
  // A panel fading in or out (the hole-complete screen after a win) takes no input yet.
  if (HalvorInputModule::inst && HalvorInputModule::inst->blockInput()) return false;
  return !lm.paletteRoot || !Tween::IsTweening(lm.paletteRoot->gameObject());
}

std::vector<Vector2> PlayScript::GesturePath(const std::string& line, LM& lm, std::string& error) {
  std::optional<PlayScript> script = Parse(line, error);
  if (!script) return {};
  if (script->commands_.size() != 1 ||
      (script->commands_[0].verb != "tap" && script->commands_[0].verb != "drag-slot" &&
       script->commands_[0].verb != "swipe")) {
    error = "not one gesture: " + line;
    return {};
  }
  script->Expand(script->commands_[0], lm);
  std::vector<Vector2> path;
  for (const std::vector<InputEvent>& frame : script->pending_)
    for (const InputEvent& e : frame) path.push_back(e.position);
  if (path.empty()) error = "nothing to aim at for " + line;
  return path;
}

// Whether the shape in the hand is at the wanted placement: spot (x, z) from the start tile,
// with the given contact cube on it.
static bool AtPlacement(const LM& lm, int x, int z, int contact) {
  const KeyboardPlay* keys = lm.gameObject().GetComponent<KeyboardPlay>();
  if (!keys || !keys->holding() || keys->placements().empty() || !lm.currentHole) return false;
  const KeyboardPlay::Placement& p =
      keys->placements()[static_cast<size_t>(keys->placementIndex())];
  Vector3 cell = Flatten(lm.currentHole->startPosition->position()) +
                 Vector3{static_cast<float>(x), 0, static_cast<float>(z)};
  return Flatten(p.spot) == cell && p.contact == contact;
}

void PlayScript::Feed(InputState& input, LM& lm) {
  if (waitUntil_ >= 0) {
    if (Time::time() < waitUntil_) return;
    waitUntil_ = -1;
  }
  if (idleFramesLeft_ > 0) {
    // A game started afresh (a full reset) starts its clock again.
    if (Time::time() < idleSince_) idleSince_ = Time::time();
    if (!AtRest(lm)) {
      if (idleFramesLeft_ > 1) --idleFramesLeft_;
      if (idleFramesLeft_ > 1 || Time::time() - idleSince_ < kMaxIdleWaitSeconds) return;
    }
    idleFramesLeft_ = 0;
  }
  if (shownWait_) {
    if (!IsReportedInUi(lm.scene(), shownWait_->name)) {
      if (Time::time() < shownWait_->giveUpAt) return;
      Log::Warning("PlayScript - wait-shown: " + shownWait_->name + " never showed");
    }
    shownWait_.reset();
  }
  if (tabTarget_) {
    // One Tab a press and release, looking at the hand in between, as a player would.
    TabTarget& t = *tabTarget_;
    if (t.presses % 2 == 1) {
      if (t.pad) padOut_.push_back({PadControl::DpadRight, false});
      else input.Apply(InputEvent::KeyUp(KeyCode::Tab));
      ++t.presses;
      return;
    }
    if (AtPlacement(lm, t.x, t.z, t.contact)) {
      tabTarget_.reset();
    } else if (t.presses >= 2 * kMaxTabs) {
      Log::Warning("PlayScript - tab-to: no placement at " + std::to_string(t.x) + " " +
                   std::to_string(t.z));
      tabTarget_.reset();
    } else {
      if (t.pad) padOut_.push_back({PadControl::DpadRight, true});
      else input.Apply(InputEvent::KeyDown(KeyCode::Tab));
      ++t.presses;
      return;
    }
  }
  if (stroke_) {
    // In real time: the finger is where the stroke has brought it by now, whatever the frame rate.
    Stroke& s = *stroke_;
    const double now = Time::unscaledTime();
    if (s.start < 0) {
      s.start = now;
      input.Apply(InputEvent::PointerDown(s.from));
    } else if (now - s.start < s.seconds) {
      const float f = static_cast<float>((now - s.start) / s.seconds);
      input.Apply(InputEvent::PointerMove(s.from + (s.to - s.from) * f));
    } else if (now - s.start < s.seconds + s.holdSeconds) {
      input.Apply(InputEvent::PointerMove(s.to));
    } else {
      input.Apply(InputEvent::PointerMove(s.to));
      if (s.letGo) input.Apply(InputEvent::PointerUp(s.to));
      stroke_.reset();
    }
    return;
  }
  while (pendingAt_ >= pending_.size() && next_ < commands_.size() && idleFramesLeft_ == 0 &&
         waitUntil_ < 0 && !tabTarget_ && !shownWait_ && !stroke_)
    Expand(commands_[next_++], lm);
  if (idleFramesLeft_ > 0 || waitUntil_ >= 0 || tabTarget_ || shownWait_ || stroke_) return;
  if (pendingAt_ >= pending_.size()) {
    pending_.clear();
    return;
  }
  for (const InputEvent& e : pending_[pendingAt_]) input.Apply(e);
  if (pendingAt_ < padPending_.size())
    padOut_.insert(padOut_.end(), padPending_[pendingAt_].begin(), padPending_[pendingAt_].end());
  ++pendingAt_;
  if (pendingAt_ >= pending_.size()) {
    pending_.clear();
    padPending_.clear();
    pendingAt_ = 0;
  }
}

std::vector<PadEvent> PlayScript::TakePadEvents() { return std::exchange(padOut_, {}); }

bool PlayScript::usesPad() const {
  return std::any_of(commands_.begin(), commands_.end(),
                     [](const Command& c) { return c.verb.starts_with("pad"); });
}

bool PlayScript::WriteScreenReport(const std::filesystem::path& file, const LM& lm) {
  if (!lm.camera) return false;
  std::ofstream out(file);
  auto line = [&](const char* what, Vector3 world) {
    Vector3 s = lm.camera->WorldToScreenPoint(world);
    out << what << ' ' << static_cast<int>(s.x) << ' '
        << static_cast<int>(static_cast<float>(Camera::screenHeight()) - 1 - s.y) << '\n';
  };
  if (lm.currentHole && lm.currentHole->startPosition)
    line("start", Flatten(lm.currentHole->startPosition->position()));
  if (const Panel_Tutorial* p = Panel_Tutorial::inst;
      p && p->root && p->root->activeInHierarchy()) {
    const std::pair<const UIPosition*, const CanvasGroup*> prompts[] = {
        {p->startPosition, p->startCanvasGroup}, {p->nextPosition, p->nextCanvasGroup},
        {p->endPosition, p->endCanvasGroup},     {p->startPosition2, p->startCanvasGroup2},
        {p->endPosition2, p->endCanvasGroup2},   {p->relaxPosition, p->relaxCanvasGroup}};
    for (auto [marker, group] : prompts)
      if (marker && group && marker->gameObject().activeInHierarchy() && group->alpha > 0.5f &&
          marker->_rect) {
        const Rect r = marker->_rect->ScreenRect();
        out << "prompt " << static_cast<int>(r.x) << ' '
            << static_cast<int>(static_cast<float>(Camera::screenHeight()) - 1 - r.y) << '\n';
      }
  }
  // Last, so that readers of the "WHAT X Y" lines above stop at them.
  out << "hole " << (lm.currentHole ? lm.currentHole->hole : 0) << "\nstate "
      << static_cast<int>(lm.state) << '\n';
  for (const Shape* s : lm.levelShapesOnBoard)
    for (const Side& side : s->sides)
      if (!side.attached)
        for (const Transform* f : side.detachFaces)
          if (f->gameObject().activeInHierarchy() && !IsPlaceholderName(f->gameObject().name))
            line("laid", f->position());
  return static_cast<bool>(out);
}

std::optional<std::filesystem::path> PlayScript::TakeScreenshotRequest() {
  auto r = screenshot_;
  screenshot_.reset();
  return r;
}

}  // namespace brevant
