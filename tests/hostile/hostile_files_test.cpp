// Hostile copies of every kind of file the game reads from outside, made by hostile_corpus.h,
// through the game's real readers: each is refused, or read as far as it is sound, without a
// crash, a hang or (in the sanitizer build) a report, and every refusal names its file.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include "capture/frame_file.h"
#include "flow/generation_world.h"
#include "flow/play_script.h"
#include "flow/play_world.h"
#include "hostile_corpus.h"
#include "persistence/service_settings.h"
#include "persistence/test_support.h"
#include "platform/app_paths.h"
#include "platform/image_decode.h"
#include "platform/local/file_notifications.h"
#include "platform/local/local_analytics.h"
#include "platform/local/local_game_services.h"
#include "platform/localization/localization_store.h"
#include "platform/log.h"
#include "platform/log_file.h"
#include "platform/outside_file.h"
#include "platform/prefs/preferences.h"
#include "platform/ui/picture_texture.h"
#include "presentation/sound_bank.h"
#include "presentation/theme_table.h"
#include "ui/text/language_fonts.h"

namespace brevant {
namespace {

using test::HostileBytes;
using test::HostileFile;
using test::TempFolder;

bool Names(const std::string& message, const std::filesystem::path& file) {
  return message.find(file.string()) != std::string::npos;
}

// Makes `f` at a fresh `name` in `folder`, returning its path.
std::filesystem::path Make(const TempFolder& folder, const HostileFile& f,
                           const std::string& name) {
  const std::filesystem::path p = folder / name;
  std::error_code ec;
  std::filesystem::remove_all(p, ec);
  f.make(p);
  return p;
}

void Append(void* context, void* data, int size) {
  auto* out = static_cast<HostileBytes*>(context);
  out->insert(out->end(), static_cast<std::uint8_t*>(data),
              static_cast<std::uint8_t*>(data) + size);
}

// A picture of seeded noise over a gradient, so every part of the codec has work to do.
std::vector<std::uint8_t> Pixels(int width, int height) {
  std::mt19937 random(5);
  std::vector<std::uint8_t> rgb;
  for (int i = 0; i < width * height; ++i)
    for (int c = 0; c < 3; ++c)
      rgb.push_back(static_cast<std::uint8_t>(i * (c + 1) + random() % 40));
  return rgb;
}

HostileBytes EncodedPng(int width, int height) {
  HostileBytes png;
  const std::vector<std::uint8_t> rgb = Pixels(width, height);
  stbi_write_png_to_func(Append, &png, width, height, 3, rgb.data(), width * 3);
  return png;
}

HostileBytes EncodedJpeg(int width, int height) {
  HostileBytes jpeg;
  const std::vector<std::uint8_t> rgb = Pixels(width, height);
  stbi_write_jpg_to_func(Append, &jpeg, width, height, 3, rgb.data(), 90);
  return jpeg;
}

// Damaged, truncated, lying and inflating pictures of both formats.
std::vector<HostileFile> HostilePictures() {
  const HostileBytes png = EncodedPng(64, 48), jpeg = EncodedJpeg(64, 48);
  std::vector<HostileFile> all;
  for (auto* family : {&png, &jpeg}) {
    const std::string stem = family == &png ? "png" : "jpeg";
    for (HostileFile& f : test::Truncations(stem, *family)) all.push_back(std::move(f));
    for (HostileFile& f : test::ByteFlips(stem, *family, 150, 2, family == &png ? 11u : 12u))
      all.push_back(std::move(f));
  }
  for (HostileFile& f : test::JpegHuffmanDamage(jpeg, 150, 13)) all.push_back(std::move(f));
  all.push_back(test::BytesFile("png claiming 512 x 512", test::PngWithSize(png, 512, 512)));
  all.push_back(test::BytesFile("png claiming 0 x 0", test::PngWithSize(png, 0, 0)));
  all.push_back(test::BytesFile("png claiming 2^31-1 wide", test::PngWithSize(png, 0x7FFFFFFF, 1)));
  all.push_back(test::BytesFile("png bomb", test::PngBomb(512, 512, 64ull << 20)));
  return all;
}

TEST(HostileFiles, EverySpecialFileInEveryKindsPlaceIsRefusedAtOnceNamingIt) {
  TempFolder folder;
  for (OutsideFileKind kind :
       {OutsideFileKind::Preferences, OutsideFileKind::Reminders, OutsideFileKind::ServiceList,
        OutsideFileKind::ServiceSetting, OutsideFileKind::Picture, OutsideFileKind::Content,
        OutsideFileKind::ContentImage, OutsideFileKind::StringTable, OutsideFileKind::Font,
        OutsideFileKind::Script, OutsideFileKind::Frame}) {
    for (const HostileFile& f : test::SpecialFiles()) {
      SCOPED_TRACE(f.name);
      const std::filesystem::path p = Make(folder, f, "file");
      const OutsideFile read = ReadOutsideFile(p, kind);
      EXPECT_FALSE(read.ok());
      EXPECT_TRUE(read.status == FileReadStatus::NotPlain ||
                  read.status == FileReadStatus::TooLarge)
          << read.error;
      EXPECT_TRUE(Names(read.error, p)) << read.error;
      EXPECT_TRUE(read.bytes.empty());
    }
  }
}

TEST(HostileFiles, DamagedPicturesDecodeWithinTheirBoundsOrAreRefused) {
  int refused = 0, decoded = 0;
  for (const HostileFile& f : HostilePictures()) {
    SCOPED_TRACE(f.name);
    TempFolder folder;
    const std::filesystem::path p = Make(folder, f, "picture");
    const OutsideFile read = ReadOutsideFile(p, OutsideFileKind::Picture);
    ASSERT_TRUE(read.ok()) << read.error;
    std::string error;
    const std::optional<Texture2D> picture = DecodePicture(read.bytes, "picture", error);
    if (picture) {
      ++decoded;
      EXPECT_LE(picture->width, kMaxPictureSide);
      EXPECT_LE(picture->height, kMaxPictureSide);
      EXPECT_EQ(picture->pixels.size(),
                static_cast<std::size_t>(picture->width) * picture->height * 4);
    } else {
      ++refused;
      EXPECT_FALSE(error.empty());
    }
  }
  // Most damage is caught; a flip in pixel data alone still makes a picture of the right size.
  EXPECT_GT(refused, decoded);
  // A stream that runs on past the rows its header needs is refused before libpng inflates it all.
  std::string error;
  EXPECT_FALSE(DecodePicture(test::PngBomb(512, 512, 64ull << 20), "bomb", error));
  EXPECT_NE(error.find("inflates past the"), std::string::npos) << error;
  // A stream of exactly the rows is a picture.
  EXPECT_TRUE(DecodePicture(test::PngBomb(64, 64, 64 * (64 * 4 + 1)), "zeros", error)) << error;
}

TEST(HostileFiles, HostileFramesAreRefusedWithExitReasonsNamingTheFile) {
  std::vector<HostileFile> frames = HostilePictures();
  const std::string header = "P6 16 8 65535\n";
  HostileBytes ppm(header.begin(), header.end());
  for (int i = 0; i < 16 * 8 * 6; ++i) ppm.push_back(static_cast<std::uint8_t>(i * 7));
  for (HostileFile& f : test::Truncations("ppm", ppm)) frames.push_back(std::move(f));
  for (HostileFile& f : test::ByteFlips("ppm", ppm, 100, 0, 14)) frames.push_back(std::move(f));
  for (const HostileFile& f : test::SpecialFiles()) frames.push_back(f);
  for (const HostileFile& f : frames) {
    SCOPED_TRACE(f.name);
    TempFolder folder;
    const std::filesystem::path p = Make(folder, f, "frame");
    const FrameFileResult r = ReadFrameFile(p);
    if (r.frame) {
      EXPECT_GT(r.frame->width, 0);
      EXPECT_EQ(r.frame->rgba.size(),
                static_cast<std::size_t>(r.frame->width) * r.frame->height * 4);
    } else {
      EXPECT_EQ(r.error.rfind(p.string() + ": ", 0), 0u) << r.error;
    }
  }
}

// The JSON files the game keeps beside the save: each damaged one is read as far as it is sound
// (an entry that fails is dropped), never thrown over.
TEST(HostileFiles, RemindersAndPreferencesDropWhatFailsAndNameTheirFile) {
  std::vector<HostileFile> reminders = test::BrokenJson(), prefs = test::BrokenJson();
  for (const HostileFile& f : test::SpecialFiles()) {
    reminders.push_back(f);
    prefs.push_back(f);
  }
  const std::string reminder =
      R"([{"code": 1, "due": 1900000000, "title": "T", "key": "K", "args": ["a"], "message": "M"}])";
  const std::string pref = R"({"k": {"type": "int", "value": 3}})";
  for (const std::string& v : test::ExtremeValues()) {
    for (const char* field : {"1,", "1900000000", "\"T\"", "\"K\"", "[\"a\"]", "\"M\""})
      reminders.push_back(test::TextFile(std::string("reminder ") + field + " = " + v.substr(0, 20),
                                         test::Replaced(reminder, field, v)));
    for (const char* field : {"\"int\"", "3"})
      prefs.push_back(test::TextFile(std::string("preference ") + field + " = " + v.substr(0, 20),
                                     test::Replaced(pref, field, v)));
  }
  for (const HostileFile& f : reminders) {
    SCOPED_TRACE(f.name);
    TempFolder folder;
    const std::filesystem::path p = Make(folder, f, "reminders.json");
    std::string error;
    const auto read = ReadReminderSchedule(p, error);
    if (!read) {
      EXPECT_TRUE(Names(error, p)) << error;
    } else {
      for (const ScheduledReminder& r : *read) {
        EXPECT_GE(r.requestCode, 0);
        EXPECT_GE(r.due, SystemTime{});
      }
    }
    EXPECT_NO_THROW(FileNotifications service(p));
  }
  for (const HostileFile& f : prefs) {
    SCOPED_TRACE(f.name);
    TempFolder folder;
    const std::filesystem::path p = Make(folder, f, "prefs.json");
    Log::Clear();
    EXPECT_NO_THROW({
      Preferences read(p);
      const int v = read.GetInt("k", -7);
      EXPECT_TRUE(v == -7 || v == 3 || v == 0 || v == -1) << v;
    });
  }
}

TEST(HostileFiles, HostileServiceFilesLeaveTheFriendsBoundedAndTheBoardsUntouched) {
  const std::string line = "f\tFriend\n";
  std::string many;
  for (int i = 0; i < 600; ++i)
    many += "f" + std::to_string(i) + "\tFriend " + std::to_string(i) + "\n";
  std::vector<HostileFile> lists = {
      test::TextFile("600 friends", many),
      test::TextFile("NULs and no tabs", std::string("a\0b\0c\n\t\t\t\n\r\n", 12)),
      test::TextFile("one long line", std::string(3 << 20, 'x')),
      test::TextFile("over the bound", std::string((4 << 20) + 1, '\n')),
      test::TextFile("paths for pictures",
                     "a\tA\t../../etc/passwd\nb\tB\t/dev/zero\nc\tC\t.hidden\n"),
      test::TextFile("scores of every shape",
                     "f\tx\nf\t99999999999999999999\nf\t-1\nf\t1e9\nf\t\n"),
  };
  for (const HostileFile& f : test::SpecialFiles()) lists.push_back(f);
  Log::SetEcho(false);
  for (const HostileFile& f : lists) {
    SCOPED_TRACE(f.name);
    Log::Clear();
    TempFolder cloud;
    std::ofstream(cloud / "signed-in");
    for (const char* file :
         {"friends.txt", "player.txt", "leaderboard-campaign.txt", "achievements.txt"})
      Make(cloud, f, file);
    std::error_code ec;
    const auto before = std::filesystem::symlink_status(cloud / "leaderboard-campaign.txt", ec);
    LocalGameServices services(cloud.path());
    bool answered = false;
    services.LoadFriends([&](bool) { answered = true; });
    services.Pump();
    EXPECT_TRUE(answered);
    EXPECT_LE(services.Friends().size(), LocalGameServices::kMaxFriends);
    if (f.name == "600 friends") {
      EXPECT_EQ(services.Friends().size(), LocalGameServices::kMaxFriends);
      EXPECT_TRUE(
          Log::Contains("lists 600 friends; only the first 500 are read", LogLevel::Warning));
    }
    services.LoadFriendScores("campaign", [](bool, std::vector<LeaderboardScore>) {});
    services.Pump();
    EXPECT_NO_THROW(services.ReportScore(5, "campaign"));
    EXPECT_NO_THROW(services.ReportAchievement("achievement-daily", 100));
    // A board that is no plain file stays what it was.
    if (!std::filesystem::is_regular_file(before)) {
      EXPECT_EQ(std::filesystem::symlink_status(cloud / "leaderboard-campaign.txt", ec).type(),
                before.type());
    }
  }
}

// One content folder: the shipped content copied, with one file replaced.
struct ContentCase {
  TempFolder folder;
  std::filesystem::path dir = folder / "content";
  ContentCase(const std::string& file, const HostileFile& f) {
    std::filesystem::copy(AppPaths::ContentDir(), dir, std::filesystem::copy_options::recursive);
    std::filesystem::remove(dir / file);
    f.make(dir / file);
  }
};

// Every JSON file of the content, each hostile in turn, through its own loader: a damaged one is
// refused with its file named; a file that still reads must be sound.
TEST(HostileFiles, DamagedContentIsRefusedByItsLoaderNamingTheFile) {
  const std::vector<std::string> files = {
      "shapes.json",        "generation.json",     "settings.json",           "fonts.json",
      "themes/themes.json", "sounds/effects.json", "sounds/instruments.json", "sounds/music.json"};
  // The loader of each file: empty when it read, the error otherwise.
  auto load = [](const std::string& file, const std::filesystem::path& dir) -> std::string {
    std::string error;
    if (file == "shapes.json" || file == "generation.json")
      return LoadGameContent(dir, error) ? std::string() : error;
    if (file == "settings.json")
      return LoadServiceSettings(dir / file, error) ? std::string() : error;
    if (file == "fonts.json") return LoadLanguageFonts(dir / file, error) ? std::string() : error;
    if (file == "themes/themes.json")
      return LoadThemeTable(dir / file, error) ? std::string() : error;
    // The recipes are read and checked; no clip need be rendered for that.
    return LoadSoundBank(dir / "sounds", error, 48000, SoundSynthesis::Later) ? std::string()
                                                                              : error;
  };
  Log::SetEcho(false);
  for (const std::string& file : files) {
    std::ifstream in(AppPaths::ContentDir() / file);
    const std::string shipped((std::istreambuf_iterator<char>(in)), {});
    std::vector<HostileFile> cases = test::SpecialFiles();
    for (const HostileFile& f : test::BrokenJson()) cases.push_back(f);
    // Each of the first numbers in the file, swapped for extreme values and other types.
    std::size_t at = 0;
    for (int number = 0; number < 6; ++number) {
      at = shipped.find_first_of("0123456789", at);
      if (at == std::string::npos) break;
      const std::size_t end = shipped.find_first_not_of("0123456789.-e", at);
      for (const std::string& v : test::ExtremeValues())
        cases.push_back(test::TextFile("number " + std::to_string(number) + " = " + v.substr(0, 20),
                                       shipped.substr(0, at) + v + shipped.substr(end)));
      at = end;
    }
    for (const HostileFile& f : cases) {
      SCOPED_TRACE(file + ": " + f.name);
      ContentCase c(file, f);
      Log::Clear();
      std::string error;
      ASSERT_NO_THROW(error = load(file, c.dir));
      // Shapes and generation report their reasons to the log; the error names the file.
      if (!error.empty()) {
        EXPECT_TRUE(Names(error, c.dir / file)) << error;
      }
    }
  }
}

// The string tables, the themes' images and the script: a special file in their place is refused
// naming it; the whole game refuses to start on damaged content, with the file named.
TEST(HostileFiles, AGameOnHostileContentRefusesToStartNamingTheFile) {
  Log::SetEcho(false);
  for (const HostileFile& f : test::SpecialFiles()) {
    SCOPED_TRACE(f.name);
    {
      ContentCase c("text/EN.txt", f);
      LocalizationStore store({c.dir / "text", "EN", false});
      ASSERT_FALSE(store.refused().empty());
      EXPECT_TRUE(Names(store.refused().front(), c.dir / "text" / "EN.txt"));
    }
    {
      TempFolder folder;
      const std::filesystem::path p = Make(folder, f, "script.txt");
      std::string error;
      EXPECT_FALSE(PlayScript::Load(p, error));
      EXPECT_TRUE(Names(error, p)) << error;
    }
    for (const std::string file : {"shapes.json", "sounds/effects.json", "themes/themes.json",
                                   "themes/meadow.png", "fonts.json", "settings.json"}) {
      SCOPED_TRACE(file);
      ContentCase c(file, f);
      TempFolder data;
      PlayWorldOptions o{c.dir, data.path(), data / "cloud"};
      std::string error;
      EXPECT_FALSE(PlayWorld::Create(o, error));
      EXPECT_TRUE(Names(error, c.dir / file) || error.find(file) != std::string::npos) << error;
    }
  }
}

// The files the game appends to or writes afresh: nothing is written through a link or into a
// pipe or device at their names, and nothing waits on one.
TEST(HostileFiles, AnalyticsAndTheLogRefuseWhatIsNoPlainFileAtTheirNames) {
  Log::SetEcho(false);
  for (const HostileFile& f : test::SpecialFiles()) {
    if (f.name == "a 4 GiB sparse file") continue;  // a plain file: written to, as it should be
    SCOPED_TRACE(f.name);
    TempFolder folder;
    const std::filesystem::path events = Make(folder, f, "analytics.jsonl");
    LocalAnalytics analytics(events);
    EXPECT_EQ(analytics.CustomEvent("Install", {}), AnalyticsResult::Failed);
  }
  // The log's name a link to someone's file, and the previous log's name a folder, so the link
  // cannot be moved aside: the file stays untouched and the log stays on the terminal.
  TempFolder folder;
  std::ofstream(folder / "theirs.txt") << "kept";
  std::filesystem::create_symlink(folder / "theirs.txt", folder / kLogFileName);
  std::filesystem::create_directory(folder / kPreviousLogFileName);
  EXPECT_FALSE(LogToFile(folder.path()));
  StopLogFile();
  std::ifstream theirs(folder / "theirs.txt");
  EXPECT_EQ(std::string((std::istreambuf_iterator<char>(theirs)), {}), "kept");
}

}  // namespace
}  // namespace brevant
