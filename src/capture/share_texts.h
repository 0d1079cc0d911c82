// The texts a share carries, by key, and the short date they show. English only until the
// string tables of every language take their place.
#pragma once

#include <string>

#include "persistence/packed_date.h"
#include "puzzle/vocabulary.h"

namespace brevant {

struct SaveData;

// The English text of a share key; the key itself for one it does not know.
std::string ShareString(const std::string& key);
// The date as the player's short date form writes it (day/month/year).
std::string ShortDate(SystemTime now);
// The text shared with a recording of `recorded`: the campaign hole, or today's daily with the
// streak when it is longer than one day.
std::string ShareText(GameType recorded, SaveData& save, SystemTime now);

}  // namespace brevant
