// The GIF file layout: header, tables, extensions and frames, settings, the size limit.
#include "capture/gif_writer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gif_test_support.h"
#include "platform/log.h"

namespace brevant {
namespace {

using test::Rgb;

// A frame of four flat quarters; `shift` moves the colours so frames differ.
FrameImage Quarters(int width, int height, int shift = 0, RowOrder rows = RowOrder::BottomUp) {
  return test::MakeFrame(
      width, height,
      [&](int x, int y) -> Rgb {
        const int q = (x < width / 2 ? 0 : 1) + (y < height / 2 ? 0 : 2);
        const Rgb colours[] = {{200, 30, 30}, {30, 200, 30}, {30, 30, 200}, {230, 230, 230}};
        Rgb c = colours[q];
        c[0] = static_cast<std::uint8_t>(c[0] - shift);
        return c;
      },
      rows);
}

std::vector<std::uint8_t> Encode(GifWriter& writer, const std::vector<FrameImage>& frames) {
  EXPECT_TRUE(writer.Start());
  for (const FrameImage& frame : frames) EXPECT_TRUE(writer.AddFrame(frame));
  writer.Finish();
  return writer.Bytes();
}

std::vector<std::uint8_t> Slice(const std::vector<std::uint8_t>& b, std::size_t from,
                                std::size_t count) {
  return {b.begin() + static_cast<long>(from), b.begin() + static_cast<long>(from + count)};
}

// A one-frame GIF as the game writes it, byte by byte up to the image data: the global table
// padded to 256 entries, the looping extension, a 3/100 s delay, no local table.
TEST(GifWriter, OneFrameFileLayout) {
  GifWriter writer;
  ASSERT_TRUE(writer.Apply(GifSettings{.paletteSize = 4}));
  const std::vector<std::uint8_t> b = Encode(writer, {Quarters(20, 10)});

  const std::string signature(b.begin(), b.begin() + 6);
  EXPECT_EQ(signature, "GIF89a");
  EXPECT_EQ(Slice(b, 6, 7), (std::vector<std::uint8_t>{20, 0, 10, 0, 0xF7, 0, 0}));
  // Four neurons for four colours; entries 4..255 are zeros.
  const std::vector<std::uint8_t> table = Slice(b, 13, 768);
  EXPECT_EQ(std::vector<std::uint8_t>(table.begin() + 12, table.end()),
            std::vector<std::uint8_t>(756, 0));
  std::size_t p = 13 + 768;
  std::vector<std::uint8_t> loop = {0x21, 0xFF, 0x0B};
  for (char ch : std::string("NETSCAPE2.0")) loop.push_back(static_cast<std::uint8_t>(ch));
  loop.insert(loop.end(), {0x03, 0x01, 0x00, 0x00, 0x00});
  EXPECT_EQ(Slice(b, p, loop.size()), loop);
  p += loop.size();
  EXPECT_EQ(Slice(b, p, 8), (std::vector<std::uint8_t>{0x21, 0xF9, 0x04, 0x00, 3, 0, 0, 0x00}));
  p += 8;
  EXPECT_EQ(Slice(b, p, 11),
            (std::vector<std::uint8_t>{0x2C, 0, 0, 0, 0, 20, 0, 10, 0, 0x00, 0x08}));
  EXPECT_EQ(b.back(), 0x3B);

  const test::GifFile f = test::ReadGif(b);
  ASSERT_EQ(f.error, "");
  ASSERT_EQ(f.images.size(), 1u);
  // The four quarters come back as their own colours (within NeuQuant's rounding).
  const auto colours = test::ImageColours(f, 0);
  ASSERT_TRUE(colours.has_value());
  const std::vector<std::uint8_t> source = Quarters(20, 10, 0, RowOrder::TopDown).rgba;
  for (std::size_t i = 0; i < colours->size(); ++i) {
    for (std::size_t ch = 0; ch < 3; ++ch)
      ASSERT_NEAR((*colours)[i][ch], source[i * 4 + ch], 2) << "pixel " << i;
  }
}

// Every-frame palettes give frames 2 and on their own table; a static palette gives none and maps
// their colours to the first frame's table.
TEST(GifWriter, PaletteModes) {
  for (bool staticPalette : {false, true}) {
    SCOPED_TRACE(staticPalette ? "first-frame palette" : "every-frame palette");
    GifWriter writer;
    writer.Apply(GifSettings{.staticPalette = staticPalette});
    const test::GifFile f = test::ReadGif(
        Encode(writer, {Quarters(16, 16), Quarters(16, 16, 60), Quarters(16, 16, 90)}));
    ASSERT_EQ(f.error, "");
    ASSERT_EQ(f.images.size(), 3u);
    EXPECT_EQ(f.images[0].packed, 0x00);
    for (std::size_t i = 1; i < 3; ++i) {
      EXPECT_EQ(f.images[i].packed, staticPalette ? 0x07 : 0x87);
      EXPECT_EQ(f.images[i].localTable.size(), staticPalette ? 0u : 768u);
      const auto colours = test::ImageColours(f, i);
      ASSERT_TRUE(colours.has_value());
      // The top-left quarter is (200 - shift, 30, 30). Its own palette has that colour; the
      // first frame's has only the entry nearest to it.
      const Rgb source = {static_cast<std::uint8_t>(i == 1 ? 140 : 110), 30, 30};
      auto distance = [&](const std::uint8_t* c) {
        return std::abs(c[0] - source[0]) + std::abs(c[1] - source[1]) + std::abs(c[2] - source[2]);
      };
      const int got = distance((*colours)[0].data());
      if (staticPalette) {
        int nearest = 1 << 30;
        for (std::size_t k = 0; k < f.globalTable.size(); k += 3)
          nearest = std::min(nearest, distance(&f.globalTable[k]));
        EXPECT_EQ(got, nearest);
        EXPECT_GT(got, 6) << "the first frame's palette was not trained on this colour";
      } else {
        EXPECT_LE(got, 3);
      }
    }
  }
}

TEST(GifWriter, SettingsAsStored) {
  // Palette sizes outside 2..256 are refused with the reason; the old size stays.
  struct SizeCase {
    int size;
    bool accepted;
  };
  for (const SizeCase& c :
       {SizeCase{300, false}, SizeCase{1, false}, SizeCase{2, true}, SizeCase{256, true}}) {
    Log::Clear();
    GifWriter writer;
    EXPECT_EQ(writer.SetPaletteSize(c.size), c.accepted) << c.size;
    EXPECT_EQ(Log::Contains("size should be between 2 and 256", LogLevel::Error), !c.accepted)
        << c.size;
  }
  // Delays in milliseconds are stored in hundredths, halves to even.
  struct DelayCase {
    int ms;
    int stored;
  };
  for (const DelayCase& c :
       {DelayCase{25, 2}, DelayCase{35, 4}, DelayCase{30, 3}, DelayCase{15, 2}, DelayCase{4, 0},
        DelayCase{6, 1}, DelayCase{0, 0}, DelayCase{1000, 100}}) {
    GifWriter writer;
    writer.SetDelay(c.ms);
    const test::GifFile f = test::ReadGif(Encode(writer, {Quarters(4, 4)}));
    ASSERT_EQ(f.images.size(), 1u);
    EXPECT_EQ(f.images[0].delay, c.stored) << c.ms << " ms";
  }
  // The looping extension only for a repeat count of 0 or more.
  struct RepeatCase {
    int repeat;
    std::optional<int> written;
  };
  for (const RepeatCase& c : {RepeatCase{-1, std::nullopt}, RepeatCase{0, 0}, RepeatCase{5, 5}}) {
    GifWriter writer;
    writer.SetRepeat(c.repeat);
    EXPECT_EQ(test::ReadGif(Encode(writer, {Quarters(4, 4)})).loopCount, c.written) << c.repeat;
  }
}

// Read-back frames start at the bottom row and image files at the top; both come out upright.
// The frame size is the first frame's (320 × 240 when it has none); other sizes are cropped or
// padded with black.
TEST(GifWriter, RowOrderAndFrameSize) {
  for (RowOrder rows : {RowOrder::BottomUp, RowOrder::TopDown}) {
    GifWriter writer;
    const test::GifFile f = test::ReadGif(Encode(writer, {Quarters(8, 8, 0, rows)}));
    const auto colours = test::ImageColours(f, 0);
    ASSERT_TRUE(colours.has_value());
    EXPECT_NEAR((*colours)[0][0], 200, 2) << "the top-left quarter is red";
    EXPECT_NEAR((*colours)[63][2], 230, 2) << "the bottom-right quarter is light";
  }

  GifWriter writer;
  const FrameImage none;
  const test::GifFile empty = test::ReadGif(Encode(writer, {none}));
  EXPECT_EQ(empty.width, 320);
  EXPECT_EQ(empty.height, 240);

  GifWriter fitted;
  const FrameImage small = test::MakeFrame(4, 4, [](int, int) { return Rgb{250, 250, 250}; });
  const test::GifFile f = test::ReadGif(Encode(fitted, {Quarters(8, 8), small, Quarters(12, 12)}));
  ASSERT_EQ(f.images.size(), 3u);
  EXPECT_EQ(f.images[1].width, 8);
  const auto padded = test::ImageColours(f, 1);
  ASSERT_TRUE(padded.has_value());
  EXPECT_NEAR((*padded)[0][0], 250, 2);   // (0, 0) from the small frame
  EXPECT_LE((*padded)[8 * 7 + 7][0], 2);  // (7, 7) padding
  EXPECT_TRUE(test::ImageColours(f, 2).has_value());
}

// A later frame is written as the rectangle that changed, its unchanged pixels transparent and
// the frame left in place; a frame like the one before is a single transparent pixel. On show,
// every frame is its source. In static palette mode the first frame's table keeps an entry free.
TEST(GifWriter, LaterFramesAreTheRectangleThatChanged) {
  const FrameImage a = Quarters(16, 12, 0, RowOrder::TopDown);
  FrameImage b = a;
  // A 3 x 2 patch at (5, 4) in the top-left quarter, and one pixel of it (6, 4) put back.
  for (int y = 4; y < 6; ++y) {
    for (int x = 5; x < 8; ++x) {
      if (x == 6 && y == 4) continue;
      std::uint8_t* p = &b.rgba[static_cast<std::size_t>(y * 16 + x) * 4];
      p[0] = 230, p[1] = 230, p[2] = 230;  // the light quarter's colour, in every palette
    }
  }
  for (bool staticPalette : {false, true}) {
    SCOPED_TRACE(staticPalette ? "first-frame palette" : "every-frame palette");
    GifWriter writer;
    writer.Apply(GifSettings{.staticPalette = staticPalette});
    const test::GifFile f = test::ReadGif(Encode(writer, {a, b, b, a}));
    ASSERT_EQ(f.error, "");
    ASSERT_EQ(f.images.size(), 4u);
    EXPECT_EQ(f.images[0].control[0], 0x00) << "the first frame has nothing below it";
    struct Placed {
      int left, top, width, height;
    };
    const Placed expected[] = {{0, 0, 16, 12}, {5, 4, 3, 2}, {0, 0, 1, 1}, {5, 4, 3, 2}};
    for (std::size_t i = 1; i < 4; ++i) {
      const test::GifImage& image = f.images[i];
      EXPECT_EQ(image.left, expected[i].left) << i;
      EXPECT_EQ(image.top, expected[i].top) << i;
      EXPECT_EQ(image.width, expected[i].width) << i;
      EXPECT_EQ(image.height, expected[i].height) << i;
      // Left in place (disposal 1), with a transparent index: the table's last entry, which no
      // colour of the frame's palette takes.
      EXPECT_EQ(image.control[0], 0x05) << i;
      EXPECT_EQ(image.control[3], 255) << i;
    }
    const auto indices = test::DecodeLzw(f.images[1].data, f.images[1].minCodeSize);
    ASSERT_TRUE(indices.has_value());
    EXPECT_EQ((*indices)[1], 255) << "the pixel put back is transparent";
    EXPECT_NE((*indices)[0], 255);
    EXPECT_EQ(test::DecodeLzw(f.images[2].data, f.images[2].minCodeSize),
              (std::vector<std::uint8_t>{255}));

    const auto screens = test::Screens(f);
    ASSERT_TRUE(screens.has_value());
    const FrameImage* sources[] = {&a, &b, &b, &a};
    for (std::size_t i = 0; i < 4; ++i) {
      for (std::size_t k = 0; k < (*screens)[i].size(); ++k) {
        for (std::size_t ch = 0; ch < 3; ++ch)
          ASSERT_NEAR((*screens)[i][k][ch], sources[i]->rgba[k * 4 + ch], 3)
              << "frame " << i << " pixel " << k;
      }
    }
  }
}

// With a limit, a frame is refused when the file would reach it; the file ends at the frame
// before, and the trailer still fits.
TEST(GifWriter, SizeLimitEndsTheFileAtTheLastFrameThatFits) {
  const std::vector<FrameImage> frames = {Quarters(32, 32), Quarters(32, 32, 40),
                                          Quarters(32, 32, 80)};
  // Sizes without a limit after the header and after each frame.
  GifWriter unlimited;
  std::vector<std::size_t> sizes;
  ASSERT_TRUE(unlimited.Start());
  sizes.push_back(unlimited.Bytes().size());
  for (const FrameImage& frame : frames) {
    ASSERT_TRUE(unlimited.AddFrame(frame));
    sizes.push_back(unlimited.Bytes().size());
  }
  struct Case {
    std::size_t limit;
    int frames;
  };
  const Case cases[] = {
      {sizes[2] + 1, 2},  // room for two frames
      {sizes[2], 1},      // the second frame would reach the limit exactly: refused
      {sizes[3] + 1, 3},
      {sizes[1], 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "limit " << c.limit);
    GifWriter writer;
    writer.SetMaxSize(static_cast<int>(c.limit));
    ASSERT_TRUE(writer.Start());
    int accepted = 0;
    for (const FrameImage& frame : frames) {
      if (!writer.AddFrame(frame)) break;
      ++accepted;
    }
    EXPECT_EQ(accepted, c.frames);
    EXPECT_FALSE(c.frames < 3 && writer.AddFrame(frames[2])) << "a refusal is final";
    writer.Finish();
    EXPECT_LE(writer.Bytes().size(), c.limit);
    if (c.frames > 0) {
      const test::GifFile f = test::ReadGif(writer.Bytes());
      EXPECT_EQ(f.error, "");
      EXPECT_EQ(f.images.size(), static_cast<std::size_t>(c.frames));
    }
  }
  GifWriter tiny;
  tiny.SetMaxSize(6);
  EXPECT_FALSE(tiny.Start()) << "the signature alone reaches a 6-byte limit";
  EXPECT_FALSE(tiny.AddFrame(frames[0]));
}

}  // namespace
}  // namespace brevant
