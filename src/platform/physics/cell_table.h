// A flat hash table from a grid cell (x, z) to a 32-bit value: linear probing in one array, so
// adding, finding and erasing cells allocates nothing once it has grown to its working size.
#pragma once

#include <cstdint>
#include <vector>

namespace brevant {

class CellTable {
 public:
  static constexpr std::uint32_t kNone = 0xFFFFFFFFu;

  static std::uint64_t Key(std::int64_t x, std::int64_t z) {
    return (static_cast<std::uint64_t>(x) << 32) ^ static_cast<std::uint32_t>(z);
  }

  // The value stored for a cell, or kNone.
  std::uint32_t Get(std::uint64_t key) const {
    if (slots_.empty()) return kNone;
    return slots_[Find(key)].value;
  }
  // The value of a cell, added as kNone when the cell is new.
  std::uint32_t& At(std::uint64_t key) {
    if (slots_.empty()) Grow();
    size_t i = Find(key);
    if (!slots_[i].used) {
      if ((count_ + 1) * 2 > slots_.size()) {
        Grow();
        i = Find(key);
      }
      slots_[i] = Slot{key, kNone, true};
      ++count_;
    }
    return slots_[i].value;
  }
  void Erase(std::uint64_t key) {
    if (slots_.empty()) return;
    size_t i = Find(key);
    if (!slots_[i].used) return;
    // Backward shift: later members of the probe run move up, so no tombstones are left.
    const size_t mask = slots_.size() - 1;
    for (size_t j = (i + 1) & mask; slots_[j].used; j = (j + 1) & mask) {
      size_t home = Home(slots_[j].key);
      if (((j - home) & mask) >= ((j - i) & mask)) {
        slots_[i] = slots_[j];
        i = j;
      }
    }
    slots_[i] = Slot{};
    --count_;
  }
  void Clear() {
    if (count_ == 0) return;
    for (Slot& s : slots_) s = Slot{};
    count_ = 0;
  }
  size_t size() const { return count_; }

 private:
  struct Slot {
    std::uint64_t key = 0;
    std::uint32_t value = kNone;
    bool used = false;
  };
  size_t Home(std::uint64_t key) const {
    return static_cast<size_t>((key * 0x9E3779B97F4A7C15ull) >> 32) & (slots_.size() - 1);
  }
  // The slot holding `key`, or the free slot that would take it.
  size_t Find(std::uint64_t key) const {
    const size_t mask = slots_.size() - 1;
    size_t i = Home(key);
    while (slots_[i].used && slots_[i].key != key) i = (i + 1) & mask;
    return i;
  }
  void Grow() {
    std::vector<Slot> old;
    old.swap(slots_);
    slots_.assign(old.empty() ? 64 : old.size() * 2, Slot{});
    for (const Slot& s : old)
      if (s.used) slots_[Find(s.key)] = s;
  }

  std::vector<Slot> slots_;
  size_t count_ = 0;
};

}  // namespace brevant
