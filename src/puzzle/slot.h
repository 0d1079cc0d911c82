// A palette slot: offers one shape at half size and places itself in the palette strip by how many
// shapes the hole has.
#pragma once

#include "platform/math/vector.h"
#include "platform/scene/component.h"

namespace brevant {

class Shape;
class Transform;

class Slot : public ComponentOf<Slot> {
 public:
  int slotID = 0;
  Transform* _slotTransform = nullptr;
  Shape* _shape = nullptr;
  Transform* _start = nullptr;
  Transform* _end = nullptr;
  bool wiggling = false;
  float wiggletimer = 2;
  int oldPiecesInPlay = -1;

  void Update() override;
  void RemapReferences(const CloneMap& map) override;

  void Populate(int slot, Shape* s);
  void Attach();
  void Wiggle();
  void OnSelected();

  // The holder's local position for `pieces` shapes in the palette, between strip ends a and b.
  static Vector3 LayoutPosition(int slotID, int pieces, Vector3 a, Vector3 b);
};

}  // namespace brevant
