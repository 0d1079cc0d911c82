// Per-frame work on a few threads that take the next index as they become free.
#include "capture/parallel_frames.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace brevant {

void ForEachFrameInParallel(std::size_t count, const std::function<void(std::size_t)>& work) {
  const std::size_t cores = std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, 8);
  const std::size_t threads = std::min(cores, count);
  if (threads <= 1) {
    for (std::size_t i = 0; i < count; ++i) work(i);
    return;
  }
  std::atomic<std::size_t> next{0};
  std::mutex faultMutex;
  std::exception_ptr fault;
  auto take = [&] {
    for (std::size_t i = next++; i < count; i = next++) {
      try {
        work(i);
      } catch (...) {
        std::lock_guard<std::mutex> lock(faultMutex);
        if (!fault) fault = std::current_exception();
      }
    }
  };
  {
    std::vector<std::jthread> helpers;
    helpers.reserve(threads - 1);
    for (std::size_t t = 1; t < threads; ++t) helpers.emplace_back(take);
    take();
  }
  // The first fault is the caller's, as if the work had run on its thread alone.
  if (fault) std::rethrow_exception(fault);
}

}  // namespace brevant
