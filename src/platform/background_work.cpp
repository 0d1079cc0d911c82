// Background work with threads, and frame slices without them.
#include "platform/background_work.h"

#if defined(__linux__)
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#endif

#include <algorithm>
#include <atomic>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace brevant {

namespace {

// A WebAssembly build without shared memory cannot start a thread (std::thread throws there).
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
constexpr bool kBuildHasThreads = false;
#else
constexpr bool kBuildHasThreads = true;
#endif

std::atomic<int> g_threadlessForTesting{0};

}  // namespace

bool BackgroundThreads() {
  return kBuildHasThreads && g_threadlessForTesting.load(std::memory_order_relaxed) == 0;
}

unsigned BackgroundWorkerCount() {
  if (!BackgroundThreads()) return 1;
  return std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
}

void LowerThisThreadsPriority() {
#if defined(__linux__)
  // Linux keeps a nice value for each thread: 10 more than the process's leaves the thread a
  // tenth of a core that the frame loop wants, and all of one nobody wants.
  const id_t thread = static_cast<id_t>(::gettid());
  errno = 0;
  const int nice = getpriority(PRIO_PROCESS, thread);
  if (errno == 0) setpriority(PRIO_PROCESS, thread, std::min(nice + 10, 19));
#endif
}

void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& work) {
  const std::size_t threads = std::min<std::size_t>(BackgroundWorkerCount(), count);
  if (threads <= 1) {
    for (std::size_t i = 0; i < count; ++i) work(i);
    return;
  }
  std::atomic<std::size_t> next{0};
  std::mutex faultMutex;
  std::exception_ptr fault;
  auto take = [&] {
    for (std::size_t i; (i = next++) < count;) {
      try {
        work(i);
      } catch (...) {
        std::lock_guard<std::mutex> lock(faultMutex);
        if (!fault) fault = std::current_exception();
      }
    }
  };
  std::vector<std::thread> pool;
  for (std::size_t t = 1; t < threads; ++t) pool.emplace_back(take);
  take();
  for (std::thread& t : pool) t.join();
  // The first fault is the caller's, as if every index had run on its thread.
  if (fault) std::rethrow_exception(fault);
}

StoppableThread::StoppableThread(std::function<void(const std::atomic<bool>& stop)> work)
    : thread_([this, work = std::move(work)] { work(stop_); }) {}

StoppableThread::~StoppableThread() {
  stop_.store(true);
  thread_.join();
}

struct FrameSlices::Job {
  std::function<bool()> slice;
  bool done = false;
};

namespace {

// The jobs with slices left, in the order they began; touched on the main thread only.
std::deque<std::weak_ptr<FrameSlices::Job>>& WaitingJobs() {
  static std::deque<std::weak_ptr<FrameSlices::Job>> jobs;
  return jobs;
}

}  // namespace

FrameSlices::FrameSlices(std::function<bool()> slice)
    : job_(std::make_shared<Job>(Job{std::move(slice), false})) {
  WaitingJobs().push_back(job_);
}

FrameSlices::~FrameSlices() = default;  // the waiting list holds a weak pointer only

bool FrameSlices::Done() const { return job_->done; }

void FrameSlices::Finish() {
  while (!job_->done) job_->done = !job_->slice();
}

int RunFrameSlices(std::chrono::microseconds budget) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point end = Clock::now() + budget;
  std::deque<std::weak_ptr<FrameSlices::Job>>& jobs = WaitingJobs();
  int ran = 0;
  while (!jobs.empty()) {
    std::shared_ptr<FrameSlices::Job> job = jobs.front().lock();
    jobs.pop_front();
    if (!job || job->done) continue;
    if (ran > 0 && Clock::now() >= end) {
      jobs.push_front(job);
      break;
    }
    job->done = !job->slice();
    ++ran;
    // Round robin: a job with more to do waits behind the others.
    if (!job->done) jobs.push_back(job);
  }
  return ran;
}

bool FrameSlicesPending() {
  for (const std::weak_ptr<FrameSlices::Job>& weak : WaitingJobs()) {
    std::shared_ptr<FrameSlices::Job> job = weak.lock();
    if (job && !job->done) return true;
  }
  return false;
}

ScopedThreadlessForTesting::ScopedThreadlessForTesting() { ++g_threadlessForTesting; }
ScopedThreadlessForTesting::~ScopedThreadlessForTesting() { --g_threadlessForTesting; }

}  // namespace brevant
