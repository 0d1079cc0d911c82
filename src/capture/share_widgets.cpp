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
#include "ui/widgets/menu_parts.h"

namespace brevant {
namespace {

using menu::Box;
using menu::Fill;
using menu::RoundedBack;

// The recorder's frame, 300 x 534: the prompt shows the screenshot at that size.
constexpr float kPictureWidth = 300, kPictureHeight = 534;
// The picture starts 20 below the card's top and ends at 554 of 704, which leaves 150 at the
// bottom for the progress part (up to 134) or the share button (up to 116).
constexpr float kCardWidth = 340, kCardHeight = kPictureHeight + 170;
constexpr int kProgressCells = 10;

// A keyed text filling `o`, in the current language and refreshed when it changes.
Text* Label(GameObject& o, const char* key, int size) {
  Text* text = menu::TextIn(o, size, TextAnchor::MiddleCenter);
  menu::Localized(o, text, key);
  return text;
}

}  // namespace

void BuildSharePromptCard(GameObject& canvas, Panel_SharePrompt& prompt, const Palette& theme) {
  GameObject* root = Fill(canvas, "SharePromptRoot");
  root->SetActive(false);
  prompt.root = root;

  // A click beside the card closes the prompt; the card itself is not part of that.
  GameObject* dim = Fill(*root, "ShareDim");
  dim->AddComponent<Image>()->color = Color::Black().WithAlpha(0.55f);
  dim->AddComponent<Button>()->onClick.Add([&prompt] { prompt.OnClickedCancel(); });

  const Color back = theme.colUIBack_Corners;
  GameObject* card = Box(*root, "ShareBack", {0.5f, 0.5f}, {0, 0}, {kCardWidth, kCardHeight});
  RoundedBack(*card, {kCardWidth, kCardHeight}, 24, back.WithAlpha(0.96f));
  prompt.backImageRect = card->GetComponent<RectTransform>();

  GameObject* picture =
      Box(*card, "ShareRawImage", {0.5f, 1}, {0, -20}, {kPictureWidth, kPictureHeight});
  prompt._rawImage = picture->AddComponent<RawImage>();
  prompt._rawImage->raycastTarget = false;
  prompt.rawImageRect = picture->GetComponent<RectTransform>();

  // While the GIF is made: a line saying so over a bar of ten cells.
  GameObject* saving = Box(*card, "ShareSaving", {0.5f, 0}, {0, 24}, {kPictureWidth, 110});
  Label(*Box(*saving, "ShareSavingText", {0.5f, 1}, {0, 0}, {kPictureWidth, 50}), "SHARE_SAVING",
        24);
  const float cell = 26, gap = 4, barWidth = kProgressCells * cell + (kProgressCells - 1) * gap;
  Texture2DRef cellShape =
      RoundedRectTexture(static_cast<int>(cell * 2), static_cast<int>(cell * 2), 8);
  for (int i = 0; i < kProgressCells; ++i) {
    GameObject* c = Box(*saving, "ShareProgress" + std::to_string(i), {0, 0},
                        {(kPictureWidth - barWidth) / 2 + static_cast<float>(i) * (cell + gap), 14},
                        {cell, cell});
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
  Image* face = RoundedBack(*buttons, {220, 76}, 26, theme.colPieceOuter);
  auto* share = buttons->AddComponent<Button>();
  share->targetGraphic = face;
  share->onClick.Add([&prompt] { prompt.OnClickedShare(); });
  Label(*Fill(*buttons, "ShareButtonText"), "SHARE", 30);
  prompt.buttons = buttons;
  saving->SetActive(false);
  buttons->SetActive(false);
}

PictureHeading BuildPictureHeading(GameObject& holder, const Camera& camera, const Palette& theme) {
  GameObject* root = holder.scene().CreateObject(holder.name + "Heading", &holder.transform());
  auto* canvas = root->AddComponent<Canvas>();
  canvas->worldCamera = &camera;
  root->AddComponent<RectTransform>();
  GameObject* band = Fill(*root, "HeadingBand");
  auto* bandRect = band->GetComponent<RectTransform>();
  bandRect->anchorMin = {0, 1};
  bandRect->pivot = {0.5f, 1};
  bandRect->sizeDelta = {0, 110};
  auto* bandImage = band->AddComponent<Image>();
  bandImage->color = theme.colUIBack_Corners.WithAlpha(kHeadingBandAlpha);
  Text* text = menu::TextIn(*Fill(*band, "HeadingText"), 44, TextAnchor::MiddleCenter);
  root->SetActive(false);
  return {root, text, bandImage};
}

UIPreviewGIF* BuildClipPreview(GameObject& slot, const Palette& theme) {
  constexpr float kFrame = 5;
  GameObject* frame = Fill(slot, "ClipPreview");
  const Vector2 size = slot.GetComponent<RectTransform>()->sizeDelta;
  Image* back =
      RoundedBack(*frame, size, 10, theme.colUIBack_Corners.WithAlpha(kPreviewFrameAlpha));
  back->raycastTarget = false;
  GameObject* picture = Fill(*frame, "ClipPreviewImage", kFrame);
  auto* preview = frame->AddComponent<UIPreviewGIF>();
  preview->frame = back;
  preview->preview = picture->AddComponent<RawImage>();
  preview->preview->raycastTarget = false;
  return preview;
}

}  // namespace brevant
