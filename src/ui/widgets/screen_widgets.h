// Builders of the screens made in code, on top of the menu parts: texts in a colour, the fading
// frame of a panel and its buttons, the canvases the screens stand on, and the safe step back.
#pragma once

#include <string>

#include "platform/math/color.h"
#include "platform/math/vector.h"
#include "platform/scene/component.h"
#include "platform/ui/graphic.h"
#include "ui/widgets/menu_parts.h"

namespace brevant {

class CanvasGroup;
class GameObject;
class Scene;
class UIContainer;
class UIContainer_Fade;
class UIKey;
struct Palette;

namespace widgets {

using menu::Box;
using menu::Fill;
using menu::Localized;
using menu::RoundedBack;

// A text of the object in `colour` that takes no pointer.
Text* TextIn(GameObject& o, int size, TextAnchor alignment, Color colour = Color::White());

struct KeyButton {
  GameObject* object = nullptr;
  UIKey* key = nullptr;
  Image* face = nullptr;
  Text* label = nullptr;
  CanvasGroup* group = nullptr;  // fades the button and switches its input
};
// A rounded button that is a key of `container` (a click or Enter on it submits it, keyboard
// focus lightens it, a disabled one dims), in a group of its own; its label shows the table's
// text for `labelKey` (none when empty).
KeyButton MakeKeyButton(GameObject& parent, UIContainer& container, const std::string& name,
                        Vector2 anchor, Vector2 position, Vector2 size, Color face,
                        const std::string& labelKey, int fontSize);

struct FadePanel {
  GameObject* holder = nullptr;  // carries the container; stays active
  GameObject* root = nullptr;    // shown while the panel has focus
  CanvasGroup* group = nullptr;
  bool dims = false;  // has the darkened backdrop
};
// The frame of a fading panel: a holder filling `canvas` and a root under it with the group the
// container fades, inactive and transparent until the panel first gains focus. With `dim`, a
// darkened backdrop under the root takes the pointer, so the board is out of reach.
FadePanel MakeFadePanel(GameObject& canvas, const std::string& name, bool dim);
// The card a panel over play shows its content on: a rounded back of the theme's settings colour,
// `size` units, its centre `offset` from the middle of the frame's root.
GameObject* MakeCard(const FadePanel& frame, const std::string& name, Vector2 offset, Vector2 size,
                     const Palette& theme);
// Wires a fading container to its frame (root, group, a short transition).
void Attach(UIContainer_Fade& panel, const FadePanel& frame);

// Steps back from `panel` when it is the current container; a panel that is not on top leaves
// the stack alone, so closing one that was never opened cannot pop an unrelated screen.
void GoBackFrom(UIContainer& panel);

// A canvas over the play screen, drawn in `sortingOrder` among the others.
GameObject* MakeCanvas(Scene& scene, const std::string& name, int sortingOrder);

// Keeps a canvas's whole reference area on the screen whatever its shape: scaled with the
// screen's height when the screen is wider than the reference, with its width when narrower.
// Tall cards laid out for a phone then fit a landscape monitor too.
class CanvasFitsReference : public ComponentOf<CanvasFitsReference> {
 public:
  void Update() override;
};

}  // namespace widgets
}  // namespace brevant
