// A queue of calls to make on a later frame, for services that answer asynchronously.
#pragma once

#include <functional>
#include <vector>

namespace brevant {

class DeferredCalls {
 public:
  // Runs `call` from the Pump() that comes `frames` frames from now (at least one).
  void Post(std::function<void()> call, int frames = 1) {
    pending_.push_back({frames < 1 ? 1 : frames, std::move(call)});
  }
  // Advances one frame and runs the calls that are due, in the order they were posted. Calls
  // posted while running wait for a later frame.
  void Pump() {
    std::vector<std::function<void()>> due;
    std::vector<Entry> waiting;
    for (Entry& e : pending_) {
      if (--e.frames <= 0) due.push_back(std::move(e.call));
      else waiting.push_back(std::move(e));
    }
    pending_ = std::move(waiting);
    for (auto& call : due) call();
  }
  bool empty() const { return pending_.empty(); }

 private:
  struct Entry {
    int frames;
    std::function<void()> call;
  };
  std::vector<Entry> pending_;
};

}  // namespace brevant
