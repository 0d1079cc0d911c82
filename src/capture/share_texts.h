// The texts a share carries, from the string tables of the player's language, and the short date
// they and the screenshot's heading show.
#pragma once

#include <string>

#include "persistence/packed_date.h"
#include "puzzle/vocabulary.h"

namespace brevant {

struct SaveData;

// The date in the local time zone as the language writes it short ("24/12/2026", "24.12.2026",
// "2026/12/24"); the current language's form without one.
std::string ShortDate(SystemTime now);
std::string ShortDate(SystemTime now, const std::string& language);
// The text shared with a recording of `recorded`: the campaign hole, or today's daily with the
// streak when it is longer than one day.
std::string ShareText(GameType recorded, SaveData& save, SystemTime now);

}  // namespace brevant
