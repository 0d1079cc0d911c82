// Routines: C++20 coroutines that the scene advances once per frame (waits, next frame, nesting).
#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "platform/scene/coroutine_support.h"

namespace brevant {

using RoutineId = std::uint64_t;
struct RoutineState;

// The return type of every routine. `co_await` another Routine to run it to its end as a step of
// this one; `co_await Wait(s)`, `WaitUnscaled(s)`, `NextFrame()` or `WaitUntil(pred)` to give the
// frame back.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle h) noexcept;
    void await_resume() const noexcept {}
  };

  struct promise_type {
    RoutineState* root = nullptr;
    std::coroutine_handle<> continuation;
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };

  // Running another routine to its end inside this one.
  struct ChildAwaiter {
    Handle child;
    bool await_ready() const noexcept { return !child || child.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() const noexcept {}
  };

  Routine() = default;
  explicit Routine(Handle h) : h_(h) {}
  Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      Reset();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  ChildAwaiter operator co_await() & noexcept { return {h_}; }
  ChildAwaiter operator co_await() && noexcept { return {h_}; }

  bool valid() const { return static_cast<bool>(h_); }
  bool done() const { return !h_ || h_.done(); }
  Handle handle() const { return h_; }

 private:
  void Reset() {
    if (h_) h_.destroy();
    h_ = {};
  }
  Handle h_;
};

// What a suspended routine waits for.
struct WakeCondition {
  enum class Kind { NextFrame, ScaledTime, UnscaledTime, Predicate, FixedStep };
  Kind kind = Kind::NextFrame;
  std::int64_t afterFrame = 0;      // never resumes in the frame it suspended in
  std::int64_t afterFixedStep = 0;  // a fixed-step wait resumes at the next fixed step after this
  double until = 0;
  std::function<bool()> predicate;
};

namespace routine_detail {
// Records the wake condition on the routine's root and makes `h` the frame to resume.
void Suspend(Routine::Handle h, WakeCondition condition);
double ScaledNow(Routine::Handle h);
double UnscaledNow(Routine::Handle h);
}  // namespace routine_detail

struct NextFrameAwaiter {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const {
    routine_detail::Suspend(h, {WakeCondition::Kind::NextFrame, 0, 0, 0, {}});
  }
  void await_resume() const noexcept {}
};

struct TimeAwaiter {
  double seconds;
  bool unscaled;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const {
    double now = unscaled ? routine_detail::UnscaledNow(h) : routine_detail::ScaledNow(h);
    routine_detail::Suspend(
        h, {unscaled ? WakeCondition::Kind::UnscaledTime : WakeCondition::Kind::ScaledTime,
            0,
            0,
            now + seconds,
            {}});
  }
  void await_resume() const noexcept {}
};

struct PredicateAwaiter {
  std::function<bool()> predicate;
  bool await_ready() const { return false; }
  void await_suspend(Routine::Handle h) {
    routine_detail::Suspend(h, {WakeCondition::Kind::Predicate, 0, 0, 0, std::move(predicate)});
  }
  void await_resume() const noexcept {}
};

struct FixedStepAwaiter {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const {
    routine_detail::Suspend(h, {WakeCondition::Kind::FixedStep, 0, 0, 0, {}});
  }
  void await_resume() const noexcept {}
};

// Resumes in the next frame's routine step.
inline NextFrameAwaiter NextFrame() { return {}; }
// Resumes in the first frame whose scaled game time has passed `seconds` from now.
inline TimeAwaiter Wait(double seconds) { return {seconds, false}; }
// The same in unscaled time (input blocks, throttles).
inline TimeAwaiter WaitUnscaled(double seconds) { return {seconds, true}; }
// Resumes in the first later frame in which `predicate` holds; it is checked once per frame.
inline PredicateAwaiter WaitUntil(std::function<bool()> predicate) {
  return {std::move(predicate)};
}
// Resumes at the next fixed physics step: steps come every fixedDeltaTime of scaled time, none or
// several in one frame, so code that adds fixedDeltaTime per step keeps game time exactly.
inline FixedStepAwaiter WaitForFixedUpdate() { return {}; }

}  // namespace brevant
