// Spreads per-frame work of the GIF encoder over the machine's cores.
#pragma once

#include <cstddef>
#include <functional>

namespace brevant {

// Calls work(0) ... work(count - 1), each once and in no fixed order, on up to as many threads
// as there are cores (at most eight, the caller's among them), and returns when all are done.
void ForEachFrameInParallel(std::size_t count, const std::function<void(std::size_t)>& work);

}  // namespace brevant
