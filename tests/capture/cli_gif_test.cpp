// brevant-cli gif: frames from PNG and PPM files, flags, and one-line errors for bad input.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include "gif_test_support.h"
#include "persistence/test_support.h"
#include "platform/local/atomic_file.h"
#include "support/run_process.h"

namespace brevant {
namespace {

using test::Rgb;

// Columns of reds, 4 pixels wide, over two bands: 48 colours in 96 × 64 pixels, enough pixels
// to train the network and few enough colours that every one gets an entry of its own.
std::vector<std::uint8_t> TopDownRgb(int width, int height, int shift) {
  std::vector<std::uint8_t> rgb;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      rgb.push_back(static_cast<std::uint8_t>(x / 4 * 8 + shift));
      rgb.push_back(y < height / 2 ? 0 : 120);
      rgb.push_back(y < height / 2 ? 40 : 220);
    }
  }
  return rgb;
}

void WritePng(const std::filesystem::path& path, int width, int height, int shift) {
  const std::vector<std::uint8_t> rgb = TopDownRgb(width, height, shift);
  ASSERT_NE(stbi_write_png(path.c_str(), width, height, 3, rgb.data(), width * 3), 0);
}

void WritePpm(const std::filesystem::path& path, int width, int height, int shift) {
  const std::vector<std::uint8_t> rgb = TopDownRgb(width, height, shift);
  std::ofstream out(path, std::ios::binary);
  out << "P6\n# a comment\n" << width << " " << height << "\n255\n";
  out.write(reinterpret_cast<const char*>(rgb.data()), static_cast<std::streamsize>(rgb.size()));
}

class CliGif : public ::testing::Test {
 protected:
  void SetUp() override {
    WritePng(folder / "a.png", 96, 64, 0);
    WritePpm(folder / "b.ppm", 96, 64, 30);
    WritePng(folder / "c.png", 96, 64, 60);
    WritePng(folder / "wide.png", 128, 64, 0);
    std::ofstream(folder / "notes.txt") << "not an image\n";
    std::filesystem::create_directory(folder / "dir.gif");
    std::ofstream(folder / "kept.gif") << "someone else's file";
    std::filesystem::create_symlink(folder / "kept.gif", folder / "link.gif");
  }
  std::string At(const std::string& name) const { return (folder / name).string(); }
  test::TempFolder folder;
};

// PNG and PPM frames together, with the delay and quality flags: the file has every frame, the
// frames' size, the delay given and the loop.
TEST_F(CliGif, EncodesPngAndPpmFrames) {
  const std::string out = At("out.gif");
  const testing::ProcessResult r = testing::RunCli(
      {"gif", At("a.png"), At("b.ppm"), At("c.png"), "-o", out, "--delay", "7", "--quality", "1"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("3 frames, 96x64"), std::string::npos) << r.out;
  const test::GifFile f = test::ReadGif(*ReadWholeFile(out));
  ASSERT_EQ(f.error, "");
  EXPECT_EQ(f.width, 96);
  EXPECT_EQ(f.height, 64);
  EXPECT_EQ(f.loopCount, 0);
  ASSERT_EQ(f.images.size(), 3u);
  for (const test::GifImage& image : f.images) EXPECT_EQ(image.delay, 7);
  // The second frame came from the PPM: its top-left pixel is (30, 0, 40).
  const auto colours = test::ImageColours(f, 1);
  ASSERT_TRUE(colours.has_value());
  EXPECT_NEAR((*colours)[0][0], 30, 3);
  EXPECT_NEAR((*colours)[0][2], 40, 3);
  // A regular file at OUT is replaced; the default delay is the game's 3/100 s.
  ASSERT_EQ(testing::RunCli({"gif", At("a.png"), "-o", At("kept.gif")}).status, 0);
  EXPECT_EQ(test::ReadGif(*ReadWholeFile(folder / "kept.gif")).images.at(0).delay, 3);
}

// Usage faults exit 2, failures exit 1; each says what is wrong in one line naming the culprit,
// and nothing is left at the output.
TEST_F(CliGif, RefusesBadInputWithOneLine) {
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string says;
  };
  const std::string out = At("new.gif");
  const Case cases[] = {
      {{"gif"}, 2, "FRAME is required"},
      {{"gif", At("a.png")}, 2, "-o is required"},
      {{"gif", At("a.png"), "-o"}, 2, "-o: 1 required OUT.gif missing"},
      {{"gif", At("a.png"), "-o", out, "--quality", "0"},
       2,
       "--quality: needs a whole number from 1 to 30, not '0'"},
      {{"gif", At("a.png"), "-o", out, "--quality", "ten"},
       2,
       "--quality: needs a whole number from 1 to 30, not 'ten'"},
      {{"gif", At("a.png"), "-o", out, "--delay", "-1"},
       2,
       "--delay: needs a whole number from 0 to 65535"},
      {{"gif", At("a.png"), "-o", out, "--delay"}, 2, "--delay: 1 required CS missing"},
      {{"gif", At("a.png"), "-o", out, "--dither"}, 2, "not expected: --dither"},
      {{"gif", At("missing.png"), "-o", out}, 1, "missing.png: no such file"},
      {{"gif", At("notes.txt"), "-o", out}, 1, "notes.txt: not a readable PNG or PPM image"},
      {{"gif", At("a.png"), At("wide.png"), "-o", out},
       1,
       "wide.png: 128x64 differs from the first frame's 96x64"},
      {{"gif", At("a.png"), "-o", At("dir.gif")}, 1, "dir.gif: exists and is not a regular file"},
      {{"gif", At("a.png"), "-o", At("link.gif")}, 1, "link.gif: exists and is not a regular file"},
      {{"gif", At("a.png"), "-o", At("nowhere/x.gif")}, 1, "no such folder"},
  };
  for (const Case& c : cases) {
    const testing::ProcessResult r = testing::RunCli(c.args);
    std::string line;
    for (const std::string& a : c.args) line += a + " ";
    SCOPED_TRACE(line);
    EXPECT_EQ(r.status, c.status);
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    EXPECT_EQ(r.err.substr(0, r.err.find('\n')).find("brevant-cli gif: "), 0u) << r.err;
    EXPECT_FALSE(std::filesystem::exists(out));
  }
  EXPECT_EQ(testing::ReadWhole(At("kept.gif")), "someone else's file")
      << "a link's target was written";
  EXPECT_TRUE(std::filesystem::is_symlink(folder / "link.gif"));
}

