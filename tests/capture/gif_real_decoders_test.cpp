// Our GIFs read back by other programs: giflib's tools, gifsicle, ImageMagick and Python's Pillow.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <regex>
#include <sstream>

#include "capture/gif_encoding_job.h"
#include "gif_test_support.h"
#include "persistence/test_support.h"
#include "platform/local/atomic_file.h"
#include "support/run_process.h"

namespace brevant {
namespace {

using test::Rgb;
constexpr int kWidth = 200;
constexpr int kHeight = 150;

// A rendered-looking frame: a vertical gradient, two flat boxes, a white box that moves with the
// frame number, and a patch of confetti in twelve colours that changes every frame, big enough
// to fill the LZW table twice even in the changed rectangle of a later frame.
FrameImage Scene(int frame) {
  return test::MakeFrame(kWidth, kHeight, [frame](int x, int y) -> Rgb {
    if (x >= 80 && y >= 20) {
      unsigned h = static_cast<unsigned>(x * 7919 + y * 104729 + frame * 31) * 2654435761u;
      h = ((h ^ (h >> 15)) * 2246822519u) >> 16;
      const unsigned pick = h % 12;
      return {static_cast<std::uint8_t>(40 + pick * 17),
              static_cast<std::uint8_t>(pick % 2 ? 220 : 60),
              static_cast<std::uint8_t>(pick % 3 == 0 ? 200 : 90)};
    }
    const int wx = 10 + frame * 25;
    if (x >= wx && x < wx + 20 && y >= 10 && y < 30) return {255, 255, 255};
    if (x >= 20 && x < 50 && y >= 40 && y < 70) return {231, 76, 60};
    if (x >= 60 && x < 80 && y >= 45 && y < 85) return {46, 204, 113};
    const int t = y * 255 / (kHeight - 1);
    return {static_cast<std::uint8_t>(24 + (240 - 24) * t / 255),
            static_cast<std::uint8_t>(30 + (150 - 30) * t / 255),
            static_cast<std::uint8_t>(72 + (110 - 72) * t / 255)};
  });
}

void WritePpm(const std::filesystem::path& path, const FrameImage& bottomUp) {
  std::ofstream out(path, std::ios::binary);
  out << "P6\n" << bottomUp.width << " " << bottomUp.height << "\n255\n";
  for (int y = bottomUp.height - 1; y >= 0; --y) {
    for (int x = 0; x < bottomUp.width; ++x) {
      const std::size_t p =
          (static_cast<std::size_t>(y) * static_cast<std::size_t>(bottomUp.width) +
           static_cast<std::size_t>(x)) *
          4;
      out.write(reinterpret_cast<const char*>(&bottomUp.rgba[p]), 3);
    }
  }
}

int Count(const std::string& text, const std::string& what) {
  int n = 0;
  for (std::size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + 1)) ++n;
  return n;
}

double Psnr(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
  double sum = 0;
  for (std::size_t i = 0; i < a.size(); ++i) sum += (a[i] - b[i]) * (a[i] - b[i]);
  const double mse = sum / static_cast<double>(a.size());
  return mse == 0 ? 99.0 : 10.0 * std::log10(255.0 * 255.0 / mse);
}

class RealDecoders : public ::testing::Test {
 protected:
  void SetUp() override {
    std::vector<FrameImage> frames;
    for (int i = 0; i < 3; ++i) {
      frames.push_back(Scene(i));
      WritePpm(folder / ("frame" + std::to_string(i) + ".ppm"), frames.back());
    }
    GifSettings settings;
    settings.finalDelayMs = 1200;  // the finish held, as the game's recordings are
    std::unique_ptr<GifEncodingJob> job = GifEncodingJob::Start(settings, gif, std::move(frames));
    job->Join();
    ASSERT_TRUE(job->Finished());
    // The decoders must meet a full code table: every frame's stream clears it along the way.
    const test::GifFile f = test::ReadGif(*ReadWholeFile(gif));
    ASSERT_EQ(f.images.size(), 3u);
    for (const test::GifImage& image : f.images) {
      int clears = 0;
      ASSERT_TRUE(test::DecodeLzw(image.data, image.minCodeSize, &clears).has_value());
      EXPECT_GE(clears, 2);
    }
  }
  test::TempFolder folder;
  std::filesystem::path gif = folder / "three.gif";
};

// The scene has about 165 distinct colours (150 gradient rows, the boxes, the confetti), fewer
// than the 256 neurons, so each decoded frame stays within a level or two of its source: over
// 40 dB (we see about 51). Upside-down rows, shifted frames or a wrong table fall below 20 dB.
constexpr double kMinPsnr = 40.0;

TEST_F(RealDecoders, PillowReadsFramesDelaysLoopAndPixels) {
  const std::string script = R"(
import sys, math
from PIL import Image
im = Image.open(sys.argv[1])
print("frames", im.n_frames, "size", im.size[0], im.size[1], "loop", im.info.get("loop"))
for i in range(im.n_frames):
    im.seek(i)
    src = Image.open(sys.argv[2] + "/frame%d.ppm" % i).convert("RGB")
    got = im.convert("RGB")
    se = sum((a - b) ** 2 for p, q in zip(got.getdata(), src.getdata()) for a, b in zip(p, q))
    mse = se / (3.0 * src.size[0] * src.size[1])
    print("frame", i, "duration", im.info.get("duration"), "psnr", "%.2f" % (99 if mse == 0 else 10 * math.log10(255 * 255 / mse)))
)";
  std::ofstream(folder / "check.py") << script;
  const testing::ProcessResult r = testing::RunProcess(
      {"/usr/bin/python3", (folder / "check.py").string(), gif.string(), folder.path().string()});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("frames 3 size 200 150 loop 0"), std::string::npos) << r.out;
  const std::regex line("frame (\\d) duration (\\d+) psnr ([0-9.]+)");
  int seen = 0;
  for (std::sregex_iterator it(r.out.begin(), r.out.end(), line), end; it != end; ++it, ++seen) {
    EXPECT_EQ((*it)[2].str(), (*it)[1].str() == "2" ? "1200" : "30") << "frame " << (*it)[1];
    EXPECT_GT(std::stod((*it)[3].str()), kMinPsnr) << "frame " << (*it)[1] << ": " << (*it)[0];
  }
  EXPECT_EQ(seen, 3) << r.out;
}

