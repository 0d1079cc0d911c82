// The merge rule between the local and the cloud save record.
#include "persistence/save_merge.h"

namespace brevant {

MergeChoice ChooseMergedRecord(const SaveData& local, const SaveData& cloud) {
  if (cloud.version < SaveData::CURRENT_SAVE_GAME_VERSION) return MergeChoice::KeepLocal;
  if (cloud.hole > local.hole) return MergeChoice::TakeCloud;
  // Saved instants, compared in UTC so a daylight-saving change cannot reorder them.
  if (cloud.hole == local.hole && PackedUtcTicks(cloud.timestamp) > PackedUtcTicks(local.timestamp))
    return MergeChoice::TakeCloud;
  return MergeChoice::KeepLocal;
}

}  // namespace brevant
