// The load work meter: libzip's entry calls are wrapped here (this program's definitions come
// before the shared library's), each counting and then calling libzip's own.
#include "load_work_meter.h"

#include <dlfcn.h>
#include <zip.h>

#include <atomic>
#include <fstream>
#include <string>

namespace brevant::test {
namespace {

std::atomic<std::uint64_t> entriesOpened{0}, bytesInflated{0};

template <typename Function>
Function Next(const char* name) {
  return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

std::uint64_t BytesReadByThisProcess() {
  std::ifstream io("/proc/self/io");
  std::string key;
  std::uint64_t value = 0;
  while (io >> key >> value)
    if (key == "rchar:") return value;
  return 0;
}

LoadWork Now() { return {BytesReadByThisProcess(), entriesOpened.load(), bytesInflated.load()}; }

}  // namespace

LoadWorkMeter::LoadWorkMeter() : start_(Now()) {}

LoadWork LoadWorkMeter::Done() const {
  const LoadWork now = Now();
  return {now.bytesRead - start_.bytesRead, now.entriesOpened - start_.entriesOpened,
          now.bytesInflated - start_.bytesInflated};
}

}  // namespace brevant::test

extern "C" {

zip_file_t* zip_fopen_index(zip_t* archive, zip_uint64_t index, zip_flags_t flags) {
  static const auto next =
      brevant::test::Next<zip_file_t* (*)(zip_t*, zip_uint64_t, zip_flags_t)>("zip_fopen_index");
  ++brevant::test::entriesOpened;
  return next(archive, index, flags);
}

zip_int64_t zip_fread(zip_file_t* file, void* out, zip_uint64_t size) {
  static const auto next =
      brevant::test::Next<zip_int64_t (*)(zip_file_t*, void*, zip_uint64_t)>("zip_fread");
  const zip_int64_t got = next(file, out, size);
  if (got > 0) brevant::test::bytesInflated += static_cast<std::uint64_t>(got);
  return got;
}

}  // extern "C"