TEST_F(RealDecoders, GifsicleReadsFramesDelaysAndLoop) {
  const testing::ProcessResult r =
      testing::RunProcess({"/usr/bin/gifsicle", "--info", gif.string()});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("3 images"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("logical screen 200x150"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("loop forever"), std::string::npos) << r.out;
  EXPECT_EQ(Count(r.out, "delay 0.03s"), 2) << r.out;
  EXPECT_EQ(Count(r.out, "delay 1.20s"), 1) << r.out << "the last frame is held";
  EXPECT_EQ(Count(r.out, "local color table [256]"), 2) << r.out;
  EXPECT_TRUE(r.err.empty()) << r.err;
}

// giftext lists the structure: the first image whole, each later one the rectangle that changed
// (the moving white box and the confetti) with its transparent index.
TEST_F(RealDecoders, GiflibReadsStructure) {
  const testing::ProcessResult text = testing::RunProcess({"/usr/bin/giftext", gif.string()});
  ASSERT_EQ(text.status, 0) << text.err;
  EXPECT_NE(text.out.find("Width = 200, Height = 150"), std::string::npos) << text.out;
  EXPECT_EQ(Count(text.out, "Image #"), 3) << text.out;
  EXPECT_EQ(Count(text.out, "DelayTime: 3\n"), 2) << text.out;
  EXPECT_EQ(Count(text.out, "DelayTime: 120\n"), 1) << text.out;
  EXPECT_EQ(Count(text.out, "Transparency on: yes"), 2) << text.out;
  // Frame 1's box moved from x 10 to 35, frame 2's from 35 to 60; the confetti fills the rest
  // from (80, 20) to the bottom right corner.
  EXPECT_NE(text.out.find("Image Size - Left = 10, Top = 10, Width = 190, Height = 140"),
            std::string::npos)
      << text.out;
  EXPECT_NE(text.out.find("Image Size - Left = 35, Top = 10, Width = 165, Height = 140"),
            std::string::npos)
      << text.out;
}

// ImageMagick lays every frame over the ones before, as a viewer shows them: each is its source.
TEST_F(RealDecoders, ImageMagickShowsEveryFrameAsItsSource) {
  const std::filesystem::path shown = folder / "shown%d.rgb";
  const testing::ProcessResult r = testing::RunProcess(
      {"/usr/bin/convert", gif.string(), "-coalesce", "-depth", "8", "rgb:" + shown.string()});
  ASSERT_EQ(r.status, 0) << r.err;
  for (int i = 0; i < 3; ++i) {
    const std::string screen =
        testing::ReadWhole((folder / ("shown" + std::to_string(i) + ".rgb")).string());
    ASSERT_EQ(screen.size(), static_cast<std::size_t>(kWidth * kHeight * 3)) << "frame " << i;
    const FrameImage source = Scene(i);
    std::vector<std::uint8_t> expected;
    for (int y = kHeight - 1; y >= 0; --y) {
      for (int x = 0; x < kWidth; ++x) {
        const std::size_t p =
            (static_cast<std::size_t>(y) * kWidth + static_cast<std::size_t>(x)) * 4;
        expected.insert(expected.end(), source.rgba.begin() + static_cast<long>(p),
                        source.rgba.begin() + static_cast<long>(p + 3));
      }
    }
    EXPECT_GT(Psnr(std::vector<std::uint8_t>(screen.begin(), screen.end()), expected), kMinPsnr)
        << "frame " << i;
  }
}

}  // namespace
}  // namespace brevant
