// The desktop's share sheet: the shared file kept under a name of its own in the share folder,
// its text beside it, and the copy shown by the desktop's viewer.
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <system_error>

#include "platform/app_paths.h"
#include "platform/local/local_native_bridge.h"
#include "platform/local/pictures_folder.h"
#include "platform/log.h"

namespace brevant {
namespace {

// "Brevant-20250314-093005", and "-2", "-3" … after it while a file of that name exists.
std::filesystem::path FreshName(const std::filesystem::path& folder, const std::string& extension) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "Brevant-%Y%m%d-%H%M%S", &local);
  std::error_code ec;
  for (int n = 1;; ++n) {
    const std::string stem =
        n == 1 ? std::string(stamp) : std::string(stamp) + "-" + std::to_string(n);
    const std::filesystem::path file = folder / (stem + extension);
    const std::filesystem::path text = folder / (stem + ".txt");
    if (!std::filesystem::exists(std::filesystem::symlink_status(file, ec)) &&
        !std::filesystem::exists(std::filesystem::symlink_status(text, ec)))
      return file;
  }
}

}  // namespace

std::filesystem::path DefaultShareFolder() {
  if (auto pictures = PicturesFolder([](const char* name) { return std::getenv(name); }))
    return *pictures / "Brevant";
  return AppPaths::DataDir() / "Shared";
}

void LocalNativeBridge::ShareFile(const ShareRequest& request) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(request.file, ec)) {
    Log::Error("LocalNativeBridge::ShareFile - nothing to share at " + request.file.string());
    return;
  }
  const std::filesystem::path folder = std::filesystem::absolute(shareFolder_(), ec);
  std::filesystem::create_directories(folder, ec);
  if (ec) {
    Log::Error("LocalNativeBridge::ShareFile - cannot make the folder " + folder.string() + ": " +
               ec.message());
    return;
  }
  const std::filesystem::path copy = FreshName(folder, request.file.extension().string());
  if (!std::filesystem::copy_file(request.file, copy, std::filesystem::copy_options::none, ec)) {
    Log::Error("LocalNativeBridge::ShareFile - cannot copy " + request.file.string() + " to " +
               copy.string() + ": " + ec.message());
    return;
  }
  std::filesystem::path textFile = copy;
  textFile.replace_extension(".txt");
  std::ofstream(textFile) << request.text << "\n" << request.subject << "\n";
  Log::Info("Share: " + request.chooserTitle + " - " + copy.string());
  std::string error;
  if (!launcher_({"xdg-open", copy.string()}, error))
    Log::Warning("LocalNativeBridge - could not show the shared file with xdg-open: " + error);
}

}  // namespace brevant
