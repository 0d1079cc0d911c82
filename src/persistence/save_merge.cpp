// The merge rule between the local and the cloud save record.
#include "persistence/save_merge.h"

#include <limits>

namespace brevant {

MergeChoice ChooseMergedRecord(const SaveData& local, const SaveData& cloud, SystemTime now) {
  if (cloud.version < SaveData::CURRENT_SAVE_GAME_VERSION) return MergeChoice::KeepLocal;
  if (cloud.hole > local.hole) return MergeChoice::TakeCloud;
  // Saved instants, compared in UTC so a daylight-saving change cannot reorder them; one from the
  // future counts as the oldest.
  const std::int64_t latestBelievable = PackedUtcTicks(PackLocalTime(now)) + kTicksPerDay;
  auto stamp = [&](const SaveData& d) {
    const std::int64_t t = PackedUtcTicks(d.timestamp);
    return t > latestBelievable ? std::numeric_limits<std::int64_t>::min() : t;
  };
  if (cloud.hole == local.hole && stamp(cloud) > stamp(local)) return MergeChoice::TakeCloud;
  return MergeChoice::KeepLocal;
}

}  // namespace brevant
