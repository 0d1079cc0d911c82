// The screens' builders.
#include "ui/widgets/screen_widgets.h"

#include "platform/physics/layers.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"
#include "presentation/palette.h"
#include "ui/widgets/ui_container_fade.h"
#include "ui/widgets/ui_key.h"

namespace brevant::widgets {

Text* TextIn(GameObject& o, int size, TextAnchor alignment, Color colour) {
  Text* t = menu::TextIn(o, size, alignment);
  t->color = colour;
  return t;
}

KeyButton MakeKeyButton(GameObject& parent, UIContainer& container, const std::string& name,
                        Vector2 anchor, Vector2 position, Vector2 size, Color face,
                        const std::string& labelKey, int fontSize) {
  menu::Row row = menu::MakeRow(parent, name, container, anchor, position, size, face, fontSize);
  KeyButton b{row.object, row.key, row.back, row.label, row.object->AddComponent<CanvasGroup>()};
  if (!labelKey.empty()) Localized(b.label->gameObject(), b.label, labelKey);
  return b;
}

FadePanel MakeFadePanel(GameObject& canvas, const std::string& name, bool dim) {
  FadePanel f;
  f.holder = Fill(canvas, name);
  f.root = Fill(*f.holder, name + "Root");
  f.group = f.root->AddComponent<CanvasGroup>();
  f.group->alpha = 0;
  f.dims = dim;
  if (dim) {
    GameObject* backdrop = Fill(*f.root, name + "Dim");
    backdrop->AddComponent<Image>()->color = Color{0, 0, 0, 0.5f};
  }
  f.root->SetActive(false);
  return f;
}

GameObject* MakeCard(const FadePanel& frame, const std::string& name, Vector2 offset, Vector2 size,
                     const Palette& theme) {
  GameObject* card = Box(*frame.root, name, {0.5f, 0.5f}, offset, size);
  RoundedBack(*card, size * 2, 48, theme.colUIBack_Settings.WithAlpha(0.97f));
  return card;
}

void Attach(UIContainer_Fade& panel, const FadePanel& frame) {
  panel.root = frame.root;
  panel._canvasGroup = frame.group;
  panel.slideTime = 0.35f;
  panel.coversScreen = frame.dims;
}

void GoBackFrom(UIContainer& panel) {
  if (UIContainer::currentContainer() == &panel) UIContainer::ForceGoBack();
}

GameObject* MakeCanvas(Scene& scene, const std::string& name, int sortingOrder) {
  GameObject* o = scene.CreateObject(name);
  o->layer = Layers::NameToLayer("UI");
  auto* canvas = o->AddComponent<Canvas>();
  canvas->sortingOrder = sortingOrder;
  canvas->expandToFit = true;
  o->AddComponent<RectTransform>();
  return o;
}

void CanvasFitsReference::Update() {
  auto* canvas = gameObject().GetComponent<Canvas>();
  if (!canvas) return;
  const Vector2 screen = canvas->pixelSize();
  if (screen.x <= 0 || screen.y <= 0) return;
  const Vector2 reference = canvas->referenceResolution;
  canvas->matchWidthOrHeight = screen.x * reference.y > reference.x * screen.y ? 1.0f : 0.0f;
}

}  // namespace brevant::widgets
