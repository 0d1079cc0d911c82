// The heap meter: this test program's operator new and delete, on malloc, keeping a running
// total of the bytes held and its peak (malloc_usable_size gives each block's size back on free).
#include "heap_meter.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// The running state shared by operator new, operator delete and HeapMeter. The atomics have
// constant initial values, so they are ready even for allocations made while other globals are
// being constructed.
std::atomic<std::size_t> g_held{0};
std::atomic<std::size_t> g_peak{0};
std::atomic<std::size_t> g_base{0};

void* Take(std::size_t size) {
  // malloc may answer a zero-size request with null, which the next line would mistake for running
  // out of memory.
  void* p = std::malloc(size == 0 ? 1 : size);
  if (p == nullptr) throw std::bad_alloc();
  const std::size_t held = g_held.fetch_add(malloc_usable_size(p)) + malloc_usable_size(p);
  std::size_t peak = g_peak.load();
  // A failed exchange reloads peak, so the loop ends once another thread has recorded a higher
  // one.
  while (held > peak && !g_peak.compare_exchange_weak(peak, held)) {
  }
  return p;
}

void Give(void* p) noexcept {
  if (p == nullptr) return;
  // The size has to be read while the block is still allocated, so this comes before free.
  g_held.fetch_sub(malloc_usable_size(p));
  std::free(p);
}

}  // namespace

void* operator new(std::size_t size) { return Take(size); }
void* operator new[](std::size_t size) { return Take(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return Take(size);
  } catch (...) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return Take(size);
  } catch (...) {
    return nullptr;
  }
}
void operator delete(void* p) noexcept { Give(p); }
void operator delete[](void* p) noexcept { Give(p); }
void operator delete(void* p, std::size_t) noexcept { Give(p); }
void operator delete[](void* p, std::size_t) noexcept { Give(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { Give(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { Give(p); }

namespace brevant::test {

void HeapMeter::Restart() {
  g_base = g_held.load();
  g_peak = g_base.load();
}

std::size_t HeapMeter::PeakSinceRestart() {
  const std::size_t peak = g_peak.load(), base = g_base.load();
  // The subtraction is unsigned, so without growth the answer is 0 rather than a wrapped value.
  return peak > base ? peak - base : 0;
}

}  // namespace brevant::test
