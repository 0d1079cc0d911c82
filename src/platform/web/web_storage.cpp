// The data folder's storage and the one-tab lock, through brevant_web.js.
#include "platform/web/web_storage.h"

#include "platform/web/web_calls.h"

namespace brevant::web {

void WebStorage::Begin(const std::filesystem::path& folder) {
  brevant_web_storage_mount(folder.c_str());
}

StorageState WebStorage::State() {
  switch (brevant_web_storage_state()) {
    case 0:
      return StorageState::Loading;
    case 1:
      return StorageState::Ready;
    default:
      return StorageState::Refused;
  }
}

void WebStorage::Persist() { brevant_web_storage_sync(); }
bool WebStorage::Busy() { return brevant_web_storage_busy() != 0; }
int WebStorage::Failures() { return brevant_web_storage_failures(); }

void RequestTabLock() { brevant_web_lock_request(); }

TabLock TabLockState() {
  switch (brevant_web_lock_state()) {
    case 0:
      return TabLock::Asking;
    case 1:
      return TabLock::Held;
    default:
      return TabLock::HeldElsewhere;
  }
}

}  // namespace brevant::web
