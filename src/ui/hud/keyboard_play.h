// Keyboard play: the arrows (or WASD) roll the current shape, 1 to 5 take a palette shape into the
// hand, Tab moves it between the places it may go, Enter or Space puts it down and Escape puts it
// back; Z, Backspace or U undo (held, they reset the hole), H asks for a hint, Tab with nothing in
// the hand moves to the HUD's buttons, F1 or '?' shows the keys and L changes the language. With a
// shape in the hand the arrows move it between its places too (a game controller's d-pad), and
// the shoulder buttons take the palette's next shape.
#pragma once

#include <optional>
#include <vector>

#include "platform/input/key_code.h"
#include "platform/math/vector.h"
#include "platform/scene/component.h"
#include "puzzle/vocabulary.h"

namespace brevant {

class LM;
class Shape;

class KeyboardPlay : public ComponentOf<KeyboardPlay> {
 public:
  // One way to put the shape in the hand down: one of its contact cubes on one offered tile.
  struct Placement {
    Vector3 spot;      // the offered tile
    int contact = 0;   // which of the shape's bottom cubes sits on it
    Vector3 dropSpot;  // where the shape's origin goes (ground level)
  };

  // The screen direction a roll key stands for. The board's grid runs along the screen's
  // diagonals, so each arrow is turned an eighth of a turn to the left: up is up-left (+z).
  static std::optional<Vector2> ScreenDirectionFor(KeyCode key);
  // The roll of that screen direction, by the swipe table.
  static std::optional<ShapeMoveDirection> RollFor(KeyCode key);

  bool holding() const;
  const std::vector<Placement>& placements() const { return placements_; }
  int placementIndex() const { return placementIndex_; }
  // The palette's shapes from left to right as the player sees them (null where a slot's shape is
  // already on the board).
  std::vector<Shape*> PaletteLeftToRight() const;

  // The actions, each false when it cannot be done now.
  bool Pick(int fromLeft);
  // The next shape still in the palette, left (-1) or right (+1) of the one in the hand (from
  // the left or right end when the hand is empty), round the palette.
  bool PickNeighbour(int step);
  bool NextPlacement(int step);
  bool Drop();
  bool PutBack();
  bool Roll(ShapeMoveDirection d);

  void Update() override;

 private:
  LM* Lm() const;
  bool CanPick(const LM& lm) const;
  bool CanRoll(const LM& lm) const;
  void ShowPlacement();
  void UndoKeys(LM& lm);
  void CycleLanguage(LM& lm);

  std::vector<Placement> placements_;
  int placementIndex_ = 0;
  bool resetFired_ = false;
};

}  // namespace brevant
