// The plural category a count falls in for a language, as the string tables name them: a text
// that shows a count is written once for each category its language counts in.
#pragma once

#include <string>
#include <vector>

namespace brevant {

enum class PluralCategory { Zero, One, Two, Few, Many, Other };

// "zero", "one", "two", "few", "many", "other": the suffix of a form's key ("BEST_STREAK|few").
const char* PluralCategoryName(PluralCategory category);

// The category of a whole count in a language named as the string tables are ("RU", "PT_BR";
// the part before an underscore decides). Languages the game does not know count as English.
PluralCategory PluralCategoryOf(const std::string& language, long long count);

// Every category a language's whole counts fall in, in the order above: what a table that writes
// a text in plural forms must give.
std::vector<PluralCategory> PluralCategoriesOf(const std::string& language);

}  // namespace brevant
