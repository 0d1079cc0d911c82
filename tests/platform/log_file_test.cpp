// The log file: every line in it and none echoed, and a folder that cannot hold it leaves the
// log where it was.
#include "platform/log_file.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/log.h"

namespace brevant {
namespace {

std::string Read(const std::filesystem::path& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(LogFile, EveryLevelGoesToTheFileAndAFailedOpenKeepsTheTerminal) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("brevant-logfile-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  auto file = LogToFile(dir);
  ASSERT_TRUE(file);
  Log::Info("an info line");
  Log::Warning("a warning line");
  Log::Error("an error line");
  StopLogFile();
  Log::Info("after the file is closed");
  EXPECT_EQ(Read(*file), "[info] an info line\n[warning] a warning line\n[error] an error line\n");

  // A folder below a plain file cannot be made: the log stays as it was, on the terminal.
  const std::filesystem::path blocker = dir / "plain-file";
  std::ofstream(blocker) << "x";
  EXPECT_FALSE(LogToFile(blocker / "logs"));
  Log::Info("still logged");
  EXPECT_TRUE(Log::Contains("still logged"));
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace brevant
