// Owns the running routines of a scene and resumes each when its wait is over.
#pragma once

#include <memory>
#include <vector>

#include "platform/scene/frame_time.h"
#include "platform/scene/routine.h"

namespace brevant {

class Component;

struct RoutineState {
  RoutineId id = 0;
  Component* owner = nullptr;
  const FrameTime* clock = nullptr;
  Routine root;
  std::coroutine_handle<> leaf;
  WakeCondition wake;
  bool done = false;
  bool running = false;
  bool stopRequested = false;
};

class RoutineScheduler {
 public:
  explicit RoutineScheduler(const FrameTime& clock) : clock_(&clock) {}
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  // Runs the routine up to its first wait; returns its id (0 when it finished at once).
  RoutineId Start(Component* owner, Routine routine);
  void Stop(RoutineId id);
  void StopOwner(const Component* owner);
  bool IsRunning(RoutineId id) const;
  size_t RunningCount() const;
  // Resumes every routine whose wait is over, in the order they were started.
  void ResumeDue();
  // Resumes the routines waiting for a fixed step, once the clock has taken that step.
  void ResumeFixedStep();

 private:
  bool Due(const RoutineState& s) const;
  void ResumeWhere(bool (RoutineScheduler::*due)(const RoutineState&) const);
  bool FixedStepDue(const RoutineState& s) const;
  void Resume(RoutineState& s);
  void Collect();

  const FrameTime* clock_;
  RoutineId nextId_ = 1;
  int passDepth_ = 0;  // while > 0, finished routines are freed later
  std::vector<std::unique_ptr<RoutineState>> routines_;
};

}  // namespace brevant
