// Reads save JSON of any spacing onto a default record: unknown keys dropped, absent keys defaulted.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "persistence/save_data.h"

namespace brevant {

struct SaveReadResult {
  std::optional<SaveData> record;  // set when the text was read; OnDeserialized has run
  std::string error;               // why it was not
};

SaveReadResult ReadSaveJson(std::string_view text);

}  // namespace brevant
