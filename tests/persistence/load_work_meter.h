// Counts the work a save load does through what it calls outside the game: bytes read from files
// (the kernel's count for this process), ZIP entries opened and bytes inflated out of them. A test
// bounds the work a damaged file makes the loader do with it, not the time, which depends on the
// machine and its load.
#pragma once

#include <cstdint>

namespace brevant::test {

struct LoadWork {
  std::uint64_t bytesRead = 0;      // by read calls of any thread of this process
  std::uint64_t entriesOpened = 0;  // ZIP entries opened for reading
  std::uint64_t bytesInflated = 0;  // bytes read out of opened entries
};

// The work done since it was made.
class LoadWorkMeter {
 public:
  LoadWorkMeter();
  LoadWork Done() const;

 private:
  LoadWork start_;
};

}  // namespace brevant::test
