// Routine frames: nesting by symmetric transfer, waits recorded on the root's state.
#include <exception>
#include <string>

#include "platform/log.h"
#include "platform/scene/routine_scheduler.h"

namespace brevant {

// Links nested routines into one chain that shares the root's state, whose leaf is the frame to
// resume next. Awaiting a child moves the leaf down to it, and finishing a child moves it back to
// the parent. Only the outermost routine has no continuation, so its end marks the whole chain
// done.
std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
  promise_type& p = h.promise();
  if (p.continuation && p.root && !p.root->stopRequested) {
    p.root->leaf = p.continuation;
    return p.continuation;
  }
  if (p.root && !p.continuation) p.root->done = true;
  return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
  std::string what = "unknown exception";
  try {
    throw;
  } catch (const std::exception& e) {
    what = e.what();
  } catch (...) {
  }
  Log::Error("Routine stopped by an exception: " + what);
  if (root) {
    root->done = true;
    // Final suspension still follows, and this flag keeps a failed child from resuming its parent,
    // so the exception ends the whole chain and the parent cannot catch it.
    root->stopRequested = true;
  }
}

std::coroutine_handle<> Routine::ChildAwaiter::await_suspend(Handle parent) noexcept {
  RoutineState* root = parent.promise().root;
  child.promise().root = root;
  child.promise().continuation = parent;
  if (root) root->leaf = child;
  // The child was created suspended; returning its handle starts it at once without growing the
  // stack.
  return child;
}

namespace routine_detail {

void Suspend(Routine::Handle h, WakeCondition condition) {
  RoutineState* root = h.promise().root;
  if (!root) return;
  // Stamped here, replacing the zeros the awaiters pass, so a wait is measured from the frame and
  // fixed step it began in.
  condition.afterFrame = root->clock->frameCount;
  condition.afterFixedStep = root->clock->fixedStepCount;
  root->wake = std::move(condition);
  root->leaf = h;
}

double ScaledNow(Routine::Handle h) {
  RoutineState* root = h.promise().root;
  return root ? root->clock->time : 0.0;
}

double UnscaledNow(Routine::Handle h) {
  RoutineState* root = h.promise().root;
  return root ? root->clock->unscaledTime : 0.0;
}

}  // namespace routine_detail
}  // namespace brevant
