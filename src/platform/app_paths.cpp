// Content and data folder resolution.
#include "platform/app_paths.h"

#include <cstdlib>
#include <mutex>
#include <system_error>

#include "platform/log.h"

namespace brevant {
namespace {
// Resolves the content folder anew at each request but remembers the data folder in g_dataDir.
// DataDir and SetDataDir share that path under g_mutex. An empty path means none is chosen yet, so
// setting an empty one makes the next DataDir consult the environment again.
std::mutex g_mutex;
std::filesystem::path g_dataDir;
}  // namespace

std::filesystem::path AppPaths::ProgramDir() {
  std::error_code ec;
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::path() : self.parent_path();
}

std::filesystem::path AppPaths::ContentDir() {
  std::error_code ec;
  if (std::filesystem::path bin = ProgramDir(); !bin.empty()) {
    // Folds ".." by text alone: /opt/bin joined with ../share/brevant becomes /opt/share/brevant.
    std::filesystem::path installed = (bin / BREVANT_CONTENT_FROM_BIN).lexically_normal();
    if (std::filesystem::is_directory(installed, ec)) return installed;
  }
  if (const char* env = std::getenv("BREVANT_CONTENT_DIR"); env && *env) return env;
  return BREVANT_CONTENT_DIR;
}

std::filesystem::path AppPaths::DataDir() {
  std::lock_guard lock(g_mutex);
  if (g_dataDir.empty()) {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
      g_dataDir = std::filesystem::path(xdg) / "brevant";
    } else if (const char* home = std::getenv("HOME"); home && *home) {
      g_dataDir = std::filesystem::path(home) / ".local" / "share" / "brevant";
    } else {
      g_dataDir = std::filesystem::current_path() / "brevant-data";
    }
  }
  std::error_code ec;
  std::filesystem::create_directories(g_dataDir, ec);
  if (ec)
    Log::Error("Could not create the data folder " + g_dataDir.string() + ": " + ec.message());
  return g_dataDir;
}

void AppPaths::SetDataDir(const std::filesystem::path& dir) {
  std::lock_guard lock(g_mutex);
  g_dataDir = dir;
}

}  // namespace brevant
