// A text label that floats at a fixed height above the object it follows, and fades in or out.
#pragma once

#include <string>

#include "platform/math/color.h"
#include "platform/math/vector.h"
#include "platform/scene/component.h"

namespace brevant {

class Text;
class Transform;

class TextMeshUpdate : public ComponentOf<TextMeshUpdate> {
 public:
  Text* uiText = nullptr;
  Transform* _transform = nullptr;  // the label's own transform
  Transform* target = nullptr;      // the object followed
  Vector3 offset;                   // x and z from the target; y is the label's height

  void Update() override;
  void RemapReferences(const CloneMap& map) override;

  // Shows `score` white, at once opaque with `flash` (else clear), fading at 1 a second to
  // `alpha`. The font size is not used.
  void ShowScore(const std::string& score, int fontSize, float alpha, bool flash);
  // Shows `score` in `c`, with no fade.
  void ShowScoreColor(const std::string& score, int fontSize, Color c);
  void Clear();
  bool fading() const { return fading_; }

 private:
  void Place();
  bool fading_ = false;
  float fadeTo_ = 0;
};

}  // namespace brevant
