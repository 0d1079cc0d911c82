// Background work: ParallelFor with and without threads, and frame slices (order, budget, drop).
#include "platform/background_work.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace brevant {
namespace {

using namespace std::chrono_literals;

// Every index is worked exactly once, with threads and without; without, in order and on the
// caller's thread.
TEST(BackgroundWork, ParallelForWorksEachIndexOnce) {
  for (bool threadless : {false, true}) {
    std::optional<ScopedThreadlessForTesting> noThreads;
    if (threadless) noThreads.emplace();
    EXPECT_EQ(BackgroundThreads(), !threadless);
    const std::size_t count = 1000;
    std::vector<std::atomic<int>> seen(count);
    std::vector<std::size_t> order;
    const std::thread::id caller = std::this_thread::get_id();
    std::atomic<bool> elsewhere{false};
    ParallelFor(count, [&](std::size_t i) {
      ++seen[i];
      if (std::this_thread::get_id() != caller) elsewhere = true;
      if (threadless) order.push_back(i);
    });
    for (std::size_t i = 0; i < count; ++i) ASSERT_EQ(seen[i].load(), 1) << i;
    if (threadless) {
      EXPECT_FALSE(elsewhere.load());
      for (std::size_t i = 0; i < count; ++i) ASSERT_EQ(order[i], i);
    }
  }
  EXPECT_GE(BackgroundWorkerCount(), 1u);
  ScopedThreadlessForTesting noThreads;
  EXPECT_EQ(BackgroundWorkerCount(), 1u);
}

// A fault in the work reaches the caller once every index has run, whichever thread it was on.
TEST(BackgroundWork, ParallelForHandsAFaultToTheCaller) {
  const std::size_t count = 64;
  std::vector<std::atomic<int>> seen(count);
  EXPECT_THROW(ParallelFor(count,
                           [&](std::size_t i) {
                             ++seen[i];
                             if (i % 16 == 5)
                               throw std::runtime_error("index " + std::to_string(i));
                           }),
               std::runtime_error);
  for (std::size_t i = 0; i < count; ++i) ASSERT_EQ(seen[i].load(), 1) << i;
}

// A thread that lowers its priority is ten steps nicer than the thread that started it (Linux
// keeps a nice value a thread); the starter keeps its own.
TEST(BackgroundWork, ALoweredThreadIsTenStepsNicer) {
#if defined(__linux__)
  const int before = getpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()));
  int lowered = 0;
  std::thread([&] {
    LowerThisThreadsPriority();
    lowered = getpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()));
  }).join();
  EXPECT_EQ(lowered, std::min(before + 10, 19));
  EXPECT_EQ(getpriority(PRIO_PROCESS, static_cast<id_t>(::gettid())), before);
#else
  GTEST_SKIP() << "no per-thread priority here";
#endif
}

// Two jobs take turns, one slice each, until each says it is done; a job dropped before its end
// runs no more.
TEST(BackgroundWork, FrameSlicesTakeTurnsUntilDone) {
  std::string trace;
  auto counter = [&trace](char name, int slices) {
    return [&trace, name, left = slices]() mutable {
      trace += name;
      return --left > 0;
    };
  };
  FrameSlices a(counter('a', 3));
  auto b = std::make_unique<FrameSlices>(counter('b', 5));
  FrameSlices c(counter('c', 1));
  EXPECT_TRUE(FrameSlicesPending());
  // A budget of zero still runs one slice a call.
  EXPECT_EQ(RunFrameSlices(0us), 1);
  EXPECT_EQ(RunFrameSlices(0us), 1);
  EXPECT_EQ(RunFrameSlices(0us), 1);
  EXPECT_EQ(trace, "abc");
  EXPECT_TRUE(c.Done());
  EXPECT_FALSE(a.Done());
  b.reset();
  // A long budget runs everything left: a's last two, none of b's.
  EXPECT_EQ(RunFrameSlices(10s), 2);
  EXPECT_EQ(trace, "abcaa");
  EXPECT_TRUE(a.Done());
  EXPECT_FALSE(FrameSlicesPending());
  EXPECT_EQ(RunFrameSlices(10s), 0);
}

// A job whose caller needs the result now runs its slices at once, and is then done for the
// frame loop too.
TEST(BackgroundWork, FinishRunsTheSlicesLeftNow) {
  int made = 0;
  FrameSlices job([&made] { return ++made < 4; });
  EXPECT_EQ(RunFrameSlices(0us), 1);
  job.Finish();
  EXPECT_EQ(made, 4);
  EXPECT_TRUE(job.Done());
  EXPECT_EQ(RunFrameSlices(10s), 0);
}

// A slice that overruns the budget ends the round: the next job waits for the next frame.
TEST(BackgroundWork, ASliceOverTheBudgetEndsTheFrame) {
  int slow = 0;
  int quick = 0;
  FrameSlices first([&slow] {
    std::this_thread::sleep_for(5ms);
    return ++slow < 2;
  });
  FrameSlices second([&quick] { return ++quick < 2; });
  EXPECT_EQ(RunFrameSlices(1ms), 1);
  EXPECT_EQ(slow, 1);
  EXPECT_EQ(quick, 0);
  while (RunFrameSlices(1ms) > 0) {
  }
  EXPECT_EQ(slow, 2);
  EXPECT_EQ(quick, 2);
}

}  // namespace
}  // namespace brevant
