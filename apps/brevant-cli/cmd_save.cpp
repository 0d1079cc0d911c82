// brevant-cli save: make, decode, encode and check save files.
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "command.h"
#include "persistence/local_save_file.h"
#include "persistence/save_archive.h"
#include "persistence/save_json_reader.h"
#include "persistence/save_json_writer.h"
#include "persistence/save_load_rules.h"
#include "platform/local/atomic_file.h"
#include "platform/local/data_folder_lock.h"
#include "platform/log.h"

namespace brevant::cli {
namespace {

// Converts between save files and their JSON text, and shows what loading would make of a file.
// Reading goes through ReadStoredText, which turns each failure into a one-line reason, and
// writing through WriteRecord, which both new and encode use. Run passes the whole argument list
// on, so the subcommand is args[0] and a single FILE makes two arguments. Decode and check never
// write a file.
int Fail(const std::string& message) {
  std::fprintf(stderr, "brevant-cli save: %s\n", message.c_str());
  return 1;
}

// The stored text of a save file, read as the loader reads it, or a one-line reason it has none.
struct StoredText {
  // Set only when the file gave usable text; otherwise problem holds the reason, so callers test
  // this first.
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
  // A game running on that folder would keep its own record and save over this one: its folder
  // is left alone. The folder's lock is held until the file is in place.
  const std::filesystem::path folder = std::filesystem::path(file).has_parent_path()
                                           ? std::filesystem::path(file).parent_path()
                                           : std::filesystem::path(".");
  const DataFolderLock::Attempt lock = DataFolderLock::AcquireForTool(folder);
  if (lock.outcome == DataFolderLock::Outcome::InUse)
    return Fail(file + ": " + lock.message + "; refusing to replace its save");
  const Bytes bytes = CompressString(WriteSaveJson(data));
  if (bytes.empty()) return Fail("could not build the archive");
  if (!WriteFileAtomically(file, bytes)) return Fail(file + ": cannot be written");
  return 0;
}

int New(const std::string& file) { return WriteRecord(SaveData{}, file); }

int Decode(const std::string& file) {
  const StoredText stored = ReadStoredText(file);
  if (!stored.text) return Fail(file + ": " + stored.problem);
  std::fwrite(stored.text->data(), 1, stored.text->size(), stdout);
  return 0;
}

int Encode(const std::string& jsonFile, const std::string& file) {
  const std::optional<Bytes> json = ReadWholeFile(jsonFile);
  if (!json) return Fail(jsonFile + ": no such file");
  const SaveReadResult read = ReadSaveJson(std::string(json->begin(), json->end()));
  if (!read.record) return Fail(jsonFile + ": not a save record: " + read.error);
  return WriteRecord(*read.record, file);
}

int Check(const std::string& file) {
  const StoredText stored = ReadStoredText(file);
  if (!stored.text) return Fail(file + ": " + stored.problem);
  LocalReadResult read = ReadLocalRecord(*stored.text);
  SaveData data;
  switch (read.verdict) {
    case LocalReadVerdict::NoData:
    case LocalReadVerdict::Unreadable:
      return Fail(file + ": unreadable: the stored text is not a save record (" + read.error +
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

CommandRun Define(CLI::App& command) {
  struct Request {
    std::string json, file;
  };
  auto request = std::make_shared<Request>();
  command.require_subcommand(1);
  CLI::App* make = command.add_subcommand("new", "write a new save record to FILE");
  CLI::App* decode = command.add_subcommand("decode", "print the stored JSON of FILE");
  CLI::App* encode = command.add_subcommand("encode", "write the record of JSON-FILE to FILE");
  CLI::App* check = command.add_subcommand("check", "tell how the game would load FILE");
  encode->add_option("JSON-FILE", request->json, "a save record as JSON")->required();
  for (CLI::App* sub : {make, decode, encode, check}) {
    command_line::Configure(*sub);
    sub->add_option("FILE", request->file, "the save file")->required();
  }
  return [request, make, decode, encode] {
    Log::SetEcho(false);  // every problem is reported in the command's own one line
    if (make->parsed()) return New(request->file);
    if (decode->parsed()) return Decode(request->file);
    if (encode->parsed()) return Encode(request->json, request->file);
    return Check(request->file);
  };
}

const bool registered = RegisterCommand(
    {"save", "new FILE | decode FILE | encode JSON-FILE FILE | check FILE",
     "make, print, write and check save files (the loader's rules, without the cloud)", &Define});

}  // namespace
}  // namespace brevant::cli
