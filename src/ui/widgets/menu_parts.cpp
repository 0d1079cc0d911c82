// Building menu pieces: rectangles, labels, backs and key rows.
#include "ui/widgets/menu_parts.h"

#include <algorithm>
#include <vector>

#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/rounded_rect.h"
#include "platform/ui/ui_tweens.h"
#include "ui/text/localization_label.h"
#include "ui/widgets/ui_container.h"
#include "ui/widgets/ui_key.h"
#include "ui/widgets/ui_key_look_modules.h"

namespace brevant::menu {

GameObject* Box(GameObject& parent, const std::string& name, Vector2 anchor, Vector2 position,
                Vector2 size) {
  GameObject* o = parent.scene().CreateObject(name, &parent.transform());
  auto* r = o->AddComponent<RectTransform>();
  r->anchorMin = r->anchorMax = r->pivot = anchor;
  r->anchoredPosition = position;
  r->sizeDelta = size;
  return o;
}

GameObject* Fill(GameObject& parent, const std::string& name, float inset) {
  GameObject* o = parent.scene().CreateObject(name, &parent.transform());
  o->AddComponent<RectTransform>()->Stretch(inset);
  return o;
}

Text* TextIn(GameObject& o, int size, TextAnchor alignment) {
  auto* t = o.AddComponent<Text>();
  t->fontSize = size;
  t->alignment = alignment;
  t->color = Color::White();
  t->raycastTarget = false;
  t->mirrorForRightToLeft = true;
  return t;
}

LocalizationLabel* Localized(GameObject& o, Text* text, const std::string& key,
                             LocalizationLabel* label) {
  LocalizationLabel* l = label ? label : o.AddComponent<LocalizationLabel>();
  l->targetLabel = text;
  l->stringID = key;
  // The label keeps its rectangle's height as its own: one left at 0 would be moved to 0.
  l->defaultLabelSettings = {LanguageCode::EN, o.GetComponent<RectTransform>()->anchoredPosition.y,
                             text->fontSize, 1};
  if (o.activeInHierarchy()) l->UpdateText();
  return l;
}

Image* RoundedBack(GameObject& o, Vector2 size, float radius, Color colour) {
  auto* image = o.AddComponent<Image>();
  image->texture = RoundedRectTexture(static_cast<int>(size.x), static_cast<int>(size.y), radius);
  image->color = colour;
  return image;
}

Row MakeRow(GameObject& parent, const std::string& name, UIContainer& container, Vector2 anchor,
            Vector2 position, Vector2 size, Color back, int fontSize) {
  Row row;
  row.object = Box(parent, name, anchor, position, size);
  row.back = RoundedBack(*row.object, size, 18, back);
  row.key = row.object->AddComponent<UIKey>();
  row.key->container = &container;
  auto* look = row.object->AddComponent<UIKeyModule_ChangeColour>();
  look->key = row.key;
  look->targetImage = row.back;
  row.key->modules.push_back(look);
  SetRowColour(row, back);
  GameObject* label = Fill(*row.object, name + "Label", 8);
  row.label = TextIn(*label, fontSize, TextAnchor::MiddleCenter);
  row.label->wrap = false;
  return row;
}

void SetRowColour(Row& row, Color back) {
  SetLookColours(*row.object->GetComponent<UIKeyModule_ChangeColour>(), *row.back, back);
}

void SetLookColours(UIKeyModule_ChangeColour& look, Image& back, Color colour) {
  look.standardColour = colour;
  look.highlightedColor = Lerp(colour, Color::White(), 0.4f).WithAlpha(std::max(colour.a, 0.95f));
  look.disabledColor = colour.WithAlpha(colour.a * 0.5f);
  const UIKey* key = look.key;
  back.color = key && key->disabled   ? look.disabledColor
               : key && key->selected ? look.highlightedColor
                                      : colour;
}

void SlideRow(RectTransform* row, bool show, Vector2 shown, Vector2 hidden) {
  if (!row) return;
  Tween::CancelComponent(*row);
  Tween::AnchoredPosition(*row, show ? shown : hidden, 1).SetEase(Ease::OutQuad);
}

void FadeButton(CanvasGroup* group, bool shown) {
  if (!group) return;
  Tween::CancelComponent(*group);
  Tween::Alpha(*group, shown ? 1.0f : 0.0f, 0.5f);
  group->interactable = group->blocksRaycasts = shown;
}

void SwapIcons(const std::array<CanvasGroup*, 2>& looks, bool open) {
  if (looks[0]) Tween::Alpha(*looks[0], open ? 0.0f : 1.0f, 0.5f);
  if (looks[1]) Tween::Alpha(*looks[1], open ? 1.0f : 0.0f, 0.5f);
}

void ChainVertically(std::initializer_list<UIKey*> keys) {
  std::vector<UIKey*> live;
  for (UIKey* k : keys)
    if (k) live.push_back(k);
  for (size_t i = 0; i + 1 < live.size(); ++i) {
    live[i]->selectOnDown = live[i + 1];
    live[i + 1]->selectOnUp = live[i];
  }
}

}  // namespace brevant::menu
