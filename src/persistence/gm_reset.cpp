// GM reset: keeps the hint stock, deletes the save files and forgets the cloud text.
#include "persistence/gm.h"
#include "persistence/local_save_file.h"
#include "platform/log.h"

namespace brevant {

void GM::ResetAllGameData() {
  cachedHints = saveData.hints;
  // A save still to be written would bring the file back after it is deleted.
  fileIO_.DiscardLocalSaves();
  std::error_code ec;
  for (const char* name : {kSaveFileName, kLegacyHoleFileName}) {
    std::filesystem::remove(SaveFilePath(dataFolder_, name), ec);
    if (ec)
      Log::Warning("GM::ResetAllGameData - could not delete " + std::string(name) + ": " +
                   ec.message());
  }
  fileIO_.ClearCloudData();
  resetThisRun = true;
  if (hooks.onReset) hooks.onReset();
}

}  // namespace brevant
