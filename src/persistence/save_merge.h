// Which of the local and the cloud record to keep after sign-in.
#pragma once

#include "persistence/save_data.h"

namespace brevant {

enum class MergeChoice { KeepLocal, TakeCloud };

// The cloud record wins when it is current (version 19 or more) and either further on (a higher
// hole) or on the same hole and saved strictly later. A stamp more than a day after `now` (a clock
// set wrong, a damaged record) wins nothing by itself: it counts as older than any other.
MergeChoice ChooseMergedRecord(const SaveData& local, const SaveData& cloud, SystemTime now);

}  // namespace brevant
