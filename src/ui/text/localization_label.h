// A scene label that shows a keyed text in the current language, with a size, a height and a
// line spacing per language, and refreshes itself when the language changes.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "ui/text/language_code.h"

namespace brevant {

class RectTransform;
class Text;

struct LocalizationSizeDetails {
  LanguageCode targetLanguage = LanguageCode::EN;
  float yPos = 0;         // 0: keep the fallback height
  int fontSize = 20;      // 0 or less: keep the text's size
  float lineSpacing = 1;  // 0: keep the text's spacing
};

class LocalizationLabel : public ComponentOf<LocalizationLabel> {
 public:
  Text* targetLabel = nullptr;
  RectTransform* rect = nullptr;  // null: this object's own rectangle
  std::string stringID;
  LocalizationSizeDetails defaultLabelSettings;
  std::vector<LocalizationSizeDetails> overrideSettings;

  virtual void UpdateText();

  void OnEnable() override;
  void OnDisable() override;
  void RemapReferences(const CloneMap& map) override;

 protected:
  // The settings of the current language (the first override for it, else the default).
  void ApplySizeAndPosition();
};

// A label whose text fills placeholders {0}, {1}, ... with its arguments.
class LocalizationLabel_Format : public ComponentOf<LocalizationLabel_Format, LocalizationLabel> {
 public:
  std::vector<std::string> arguments;
  void UpdateText() override;
};

}  // namespace brevant
