// Builders shared by the screens made in code: boxes, texts, keyed labels, rounded cards and the
// pressable keys of a container, each with the look the rest of the UI uses.
#pragma once

#include <string>

#include "platform/math/color.h"
#include "platform/math/vector.h"
#include "platform/ui/graphic.h"

namespace brevant {

class CanvasGroup;
class GameObject;
class LocalizationLabel;
class Scene;
class UIContainer;
class UIContainer_Fade;
class UIKey;

namespace widgets {

// A rectangle of `size` hung at `anchor` of its parent (pivot there too), `position` from it.
GameObject* Box(GameObject& parent, const std::string& name, Vector2 anchor, Vector2 position, Vector2 size);
// A rectangle filling its parent, inset on every side.
GameObject* Fill(GameObject& parent, const std::string& name, float inset = 0);
// A text of the object that takes no pointer.
Text* TextIn(GameObject& o, int size, TextAnchor alignment, Color colour = Color::White());
// The text shows the table's text for `key` in the current language, and follows changes of it.
LocalizationLabel* Localized(GameObject& o, Text* text, const std::string& key, int size);
// A rounded card of `colour` behind the object's contents.
Image* Card(GameObject& o, Vector2 size, float radius, Color colour);

struct KeyButton {
  GameObject* object = nullptr;
  UIKey* key = nullptr;
  Image* face = nullptr;
  Text* label = nullptr;
  CanvasGroup* group = nullptr;  // fades the button and switches its input
};
// A rounded button that is a key of `container`: a click or Enter on it submits it, keyboard
// focus lightens it, a disabled one greys out. Its label shows the table's text for `labelKey`.
KeyButton MakeKeyButton(GameObject& parent, UIContainer* container, const std::string& name, Vector2 anchor,
                        Vector2 position, Vector2 size, Color face, const std::string& labelKey, int fontSize);

struct FadePanel {
  GameObject* holder = nullptr;  // carries the container; stays active
  GameObject* root = nullptr;    // shown while the panel has focus
  CanvasGroup* group = nullptr;
};
// The frame of a fading panel: a holder filling `canvas` and a root under it with the group the
// container fades, inactive and transparent until the panel first gains focus. With `dim`, a
// darkened backdrop under the root takes the pointer, so the board is out of reach.
FadePanel MakeFadePanel(GameObject& canvas, const std::string& name, bool dim);
// Wires a fading container to its frame (root, group, a short transition).
void Attach(UIContainer_Fade& panel, const FadePanel& frame);

// Steps back from `panel` when it is the current container; a panel that is not on top leaves
// the stack alone, so closing one that was never opened cannot pop an unrelated screen.
void GoBackFrom(UIContainer& panel);

// A canvas over the play screen, drawn in `sortingOrder` among the others.
GameObject* MakeCanvas(Scene& scene, const std::string& name, int sortingOrder);

}  // namespace widgets
}  // namespace brevant
