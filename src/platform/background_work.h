// How work beside the frame loop runs: on worker threads where the build has them (the desktop
// game, tools, tests), on the main thread between frames where it has none (the browser build).
#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <thread>

namespace brevant {

// Every piece of background work asks this, once, when it starts, and then keeps its way of
// running: with threads it starts its own (std::thread, std::jthread) as it always has; without,
// it is either done in place, when it is short (a save: one deflate of a few kilobytes), or split
// into frame slices, when it is long (a GIF, the sound bank). A browser build without shared
// memory has no threads; a test may take them away (ScopedThreadlessForTesting) to run the
// threadless ways on the desktop.
bool BackgroundThreads();

// How many threads a job may spread over, the caller's among them: the cores (at most 8) with
// threads, 1 without.
unsigned BackgroundWorkerCount();

// Calls work(0) … work(count − 1), spread over BackgroundWorkerCount() threads (the caller's
// among them, each index once, in no fixed order), and returns when all are done. Without
// threads they run here, in order. A fault in one index is thrown here once all have ended (the
// first, when several fail); the other indices still run.
void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& work);

// A worker thread that is asked to stop, and joined, when it goes: std::jthread's promise, which
// the browser build's standard library lacks (so code built for both uses this instead). `work`
// reads the flag between pieces and returns once it is set. Only where BackgroundThreads().
class StoppableThread {
 public:
  explicit StoppableThread(std::function<void(const std::atomic<bool>& stop)> work);
  ~StoppableThread();
  StoppableThread(const StoppableThread&) = delete;
  StoppableThread& operator=(const StoppableThread&) = delete;

 private:
  std::atomic<bool> stop_{false};
  std::thread thread_;  // last: starts once the flag exists
};

// Lowers the calling thread's scheduling priority below the frame loop's (work that may wait a
// little, such as writing a save); where the system has no such thing, nothing happens.
void LowerThisThreadsPriority();

// A long job done on the main thread in bounded pieces: the threadless frame loop calls `slice`
// between frames (RunFrameSlices) while it returns true (more to do). Destroying the handle drops
// what is left; a slice is never cut short.
class FrameSlices {
 public:
  explicit FrameSlices(std::function<bool()> slice);
  ~FrameSlices();
  FrameSlices(const FrameSlices&) = delete;
  FrameSlices& operator=(const FrameSlices&) = delete;

  bool Done() const;
  // Runs the slices left, now, until the job is done (for a caller that must have the result).
  void Finish();

  struct Job;

 private:
  std::shared_ptr<Job> job_;
};

// Runs the slices of every job waiting, in turn, until `budget` is spent (always at least one
// slice when any is waiting), so long work moves on every frame and no frame is held up by much.
// Returns the number of slices run. Called from the main thread only.
int RunFrameSlices(std::chrono::microseconds budget);
// Whether any job has slices left.
bool FrameSlicesPending();

// While one lives, BackgroundThreads() answers false: work started meanwhile takes the
// threadless way (in place or in frame slices), as in the browser.
class ScopedThreadlessForTesting {
 public:
  ScopedThreadlessForTesting();
  ~ScopedThreadlessForTesting();
  ScopedThreadlessForTesting(const ScopedThreadlessForTesting&) = delete;
  ScopedThreadlessForTesting& operator=(const ScopedThreadlessForTesting&) = delete;
};

}  // namespace brevant
