// Keyboard play: each frame's keys to the board's moves, the HUD's buttons and the key help.
#include "ui/hud/keyboard_play.h"

#include <algorithm>
#include <cmath>

#include "flow/lm.h"
#include "platform/input/input_state.h"
#include "platform/localization/localization_store.h"
#include "platform/render/camera.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/tween/tween_engine.h"
#include "presentation/play_sound.h"
#include "puzzle/board_input.h"
#include "puzzle/shape.h"
#include "puzzle/side.h"
#include "puzzle/slot.h"
#include "ui/hud/ui_score.h"
#include "ui/panels/panel_key_help.h"
#include "ui/widgets/halvor_input_module.h"
#include "ui/widgets/ui_container.h"
#include "ui/widgets/ui_key.h"
#include "ui/widgets/ui_press_buttons.h"

namespace brevant {
namespace {

constexpr KeyCode kUndoKeys[] = {KeyCode::Z, KeyCode::Backspace, KeyCode::U};
constexpr KeyCode kRollKeys[] = {KeyCode::Up, KeyCode::Right, KeyCode::Down, KeyCode::Left,
                                 KeyCode::W,  KeyCode::D,     KeyCode::S,    KeyCode::A};

void Refuse() { PlaySound(SFXType::PIECE_ERROR); }

bool NoPanel() { return UIContainer::containerStack().empty(); }

}  // namespace

std::optional<Vector2> KeyboardPlay::ScreenDirectionFor(KeyCode key) {
  switch (key) {
    case KeyCode::Up:
    case KeyCode::W:
      return Vector2{-1, 1};
    case KeyCode::Right:
    case KeyCode::D:
      return Vector2{1, 1};
    case KeyCode::Down:
    case KeyCode::S:
      return Vector2{1, -1};
    case KeyCode::Left:
    case KeyCode::A:
      return Vector2{-1, -1};
    default:
      return std::nullopt;
  }
}

std::optional<ShapeMoveDirection> KeyboardPlay::RollFor(KeyCode key) {
  auto v = ScreenDirectionFor(key);
  if (!v) return std::nullopt;
  Vector2 n = v->Normalized();
  return SwipeDirectionForAngle(std::atan2(n.x, n.y));
}

LM* KeyboardPlay::Lm() const { return LM::inst; }

bool KeyboardPlay::holding() const {
  const LM* lm = Lm();
  return lm && lm->draggingShape && !lm->isDragging;
}

std::vector<Shape*> KeyboardPlay::PaletteLeftToRight() const {
  const LM* lm = Lm();
  std::vector<Shape*> out;
  if (!lm) return out;
  std::vector<std::pair<float, Shape*>> slots;
  for (size_t i = 0; i < lm->levelShapesInPlay.size() && i < lm->uiSlots.size(); ++i) {
    const Slot* slot = lm->uiSlots[i];
    if (!slot) continue;
    const Transform& holder = slot->_slotTransform ? *slot->_slotTransform : slot->transform();
    float x = lm->paletteCamera ? lm->paletteCamera->WorldToScreenPoint(holder.position()).x
                                : static_cast<float>(i);
    Shape* s = lm->levelShapesInPlay[i];
    slots.emplace_back(x, s && !s->inPlay ? s : nullptr);
  }
  std::stable_sort(slots.begin(), slots.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (auto& [x, s] : slots) out.push_back(s);
  return out;
}

bool KeyboardPlay::CanPick(const LM& lm) const {
  bool settled = !lm.undoing && !lm.clearingPuzzle && !lm.rebuildingLevel && !lm.isSkipping;
  bool shapeDone = !lm.currentShape || lm.showingPieces || lm.draggingShape;
  return NoPanel() && settled && lm.state == GameState::Playing && lm.blockPlayerInput <= 0 &&
         !lm.isDragging && shapeDone;
}

bool KeyboardPlay::CanRoll(const LM& lm) const {
  const Shape* s = lm.currentShape;
  return NoPanel() && lm.state == GameState::Playing && !lm.isSkipping &&
         lm.blockPlayerInput <= 0 && s && !lm.draggingShape && !lm.showingPieces &&
         !lm.isDragging && !s->isMoving && !s->isRolling && !lm.undoing && !lm.clearingPuzzle &&
         !lm.rebuildingLevel;
}

bool KeyboardPlay::PickNeighbour(int step) {
  LM* lm = Lm();
  if (!lm || !CanPick(*lm)) return false;
  const std::vector<Shape*> shapes = PaletteLeftToRight();
  const int count = static_cast<int>(shapes.size());
  if (count == 0) return false;
  int at = step > 0 ? -1 : count;  // from the end the step leaves
  for (int i = 0; i < count; ++i)
    if (shapes[static_cast<size_t>(i)] && shapes[static_cast<size_t>(i)] == lm->draggingShape)
      at = i;
  for (int n = 1; n <= count; ++n) {
    const int i = ((at + step * n) % count + count) % count;
    if (shapes[static_cast<size_t>(i)]) return Pick(i);
  }
  return false;
}

bool KeyboardPlay::Pick(int fromLeft) {
  LM* lm = Lm();
  if (!lm || !CanPick(*lm)) return false;
  std::vector<Shape*> shapes = PaletteLeftToRight();
  if (fromLeft < 0 || fromLeft >= static_cast<int>(shapes.size()) ||
      !shapes[static_cast<size_t>(fromLeft)]) {
    Refuse();
    return false;
  }
  Shape& s = *shapes[static_cast<size_t>(fromLeft)];
  if (lm->draggingShape == &s) return true;
  if (lm->draggingShape) lm->ReturnDraggedShape();
  lm->PickUpShape(s);
  // Every way it may be put down, judged at full size and upright as a dragged shape is.
  Vector3 keepScale = s.transform().localScale();
  s.transform().SetLocalScale(Vector3::One());
  const Side* down = s.GetSideFromFace(GetOpposite(s.currentUp));
  int contacts = down ? std::max<int>(1, static_cast<int>(down->placement.size())) : 1;
  placements_.clear();
  for (Vector3 spot : lm->validDropSpots)
    for (int c = 0; c < contacts; ++c) {
      Vector3 origin = spot + s.GetPlacementOffset(c);
      Vector3 offset{0, 0, 0};
      if (!s.CheckPlacement(spot, {origin.x, 0, origin.z}, offset)) continue;
      Vector3 drop = spot + offset;
      bool seen = std::any_of(placements_.begin(), placements_.end(),
                              [&](const Placement& p) { return p.dropSpot == drop; });
      if (!seen) placements_.push_back({spot, c, drop});
    }
  s.transform().SetLocalScale(keepScale);
  if (placements_.empty()) {
    lm->ReturnDraggedShape();
    Refuse();
    return false;
  }
  placementIndex_ = 0;
  ShowPlacement();
  return true;
}

void KeyboardPlay::ShowPlacement() {
  LM& lm = *Lm();
  Shape& s = *lm.draggingShape;
  lm.dropSpot = placements_[static_cast<size_t>(placementIndex_)].dropSpot;
  lm.hasDropSpot = true;
  Tween::Cancel(s.gameObject());
  s.transform().SetLocalScale(Vector3::One());
  lm.SnapDraggedShape();
}

bool KeyboardPlay::NextPlacement(int step) {
  if (!holding() || placements_.empty()) return false;
  int n = static_cast<int>(placements_.size());
  placementIndex_ = ((placementIndex_ + step) % n + n) % n;
  ShowPlacement();
  return true;
}

bool KeyboardPlay::Drop() {
  LM* lm = Lm();
  if (!holding() || !lm->hasDropSpot) return false;
  lm->PlaceDraggedShape();
  placements_.clear();
  return true;
}

bool KeyboardPlay::PutBack() {
  if (!holding()) return false;
  Lm()->ReturnDraggedShape();
  placements_.clear();
  return true;
}

bool KeyboardPlay::Roll(ShapeMoveDirection d) {
  LM* lm = Lm();
  if (!lm || !CanRoll(*lm)) return false;
  // As a quick flick of the finger rolls it.
  return lm->currentShape->Unfold(d, 0.33f);
}

void KeyboardPlay::UndoKeys(LM& lm) {
  const InputState& in = GameInput();
  bool down = false, held = false, up = false;
  for (KeyCode k : kUndoKeys) {
    down = down || in.GetKeyDown(k);
    held = held || in.GetKey(k);
    up = up || in.GetKeyUp(k);
  }
  // Not in the middle of a gesture: its drop spots or its roll would no longer match the board.
  bool gesture = lm.isDragging || lm.draggingShape;
  if (gesture) resetFired_ = true;  // a key held through the gesture does nothing when let go
  if (down && !gesture) {
    lm.undoPressTimer = 0;
    resetFired_ = false;
  }
  if (held && !resetFired_) {
    // The keys stand in for the undo button: held long enough, the press resets the hole.
    lm.undoPressTimer += scene().time().unscaledDeltaTime;
    if (lm.undoPressTimer >= UILongPressButton::kLongPressSeconds) {
      resetFired_ = true;
      lm.Undo();
    }
  }
  if (up && !held && !resetFired_) {
    lm.undoPressTimer = 0;
    lm.Undo();
  }
}

void KeyboardPlay::CycleLanguage(LM& lm) {
  LocalizationStore& store = LocalizationStore::Instance();
  std::vector<std::string> codes = store.available();
  if (codes.empty()) return;
  auto at = std::find(codes.begin(), codes.end(), store.current());
  std::string next = at == codes.end() || at + 1 == codes.end() ? codes.front() : *(at + 1);
  if (auto code = LanguageFromName(next)) {
    lm.SwitchLanguage(*code);
    lm.SaveGame(false, false);
  }
}

void KeyboardPlay::Update() {
  const InputState& in = GameInput();
  LM* lm = Lm();
  if (lm && holding()) lm->MoveDraggedShapeToSpot(scene().time().deltaTime);

  // Nothing opens over a finger's gesture: the board would lose the gesture's release.
  bool pointerGesture = lm && lm->isDragging;
  if ((in.GetKeyDown(KeyCode::F1) || in.GetKeyDown(KeyCode::Question)) && Panel_KeyHelp::inst &&
      !pointerGesture) {
    Panel_KeyHelp::inst->Toggle();
    return;
  }
  if (!NoPanel()) {
    // Tab leaves the HUD's buttons for the board again.
    if (in.GetKeyDown(KeyCode::Tab) && UIScore::inst &&
        UIContainer::currentContainer() == UIScore::inst)
      UIContainer::ForceGoBack();
    return;
  }
  if (!lm || lm->state != GameState::Playing) return;

  if (in.GetKeyDown(KeyCode::Escape) && PutBack() && HalvorInputModule::inst)
    HalvorInputModule::inst->ClaimBackPress();
  for (int k = 0; k < 5; ++k)
    if (in.GetKeyDown(static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha1) + k))) Pick(k);
  if (in.GetKeyDown(KeyCode::Tab)) {
    if (holding()) {
      NextPlacement(in.GetKey(KeyCode::Shift) ? -1 : 1);
    } else if (UIScore::inst && UIScore::inst->FirstOfferedKey() && !pointerGesture) {
      UIScore::inst->FocusOnThis();
    }
  }
  if (in.GetKeyDown(KeyCode::PreviousShape)) PickNeighbour(-1);
  if (in.GetKeyDown(KeyCode::NextShape)) PickNeighbour(1);
  if ((in.GetKeyDown(KeyCode::Return) || in.GetKeyDown(KeyCode::Space)) && holding()) {
    Drop();
  } else if (holding()) {
    // Right and down go on to the next place, left and up back.
    for (KeyCode k : {KeyCode::Right, KeyCode::Down})
      if (in.GetKeyDown(k)) NextPlacement(1);
    for (KeyCode k : {KeyCode::Left, KeyCode::Up})
      if (in.GetKeyDown(k)) NextPlacement(-1);
  } else {
    for (KeyCode k : kRollKeys)
      if (in.GetKeyDown(k)) Roll(*RollFor(k));
  }
  UndoKeys(*lm);
  if (in.GetKeyDown(KeyCode::H) && UIScore::inst) UIScore::inst->PressHint();
  if (in.GetKeyDown(KeyCode::L)) CycleLanguage(*lm);
}

}  // namespace brevant
