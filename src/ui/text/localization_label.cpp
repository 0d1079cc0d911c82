// Label refreshes: text, then size and position for the language.
#include "ui/text/localization_label.h"

#include "platform/scene/game_object.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "ui/text/lm_localization.h"
#include "ui/text/text_format.h"

namespace brevant {

void LocalizationLabel::OnEnable() {
  LMLocalization::onChangedLanguage.Add(this, [this] { UpdateText(); });
  UpdateText();
}

void LocalizationLabel::OnDisable() { LMLocalization::onChangedLanguage.Remove(this); }

void LocalizationLabel::UpdateText() {
  if (!targetLabel) return;
  targetLabel->text = LMLocalization::GetLocalizedString(stringID, targetLabel);
  ApplySizeAndPosition();
}

void LocalizationLabel_Format::UpdateText() {
  if (!targetLabel) return;
  targetLabel->text =
      FormatText(LMLocalization::GetLocalizedString(stringID, targetLabel), arguments);
  ApplySizeAndPosition();
}

void LocalizationLabel::ApplySizeAndPosition() {
  LanguageCode language = LMLocalization::CurrentLanguage();
  const LocalizationSizeDetails* chosen = &defaultLabelSettings;
  for (const LocalizationSizeDetails& o : overrideSettings)
    if (o.targetLanguage == language) {
      chosen = &o;
      break;
    }
  float fallbackY = defaultLabelSettings.yPos;
  if (chosen->fontSize > 0) targetLabel->fontSize = chosen->fontSize;
  RectTransform* r = rect ? rect : gameObject().GetComponent<RectTransform>();
  if (r) r->anchoredPosition.y = chosen->yPos != 0 ? chosen->yPos : fallbackY;
  if (chosen->lineSpacing != 0) targetLabel->lineSpacing = chosen->lineSpacing;
}

void LocalizationLabel::RemapReferences(const CloneMap& map) {
  map.Remap(targetLabel);
  map.Remap(rect);
}

}  // namespace brevant
