// The save archive: one deflated entry, read back by libzip, Python's zipfile and unzip.
#include "persistence/save_archive.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>

#include "persistence/save_json_writer.h"
#include "platform/local/atomic_file.h"
#include "platform/log.h"
#include "test_support.h"
#include "zip_fields.h"

namespace brevant {
namespace {

// 2024-03-05 06:07:08 UTC.
const SystemTime kSavedAt = std::chrono::sys_days{std::chrono::year{2024} / 3 / 5} +
                            std::chrono::hours(6) + std::chrono::minutes(7) +
                            std::chrono::seconds(8);

// Repeats one move 50 times so that deflate has something to shrink; the round-trip test relies on
// the archive being smaller than the text.
std::string SampleText() {
  SaveData d;
  d.campaignMoves.assign(50, "{\"_shapeIndex\":1}");
  return WriteSaveJson(d);
}

void Write(const std::filesystem::path& path, const Bytes& bytes) {
  ASSERT_TRUE(WriteFileAtomically(path, bytes));
}

TEST(SaveArchive, RoundTripsAndTurnsNonAsciiIntoQuestionMarks) {
  const std::string text = SampleText();
  const Bytes bytes = CompressString(text, kSavedAt);
  ASSERT_GT(bytes.size(), 22u);
  EXPECT_LT(bytes.size(), text.size());
  EXPECT_EQ(UncompressString(bytes), text);
  // One question mark a character, however many bytes it takes.
  EXPECT_EQ(UncompressString(CompressString("caf\xc3\xa9.", kSavedAt)), "caf?.");
  EXPECT_EQ(UncompressString(CompressString("\xe2\x82\xac\xf0\x9f\x98\x80.", kSavedAt)), "??.");
  EXPECT_EQ(UncompressString(CompressString("a\x80\xff"
                                            "b",
                                            kSavedAt)),
            "a??b");
  EXPECT_EQ(UncompressString(CompressString("", kSavedAt)), "");
}

TEST(SaveArchive, PythonZipfileAndUnzipReadIt) {
  for (const char* tz : {"UTC", "Asia/Tokyo", "America/St_Johns"}) {
    test::ScopedTimeZone zone(tz);
    test::TempFolder folder;
    const std::string text = SampleText();
    Write(folder / "SaveGame.Data", CompressString(text, kSavedAt));
    { std::ofstream(folder / "expected.txt", std::ios::binary) << text; }
    const std::time_t t = std::chrono::system_clock::to_time_t(kSavedAt);
    std::tm local{};
    localtime_r(&t, &local);
    char expectedTime[64];
    std::snprintf(expectedTime, sizeof expectedTime, "(%d, %d, %d, %d, %d, %d)",
                  local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                  local.tm_min, local.tm_sec & ~1);
    const std::string script =
        "import sys, zipfile\n"
        "z = zipfile.ZipFile(sys.argv[1])\n"
        "i = z.infolist()\n"
        "print(len(i), i[0].filename, i[0].compress_type == zipfile.ZIP_DEFLATED, i[0].date_time)\n"
        "print(z.read(i[0]) == open(sys.argv[2], 'rb').read(), z.testzip())\n";
    std::ofstream(folder / "check.py") << script;
    const test::CommandResult py = test::RunCommand(
        "python3 '" + (folder / "check.py").string() + "' '" + (folder / "SaveGame.Data").string() +
        "' '" + (folder / "expected.txt").string() + "' 2>&1");
    EXPECT_EQ(py.status, 0) << py.output;
    EXPECT_EQ(py.output, "1 temp-filename True " + std::string(expectedTime) + "\nTrue None\n")
        << tz;

    const test::CommandResult unzip =
        test::RunCommand("unzip -t '" + (folder / "SaveGame.Data").string() + "' 2>&1");
    EXPECT_EQ(unzip.status, 0) << unzip.output;
    EXPECT_NE(unzip.output.find("testing: temp-filename"), std::string::npos) << unzip.output;
    EXPECT_NE(unzip.output.find("No errors detected"), std::string::npos) << unzip.output;
  }
}

TEST(SaveArchive, ReadsAnArchiveMadeByPython) {
  test::TempFolder folder;
  const std::string text = SampleText();
  // The entry name differs from the one CompressString writes, so reading must not depend on it.
  const Bytes made = test::PythonArchive(folder, text, "ZIP_DEFLATED", "anything");
  ASSERT_FALSE(made.empty());
  EXPECT_EQ(UncompressString(made), text);
}

TEST(SaveArchive, EachKindOfDamageGivesItsOwnStatus) {
  test::TempFolder folder;
  const std::string text = SampleText();
  const Bytes good = CompressString(text, kSavedAt);
  const std::uint32_t size = test::Field(good, test::kLocalSize),
                      crc = test::Field(good, test::kLocalCrc);
  ASSERT_EQ(size, text.size());
  // Stored, not deflated, so that a byte of its text can be changed and the archive still opens
  // and reads: only the CRC-32 tells.
  Bytes alteredText = test::PythonArchive(folder, text, "ZIP_STORED");
  ASSERT_EQ(UncompressBytes(alteredText).status, UnzipStatus::Ok);
  // Inside the stored text, past the local header's name and extra field: it still reads.
  const std::size_t dataStart =
      30u + (alteredText[26] | alteredText[27] << 8) + (alteredText[28] | alteredText[29] << 8);
  alteredText[dataStart + 20] ^= 0x01;
  const Bytes headerOnly(good.begin(), good.begin() + 30);
  const Bytes notZip = {'{', '"', 'a', '"', ':', '1', '}'};
  const Bytes emptyArchive = {0x50, 0x4b, 0x05, 0x06, 0, 0, 0, 0, 0, 0, 0,
                              0,    0,    0,    0,    0, 0, 0, 0, 0, 0, 0};

  const struct {
    const char* name;
    Bytes bytes;
    UnzipStatus status;
    std::string text;  // what UncompressString gives
  } cases[] = {
      {"whole", good, UnzipStatus::Ok, text},
      {"empty", {}, UnzipStatus::Empty, ""},
      {"not an archive", notZip, UnzipStatus::NotArchive, ""},
      {"cut after the local header", headerOnly, UnzipStatus::NotArchive, ""},
      {"no entry", emptyArchive, UnzipStatus::NoEntry, ""},
      {"a CRC-32 that does not match", test::ClaimCrc(good, crc ^ 1u), UnzipStatus::Damaged, ""},
      {"text changed under its CRC-32", alteredText, UnzipStatus::Damaged, ""},
      {"more text than the header states", test::ClaimSize(good, size - 100), UnzipStatus::Damaged,
       ""},
      {"less text than the header states", test::ClaimSize(good, size + 100),
       UnzipStatus::ShortRead, text},
      {"claims 4 GB", test::ClaimSize(good, 0xFFFFFFF0u), UnzipStatus::TooLarge, ""},
      {"claims 17 MB", test::ClaimSize(good, 17u << 20), UnzipStatus::TooLarge, ""},
  };
  for (const auto& c : cases) {
    Log::Clear();
    const UnzipResult r = UncompressBytes(c.bytes);
    EXPECT_EQ(r.status, c.status) << c.name;
    EXPECT_EQ(UncompressString(c.bytes), c.text) << c.name;
    const bool failed = !HoldsText(c.status) && c.status != UnzipStatus::Empty;
    EXPECT_EQ(Log::Contains("*** Adventure data did not unzip!"), failed) << c.name;
    EXPECT_EQ(Log::Contains("Invalid read: " + std::to_string(text.size())),
              c.status == UnzipStatus::ShortRead)
        << c.name;
  }
}

}  // namespace
}  // namespace brevant
