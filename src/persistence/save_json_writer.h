// Writes the save record as the exact JSON text of the save file.
#pragma once

#include <string>

#include "persistence/json_text_writer.h"
#include "persistence/save_data.h"

namespace brevant {

// The save file's text: pretty-printed with "@type" hints. `expectedBytes` (the size of the text
// the last time, say) lets the writer make room at once.
std::string WriteSaveJson(const SaveData& data, std::size_t expectedBytes = 0);
// The same record with the writer's switches chosen by the caller.
std::string WriteSaveJson(const SaveData& data, bool pretty, bool typeHints);

}  // namespace brevant
