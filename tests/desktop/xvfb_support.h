// Running the game, or this test binary, under a virtual X server for tests that need a window.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "support/run_process.h"

namespace brevant::testing {

// Each run gets its own X server on a display the server picks itself, so window tests can run
// side by side.
inline std::vector<std::string> UnderXvfb(std::vector<std::string> argv,
                                          const std::string& size = "1280x1024") {
  argv.insert(argv.begin(), {"/bin/bash", BREVANT_TEST_SUPPORT_DIR "/with_xvfb.sh", size});
  return argv;
}

// A folder of the running test's own: "<temp>/<prefix>-<pid>-<test name>", with the slash of a
// parameterised case's name made a dash, so the folder is one level deep and goes whole.
inline std::filesystem::path TestFolder(const std::string& prefix) {
  std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
  std::replace(name.begin(), name.end(), '/', '-');
  return std::filesystem::temp_directory_path() /
         (prefix + "-" + std::to_string(::getpid()) + "-" + name);
}

// Mesa's software rasteriser starts a thread per core for every window; two are plenty for the
// tests' small windows, and CTest runs many windows side by side.
inline const std::vector<std::string>& X11Env() {
  static const std::vector<std::string> env = {"SDL_VIDEODRIVER=x11", "LP_NUM_THREADS=2"};
  return env;
}

// For a test that needs a GL context in this process: without a display the test runs itself
// again under Xvfb and reports that run's outcome. True when the caller should go on here.
inline bool HaveDisplayOrRerun() {
  const char* display = std::getenv("DISPLAY");
  if (display && *display) return true;
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string filter =
      std::string("--gtest_filter=") + info->test_suite_name() + "." + info->name();
  std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
  auto r = RunProcess(UnderXvfb({self, filter}), "", X11Env());
  EXPECT_EQ(r.status, 0) << r.out << r.err;
  EXPECT_NE(r.out.find("[  PASSED  ] 1 test"), std::string::npos) << r.out;
  return false;
}

}  // namespace brevant::testing
