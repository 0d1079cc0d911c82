// Laying out the share prompt's card, the screenshot's heading and the clip preview.
#include "capture/share_widgets.h"

#include <string>

#include "capture/panel_share_prompt.h"
#include "capture/ui_preview_gif.h"
#include "platform/render/camera.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/rounded_rect.h"
#include "presentation/palette.h"
#include "ui/localization_label.h"

namespace brevant {
namespace {

// The recorder's frame, 300 x 534: the prompt shows the screenshot at that size.
constexpr float kPictureWidth = 300, kPictureHeight = 534;
constexpr float kCardWidth = 340, kCardHeight = kPictureHeight + 170;
constexpr int kProgressCells = 10;

GameObject* Box(GameObject& parent, const std::string& name, Vector2 anchor, Vector2 position, Vector2 size) {
  GameObject* o = parent.scene().CreateObject(name, &parent.transform());
  auto* r = o->AddComponent<RectTransform>();
  r->anchorMin = r->anchorMax = r->pivot = anchor;
  r->anchoredPosition = position;
  r->sizeDelta = size;
  return o;
}

GameObject* Filling(GameObject& parent, const std::string& name) {
  GameObject* o = parent.scene().CreateObject(name, &parent.transform());
  o->AddComponent<RectTransform>()->Stretch();
  return o;
}

Image* Back(GameObject& o, Vector2 size, float radius, Color colour) {
  auto* image = o.AddComponent<Image>();
  image->texture = RoundedRectTexture(static_cast<int>(size.x), static_cast<int>(size.y), radius);
  image->color = colour;
  return image;
}

// A keyed text filling `o`, in the current language and refreshed when it changes.
Text* Label(GameObject& o, const char* key, int size) {
  auto* text = o.AddComponent<Text>();
  text->fontSize = size;
  text->alignment = TextAnchor::MiddleCenter;
  text->color = Color::White();
  text->raycastTarget = false;
  auto* label = o.AddComponent<LocalizationLabel>();
  label->targetLabel = text;
  label->stringID = key;
  label->defaultLabelSettings = {LanguageCode::EN, o.GetComponent<RectTransform>()->anchoredPosition.y, size, 1};
  return text;
}

}  // namespace

void BuildSharePromptCard(GameObject& canvas, Panel_SharePrompt& prompt, const Palette& theme) {
  GameObject* root = Filling(canvas, "SharePromptRoot");
  root->SetActive(false);
  prompt.root = root;

  // A click beside the card closes the prompt; the card itself is not part of that.
  GameObject* dim = Filling(*root, "ShareDim");
  dim->AddComponent<Image>()->color = Color::Black().WithAlpha(0.55f);
  dim->AddComponent<Button>()->onClick.Add([&prompt] { prompt.OnClickedCancel(); });

  const Color back = theme.colUIBack_Corners;
  GameObject* card = Box(*root, "ShareBack", {0.5f, 0.5f}, {0, 0}, {kCardWidth, kCardHeight});
  Back(*card, {kCardWidth, kCardHeight}, 24, back.WithAlpha(0.96f));
  prompt.backImageRect = card->GetComponent<RectTransform>();

  GameObject* picture = Box(*card, "ShareRawImage", {0.5f, 1}, {0, -20}, {kPictureWidth, kPictureHeight});
  prompt._rawImage = picture->AddComponent<RawImage>();
  prompt._rawImage->raycastTarget = false;
  prompt.rawImageRect = picture->GetComponent<RectTransform>();

  // While the GIF is made: a line saying so over a bar of ten cells.
  GameObject* saving = Box(*card, "ShareSaving", {0.5f, 0}, {0, 24}, {kPictureWidth, 110});
  Label(*Box(*saving, "ShareSavingText", {0.5f, 1}, {0, 0}, {kPictureWidth, 50}), "SHARE_SAVING", 24);
  const float cell = 26, gap = 4, barWidth = kProgressCells * cell + (kProgressCells - 1) * gap;
  Texture2DRef cellShape = RoundedRectTexture(static_cast<int>(cell * 2), static_cast<int>(cell * 2), 8);
  for (int i = 0; i < kProgressCells; ++i) {
    GameObject* c = Box(*saving, "ShareProgress" + std::to_string(i), {0, 0},
                        {(kPictureWidth - barWidth) / 2 + static_cast<float>(i) * (cell + gap), 14}, {cell, cell});
    auto* image = c->AddComponent<Image>();
    image->texture = cellShape;
    image->raycastTarget = false;
    prompt.saveProgress.push_back(image);
  }
  prompt.colorProgressOn = theme.colPieceOuter;
  prompt.colorProgressOff = Color::White().WithAlpha(0.25f);
  prompt.savingGIF = saving;

  // Once the file is whole: the share button.
  GameObject* buttons = Box(*card, "ShareButtons", {0.5f, 0}, {0, 40}, {220, 76});
  Image* face = Back(*buttons, {220, 76}, 26, theme.colPieceOuter);
  auto* share = buttons->AddComponent<Button>();
  share->targetGraphic = face;
  share->onClick.Add([&prompt] { prompt.OnClickedShare(); });
  Label(*Filling(*buttons, "ShareButtonText"), "SHARE", 30);
  prompt.buttons = buttons;
  saving->SetActive(false);
  buttons->SetActive(false);
}

PictureHeading BuildPictureHeading(GameObject& holder, const Camera& camera, const Palette& theme) {
  GameObject* root = holder.scene().CreateObject(holder.name + "Heading", &holder.transform());
  auto* canvas = root->AddComponent<Canvas>();
  canvas->worldCamera = &camera;
  root->AddComponent<RectTransform>();
  GameObject* band = Filling(*root, "HeadingBand");
  auto* bandRect = band->GetComponent<RectTransform>();
  bandRect->anchorMin = {0, 1};
  bandRect->pivot = {0.5f, 1};
  bandRect->sizeDelta = {0, 110};
  band->AddComponent<Image>()->color = theme.colUIBack_Corners.WithAlpha(0.6f);
  auto* text = Filling(*band, "HeadingText")->AddComponent<Text>();
  text->fontSize = 44;
  text->alignment = TextAnchor::MiddleCenter;
  text->color = Color::White();
  text->raycastTarget = false;
  root->SetActive(false);
  return {root, text};
}

UIPreviewGIF* BuildClipPreview(GameObject& parent, const Palette& theme) {
  constexpr float kWidth = kPictureWidth / 2, kHeight = kPictureHeight / 2, kFrame = 5;
  const Vector2 frameSize{kWidth + 2 * kFrame, kHeight + 2 * kFrame};
  GameObject* frame = Box(parent, "ClipPreview", {0, 0}, {16, 16}, frameSize);
  Back(*frame, frameSize, 10, theme.colUIBack_Corners.WithAlpha(0.9f))->raycastTarget = false;
  GameObject* picture = Box(*frame, "ClipPreviewImage", {0.5f, 0.5f}, {0, 0}, {kWidth, kHeight});
  auto* preview = frame->AddComponent<UIPreviewGIF>();
  preview->preview = picture->AddComponent<RawImage>();
  preview->preview->raycastTarget = false;
  return preview;
}

}  // namespace brevant
