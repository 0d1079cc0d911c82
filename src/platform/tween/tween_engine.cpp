// Advancing tweens, and the tween calls on objects and materials.
#include "platform/tween/tween_engine.h"

#include <algorithm>

#include "platform/application.h"
#include "platform/log.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"

namespace brevant {

// Keeps the running tweens and advances them by the frame's time. The calls in the Tween namespace
// pack a getter, a setter and an end value of up to four floats into a TweenState, and Add numbers
// it and takes ownership. Advance interpolates and writes through the setter; cancelling only sets
// a flag, and the next Advance drops the flagged entries. Each state is its own heap object, so
// the pointer in the returned TweenRef survives growth of the list but not that removal.
TweenRef TweenEngine::Add(std::unique_ptr<TweenState> state) {
  state->id = nextId_++;
  TweenState* raw = state.get();
  tweens_.push_back(std::move(state));
  return TweenRef(raw);
}

// Flagging instead of erasing keeps the list intact when a setter cancels tweens while Advance is
// looping over it.
void TweenEngine::CancelTarget(const void* target) {
  for (auto& t : tweens_)
    if (t->target == target || t->owner == target) t->cancelled = true;
}

void TweenEngine::Cancel(std::uint64_t id) {
  for (auto& t : tweens_)
    if (t->id == id) t->cancelled = true;
}

bool TweenEngine::IsTweening(const void* target) const {
  return std::any_of(tweens_.begin(), tweens_.end(),
                     [target](const auto& t) { return t->target == target && !t->cancelled; });
}

size_t TweenEngine::Count() const {
  return static_cast<size_t>(
      std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return !t->cancelled; }));
}

void TweenEngine::Advance() {
  // Tweens added by a completion callback wait for the next frame.
  size_t count = tweens_.size();
  std::vector<std::function<void()>> completions;
  for (size_t i = 0; i < count; ++i) {
    TweenState& t = *tweens_[i];
    if (t.cancelled) continue;
    float dt = t.unscaled ? clock_->unscaledDeltaTime : clock_->deltaTime;
    if (t.delay > 0) {
      t.delay -= dt;
      if (t.delay > 0) continue;
      dt = -t.delay;
      t.delay = 0;
    }
    if (!t.started) {
      t.from = t.get();
      t.started = true;
    }
    t.elapsed += dt;
    float p = t.duration > 0 ? t.elapsed / t.duration : 1.0f;
    bool finished = p >= 1.0f;
    float e = finished ? 1.0f : Evaluate(t.ease, p);
    TweenValue v;
    for (size_t k = 0; k < 4; ++k) v[k] = t.from[k] + (t.to[k] - t.from[k]) * e;
    t.set(finished ? t.to : v);
    if (finished) {
      t.cancelled = true;
      if (t.onComplete) completions.push_back(std::move(t.onComplete));
    }
  }
  tweens_.erase(
      std::remove_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return t->cancelled; }),
      tweens_.end());
  for (auto& f : completions) f();
}

namespace Tween {
namespace {

TweenValue FromVector(Vector3 v) { return {v.x, v.y, v.z, 0}; }
Vector3 ToVector(const TweenValue& v) { return {v[0], v[1], v[2]}; }
TweenValue FromColor(Color c) { return {c.r, c.g, c.b, c.a}; }
Color ToColor(const TweenValue& v) { return {v[0], v[1], v[2], v[3]}; }

TweenRef Make(GameObject& owner, const void* target, std::function<TweenValue()> get,
              std::function<void(const TweenValue&)> set, TweenValue to, float duration) {
  auto s = std::make_unique<TweenState>();
  s->target = target;
  s->get = std::move(get);
  s->set = std::move(set);
  s->to = to;
  s->duration = Application::reducedMotion ? duration * Application::kReducedMotionTime : duration;
  return owner.scene().tweens().Add(std::move(s));
}

}  // namespace

TweenRef Move(GameObject& target, Vector3 to, float duration) {
  Transform* t = &target.transform();
  return Make(
      target, &target, [t] { return FromVector(t->position()); },
      [t](const TweenValue& v) { t->SetPosition(ToVector(v)); }, FromVector(to), duration);
}

TweenRef MoveLocal(GameObject& target, Vector3 to, float duration) {
  Transform* t = &target.transform();
  return Make(
      target, &target, [t] { return FromVector(t->localPosition()); },
      [t](const TweenValue& v) { t->SetLocalPosition(ToVector(v)); }, FromVector(to), duration);
}

TweenRef Scale(GameObject& target, Vector3 to, float duration) {
  Transform* t = &target.transform();
  return Make(
      target, &target, [t] { return FromVector(t->localScale()); },
      [t](const TweenValue& v) { t->SetLocalScale(ToVector(v)); }, FromVector(to), duration);
}

TweenRef Alpha(GameObject& target, float to, float duration) {
  AlphaTarget* a = target.GetComponent<AlphaTarget>();
  if (!a) Log::Warning("Tween::Alpha on '" + target.name + "', which has nothing with an alpha");
  return Make(
      target, &target,
      [a] {
        return TweenValue{a ? a->GetAlpha() : 0, 0, 0, 0};
      },
      [a](const TweenValue& v) {
        if (a) a->SetAlpha(v[0]);
      },
      {to, 0, 0, 0}, duration);
}

TweenRef ColorTo(GameObject& target, Color to, float duration) {
  ColorTarget* c = target.GetComponent<ColorTarget>();
  if (!c) Log::Warning("Tween::ColorTo on '" + target.name + "', which has no colour");
  return Make(
      target, &target, [c] { return FromColor(c ? c->GetColor() : Color::White()); },
      [c](const TweenValue& v) {
        if (c) c->SetColor(ToColor(v));
      },
      FromColor(to), duration);
}

TweenRef MaterialColor(Material& material, const std::string& property, Color to, float duration) {
  auto s = std::make_unique<TweenState>();
  Material* m = &material;
  s->target = m;
  s->get = [m, property] { return FromColor(m->GetColor(property)); };
  s->set = [m, property](const TweenValue& v) { m->SetColor(property, ToColor(v)); };
  s->to = FromColor(to);
  s->duration = Application::reducedMotion ? duration * Application::kReducedMotionTime : duration;
  return Scene::CurrentOrDie().tweens().Add(std::move(s));
}

TweenRef Value(GameObject& owner, float from, float to, float duration,
               std::function<void(float)> set) {
  TweenRef r = Make(
      owner, &owner,
      [from] {
        return TweenValue{from, 0, 0, 0};
      },
      [set = std::move(set)](const TweenValue& v) { set(v[0]); }, {to, 0, 0, 0}, duration);
  return r;
}

void Cancel(GameObject& target) { target.scene().tweens().CancelTarget(&target); }
void Cancel(Material& material) { Scene::CurrentOrDie().tweens().CancelTarget(&material); }
bool IsTweening(const GameObject& target) { return target.scene().tweens().IsTweening(&target); }

}  // namespace Tween
}  // namespace brevant
