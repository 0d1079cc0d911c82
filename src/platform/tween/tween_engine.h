// Tweens: values animated over a duration with an ease, owned and advanced by the scene.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/vector.h"
#include "platform/render/material.h"
#include "platform/scene/frame_time.h"
#include "platform/tween/ease.h"

namespace brevant {

class GameObject;

// Components that have an alpha (renderers, UI graphics, canvas groups) or a colour to tween.
class AlphaTarget {
 public:
  virtual ~AlphaTarget() = default;
  virtual float GetAlpha() const = 0;
  virtual void SetAlpha(float alpha) = 0;
};
class ColorTarget {
 public:
  virtual ~ColorTarget() = default;
  virtual Color GetColor() const = 0;
  virtual void SetColor(Color color) = 0;
};

using TweenValue = std::array<float, 4>;

struct TweenState {
  std::uint64_t id = 0;
  const void* target = nullptr;  // what Cancel matches: an object, a component or a material
  const void* owner = nullptr;   // the object a component target lives on: its removal cancels too
  std::function<TweenValue()> get;
  std::function<void(const TweenValue&)> set;
  TweenValue from{}, to{};
  float duration = 0;
  float delay = 0;
  float elapsed = 0;
  Ease ease = Ease::Linear;
  bool unscaled = false;
  bool started = false;
  bool cancelled = false;
  std::function<void()> onComplete;
};

// A handle to set the options of a tween just made; valid until the tween ends.
class TweenRef {
 public:
  explicit TweenRef(TweenState* s) : s_(s) {}
  TweenRef& SetEase(Ease e) {
    s_->ease = e;
    return *this;
  }
  TweenRef& SetDelay(float seconds) {
    s_->delay = seconds;
    return *this;
  }
  TweenRef& SetUnscaled(bool on = true) {
    s_->unscaled = on;
    return *this;
  }
  TweenRef& OnComplete(std::function<void()> f) {
    s_->onComplete = std::move(f);
    return *this;
  }
  // The tween starts from this value instead of the target's value when it begins.
  TweenRef& SetFrom(const TweenValue& v) {
    s_->from = v;
    s_->started = true;
    return *this;
  }
  std::uint64_t id() const { return s_->id; }

 private:
  TweenState* s_;
};

class TweenEngine {
 public:
  explicit TweenEngine(const FrameTime& clock) : clock_(&clock) {}

  TweenRef Add(std::unique_ptr<TweenState> state);
  // Stops every tween of the target where it is; no completion callback runs.
  void CancelTarget(const void* target);
  void Cancel(std::uint64_t id);
  bool IsTweening(const void* target) const;
  size_t Count() const;
  // Advances every tween by this frame's time; finished tweens land exactly on their end value.
  void Advance();

 private:
  const FrameTime* clock_;
  std::uint64_t nextId_ = 1;
  std::vector<std::unique_ptr<TweenState>> tweens_;
};

// The tween calls the game makes, on the scene of the target.
namespace Tween {
TweenRef Move(GameObject& target, Vector3 to, float duration);
TweenRef MoveLocal(GameObject& target, Vector3 to, float duration);
TweenRef Scale(GameObject& target, Vector3 to, float duration);
// The alpha of the first component of the object that has one.
TweenRef Alpha(GameObject& target, float to, float duration);
TweenRef ColorTo(GameObject& target, Color to, float duration);
// A named colour property of a shared material; stops with Cancel(material).
TweenRef MaterialColor(Material& material, const std::string& property, Color to, float duration);
// A plain value handed to `set` each frame; cancelled with its owner.
TweenRef Value(GameObject& owner, float from, float to, float duration,
               std::function<void(float)> set);
void Cancel(GameObject& target);
void Cancel(Material& material);
bool IsTweening(const GameObject& target);
}  // namespace Tween

}  // namespace brevant
