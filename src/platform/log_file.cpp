// Writing the log to a file in the data folder.
#include "platform/log_file.h"

#include <unistd.h>

#include <cstdio>
#include <memory>
#include <system_error>

#include "platform/local/atomic_file.h"
#include "platform/log.h"

namespace brevant {
namespace {

struct FileCloser {
  void operator()(std::FILE* f) const {
    if (f) std::fclose(f);
  }
};

}  // namespace

std::optional<std::filesystem::path> LogToFile(const std::filesystem::path& folder) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  const std::filesystem::path file = folder / kLogFileName;
  if (std::filesystem::exists(file, ec))
    std::filesystem::rename(file, folder / kPreviousLogFileName, ec);
  // Never through a link, nor into a pipe or device, whatever stands at the log's name.
  std::string problem;
  const int fd = OpenPlainFileForWriting(file, false, &problem);
  std::shared_ptr<std::FILE> out(fd >= 0 ? ::fdopen(fd, "w") : nullptr, FileCloser{});
  if (!out) {
    if (fd >= 0) ::close(fd);
    Log::Warning("Log - cannot write the log file " + file.string() + " (" +
                 (problem.empty() ? std::string("cannot open it") : problem) +
                 "); the log stays on the terminal");
    return std::nullopt;
  }
  // Each line is flushed, so the file holds everything up to a crash.
  Log::SetSink([out](LogLevel level, std::string_view message) {
    std::fprintf(out.get(), "[%s] %.*s\n", Log::LevelName(level), static_cast<int>(message.size()),
                 message.data());
    std::fflush(out.get());
  });
  Log::SetEcho(false);
  return file;
}

void StopLogFile() {
  Log::SetSink({});
  Log::SetEcho(true);
}

}  // namespace brevant
