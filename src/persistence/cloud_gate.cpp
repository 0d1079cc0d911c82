// Judging the cloud copy, and the game manager opening cloud saves once it is safe.
#include "persistence/cloud_gate.h"

#include "persistence/gm.h"
#include "persistence/local_save_file.h"
#include "persistence/save_json_reader.h"
#include "persistence/save_merge.h"
#include "platform/log.h"

namespace brevant {

const char* StandingName(CloudCopyStanding s) {
  switch (s) {
    case CloudCopyStanding::NotRead:
      return "not read";
    case CloudCopyStanding::Absent:
      return "absent";
    case CloudCopyStanding::Unreadable:
      return "unreadable";
    case CloudCopyStanding::NotAhead:
      return "not ahead";
    case CloudCopyStanding::Ahead:
      return "ahead";
  }
  return "?";
}

CloudCopyStanding JudgeCloudCopy(const SaveData& inUse, SystemTime now,
                                 const std::optional<std::string>& cloudText) {
  if (!cloudText) return CloudCopyStanding::NotRead;
  if (cloudText->empty()) return CloudCopyStanding::Absent;
  SaveReadResult cloud = ReadSaveJson(*cloudText);
  if (!cloud.record) return CloudCopyStanding::Unreadable;
  return ChooseMergedRecord(inUse, *cloud.record, now) == MergeChoice::TakeCloud
             ? CloudCopyStanding::Ahead
             : CloudCopyStanding::NotAhead;
}

void GM::OpenCloudWritesIfSafe() {
  if (fileIO_.cloudWritesAllowed) return;
  // The fetched text sits under the save's name once the cloud has answered.
  std::optional<std::string> text;
  if (auto it = fileIO_.clouddata.find(kSaveFileName); it != fileIO_.clouddata.end())
    text = it->second;
  const CloudCopyStanding standing = JudgeCloudCopy(saveData, Now(), text);
  if (CloudWritesSafe(standing)) {
    Log::Info(std::string("GM - the cloud copy is ") + StandingName(standing) +
              "; saves go to the cloud again");
    fileIO_.cloudWritesAllowed = true;
  } else if (standing == CloudCopyStanding::Ahead) {
    Log::Warning(
        "GM - the cloud copy is ahead of the record in use and was not merged; it is left as it is "
        "until the next start merges it");
  }
}

}  // namespace brevant
