// GIF's variable-width LZW: palette indices in, codes with their bit widths out.
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace brevant {

// Which code follows a known string and one more index, for the strings seen since the last
// clear code. Open addressing; a generation count empties it without touching every slot.
class LzwDictionary {
 public:
  static constexpr int kMaxCodes = 4096;  // codes are at most 12 bits

  void Clear() {
    if (++generation_ == 0) {
      stamps_.fill(0);
      generation_ = 1;
    }
  }
  // The code of (prefix, index), or -1; `slot` is where to add it when absent.
  int Find(int prefix, int index, int& slot) const {
    const std::uint32_t key =
        (static_cast<std::uint32_t>(prefix) << 8) | static_cast<std::uint32_t>(index);
    std::uint32_t s = (key * 2654435761u) >> (32 - kSlotBits);
    while (stamps_[s] == generation_) {
      if (keys_[s] == key) return codes_[s];
      s = (s + 1) & (kSlots - 1);
    }
    slot = static_cast<int>(s);
    return -1;
  }
  void Add(int slot, int prefix, int index, int code) {
    const std::size_t s = static_cast<std::size_t>(slot);
    stamps_[s] = generation_;
    keys_[s] = (static_cast<std::uint32_t>(prefix) << 8) | static_cast<std::uint32_t>(index);
    codes_[s] = static_cast<std::uint16_t>(code);
  }

 private:
  static constexpr int kSlotBits = 13;  // twice the codes, so probes stay short
  static constexpr std::uint32_t kSlots = 1u << kSlotBits;
  std::uint32_t generation_ = 1;
  std::array<std::uint32_t, kSlots> stamps_{};
  std::array<std::uint32_t, kSlots> keys_{};
  std::array<std::uint16_t, kSlots> codes_{};
};

// Compresses `indices` (each below 2^minCodeSize, minCodeSize 2..8) and calls emit(code, width)
// for every code: a clear code first, the data, a clear code whenever the 4096-entry table is
// full, and the end code last. The width grows one bit as soon as a decoder's table, which
// lags one entry behind ours, has used up the codes of the current width.
template <class Emit>
void CompressLzw(std::span<const std::uint8_t> indices, int minCodeSize, LzwDictionary& dictionary,
                 Emit&& emit) {
  const int clearCode = 1 << minCodeSize;
  const int endCode = clearCode + 1;
  int width = minCodeSize + 1;
  int nextCode = clearCode + 2;
  dictionary.Clear();
  emit(clearCode, width);
  if (indices.empty()) {
    emit(endCode, width);
    return;
  }
  auto emitData = [&](int code) {
    emit(code, width);
    if (nextCode > (1 << width) - 1 && width < 12) ++width;
  };
  int prefix = indices[0];
  for (std::size_t i = 1; i < indices.size(); ++i) {
    const int index = indices[i];
    int slot = 0;
    const int known = dictionary.Find(prefix, index, slot);
    if (known >= 0) {
      prefix = known;
      continue;
    }
    emitData(prefix);
    if (nextCode < LzwDictionary::kMaxCodes) {
      dictionary.Add(slot, prefix, index, nextCode++);
    } else {
      emit(clearCode, width);
      dictionary.Clear();
      width = minCodeSize + 1;
      nextCode = clearCode + 2;
    }
    prefix = index;
  }
  emitData(prefix);
  emit(endCode, width);
}

}  // namespace brevant