// A 16-bit PPM is decoded, each sample scaled from 0..maxval to 0..255; damaged PNM headers and
// pixel data, and a pipe in a frame's place, are refused at once with exit 1 naming the file.
TEST_F(CliGif, SixteenBitPpmDecodesAndDamagedPnmIsRefusedNamingTheFile) {
  {
    std::ofstream out(folder / "deep.ppm", std::ios::binary);
    out << "P6 8 8 65535\n";
    // Every pixel (0xFFFF, 0x8080, 0x0000): 255, 128, 0 once scaled.
    for (int i = 0; i < 64; ++i) out.write("\xFF\xFF\x80\x80\x00\x00", 6);
  }
  const std::string out = At("deep.gif");
  const testing::ProcessResult deep = testing::RunCli({"gif", At("deep.ppm"), "-o", out});
  ASSERT_EQ(deep.status, 0) << deep.err;
  EXPECT_NE(deep.out.find("1 frames, 8x8"), std::string::npos) << deep.out;
  const auto colours = test::ImageColours(test::ReadGif(*ReadWholeFile(out)), 0);
  ASSERT_TRUE(colours.has_value());
  EXPECT_NEAR((*colours)[0][0], 255, 3);
  EXPECT_NEAR((*colours)[0][1], 128, 3);
  EXPECT_NEAR((*colours)[0][2], 0, 3);

  const std::string pixels100(100, '\x7f');
  const struct {
    const char* name;
    std::string bytes;
    const char* says;
  } damaged[] = {
      {"short.ppm", "P6 96 64 255\n" + pixels100, "100 bytes of pixels, short of the 18432"},
      {"empty-pixels.ppm", "P6 96 64 255\n", "0 bytes of pixels, short of the 18432"},
      {"zero.ppm", "P6 0 0 255\n", "an empty picture (0 x 0)"},
      {"huge.ppm", "P6 99999999999999999999 2 255\n" + pixels100, "a width or height"},
      {"deep-short.ppm", "P6 8 8 65535\n" + pixels100, "100 bytes of pixels, short of the 384"},
      {"no-maxval.ppm", "P6 8 8 0\n" + pixels100, "no maximum sample value"},
      {"empty.ppm", "", "not a readable PNG or PPM image"},
  };
  for (const auto& d : damaged) {
    SCOPED_TRACE(d.name);
    {
      std::ofstream file(folder / d.name, std::ios::binary);
      file << d.bytes;
    }
    const testing::ProcessResult r = testing::RunCli({"gif", At(d.name), "-o", At("bad.gif")});
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_NE(r.err.find(At(d.name) + ": "), std::string::npos) << r.err;
    EXPECT_NE(r.err.find(d.says), std::string::npos) << r.err;
    EXPECT_FALSE(std::filesystem::exists(folder / "bad.gif"));
  }
  ASSERT_EQ(::mkfifo(At("pipe.ppm").c_str(), 0644), 0);
  const testing::ProcessResult pipe = testing::RunCli({"gif", At("pipe.ppm"), "-o", At("bad.gif")});
  EXPECT_EQ(pipe.status, 1);
  EXPECT_NE(pipe.err.find(At("pipe.ppm") + ": a pipe, not a plain file"), std::string::npos)
      << pipe.err;
}

// More frames than the tool decodes in one batch: every one reaches the file, in order.
TEST_F(CliGif, FramesPastOneBatchAreAllEncodedInOrder) {
  std::vector<std::string> args = {"gif"};
  constexpr int kFrames = 37;
  for (int i = 0; i < kFrames; ++i) {
    const std::string name = "f" + std::to_string(i) + ".ppm";
    WritePpm(folder / name, 16, 8, i * 6);
    args.push_back(At(name));
  }
  args.insert(args.end(), {"-o", At("many.gif")});
  const testing::ProcessResult r = testing::RunCli(args);
  ASSERT_EQ(r.status, 0) << r.err;
  const test::GifFile f = test::ReadGif(*ReadWholeFile(folder / "many.gif"));
  ASSERT_EQ(f.images.size(), static_cast<std::size_t>(kFrames));
  // The last frame's top-left red is its own shift: the frames kept their order.
  const auto screens = test::Screens(f);
  ASSERT_TRUE(screens.has_value());
  EXPECT_NEAR(screens->back()[0][0], (kFrames - 1) * 6, 4);
}

}  // namespace
}  // namespace brevant
