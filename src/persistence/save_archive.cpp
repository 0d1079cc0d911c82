// Builds and opens the save archive with libzip, entirely in memory.
#include "persistence/save_archive.h"

#include <zip.h>

#include <chrono>
#include <ctime>
#include <memory>

#include "platform/log.h"

namespace brevant {
namespace {

struct SourceFree {
  void operator()(zip_source_t* s) const { zip_source_free(s); }
};
// Discarding closes the archive without writing it, which is what the early returns in both
// directions need.
struct ArchiveDiscard {
  void operator()(zip_t* z) const { zip_discard(z); }
};
struct FileClose {
  void operator()(zip_file_t* f) const { zip_fclose(f); }
};
using SourcePtr = std::unique_ptr<zip_source_t, SourceFree>;
using ArchivePtr = std::unique_ptr<zip_t, ArchiveDiscard>;
using FilePtr = std::unique_ptr<zip_file_t, FileClose>;

// Reads the whole of an in-memory source (the archive libzip has written into it).
Bytes ReadSource(zip_source_t* source) {
  Bytes out;
  if (zip_source_open(source) < 0) return out;
  if (zip_source_seek(source, 0, SEEK_END) == 0) {
    // The position after seeking to the end is the size; the source must then be rewound before it
    // is read.
    const zip_int64_t size = zip_source_tell(source);
    if (size > 0 && zip_source_seek(source, 0, SEEK_SET) == 0) {
      out.resize(static_cast<std::size_t>(size));
      const zip_int64_t got = zip_source_read(source, out.data(), out.size());
      // A partial or failed read returns no bytes rather than a truncated archive.
      if (got != size) out.clear();
    }
  }
  zip_source_close(source);
  return out;
}

}  // namespace

Bytes CompressString(std::string_view text, SystemTime savedAt) {
  // One "?" for each character above 127: a UTF-8 sequence counts once, a stray byte alone.
  std::string ascii;
  ascii.reserve(text.size());
  int continuationBytes = 0;
  for (const char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    if (c < 0x80) {
      ascii += ch;
      continuationBytes = 0;
    } else if (c < 0xC0 && continuationBytes > 0) {
      --continuationBytes;
    } else {
      ascii += '?';
      continuationBytes = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    }
  }

  zip_error_t error;
  zip_error_init(&error);
  SourcePtr target(zip_source_buffer_create(nullptr, 0, 0, &error));
  if (!target) return {};
  zip_t* raw = zip_open_from_source(target.get(), ZIP_TRUNCATE, &error);
  zip_error_fini(&error);
  if (raw == nullptr) return {};
  zip_source_keep(target.get());  // the archive takes a reference; ours stays for reading back
  ArchivePtr archive(raw);

  zip_source_t* entry = zip_source_buffer(archive.get(), ascii.data(), ascii.size(), 0);
  if (entry == nullptr) return {};
  const zip_int64_t index =
      zip_file_add(archive.get(), kSaveArchiveEntryName, entry, ZIP_FL_ENC_GUESS);
  if (index < 0) {
    zip_source_free(entry);
    return {};
  }
  const auto i = static_cast<zip_uint64_t>(index);
  // libzip turns the time into the local DOS date and time of the entry.
  const std::time_t when = std::chrono::system_clock::to_time_t(savedAt);
  if (zip_set_file_compression(archive.get(), i, ZIP_CM_DEFLATE, 9) < 0 ||
      zip_file_set_mtime(archive.get(), i, when, 0) < 0)
    return {};
  if (zip_close(archive.get()) < 0) return {};
  archive.release();  // closed
  return ReadSource(target.get());
}

Bytes CompressString(std::string_view text) {
  return CompressString(text, std::chrono::system_clock::now());
}

UnzipResult UncompressBytes(const Bytes& bytes) {
  UnzipResult result;
  if (bytes.empty()) return result;
  zip_error_t error;
  zip_error_init(&error);
  SourcePtr source(zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error));
  zip_t* raw = source ? zip_open_from_source(source.get(), ZIP_RDONLY, &error) : nullptr;
  zip_error_fini(&error);
  result.status = UnzipStatus::NotArchive;
  if (raw == nullptr) return result;
  source.release();  // the archive owns it now
  ArchivePtr archive(raw);

  result.status = UnzipStatus::NoEntry;
  if (zip_get_num_entries(archive.get(), 0) < 1) return result;
  zip_stat_t st;
  zip_stat_init(&st);
  result.status = UnzipStatus::Damaged;
  if (zip_stat_index(archive.get(), 0, 0, &st) < 0 || (st.valid & ZIP_STAT_SIZE) == 0)
    return result;
  if (st.size > kMaxSaveTextBytes) {
    result.status = UnzipStatus::TooLarge;
    return result;
  }
  FilePtr file(zip_fopen_index(archive.get(), 0, 0));
  if (!file) return result;
  std::string text(static_cast<std::size_t>(st.size), '\0');
  const zip_int64_t got = text.empty() ? 0 : zip_fread(file.get(), text.data(), text.size());
  if (got < 0) return result;
  // One more read reaches the end of the entry, where libzip checks its CRC-32; data that goes on
  // past the stated size is damage too.
  char probe[1];
  if (zip_fread(file.get(), probe, sizeof probe) != 0) return result;
  text.resize(static_cast<std::size_t>(got));
  for (char& c : text)
    if (static_cast<unsigned char>(c) > 127) c = '?';
  result.status =
      static_cast<std::uint64_t>(got) < st.size ? UnzipStatus::ShortRead : UnzipStatus::Ok;
  result.text = std::move(text);
  return result;
}

std::string UncompressString(const Bytes& bytes) {
  UnzipResult r = UncompressBytes(bytes);
  LogUnzipResult(r);
  if (!HoldsText(r.status)) return {};
  return std::move(r.text);
}

void LogUnzipResult(const UnzipResult& r) {
  switch (r.status) {
    case UnzipStatus::Ok:
    case UnzipStatus::Empty:
      break;
    case UnzipStatus::ShortRead:
      // The number logged is the bytes actually obtained, not the size the entry stated.
      Log::Warning("Invalid read: " + std::to_string(r.text.size()));
      break;
    case UnzipStatus::TooLarge:
      Log::Error("*** Adventure data did not unzip! The entry claims more than " +
                 std::to_string(kMaxSaveTextBytes) + " bytes.");
      break;
    case UnzipStatus::NotArchive:
    case UnzipStatus::NoEntry:
    case UnzipStatus::Damaged:
      Log::Error("*** Adventure data did not unzip!");
      break;
  }
}

const char* Describe(UnzipStatus status) {
  switch (status) {
    case UnzipStatus::Ok:
      return "read";
    case UnzipStatus::ShortRead:
      return "the archive's entry is shorter than it claims";
    case UnzipStatus::Empty:
      return "the file is empty";
    case UnzipStatus::NotArchive:
      return "the file is not a ZIP archive";
    case UnzipStatus::NoEntry:
      return "the archive holds no entry";
    case UnzipStatus::TooLarge:
      return "the archive's entry claims an impossibly large size";
    case UnzipStatus::Damaged:
      return "the archive's entry is damaged";
  }
  return "?";
}

}  // namespace brevant
