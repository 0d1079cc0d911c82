// Counts the bytes this test program holds on the heap through operator new, so a test can bound
// what a piece of work takes at its peak.
#pragma once

#include <cstddef>

namespace brevant::test {

class HeapMeter {
 public:
  // Starts a new measure: the peak is counted from what is held now.
  static void Restart();
  // The most held at once since Restart, above what was held then.
  static std::size_t PeakSinceRestart();
};

}  // namespace brevant::test
