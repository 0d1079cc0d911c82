// The cloud-folder implementation of the game services.
#include "platform/local/local_game_services.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <system_error>

#include "platform/local/atomic_file.h"
#include "platform/log.h"
#include "platform/ui/picture_texture.h"

namespace brevant {
namespace {

std::vector<std::string> ReadLines(const std::filesystem::path& path) {
  std::vector<std::string> lines;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) lines.push_back(line);
  return lines;
}

bool WriteText(const std::filesystem::path& path, const std::string& text) {
  return WriteFileAtomically(path, std::vector<std::uint8_t>(text.begin(), text.end()));
}

std::pair<std::string, std::string> SplitTab(const std::string& line) {
  const auto tab = line.find('\t');
  if (tab == std::string::npos) return {line, {}};
  return {line.substr(0, tab), line.substr(tab + 1)};
}

// A player's line: "id<TAB>name[<TAB>picture]".
struct PlayerLine {
  std::string id, name, picture;
};
PlayerLine ParsePlayerLine(const std::string& line) {
  auto [id, rest] = SplitTab(line);
  auto [name, picture] = SplitTab(rest);
  return {id, name, picture};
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
  if (ec)
    Log::Error("LocalGameServices - cannot create the cloud folder " + folder_.string() + ": " +
               ec.message());
  signedIn_ = std::filesystem::exists(folder_ / "signed-in", ec);
  if (signedIn_) RefreshLocalPicture();
}

Texture2DRef LocalGameServices::LoadPicture(const std::string& file,
                                            const std::string& whose) const {
  if (file.empty()) return nullptr;
  auto skip = [&](const std::string& why) {
    Log::Warning("LocalGameServices - the picture " + file + " of " + whose +
                 " is skipped: " + why);
    return nullptr;
  };
  if (!IsPlainFileName(file)) return skip("not a plain file name");
  const std::filesystem::path path = folder_ / "pictures" / file;
  std::error_code ec;
  const auto size = std::filesystem::file_size(path, ec);
  if (ec) return skip("cannot be read");
  // Too large to be a picture: not read at all.
  if (size > kMaxPictureBytes)
    return skip(std::to_string(size) + " bytes, over the " + std::to_string(kMaxPictureBytes) +
                " allowed");
  const auto bytes = ReadWholeFile(path);
  if (!bytes) return skip("cannot be read");
  std::string error;
  auto picture = DecodePicture(*bytes, file, error);
  if (!picture) return skip(error);
  return std::make_shared<Texture2D>(std::move(*picture));
}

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
  std::filesystem::remove(folder_ / "signed-in", ec);
  signedIn_ = false;
}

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
    for (const std::string& line : ReadLines(folder_ / "friends.txt")) {
      const PlayerLine f = ParsePlayerLine(line);
      friends_.push_back({f.id, f.name, LoadPicture(f.picture, f.id)});
    }
    RefreshLocalPicture();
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
    const auto description = ReadWholeFile(folder_ / (filename + ".description"));
    if (description) meta.description.assign(description->begin(), description->end());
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
  for (const std::string& line : ReadLines(path)) {
    auto [id, value] = SplitTab(line);
    best[id] = std::strtoll(value.c_str(), nullptr, 10);
  }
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
      const auto split = SplitTab(line);
      const std::string& id = split.first;
      const std::string& value = split.second;
      const bool friendOrMe =
          id == me || std::any_of(friends_.begin(), friends_.end(),
                                  [&](const PlayerProfile& f) { return f.id == id; });
      if (friendOrMe) scores.push_back({id, std::strtoll(value.c_str(), nullptr, 10)});
    }
  }
  calls_.Post([callback = std::move(callback), ok, scores = std::move(scores)]() mutable {
    if (callback) callback(ok, std::move(scores));
  });
}

void LocalGameServices::ShowLeaderboards(const std::string& board) {
  Log::Info("LocalGameServices - leaderboards screen" +
            (board.empty() ? std::string() : " for " + board));
}

void LocalGameServices::ReportAchievement(const std::string& id, double progress) {
  if (!signedIn_ || !IsPlainFileName(id) || progress < 100.0) return;
  Log::Info("LocalGameServices - achievement " + id + " reported");
  const auto path = folder_ / "achievements.txt";
  std::vector<std::string> ids = ReadLines(path);
  if (std::find(ids.begin(), ids.end(), id) != ids.end()) return;
  ids.push_back(id);
  std::string text;
  for (const std::string& a : ids) text += a + "\n";
  WriteText(path, text);
}

void LocalGameServices::ShowAchievements() { Log::Info("LocalGameServices - achievements screen"); }

}  // namespace brevant
