// The cloud-folder implementation of the game services.
#include "platform/local/local_game_services.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <map>
#include <optional>
#include <sstream>
#include <system_error>

#include "platform/local/atomic_file.h"
#include "platform/log.h"
#include "platform/outside_file.h"
#include "platform/ui/picture_texture.h"

namespace brevant {
namespace {

// The non-empty lines of a service file; none, with a warning, when it is there but refused.
// `refused` (when given) says whether it was.
std::vector<std::string> ReadLines(const std::filesystem::path& path, bool* refused = nullptr) {
  const OutsideFile file = ReadOutsideFile(path, OutsideFileKind::ServiceList);
  if (refused) *refused = !file.ok() && !file.missing();
  std::vector<std::string> lines;
  if (!file.ok()) {
    if (!file.missing()) Log::Warning("LocalGameServices - " + file.error + "; read as empty");
    return lines;
  }
  std::size_t start = 0;
  const std::string text = file.Text();
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty()) lines.push_back(std::move(line));
    start = end + 1;
  }
  return lines;
}

bool WriteText(const std::filesystem::path& path, const std::string& text) {
  return WriteFileAtomically(path, std::vector<std::uint8_t>(text.begin(), text.end()));
}

// Splits at the first tab only, so later tabs stay in the second half. A line without a tab is all
// first half.
std::pair<std::string, std::string> SplitTab(const std::string& line) {
  const auto tab = line.find('\t');
  if (tab == std::string::npos) return {line, {}};
  return {line.substr(0, tab), line.substr(tab + 1)};
}

// A player's line: "id<TAB>name[<TAB>picture]".
struct PlayerLine {
  std::string id, name, picture;
};
// The line "7<TAB>Ann<TAB>a.png" splits into 7 and "Ann<TAB>a.png", then into Ann and a.png. Parts
// that are missing come out empty, and LoadPicture takes an empty picture to mean none.
PlayerLine ParsePlayerLine(const std::string& line) {
  auto [id, rest] = SplitTab(line);
  auto [name, picture] = SplitTab(rest);
  return {id, name, picture};
}

// A score as the board file writes it: a whole number, nothing else.
std::optional<std::int64_t> ParseScore(const std::string& text) {
  if (text.empty()) return std::nullopt;
  errno = 0;
  char* end = nullptr;
  const long long value = std::strtoll(text.c_str(), &end, 10);
  if (errno != 0 || end != text.c_str() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

const char* StatusName(SavedGameRequestStatus status) {
  switch (status) {
    case SavedGameRequestStatus::Success:
      return "Success";
    case SavedGameRequestStatus::TimeoutError:
      return "TimeoutError";
    case SavedGameRequestStatus::InternalError:
      return "InternalError";
    case SavedGameRequestStatus::AuthenticationError:
      return "AuthenticationError";
    case SavedGameRequestStatus::BadInputError:
      return "BadInputError";
  }
  return "?";
}

bool IsPlainFileName(const std::string& name) {
  if (name.empty() || name.size() > 128 || name[0] == '.') return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
           c == '-' || c == '_';
  });
}

LocalGameServices::LocalGameServices(std::filesystem::path cloudFolder)
    : folder_(std::move(cloudFolder)) {
  std::error_code ec;
  std::filesystem::create_directories(folder_, ec);
  if (ec || !std::filesystem::is_directory(folder_)) {
    folderProblem_ = "the cloud folder " + folder_.string() +
                     " cannot be used: " + (ec ? ec.message() : std::string("it is not a folder"));
    Log::Error("LocalGameServices - " + folderProblem_);
  }
  signedIn_ = std::filesystem::exists(folder_ / "signed-in", ec);
  if (signedIn_) RefreshLocalPicture();
}

Texture2DRef LocalGameServices::LoadPicture(const std::string& file, const std::string& whose) {
  if (file.empty()) return nullptr;
  auto skip = [&](const std::string& why) {
    Log::Warning("LocalGameServices - the picture " + file + " of " + whose +
                 " is skipped: " + why);
    return nullptr;
  };
  if (!IsPlainFileName(file)) return skip("not a plain file name");
  if (pictureBytesLeft_ < kMaxPictureSide * kMaxPictureSide * 4)
    return skip("the pictures read so far take all the memory pictures may have");
  const std::filesystem::path path = folder_ / "pictures" / file;
  std::error_code ec;
  const auto size = std::filesystem::file_size(path, ec);
  // Too large to be a picture: not read at all.
  if (!ec && size > kMaxPictureBytes)
    return skip(std::to_string(size) + " bytes, over the " + std::to_string(kMaxPictureBytes) +
                " allowed");
  const OutsideFile read = ReadOutsideFile(path, OutsideFileKind::Picture);
  if (!read.ok()) return skip("cannot be read (" + read.error + ")");
  std::string error;
  auto picture = DecodePicture(read.bytes, file, error);
  if (!picture) return skip(error);
  pictureBytesLeft_ -= picture->pixels.size();
  return std::make_shared<Texture2D>(std::move(*picture));
}

