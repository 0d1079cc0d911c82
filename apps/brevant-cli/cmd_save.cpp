// brevant-cli save: make, decode, encode and check save files.
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include "command.h"
#include "persistence/local_save_file.h"
#include "persistence/save_archive.h"
#include "persistence/save_json_reader.h"
#include "persistence/save_json_writer.h"
#include "persistence/save_load_rules.h"
#include "platform/log.h"

namespace brevant::cli {
namespace {

int Fail(const std::string& message) {
  std::fprintf(stderr, "brevant-cli save: %s\n", message.c_str());
  return 1;
}

// The stored text of a save file, read as the loader reads it, or a one-line reason it has none.
struct StoredText {
  std::optional<std::string> text;
  std::string problem;
  bool shortEntry = false;
};

StoredText ReadStoredText(const std::string& file) {
  std::error_code missing;
  StoredSave stored = ReadStoredSave(file);
  switch (stored.kind) {
    case StoredSave::Kind::Nothing:
      return {std::nullopt,
              std::filesystem::exists(file, missing) ? "the file is empty" : "no such file"};
    case StoredSave::Kind::Unusable:
      return {std::nullopt, "cannot be read: " + stored.problem +
                                "; loading would play on without saving over it"};
    case StoredSave::Kind::Unreadable:
      return {std::nullopt, "unreadable: " + stored.problem +
                                "; loading would keep it aside and start a new record"};
    case StoredSave::Kind::Text:
      break;
  }
  return {std::move(stored.text), {}, stored.shortEntry};
}

int WriteRecord(const SaveData& data, const std::string& file) {
  // Only ever a plain file or a new name: a device, folder or link at `file` stays as it is.
  std::string problem;
  if (!IsPlainFileOrAbsent(file, &problem))
    return Fail(file + ": " + problem + "; refusing to replace it");
  const Bytes bytes = CompressString(WriteSaveJson(data));
  if (bytes.empty()) return Fail("could not build the archive");
  if (!WriteFileAtomically(file, bytes)) return Fail(file + ": cannot be written");
  return 0;
}

int New(const Args& args) {
  if (args.size() != 2) throw UsageError("'new' takes one FILE");
  return WriteRecord(SaveData{}, args[1]);
}

int Decode(const Args& args) {
  if (args.size() != 2) throw UsageError("'decode' takes one FILE");
  const StoredText stored = ReadStoredText(args[1]);
  if (!stored.text) return Fail(args[1] + ": " + stored.problem);
  std::fwrite(stored.text->data(), 1, stored.text->size(), stdout);
  return 0;
}

int Encode(const Args& args) {
  if (args.size() != 3) throw UsageError("'encode' takes JSON-FILE and FILE");
  const std::optional<Bytes> json = ReadWholeFile(args[1]);
  if (!json) return Fail(args[1] + ": no such file");
  const SaveReadResult read = ReadSaveJson(std::string(json->begin(), json->end()));
  if (!read.record) return Fail(args[1] + ": not a save record: " + read.error);
  return WriteRecord(*read.record, args[2]);
}

int Check(const Args& args) {
  if (args.size() != 2) throw UsageError("'check' takes one FILE");
  const StoredText stored = ReadStoredText(args[1]);
  if (!stored.text) return Fail(args[1] + ": " + stored.problem);
  LocalReadResult read = ReadLocalRecord(*stored.text);
  SaveData data;
  switch (read.verdict) {
    case LocalReadVerdict::NoData:
    case LocalReadVerdict::Unreadable:
      return Fail(args[1] + ": unreadable: the stored text is not a save record (" + read.error +
                  "); loading would keep it aside and start a new record");
    case LocalReadVerdict::StompedOld:
      std::printf(
          "stomped as old: the record is version 18 or lower; loading starts a new record\n");
      break;
    case LocalReadVerdict::Read:
      std::printf("read: version %d, hole %d%s\n", read.record->version, read.record->hole,
                  stored.shortEntry
                      ? " (the archive's entry is shorter than it claims, but what arrived passes "
                        "its checksum and is used)"
                      : "");
      data = std::move(*read.record);
      break;
  }
  data.version = SaveData::CURRENT_SAVE_GAME_VERSION;
  const bool reset = ApplyHoleReset(data);
  data.undoes = 5;
  std::printf("hole reset: %s\n", reset ? "yes" : "no");
  std::printf("%s\n", WriteSaveJson(data).c_str());
  return 0;
}

int Run(const Args& args) {
  Log::SetEcho(false);  // every problem is reported in the command's own one line
  if (args.empty()) throw UsageError("missing new, decode, encode or check");
  if (args[0] == "new") return New(args);
  if (args[0] == "decode") return Decode(args);
  if (args[0] == "encode") return Encode(args);
  if (args[0] == "check") return Check(args);
  throw UsageError("unknown save command '" + args[0] + "'");
}

const bool registered = RegisterCommand(
    {"save", "new FILE | decode FILE | encode JSON-FILE FILE | check FILE",
     "make, print, write and check save files (the loader's rules, without the cloud)", &Run});

}  // namespace
}  // namespace brevant::cli
