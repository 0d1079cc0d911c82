// brevant-cli play: one hole played on the headless game, a command a line from standard input.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <limits>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "command.h"
#include "flow/generation_world.h"
#include "flow/lm.h"
#include "generation/hole_report.h"
#include "hole_arguments.h"
#include "persistence/gm.h"
#include "persistence/local_save_file.h"
#include "platform/app_paths.h"
#include "platform/headless/headless_driver.h"
#include "platform/local/data_folder_lock.h"
#include "platform/log_file.h"
#include "platform/math/mathf.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/tween/tween_engine.h"
#include "puzzle/hole.h"
#include "puzzle/palette_drop.h"
#include "puzzle/shape.h"
#include "puzzle/slot.h"

namespace brevant::cli {
namespace {

// Plays one hole by turning text lines into calls on the same LM object that holds the game's
// state. Run picks the hole, the save record and the optional data folder, builds a TerminalGame
// on them and feeds it lines until quit or end of input. A command that moves something checks its
// arguments and the game state first, makes the move, then lets Settle run frames until the game
// is idle, and only then prints the outcome. Positions are read and printed as whole cells counted
// from the start tile.
constexpr int kPaletteSlots = 5;
// 3600 frames, the limit Settle passes on, so that a game that never comes to rest does not hold
// up the terminal for good.
constexpr int kMaxIdleFrames = 60 * 60;

const char* const kHelp =
    "commands:\n"
    "  drop SLOT [X Z [contact K]]     drop the shape of palette slot SLOT on drop spot X Z (from "
    "the\n"
    "                                  start tile); without X Z on the first spot offered; with\n"
    "                                  contact K, contact point K of its bottom on it (0, the\n"
    "                                  rearmost, unless told)\n"
    "  roll left|right|forward|back    roll the current shape\n"
    "  undo                            take back the last move\n"
    "  reset                           undo every shape (the long press)\n"
    "  show                            the map, laid tiles, the current shape and its rolls\n"
    "  state                           the game as one line of JSON (cells from the start tile)\n"
    "  help, quit\n";

std::optional<ShapeMoveDirection> ParseRoll(const std::string& word) {
  for (ShapeMoveDirection d : kRollDirections) {
    std::string name(ToString(d));
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (name == word) return d;
  }
  return std::nullopt;
}

std::string Lower(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

// A whole number that fits an int; anything else (4294967297 included) is no number at all.
std::optional<int> ParseWhole(const std::string& text) {
  try {
    const long long n = ParseInteger(text, "number");
    if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max())
      return std::nullopt;
    return static_cast<int>(n);
  } catch (const UsageError&) {
    return std::nullopt;
  }
}

class TerminalGame {
 public:
  // Sets up the LM object with the palette objects and state it needs to run without a screen.
  // Everything passed in is kept by reference or pointer and must outlive this object; gm may be
  // null, when there is no data folder. The hole and its palette are set before the state becomes
  // Playing, and the first frame runs only when all of it is in place.
  TerminalGame(GenerationWorld& world, Hole& hole, GM* gm, SaveData& save)
      : world_(world), lm_(world.lm()), hole_(hole), driver_(world.scene()) {
    Scene& scene = world.scene();
    lm_.saveData = &save;
    lm_.gm = gm;
    lm_.paletteRoot = &scene.CreateObject("PaletteRoot")->transform();
    for (int i = 0; i < kPaletteSlots; ++i) {
      GameObject* o = scene.CreateObject("Slot", lm_.paletteRoot);
      Slot* slot = o->AddComponent<Slot>();
      slot->_slotTransform = &scene.CreateObject("Holder", &o->transform())->transform();
      lm_.uiSlots.push_back(slot);
    }
    lm_.currentHole = &hole;
    lm_.currentGameType = hole.holeType;
    // The board starts with no moves, even if the save has some; those come back through the
    // replay in Begin.
    lm_.moves.clear();
    lm_.moveCount = 0;
    lm_.SetPallette(hole.palletteUsed);
    lm_.state = GameState::Playing;
    driver_.Advance(1);
  }

