// A pulsing highlight every two seconds: a 2D widget grows and fades, or a 3D marker grows and
// shifts colour, with a sound a marker makes at most three times while a hole is played.
#pragma once

#include "platform/math/color.h"
#include "platform/scene/component.h"

namespace brevant {

class CanvasGroup;
class Image;
class RectTransform;
class Renderer;
class Transform;

class UIBounce : public ComponentOf<UIBounce> {
 public:
  enum class ColorMode { _Color = 0, _TintColor = 1 };
  static constexpr double kPeriodSeconds = 2;

  bool isUI = true;
  RectTransform* shareBounceRect = nullptr;
  Image* shareBounceImage = nullptr;
  CanvasGroup* canvasReuiredForSound = nullptr;  // sounds only while it is mostly visible
  bool playSound = false;
  Transform* shareBounceTransform = nullptr;
  Renderer* shareBounceRenderer = nullptr;
  Color colorOn = Color::White(), colorOff = Color::Clear();
  ColorMode colMmode = ColorMode::_Color;
  int bounceCount = 3;
  bool alwaysBounce = false;
  double nextBounce = 0;

  void OnEnable() override;
  void Update() override;
  void RemapReferences(const CloneMap& map) override;

 private:
  const char* ColourProperty() const {
    return colMmode == ColorMode::_Color ? "_Color" : "_TintColor";
  }
  void ResetLook();
  void Pulse();
};

}  // namespace brevant
