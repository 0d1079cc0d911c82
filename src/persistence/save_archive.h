// The byte container of the save text: a one-entry ZIP archive, deflated at level 9.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "persistence/packed_date.h"

namespace brevant {

using Bytes = std::vector<std::uint8_t>;

// The name of the archive's single entry.
inline constexpr const char* kSaveArchiveEntryName = "temp-filename";
// Largest uncompressed entry we agree to read; a real record is a few hundred kilobytes.
inline constexpr std::uint64_t kMaxSaveTextBytes = 16ull * 1024 * 1024;

// Converts the text to 7-bit ASCII (one "?" for each character above 127) and archives it with
// the entry time set to the local time of `savedAt`. Returns no bytes if the archive cannot be
// built.
Bytes CompressString(std::string_view text, SystemTime savedAt);
Bytes CompressString(std::string_view text);  // saved now

enum class UnzipStatus {
  Ok,
  ShortRead,   // fewer bytes than the entry states, but they pass its checksum; the text holds them
  Empty,       // no bytes at all
  NotArchive,  // the bytes do not open as a ZIP archive
  NoEntry,     // an archive without entries
  TooLarge,    // the entry states more than kMaxSaveTextBytes
  Damaged,     // the entry does not inflate, fails its CRC-32 or runs on past its stated size
};

struct UnzipResult {
  UnzipStatus status = UnzipStatus::Empty;
  std::string text;
};

// Opens the archive, reads its first entry in one read and decodes it as ASCII.
UnzipResult UncompressBytes(const Bytes& bytes);
// As above, logging the failures, with the empty text for anything unreadable.
std::string UncompressString(const Bytes& bytes);
// The log lines of an unzip: "Invalid read: N" for a short entry, the "did not unzip" error for
// the failures.
void LogUnzipResult(const UnzipResult& result);
// The statuses whose text is used: a whole entry, or a short one that passes its checksum.
inline bool HoldsText(UnzipStatus status) {
  return status == UnzipStatus::Ok || status == UnzipStatus::ShortRead;
}

const char* Describe(UnzipStatus status);

}  // namespace brevant
