// Reading and setting the header fields of a one-entry ZIP archive, for tests that damage one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

#include "persistence/save_archive.h"
#include "platform/local/atomic_file.h"
#include "test_support.h"

namespace brevant::test {

// Where the fields of the single entry are: in its local header (at 0) and its central directory
// entry. The CRC-32 is at 14 and 16, the uncompressed size at 22 and 24.
inline constexpr std::size_t kLocalCrc = 14, kCentralCrc = 16, kLocalSize = 22, kCentralSize = 24;

// The start of the single entry's central directory entry.
inline std::size_t CentralEntry(const Bytes& bytes) {
  for (std::size_t i = bytes.size() - 22; i-- > 0;)
    if (bytes[i] == 0x50 && bytes[i + 1] == 0x4b && bytes[i + 2] == 0x01 && bytes[i + 3] == 0x02)
      return i;
  return 0;
}

// Writes `width` bytes of `value`, least significant first, at `at`.
inline void PutField(Bytes& bytes, std::size_t at, std::uint64_t value, int width) {
  for (int i = 0; i < width && at + static_cast<std::size_t>(i) < bytes.size(); ++i)
    bytes[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (8 * i));
}

inline std::uint32_t Field(const Bytes& bytes, std::size_t at) {
  std::uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | bytes[at + static_cast<std::size_t>(i)];
  return v;
}

// Sets a 32-bit field of the entry in both its headers.
inline Bytes SetEntryField(Bytes bytes, std::size_t local, std::size_t central,
                           std::uint32_t value) {
  const std::size_t entry = CentralEntry(bytes);
  PutField(bytes, local, value, 4);
  PutField(bytes, entry + central, value, 4);
  return bytes;
}
inline Bytes ClaimSize(const Bytes& bytes, std::uint32_t size) {
  return SetEntryField(bytes, kLocalSize, kCentralSize, size);
}
inline Bytes ClaimCrc(const Bytes& bytes, std::uint32_t crc) {
  return SetEntryField(bytes, kLocalCrc, kCentralCrc, crc);
}

// An archive of `text` made by Python's zipfile, deflated or stored ("ZIP_DEFLATED", "ZIP_STORED").
inline Bytes PythonArchive(const TempFolder& folder, const std::string& text,
                           const std::string& method, const std::string& entry = "temp-filename") {
  { std::ofstream(folder / "text.json", std::ios::binary) << text; }
  const CommandResult py = RunCommand(
      "python3 -c \"import sys, zipfile; z = zipfile.ZipFile(sys.argv[1], 'w', zipfile." + method +
      "); z.write(sys.argv[2], sys.argv[3]); z.close()\" '" + (folder / "made.zip").string() +
      "' '" + (folder / "text.json").string() + "' '" + entry + "' 2>&1");
  if (py.status != 0) return {};
  return ReadWholeFile(folder / "made.zip").value_or(Bytes{});
}

}  // namespace brevant::test
