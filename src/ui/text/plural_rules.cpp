// The plural rules of the game's languages for whole counts.
#include "ui/text/plural_rules.h"

namespace brevant {
namespace {

enum class Rule { OneOther, ZeroOneIsOne, NoPlural, Slavic, Arabic };

Rule RuleOf(const std::string& language) {
  const std::string base = language.substr(0, language.find('_'));
  // French and Portuguese count 0 with 1 ("0 jour"); Chinese, Japanese and Korean do not inflect.
  if (base == "FR" || base == "PT") return Rule::ZeroOneIsOne;
  if (base == "ZH" || base == "JA" || base == "KO") return Rule::NoPlural;
  if (base == "RU") return Rule::Slavic;
  if (base == "AR") return Rule::Arabic;
  return Rule::OneOther;
}

}  // namespace

const char* PluralCategoryName(PluralCategory category) {
  switch (category) {
    case PluralCategory::Zero:
      return "zero";
    case PluralCategory::One:
      return "one";
    case PluralCategory::Two:
      return "two";
    case PluralCategory::Few:
      return "few";
    case PluralCategory::Many:
      return "many";
    case PluralCategory::Other:
      return "other";
  }
  return "other";
}

PluralCategory PluralCategoryOf(const std::string& language, long long count) {
  const long long n = count < 0 ? -count : count;
  const long long mod10 = n % 10, mod100 = n % 100;
  switch (RuleOf(language)) {
    case Rule::OneOther:
      return n == 1 ? PluralCategory::One : PluralCategory::Other;
    case Rule::ZeroOneIsOne:
      return n <= 1 ? PluralCategory::One : PluralCategory::Other;
    case Rule::NoPlural:
      return PluralCategory::Other;
    case Rule::Slavic:
      if (mod10 == 1 && mod100 != 11) return PluralCategory::One;
      if (mod10 >= 2 && mod10 <= 4 && (mod100 < 12 || mod100 > 14)) return PluralCategory::Few;
      return PluralCategory::Many;
    case Rule::Arabic:
      if (n == 0) return PluralCategory::Zero;
      if (n == 1) return PluralCategory::One;
      if (n == 2) return PluralCategory::Two;
      if (mod100 >= 3 && mod100 <= 10) return PluralCategory::Few;
      if (mod100 >= 11) return PluralCategory::Many;
      return PluralCategory::Other;
  }
  return PluralCategory::Other;
}

std::vector<PluralCategory> PluralCategoriesOf(const std::string& language) {
  using P = PluralCategory;
  switch (RuleOf(language)) {
    case Rule::OneOther:
    case Rule::ZeroOneIsOne:
      return {P::One, P::Other};
    case Rule::NoPlural:
      return {P::Other};
    // Russian's "other" is for fractions: no count of the game's falls in it, but a table still
    // gives it, so a fraction the game one day shows has a form.
    case Rule::Slavic:
      return {P::One, P::Few, P::Many, P::Other};
    case Rule::Arabic:
      return {P::Zero, P::One, P::Two, P::Few, P::Many, P::Other};
  }
  return {P::Other};
}

}  // namespace brevant
