// The pieces the menu panels are built from in code: placed rectangles, labels (plain or looked up
// in the string tables), rounded backs and pressable rows that are keys of a container.
#pragma once

#include <array>
#include <string>

#include "platform/math/color.h"
#include "platform/math/vector.h"
#include "platform/ui/graphic.h"
#include "platform/ui/texture2d.h"

namespace brevant {

class CanvasGroup;
class GameObject;
class LocalizationLabel;
class RectTransform;
class UIContainer;
class UIKey;
class UIKeyModule_ChangeColour;

namespace menu {

// A child rectangle of `size` hung from `anchor` of its parent (pivot at the same point).
GameObject* Box(GameObject& parent, const std::string& name, Vector2 anchor, Vector2 position,
                Vector2 size);
// A child rectangle filling its parent, inset on every side.
GameObject* Fill(GameObject& parent, const std::string& name, float inset = 0);
// A white text of one size in the object's rectangle; it takes no pointer.
Text* TextIn(GameObject& o, int size, TextAnchor alignment);
// The text shows table key `key` in the current language and follows every language switch;
// `label`, when given, is the object's label of a kind of its own (one that words the text for
// the player's device, say) instead of a plain one.
LocalizationLabel* Localized(GameObject& o, Text* text, const std::string& key,
                             LocalizationLabel* label = nullptr);
// A rounded back of the object's own size.
Image* RoundedBack(GameObject& o, Vector2 size, float radius, Color colour);

// A pressable row: a rounded back that lightens while selected, a label, and a key of
// `container` (pointer and keyboard both submit it).
struct Row {
  GameObject* object = nullptr;
  UIKey* key = nullptr;
  Image* back = nullptr;
  Text* label = nullptr;
};
Row MakeRow(GameObject& parent, const std::string& name, UIContainer& container, Vector2 anchor,
            Vector2 position, Vector2 size, Color back, int fontSize = 24);

// A row's back in another colour, its selected and disabled looks following.
void SetRowColour(Row& row, Color back);
// The same for any key look and the back it colours; the back shows the key's present state.
void SetLookColours(UIKeyModule_ChangeColour& look, Image& back, Color colour);

// Slides a menu's bottom row to `shown` or `hidden` over a second, easing out.
void SlideRow(RectTransform* row, bool show, Vector2 shown, Vector2 hidden);
// Fades a button's group in or out over half a second; it takes the pointer only while shown.
void FadeButton(CanvasGroup* group, bool shown);

// A button's two looks, [0] while its card is closed and [1] while open, cross-fade to `open`.
void SwapIcons(const std::array<CanvasGroup*, 2>& looks, bool open);

// Links keys top to bottom for the up and down keys (nulls skipped).
void ChainVertically(std::initializer_list<UIKey*> keys);

}  // namespace menu
}  // namespace brevant