// Decodes the picture once and keeps it, so LocalUser can be called often without reading the
// image again. Only the first line of the player file counts.
void LocalGameServices::RefreshLocalPicture() {
  const auto lines = ReadLines(folder_ / "player.txt");
  if (lines.empty()) {
    localPicture_ = nullptr;
    return;
  }
  const PlayerLine me = ParsePlayerLine(lines.front());
  localPicture_ = LoadPicture(me.picture, me.id);
}

void LocalGameServices::Authenticate(std::function<void(bool)> callback) {
  std::error_code ec;
  const bool ok = !std::filesystem::exists(folder_ / "sign-in-refused", ec) &&
                  WriteText(folder_ / "signed-in", "");
  signedIn_ = ok;
  if (ok) RefreshLocalPicture();
  calls_.Post([callback = std::move(callback), ok] {
    if (callback) callback(ok);
  });
}

void LocalGameServices::SignOut() {
  std::error_code ec;
  // The error code form does not throw, and a marker that is already gone is no error, so signing
  // out twice does no harm.
  std::filesystem::remove(folder_ / "signed-in", ec);
  signedIn_ = false;
}

// The id and name are read afresh on each call, but the picture is the one kept by the last
// RefreshLocalPicture. A changed picture therefore shows up after the next sign-in or LoadFriends.
PlayerProfile LocalGameServices::LocalUser() const {
  const auto lines = ReadLines(folder_ / "player.txt");
  if (lines.empty()) return {"local-player", "Player", nullptr};
  const PlayerLine me = ParsePlayerLine(lines.front());
  return {me.id, me.name, localPicture_};
}

void LocalGameServices::LoadFriends(std::function<void(bool)> callback) {
  const bool ok = signedIn_;
  if (ok) {
    friends_.clear();
    friendIds_.clear();
    pictureBytesLeft_ = kMaxPictureMemory;
    RefreshLocalPicture();
    std::vector<std::string> lines = ReadLines(folder_ / "friends.txt");
    if (lines.size() > kMaxFriends) {
      Log::Warning("LocalGameServices - " + (folder_ / "friends.txt").string() + " lists " +
                   std::to_string(lines.size()) + " friends; only the first " +
                   std::to_string(kMaxFriends) + " are read");
      lines.resize(kMaxFriends);
    }
    for (const std::string& line : lines) {
      const PlayerLine f = ParsePlayerLine(line);
      // A friend listed twice is one friend.
      if (!friendIds_.insert(f.id).second) continue;
      friends_.push_back({f.id, f.name, LoadPicture(f.picture, f.id)});
    }
  }
  calls_.Post([callback = std::move(callback), ok] {
    if (callback) callback(ok);
  });
}

void LocalGameServices::OpenWithAutomaticConflictResolution(
    const std::string& filename, DataSource, ConflictResolutionStrategy,
    std::function<void(SavedGameRequestStatus, SavedGameMetadata)> callback) {
  SavedGameRequestStatus status = SavedGameRequestStatus::Success;
  SavedGameMetadata meta{filename, {}, false};
  if (!signedIn_) status = SavedGameRequestStatus::AuthenticationError;
  else if (!IsPlainFileName(filename)) status = SavedGameRequestStatus::BadInputError;
  else {
    const OutsideFile description =
        ReadOutsideFile(folder_ / (filename + ".description"), OutsideFileKind::ServiceSetting);
    if (description.ok()) meta.description = description.Text();
    else if (!description.missing()) Log::Warning("LocalGameServices - " + description.error);
    meta.isOpen = true;
  }
  calls_.Post([callback = std::move(callback), status, meta] { callback(status, meta); });
}

