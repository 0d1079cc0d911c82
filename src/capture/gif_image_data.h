// A GIF image's data blocks: the LZW minimum code size, the packed codes in sub-blocks, the end.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace brevant {

class LzwDictionary;

// Appends to `out`: the minimum code size byte, the LZW codes packed least significant bit
// first in sub-blocks of at most 255 bytes, and the zero-length block that ends them.
void AppendGifImageData(std::span<const std::uint8_t> indices, int minCodeSize,
                        LzwDictionary& dictionary, std::vector<std::uint8_t>& out);

}  // namespace brevant