  // The first tap's replay of the saved moves (none on a fresh hole), then the game waits.
  void Begin() {
    std::vector<std::string>* saved = lm_.CurrentSaveMoves();
    // Counted before the replay, so that the message gives the number that was saved whatever the
    // replay does to the list. A null list counts as none.
    size_t count = saved ? saved->size() : 0;
    lm_.ReplaySavedMoves();
    Settle();
    if (count > 0) std::printf("resumed %zu saved moves\n", count);
    // The replayed moves may already solve the hole, and no later command would then be accepted
    // to report it.
    ReportWin();
  }

  // Runs one command line; false when play ends.
  bool Run(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    if (words.empty()) return true;
    const std::string& cmd = words[0];
    if (cmd == "quit" || cmd == "exit") return false;
    if (cmd == "help") std::printf("%s", kHelp);
    else if (cmd == "drop") Drop(words);
    else if (cmd == "roll") Roll(words);
    // A solved hole is over, as on screen, where the finish clears the moves: undo and reset
    // would take tiles off a board whose win stands.
    else if ((cmd == "undo" || cmd == "reset") && words.size() == 1 && Solved())
      Error("the hole is solved");
    else if (cmd == "undo" && words.size() == 1) Undo(false);
    else if (cmd == "reset" && words.size() == 1) Undo(true);
    else if (cmd == "show" && words.size() == 1) Show();
    else if (cmd == "state" && words.size() == 1) std::printf("%s\n", State().dump().c_str());
    else Error("unknown or malformed command '" + line + "' (try help)");
    Answer();
    return true;
  }

  // Hands the answer over only once the save of the move is on disk: a player (or a program)
  // that has read an answer never finds that move missing after a crash. Standard output is
  // fully buffered (see Run), so nothing of the answer leaves before this flush.
  void Answer() {
    if (GM* gm = lm_.gm) {
      gm->WaitForSaves();
      const bool kept = gm->ProgressKept();
      if (!kept && !toldNotKept_)
        std::fprintf(stderr,
                     "brevant-cli play: progress is not being saved: %s cannot be written (the "
                     "disk may be full); every move tries again\n",
                     (gm->SaveDataPath() / kSaveFileName).c_str());
      else if (kept && toldNotKept_)
        std::fprintf(stderr, "brevant-cli play: progress is saved again\n");
      toldNotKept_ = !kept;
    }
    std::fflush(stdout);
  }

 private:
  static void Error(const std::string& why) { std::printf("error: %s\n", why.c_str()); }

  bool toldNotKept_ = false;  // the player has been told the last save did not reach the disk

  Vector3 Start() const { return hole_.startPosition->position(); }
  // Rounds away float noise and drops the height. With the start tile at x 3, z 4, a tile at x 5,
  // z 3 becomes 2 -1. Drop does the reverse when it reads X and Z.
  std::pair<int, int> FromStart(Vector3 p) const {
    Vector3 d = p - Start();
    return {RoundToInt(d.x), RoundToInt(d.z)};
  }
  std::string CellText(Vector3 p) const {
    auto [x, z] = FromStart(p);
    return std::to_string(x) + " " + std::to_string(z);
  }
  // Any win counts, and the other methods use this to refuse further moves, so it is the one test
  // for a finished hole.
  bool Solved() const { return lm_.winLevelCalls > 0; }
  // A win clears the hole's moves: a solved hole reports the moves that solved it.
  int Moves() const { return Solved() ? lm_.solvedInMoves : lm_.moveCount; }

  // True when nothing is under way that a new command could cut into: no undo, clearing or
  // rebuilding, no shape moving or rolling, and no tween on the palette. Without the palette test
  // a command could come while the palette is still sliding.
  bool Idle() const {
    return !lm_.undoing && !lm_.clearingPuzzle && !lm_.rebuildingLevel &&
           !(lm_.currentShape && (lm_.currentShape->isMoving || lm_.currentShape->isRolling)) &&
           !Tween::IsTweening(lm_.paletteRoot->gameObject());
  }
  void Settle() {
    // One frame first, so that a routine started by the command has begun.
    driver_.Advance(1);
    // The result is not looked at: if the limit is reached, the command carries on with the state
    // as it is then.
    driver_.RunUntil([this] { return Idle(); }, kMaxIdleFrames);
  }

