// Reading a file the game did not write itself (preferences, reminders, the game services'
// files, pictures, content, string tables, fonts, scripts, frames): plain files only, opened
// without blocking, bounded in size by what kind of file it is, refused with a message naming it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/local/atomic_file.h"

namespace brevant {

enum class OutsideFileKind {
  Preferences,     // prefs.json
  Reminders,       // reminders.json, the schedule of local notifications
  ServiceList,     // the game services' text files: player, friends, leaderboards, achievements
  ServiceSetting,  // a small service file: a saved game's description, a desktop setting
  Picture,         // a player's picture: PNG or JPEG
  Content,         // a content JSON file: shapes, generation, themes, sounds, settings, fonts
  ContentImage,    // a theme's palette image
  StringTable,     // one language's texts
  Font,            // a font file named by the font list
  Script,          // a script of input steps (--script)
  Frame,           // a frame for brevant-cli gif: PNG or PPM
};

// The largest file of `kind` that is read at all; larger ones are refused unread.
std::uint64_t MaxFileBytes(OutsideFileKind kind);

struct OutsideFile {
  FileReadStatus status = FileReadStatus::Missing;
  std::vector<std::uint8_t> bytes;  // the whole file, when status is Read
  // When status is not Read: one line that names the file and says why it was not read.
  std::string error;

  bool ok() const { return status == FileReadStatus::Read; }
  bool missing() const { return status == FileReadStatus::Missing; }
  std::string Text() const { return std::string(bytes.begin(), bytes.end()); }
};

// Reads the file at `path` if it is a plain file (or a link to one) of at most MaxFileBytes(kind).
// A folder, pipe, device or socket, or a link to one, is refused without being opened for
// reading, so nothing can block or stream without end. Never throws for a file's sake (running
// out of memory still throws std::bad_alloc).
OutsideFile ReadOutsideFile(const std::filesystem::path& path, OutsideFileKind kind);

}  // namespace brevant
