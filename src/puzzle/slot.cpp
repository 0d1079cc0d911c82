// Palette slots: binding a shape, putting it back, the invitation wiggle and the strip layout.
#include "puzzle/slot.h"

#include <string>

#include "persistence/save_data.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/layers.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/tween/tween_engine.h"
#include "puzzle/board.h"
#include "puzzle/hole.h"
#include "puzzle/shape.h"

namespace brevant {

// Offers a shape in the palette and keeps its holder in the right spot on the strip. Populate
// binds the shape and calls Attach, which puts it under the holder at half size; selecting the
// slot hands the shape to LM and hides the slot. While LM shows the pieces, Update runs the wiggle
// on hole 1 and moves the holder when the number of shapes in play changes.
void Slot::RemapReferences(const CloneMap& map) {
  map.Remap(_slotTransform);
  map.Remap(_shape);
  map.Remap(_start);
  map.Remap(_end);
}

// A null shape is accepted: the slot is still named and shown, but holds nothing.
void Slot::Populate(int slot, Shape* s) {
  slotID = slot;
  gameObject().name = "Slot_" + std::to_string(slot);
  _shape = s;
  Attach();
  if (s) {
    s->_slot = this;
    s->gameObject().SetActive(true);
  }
  gameObject().SetActive(true);
}

void Slot::Attach() {
  if (!_shape) return;
  Transform& t = _shape->transform();
  t.SetParent(_slotTransform ? _slotTransform : &transform(), false);
  t.SetLocalPosition(Vector3::Zero());
  if (_shape->internalFacesRoot) _shape->internalFacesRoot->gameObject().SetActive(false);
  t.SetLocalScale({0.5f, 0.5f, 0.5f});
  if (_shape->paletteCollider) _shape->paletteCollider->SetEnabled(true);
  _shape->inPlay = false;
  _shape->SetLayer(Layers::NameToLayer(PALLETTE_SHAPES_LAYER), nullptr);
}

void Slot::Wiggle() {
  if (wiggling || !_slotTransform) return;
  wiggling = true;
  _slotTransform->SetLocalScale({2, 2, 2});
  Tween::Scale(_slotTransform->gameObject(), {1, 1, 1}, 1.0f)
      .SetEase(Ease::OutBounce)
      .OnComplete([this] { wiggling = false; });
}

void Slot::OnSelected() {
  if (Board::inst && _shape) Board::inst->SetCurrentShape(_shape);
  gameObject().SetActive(false);
}

Vector3 Slot::LayoutPosition(int id, int pieces, Vector3 a, Vector3 b) {
  Vector3 d = b - a;
  Vector3 m = (a + b) * 0.5f;
  float w = 0.33f;
  if (pieces == 4) {
    m = m - d * 0.15f;
    w = 0.28f;
  }
  switch (id) {
    case 1:
      return m - d * w;
    case 2:
      return m + d * w;
    case 3:
      return m - d * (2 * w);
    case 4:
      return m + d * (2 * w);
    default:
      return m;
  }
}

void Slot::Update() {
  Board* board = Board::inst;
  if (!board || !board->showingPieces) return;
  // The invitation wiggle belongs to the first campaign hole, not to a save that is still on it:
  // a first daily played from a fresh save would otherwise wiggle its whole palette, its shapes
  // up to twice their size and overlapping in the strip.
  const Hole* hole = board->currentHole;
  if (_shape && hole && hole->holeType == GameType::Campaign && hole->hole == 1) {
    if (_shape->inPlay) {
      if (_slotTransform) _slotTransform->SetLocalRotation(Quaternion::Identity());
      _shape->transform().SetLocalRotation(Quaternion::Identity());
    } else if (scene().time().time > static_cast<double>(wiggletimer)) {
      wiggletimer = static_cast<float>(scene().time().time) + 2;
      Wiggle();
    }
  }
  int count = static_cast<int>(board->levelShapesInPlay.size());
  if (count == oldPiecesInPlay) return;
  oldPiecesInPlay = count;
  if (!_slotTransform || !_start || !_end) return;
  _slotTransform->SetLocalPosition(
      LayoutPosition(slotID, count, _start->localPosition(), _end->localPosition()));
}

}  // namespace brevant
