// The screens' builders.
#include "ui/screen_widgets.h"

#include <cmath>

#include "platform/physics/layers.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/rounded_rect.h"
#include "ui/localization_label.h"
#include "ui/ui_container_fade.h"
#include "ui/ui_key.h"
#include "ui/ui_key_look_modules.h"

namespace brevant::widgets {

GameObject* Box(GameObject& parent, const std::string& name, Vector2 anchor, Vector2 position, Vector2 size) {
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

Text* TextIn(GameObject& o, int size, TextAnchor alignment, Color colour) {
  auto* t = o.AddComponent<Text>();
  t->fontSize = size;
  t->alignment = alignment;
  t->color = colour;
  t->raycastTarget = false;
  return t;
}

// A label keeps its rectangle's height as its own setting: one left at 0 would be moved to 0.
LocalizationLabel* Localized(GameObject& o, Text* text, const std::string& key, int size) {
  auto* l = o.AddComponent<LocalizationLabel>();
  l->targetLabel = text;
  l->stringID = key;
  l->defaultLabelSettings = {LanguageCode::EN, o.GetComponent<RectTransform>()->anchoredPosition.y, size, 1};
  return l;
}

Image* Card(GameObject& o, Vector2 size, float radius, Color colour) {
  auto* image = o.AddComponent<Image>();
  image->texture =
      RoundedRectTexture(static_cast<int>(std::lround(size.x)), static_cast<int>(std::lround(size.y)), radius);
  image->color = colour;
  return image;
}

KeyButton MakeKeyButton(GameObject& parent, UIContainer* container, const std::string& name, Vector2 anchor,
                        Vector2 position, Vector2 size, Color face, const std::string& labelKey, int fontSize) {
  KeyButton b;
  b.object = Box(parent, name, anchor, position, size);
  b.group = b.object->AddComponent<CanvasGroup>();
  // Twice the pixels of its box, so the corners stay smooth on a large window.
  b.face = Card(*b.object, size * 2, 40, face);
  b.key = b.object->AddComponent<UIKey>();
  b.key->container = container;
  auto* look = b.object->AddComponent<UIKeyModule_ChangeColour>();
  look->key = b.key;
  look->targetImage = b.face;
  look->standardColour = face;
  look->highlightedColor = Lerp(face, Color::White(), 0.4f).WithAlpha(face.a);
  look->disabledColor = Lerp(face, Color{0.5f, 0.5f, 0.5f, 1}, 0.6f).WithAlpha(face.a * 0.6f);
  b.key->modules.push_back(look);
  GameObject* text = Fill(*b.object, name + "Label", 8);
  b.label = TextIn(*text, fontSize, TextAnchor::MiddleCenter);
  b.label->wrap = false;
  if (!labelKey.empty()) Localized(*text, b.label, labelKey, fontSize);
  return b;
}

FadePanel MakeFadePanel(GameObject& canvas, const std::string& name, bool dim) {
  FadePanel f;
  f.holder = Fill(canvas, name);
  f.root = Fill(*f.holder, name + "Root");
  f.group = f.root->AddComponent<CanvasGroup>();
  f.group->alpha = 0;
  if (dim) {
    GameObject* backdrop = Fill(*f.root, name + "Dim");
    backdrop->AddComponent<Image>()->color = Color{0, 0, 0, 0.5f};
  }
  f.root->SetActive(false);
  return f;
}

void Attach(UIContainer_Fade& panel, const FadePanel& frame) {
  panel.root = frame.root;
  panel._canvasGroup = frame.group;
  panel.slideTime = 0.35f;
}

void GoBackFrom(UIContainer& panel) {
  if (UIContainer::currentContainer() == &panel) UIContainer::ForceGoBack();
}

GameObject* MakeCanvas(Scene& scene, const std::string& name, int sortingOrder) {
  GameObject* o = scene.CreateObject(name);
  o->layer = Layers::NameToLayer("UI");
  o->AddComponent<Canvas>()->sortingOrder = sortingOrder;
  o->AddComponent<RectTransform>();
  return o;
}

}  // namespace brevant::widgets
