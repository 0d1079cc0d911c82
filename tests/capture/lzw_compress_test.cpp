// The LZW code stream: a hand-worked image, the packed bytes, and round trips that fill the table.
#include "capture/lzw_compress.h"

#include <gtest/gtest.h>

#include <random>
#include <utility>
#include <vector>

#include "capture/gif_image_data.h"
#include "gif_test_support.h"

namespace brevant {
namespace {

using Code = std::pair<int, int>;  // code, width in bits

std::vector<Code> Codes(const std::vector<std::uint8_t>& indices, int minCodeSize) {
  LzwDictionary dictionary;
  std::vector<Code> codes;
  CompressLzw(indices, minCodeSize, dictionary,
              [&](int code, int width) { codes.emplace_back(code, width); });
  return codes;
}

// Worked by hand with 2-bit indices (clear 4, end 5, new codes from 6, 3 bits at first):
//   0 1 0 1 0 1 0 1 2 3
//   clear; 0 (adds 6 = "0 1"); 1 (adds 7 = "1 0"); 6 (adds 8 = "0 1 0"); the decoder, one entry
//   behind, has now filled 7 and reads 4 bits from here on; 8 (adds 9); 1 (10); 2 (11); 3; end.
// Code 8 is sent before the decoder has it, the case where it must build it from the last one.
TEST(LzwCompress, HandWorkedImageGrowsFromThreeToFourBits) {
  const std::vector<std::uint8_t> image = {0, 1, 0, 1, 0, 1, 0, 1, 2, 3};
  const std::vector<Code> expected = {{4, 3}, {0, 3}, {1, 3}, {6, 3}, {8, 4},
                                      {1, 4}, {2, 4}, {3, 4}, {5, 4}};
  EXPECT_EQ(Codes(image, 2), expected);

  // The same codes packed least significant bit first: 100 000 100 011 0001 1000 0100 1100 1010
  // read right to left gives bytes 0x44 0x8C 0x21 0x53, in one sub-block of 4 bytes.
  LzwDictionary dictionary;
  std::vector<std::uint8_t> bytes;
  AppendGifImageData(image, 2, dictionary, bytes);
  EXPECT_EQ(bytes, (std::vector<std::uint8_t>{0x02, 0x04, 0x44, 0x8C, 0x21, 0x53, 0x00}));
}

// With the GIF's 8-bit codes: four equal pixels send 0, then "0 0" as the first new code 258.
TEST(LzwCompress, HandWorkedEightBitImage) {
  EXPECT_EQ(Codes({7, 7, 7, 7}, 8),
            (std::vector<Code>{{256, 9}, {7, 9}, {258, 9}, {7, 9}, {257, 9}}));
  EXPECT_EQ(Codes({}, 8), (std::vector<Code>{{256, 9}, {257, 9}}));
  EXPECT_EQ(Codes({200}, 8), (std::vector<Code>{{256, 9}, {200, 9}, {257, 9}}));
}

// Noise fills the 4096-entry table again and again: the widths climb 9, 10, 11, 12 between
// clear codes, and an independent decoder reads back every index, over sub-block boundaries.
TEST(LzwCompress, FullTablesAreClearedAndEveryStreamDecodes) {
  struct Case {
    int minCodeSize;
    int alphabet;
    std::size_t length;
  };
  const Case cases[] = {{8, 256, 40000}, {8, 4, 60000}, {8, 256, 1}, {2, 4, 30000}, {8, 2, 9000}};
  std::mt19937 random(15);
  for (const Case& c : cases) {
    std::vector<std::uint8_t> image(c.length);
    for (std::uint8_t& v : image)
      v = static_cast<std::uint8_t>(random() % static_cast<unsigned>(c.alphabet));
    SCOPED_TRACE(testing::Message() << "min code size " << c.minCodeSize << ", " << c.alphabet
                                    << " values, " << c.length << " pixels");
    const std::vector<Code> codes = Codes(image, c.minCodeSize);
    const int clearCode = 1 << c.minCodeSize;
    int clears = 0;
    int widest = 0;
    int previousWidth = 0;
    for (const auto& [code, width] : codes) {
      EXPECT_GE(width, previousWidth) << "a width shrank without a clear code";
      widest = std::max(widest, width);
      previousWidth = width;
      if (code == clearCode) {
        ++clears;
        previousWidth = 0;  // the codes after a clear start narrow again
      }
    }
    if (c.alphabet == 256 && c.length > 10000) {
      EXPECT_GT(clears, 1) << "the table never filled";
      EXPECT_EQ(widest, 12);
    }

    LzwDictionary dictionary;
    std::vector<std::uint8_t> bytes;
    AppendGifImageData(image, c.minCodeSize, dictionary, bytes);
    ASSERT_EQ(bytes.front(), c.minCodeSize);
    // Join the sub-blocks, checking each length byte.
    std::vector<std::uint8_t> joined;
    std::size_t p = 1;
    while (bytes.at(p) != 0) {
      const std::size_t n = bytes[p];
      ASSERT_LE(p + 1 + n, bytes.size());
      joined.insert(joined.end(), bytes.begin() + static_cast<long>(p + 1),
                    bytes.begin() + static_cast<long>(p + 1 + n));
      p += 1 + n;
    }
    EXPECT_EQ(p + 1, bytes.size()) << "the terminator is not the last byte";
    const auto decoded = test::DecodeLzw(joined, c.minCodeSize);
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(*decoded, image);
  }
}

}  // namespace
}  // namespace brevant