void LocalGameServices::ReadBinaryData(
    const SavedGameMetadata& game, std::function<void(SavedGameRequestStatus, Bytes)> callback) {
  SavedGameRequestStatus status = SavedGameRequestStatus::Success;
  Bytes bytes;
  if (!signedIn_) status = SavedGameRequestStatus::AuthenticationError;
  else if (!game.isOpen || !IsPlainFileName(game.filename))
    status = SavedGameRequestStatus::BadInputError;
  else if (auto data = ReadWholeFile(folder_ / game.filename)) bytes = std::move(*data);
  // A saved game that was never committed reads as no bytes.
  calls_.Post([callback = std::move(callback), status, bytes = std::move(bytes)]() mutable {
    callback(status, std::move(bytes));
  });
}

void LocalGameServices::CommitUpdate(
    const SavedGameMetadata& game, const SavedGameMetadataUpdate& update, Bytes data,
    std::function<void(SavedGameRequestStatus, SavedGameMetadata)> callback) {
  SavedGameRequestStatus status = SavedGameRequestStatus::Success;
  SavedGameMetadata meta = game;
  if (!signedIn_) status = SavedGameRequestStatus::AuthenticationError;
  else if (!game.isOpen || !IsPlainFileName(game.filename))
    status = SavedGameRequestStatus::BadInputError;
  else {
    if (update.description) {
      meta.description = *update.description;
      if (!WriteText(folder_ / (game.filename + ".description"), meta.description))
        status = SavedGameRequestStatus::InternalError;
    }
    if (status == SavedGameRequestStatus::Success &&
        !WriteFileAtomically(folder_ / game.filename, data))
      status = SavedGameRequestStatus::InternalError;
  }
  meta.isOpen = false;
  calls_.Post([callback = std::move(callback), status, meta] {
    if (callback) callback(status, meta);
  });
}

void LocalGameServices::ReportScore(std::int64_t score, const std::string& board) {
  if (!signedIn_ || !IsPlainFileName(board)) return;
  Log::Info("LocalGameServices - score " + std::to_string(score) + " reported to " + board);
  const auto path = folder_ / ("leaderboard-" + board + ".txt");
  std::map<std::string, std::int64_t> best;
  bool refused = false;
  for (const std::string& line : ReadLines(path, &refused)) {
    auto [id, value] = SplitTab(line);
    if (const std::optional<std::int64_t> kept = ParseScore(value)) best[id] = *kept;
  }
  // A board that is there but cannot be read is left as it is, not replaced by one line.
  if (refused) return;
  const std::string me = LocalUser().id;
  auto it = best.find(me);
  if (it != best.end() && it->second >= score) return;
  best[me] = score;
  std::ostringstream out;
  for (const auto& [id, value] : best) out << id << '\t' << value << '\n';
  WriteText(path, out.str());
}

void LocalGameServices::LoadFriendScores(
    const std::string& board, std::function<void(bool, std::vector<LeaderboardScore>)> callback) {
  std::vector<LeaderboardScore> scores;
  const bool ok = signedIn_ && IsPlainFileName(board);
  if (ok) {
    const std::string me = LocalUser().id;
    for (const std::string& line : ReadLines(folder_ / ("leaderboard-" + board + ".txt"))) {
      auto [id, value] = SplitTab(line);
      const std::optional<std::int64_t> score = ParseScore(value);
      if (score && (id == me || friendIds_.count(id) != 0)) scores.push_back({id, *score});
    }
  }
  calls_.Post([callback = std::move(callback), ok, scores = std::move(scores)]() mutable {
    if (callback) callback(ok, std::move(scores));
  });
}

void LocalGameServices::ShowLeaderboards(const std::string& board) {
  Log::Info("LocalGameServices - leaderboards screen" +
            (board.empty() ? std::string() : " for " + board));
  if (showLeaderboards) showLeaderboards(board);
}

void LocalGameServices::ReportAchievement(const std::string& id, double progress) {
  if (!signedIn_ || !IsPlainFileName(id) || progress < 100.0) return;
  Log::Info("LocalGameServices - achievement " + id + " reported");
  const auto path = folder_ / "achievements.txt";
  bool refused = false;
  std::vector<std::string> ids = ReadLines(path, &refused);
  if (refused) return;
  if (std::find(ids.begin(), ids.end(), id) != ids.end()) return;
  ids.push_back(id);
  std::string text;
  for (const std::string& a : ids) text += a + "\n";
  WriteText(path, text);
}

void LocalGameServices::ShowAchievements() {
  Log::Info("LocalGameServices - achievements screen");
  if (showAchievements) showAchievements();
}

}  // namespace brevant
