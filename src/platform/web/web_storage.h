// The player's data folder kept in the browser's persistent storage (IndexedDB through
// Emscripten's file system): loaded once before the game starts, written back after each save.
// Writing back is one IndexedDB transaction, so a closed tab keeps every file as it was before or
// after it, never a torn one; the files themselves are replaced whole (written beside, then
// renamed) as on the desktop.
#pragma once

#include <filesystem>

namespace brevant::web {

enum class StorageState { Loading, Ready, Refused };

class WebStorage {
 public:
  // Mounts the storage at `folder` and starts loading what it holds.
  static void Begin(const std::filesystem::path& folder);
  static StorageState State();
  // Writes the folder back (what changed since the last time); a call while a write runs makes
  // one more afterwards.
  static void Persist();
  static bool Busy();
  // Write-backs that failed (the storage is full, or was taken away) since the start.
  static int Failures();
};

// The one-game rule of the desktop's data folder, across the browser's tabs.
enum class TabLock { Asking, Held, HeldElsewhere };
void RequestTabLock();
TabLock TabLockState();

}  // namespace brevant::web
