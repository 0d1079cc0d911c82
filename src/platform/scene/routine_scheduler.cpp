// Starting, resuming and stopping routines.
#include "platform/scene/routine_scheduler.h"

#include <algorithm>

namespace brevant {

// Keeps one heap-allocated state per routine, in start order, and drives the coroutines by hand.
// Start runs the first step at once; after that, each pass applies a due test to the states and
// resumes the leaf of those that pass. Stopping only sets a flag, and Collect frees flagged or
// finished states later, so a pass or a running coroutine never has its state freed under it.
RoutineScheduler::~RoutineScheduler() { routines_.clear(); }

RoutineId RoutineScheduler::Start(Component* owner, Routine routine) {
  if (!routine.valid() || routine.done()) return 0;
  auto state = std::make_unique<RoutineState>();
  state->id = nextId_++;
  state->owner = owner;
  state->clock = clock_;
  state->root = std::move(routine);
  state->root.handle().promise().root = state.get();
  state->leaf = state->root.handle();
  // Taken before the move below empties `state`. The reference stays good when the vector grows,
  // as only the owning pointers move.
  RoutineState& s = *state;
  routines_.push_back(std::move(state));
  RoutineId id = s.id;
  Resume(s);
  if (s.done || s.stopRequested) {
    Collect();
    return 0;
  }
  return id;
}

void RoutineScheduler::Resume(RoutineState& s) {
  s.running = true;
  s.leaf.resume();
  s.running = false;
  if (s.root.done()) s.done = true;
}

bool RoutineScheduler::Due(const RoutineState& s) const {
  if (s.done || s.stopRequested || s.running) return false;
  if (clock_->frameCount <= s.wake.afterFrame) return false;
  switch (s.wake.kind) {
    case WakeCondition::Kind::NextFrame:
      return true;
    case WakeCondition::Kind::ScaledTime:
      return clock_->time >= s.wake.until;
    case WakeCondition::Kind::UnscaledTime:
      return clock_->unscaledTime >= s.wake.until;
    case WakeCondition::Kind::Predicate:
      return !s.wake.predicate || s.wake.predicate();
    case WakeCondition::Kind::FixedStep:
      return false;  // resumed by the fixed-step pass
  }
  return true;
}

bool RoutineScheduler::FixedStepDue(const RoutineState& s) const {
  if (s.done || s.stopRequested || s.running) return false;
  return s.wake.kind == WakeCondition::Kind::FixedStep &&
         clock_->fixedStepCount > s.wake.afterFixedStep;
}

void RoutineScheduler::ResumeWhere(bool (RoutineScheduler::*due)(const RoutineState&) const) {
  // Routines started during this pass have run their first step already; they wait their turn.
  ++passDepth_;
  // A resumed routine may call Start, which can reallocate the vector, hence the index and a fresh
  // pointer each turn. Nothing is erased meanwhile, as passDepth_ is above zero.
  size_t count = routines_.size();
  for (size_t i = 0; i < count; ++i) {
    RoutineState* s = routines_[i].get();
    if ((this->*due)(*s)) Resume(*s);
  }
  --passDepth_;
  Collect();
}

void RoutineScheduler::ResumeDue() { ResumeWhere(&RoutineScheduler::Due); }
void RoutineScheduler::ResumeFixedStep() { ResumeWhere(&RoutineScheduler::FixedStepDue); }

void RoutineScheduler::Collect() {
  // A Stop or Start made from inside a pass ends here; the outermost pass collects once its depth
  // is back to zero.
  if (passDepth_ > 0) return;
  // A routine that is running right now (it stopped itself) is freed once it has suspended.
  routines_.erase(std::remove_if(routines_.begin(), routines_.end(),
                                 [](const std::unique_ptr<RoutineState>& s) {
                                   return !s->running && (s->done || s->stopRequested);
                                 }),
                  routines_.end());
}

void RoutineScheduler::Stop(RoutineId id) {
  for (auto& s : routines_)
    if (s->id == id) s->stopRequested = true;
  Collect();
}

void RoutineScheduler::StopOwner(const Component* owner) {
  bool any = false;
  for (auto& s : routines_)
    if (s->owner == owner) {
      s->stopRequested = true;
      any = true;
    }
  // Most components own no routine: nothing to free then.
  if (any) Collect();
}

// Ids only count up, so the id of a freed routine finds nothing and gives false.
bool RoutineScheduler::IsRunning(RoutineId id) const {
  for (const auto& s : routines_)
    if (s->id == id) return !s->done && !s->stopRequested;
  return false;
}

size_t RoutineScheduler::RunningCount() const {
  size_t n = 0;
  for (const auto& s : routines_)
    if (!s->done && !s->stopRequested) ++n;
  return n;
}

}  // namespace brevant