  // Called after each move that can win, and after the replay; the flag keeps the line from being
  // printed twice.
  void ReportWin() {
    if (Solved() && !reportedWin_) {
      reportedWin_ = true;
      std::printf("solved hole %d in %d moves\n", hole_.hole, Moves());
    }
  }

  void Drop(const std::vector<std::string>& w) {
    const bool withContact = w.size() == 6 && w[4] == "contact";
    if (w.size() != 2 && w.size() != 4 && !withContact)
      return Error("usage: drop SLOT [X Z [contact K]]");
    std::optional<int> contact = withContact ? ParseWhole(w[5]) : std::optional<int>(0);
    if (!contact || *contact < 0) return Error("the contact point K must be a whole number from 0");
    std::optional<int> slot = ParseWhole(w[1]);
    if (!slot || *slot < 0 || static_cast<size_t>(*slot) >= lm_.levelShapesInPlay.size())
      return Error("no palette slot '" + w[1] + "' (slots 0.." +
                   std::to_string(lm_.levelShapesInPlay.size() - 1) + ")");
    if (Solved()) return Error("the hole is solved");
    Shape& s = *lm_.levelShapesInPlay[static_cast<size_t>(*slot)];
    if (s.inPlay) return Error("slot " + w[1] + " is empty: its shape is on the board");
    if (lm_.currentShape && !lm_.showingPieces)
      return Error("the palette is closed: the current shape still has a roll (undo to go back)");
    std::vector<Vector3> spots = OfferedDropSpots(lm_);
    if (spots.empty()) return Error("no drop spot is offered");
    Vector3 spot = spots.front();
    if (w.size() >= 4) {
      std::optional<int> x = ParseWhole(w[2]), z = ParseWhole(w[3]);
      if (!x || !z) return Error("X and Z must be whole numbers");
      Vector3 want = Start() + Vector3{static_cast<float>(*x), 0, static_cast<float>(*z)};
      auto it =
          std::find_if(spots.begin(), spots.end(), [want](Vector3 p) { return SameCell(p, want); });
      if (it == spots.end()) {
        std::string offered;
        for (Vector3 p : spots) offered += " (" + CellText(p) + ")";
        return Error("no drop spot at " + w[2] + " " + w[3] + "; offered:" + offered);
      }
      spot = *it;
    }
    if (!DropOnSpot(lm_, s, spot, *contact))
      return Error("the " + std::string(ToString(s.shapeType)) + " does not fit on " +
                   CellText(spot) + (withContact ? " with contact point " + w[5] : std::string()));
    Settle();
    std::printf("dropped slot %d (%s) on %s\n", *slot, std::string(ToString(s.shapeType)).c_str(),
                CellText(spot).c_str());
    ReportWin();
  }

  void Roll(const std::vector<std::string>& w) {
    std::optional<ShapeMoveDirection> d = w.size() == 2 ? ParseRoll(w[1]) : std::nullopt;
    if (!d) return Error("usage: roll left|right|forward|back");
    if (Solved()) return Error("the hole is solved");
    Shape* s = lm_.currentShape;
    if (!s) return Error("no shape on the board: drop one first");
    // Read before the attempt, so that a refusal can name the state that caused it. Unfold is
    // called only if this state is Valid, because the || below stops early.
    DirectionStateType why = s->GetDirectionState(*d).currentState;
    if (why != DirectionStateType::Valid || !s->Unfold(*d, 0.33f))
      return Error("blocked: " + w[1] + " is " + std::string(ToString(why)));
    Settle();
    std::printf("rolled %s\n", w[1].c_str());
    ReportWin();
  }

