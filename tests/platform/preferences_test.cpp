// Preferences survive a reload and a damaged file is ignored, not fatal.
#include "platform/prefs/preferences.h"

#include <gtest/gtest.h>

#include <fstream>

#include "persistence/test_support.h"

namespace brevant {
namespace {

// Writes preferences through one object and reads them back through another on the same file, then
// does the same starting from a file that is not valid JSON.
TEST(Preferences, ValuesSurviveSaveAndReload) {
  test::TempFolder folder;
  auto file = folder / "p.json";
  {
    Preferences p(file);
    p.SetInt("signedIntoGooglePlay", 1);
    p.SetString("LastLang", "Deutsch \"de\"");
    p.SetFloat("volume", 0.25f);
    ASSERT_TRUE(p.Save());
  }
  // A second object has only the file to load from, so these values were really saved.
  Preferences q(file);
  EXPECT_EQ(q.GetInt("signedIntoGooglePlay"), 1);
  EXPECT_EQ(q.GetString("LastLang"), "Deutsch \"de\"");
  EXPECT_FLOAT_EQ(q.GetFloat("volume"), 0.25f);
  EXPECT_EQ(q.GetInt("missing", 7), 7);
  EXPECT_EQ(q.GetInt("LastLang", -1), -1) << "a string is not read as an int";
  q.DeleteKey("LastLang");
  EXPECT_FALSE(q.HasKey("LastLang"));
}

TEST(Preferences, DamagedFileStartsEmpty) {
  test::TempFolder folder;
  auto file = folder / "bad.json";
  // The unnamed stream closes at the end of this statement, so the text is written before
  // Preferences opens the file.
  std::ofstream(file) << "{not json";
  Preferences p(file);
  EXPECT_FALSE(p.HasKey("x"));
  p.SetInt("x", 2);
  EXPECT_TRUE(p.Save());
  // Reading afresh shows that Save replaced the damaged text with something loadable.
  EXPECT_EQ(Preferences(file).GetInt("x"), 2);
}

}  // namespace
}  // namespace brevant