  void Undo(bool everything) {
    if (lm_.moves.empty()) {
      lm_.Undo(0.25f, true);
      Settle();
      return Error("nothing to undo");
    }
    if (everything) lm_.undoPressTimer = 1;
    const int before = lm_.moveCount;
    lm_.Undo();
    Settle();
    // A quick run of undos is answered, as on the button, by the tip about the long press.
    if (!everything && lm_.moveCount == before)
      return Error(
          "nothing undone: quick undos in a row show the long-press tip (reset) instead; undo "
          "again");
    std::printf("%s: %d moves left\n", everything ? "reset" : "undone", lm_.moveCount);
  }

  // Asks the same question as Roll does, and is empty when Roll would refuse every direction: with
  // no current shape or on a solved hole.
  std::vector<std::string> ValidRolls() const {
    std::vector<std::string> out;
    if (!lm_.currentShape || Solved()) return out;
    for (ShapeMoveDirection d : kRollDirections)
      if (lm_.currentShape->GetDirectionState(d).currentState == DirectionStateType::Valid)
        out.push_back(Lower(ToString(d)));
    return out;
  }

  int CurrentSlot() const {
    auto it =
        std::find(lm_.levelShapesInPlay.begin(), lm_.levelShapesInPlay.end(), lm_.currentShape);
    return it == lm_.levelShapesInPlay.end() ? -1
                                             : static_cast<int>(it - lm_.levelShapesInPlay.begin());
  }

  std::vector<std::pair<int, int>> Laid() const {
    std::vector<std::pair<int, int>> cells;
    for (Vector3 p : lm_.placedItemsPos) cells.push_back(FromStart(p));
    // Sorted by x, then z, so the output does not depend on the order of laying: 1 0, 0 2, 0 1 is
    // listed as 0 1, 0 2, 1 0.
    std::sort(cells.begin(), cells.end());
    return cells;
  }

  nlohmann::json State() const {
    nlohmann::json j;
    j["hole"] = hole_.hole;
    j["moveCount"] = Moves();
    int slot = CurrentSlot();
    j["currentShape"] = slot >= 0 ? nlohmann::json(slot) : nlohmann::json(nullptr);
    j["solved"] = Solved();
    auto [endX, endZ] = FromStart(hole_.endPosition->position());
    j["end"] = {endX, endZ};
    // Made an array up front, so that a board without tiles gives [] and each cell is appended as
    // a pair such as [2,-1].
    j["laid"] = nlohmann::json::array();
    for (auto [x, z] : Laid()) j["laid"].push_back({x, z});
    j["validRolls"] = ValidRolls();
    return j;
  }

  void Show() const {
    std::printf("%s", HoleMap(hole_).c_str());
    std::string laid;
    for (auto [x, z] : Laid()) laid += " (" + std::to_string(x) + " " + std::to_string(z) + ")";
    std::printf("laid (from the start tile):%s\n", laid.empty() ? " none" : laid.c_str());
    std::string palette;
    for (size_t i = 0; i < lm_.levelShapesInPlay.size(); ++i) {
      const Shape* s = lm_.levelShapesInPlay[i];
      palette += " " + std::to_string(i) + ":" + std::string(ToString(s->shapeType)) +
                 (s->inPlay ? "(placed)" : "");
    }
    std::printf("palette:%s (%s)\n", palette.c_str(), lm_.showingPieces ? "open" : "closed");
    if (const Shape* s = lm_.currentShape)
      std::printf("current shape: slot %d (%s) over %s\n", CurrentSlot(),
                  std::string(ToString(s->shapeType)).c_str(),
                  CellText(s->transform().position()).c_str());
    else std::printf("current shape: none\n");
    std::string rolls;
    for (const std::string& r : ValidRolls()) rolls += " " + r;
    std::printf("valid rolls:%s\n", rolls.empty() ? " none" : rolls.c_str());
    std::string spots;
    if (!lm_.currentShape || lm_.showingPieces)
      for (Vector3 p : OfferedDropSpots(lm_)) spots += " (" + CellText(p) + ")";
    std::printf("drop spots:%s\n", spots.empty() ? " none" : spots.c_str());
  }

  GenerationWorld& world_;
  LM& lm_;
  Hole& hole_;
  HeadlessDriver driver_;
  // Set at the first report and never cleared, as a solved hole takes no more moves.
  bool reportedWin_ = false;
};

struct Request {
  HoleChoice choice;
  std::optional<std::string> dataDir;
};

int Run(const Request& request) {
  const HoleChoice& choice = request.choice;
  const std::optional<std::string>& dataDir = request.dataDir;
  RequireOneHole(choice);
  const std::optional<int>& hole = choice.hole;
  const std::optional<CalendarDate>& daily = choice.daily;
  // One game per data folder, or two would save over each other's moves (and logs).
  DataFolderLock::Attempt lock;
  if (dataDir) {
    lock = DataFolderLock::Acquire(*dataDir);
    if (lock.outcome == DataFolderLock::Outcome::InUse ||
        lock.outcome == DataFolderLock::Outcome::NotAFolder) {
      std::fprintf(stderr, "brevant-cli play: %s\n", lock.message.c_str());
      return 1;
    }
    if (lock.outcome == DataFolderLock::Outcome::Unavailable)
      std::fprintf(stderr, "brevant-cli play: %s; playing on\n", lock.message.c_str());
  }
  // The game's log lines are not for the player: they go to the data folder.
  LogToFile(dataDir ? std::filesystem::path(*dataDir) : AppPaths::DataDir());

  auto world = MakeContentWorld();
  if (!world) return 1;
  Hole* h = BuildChosenHole(*world, choice);
  if (!h) return 1;

  // With a data folder the game is saved there as it is played, and the moves saved on this
  // same campaign hole are played again first; anything else starts the hole untouched.
  std::unique_ptr<GM> gm;
  SaveData unsaved;
  SaveData* save = &unsaved;
  if (dataDir) {
    gm = std::make_unique<GM>(GmOptions{*dataDir, nullptr, {}});
    gm->LoadGame();
    if (const auto& refused = gm->SavingRefused())
      std::fprintf(stderr, "brevant-cli play: %s\n", refused->c_str());
    if (const auto& aside = gm->SetAside())
      std::fprintf(stderr, "brevant-cli play: %s\n", aside->c_str());
    save = &gm->saveData;
    if (hole && save->hole != *hole) {
      save->hole = *hole;
      save->campaignMoves.clear();
      save->undoesUsedOnCurrentHole = 0;
    }
    if (daily) save->dailyMoves.clear();
  }
  // Answers leave only when TerminalGame::Answer flushes them, after their save is on disk.
  static char answers[1 << 16];
  std::setvbuf(stdout, answers, _IOFBF, sizeof answers);
  TerminalGame game(*world, *h, gm.get(), *save);
  game.Begin();
  game.Answer();
  const bool prompt = ::isatty(0) != 0;
  std::string line;
  while (true) {
    if (prompt) {
      std::printf("> ");
      std::fflush(stdout);
    }
    if (!std::getline(std::cin, line) || !game.Run(line)) break;
  }
  std::fflush(stdout);
  if (gm && !gm->FinishSaving()) {
    std::fprintf(stderr, "brevant-cli play: the latest progress could not be saved to %s\n",
                 (gm->SaveDataPath() / kSaveFileName).c_str());
    return 1;
  }
  return 0;
}

const bool registered = RegisterCommand(
    {"play", "(--hole N | --daily YYYY-MM-DD) [--data-dir DIR]",
     "play one hole in the terminal: drop, roll, undo, reset, show, state (help lists them)",
     [](CLI::App& command) -> CommandRun {
       auto request = std::make_shared<Request>();
       AddHoleChoice(command, request->choice);
       command
           .add_option("--data-dir", request->dataDir,
                       "save the game there as it is played, and resume its saved moves")
           ->type_name("DIR")
           ->check(command_line::NotEmpty());
       return [request] { return Run(*request); };
     }});

}  // namespace
}  // namespace brevant::cli
