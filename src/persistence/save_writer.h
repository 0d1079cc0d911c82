// The save file's writer thread: archives the text of a save and replaces the file with it, so a
// frame never waits for deflate or the disk. Where there are no threads (the browser) each save
// is written in place when it is handed over.
#pragma once

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "persistence/packed_date.h"
#include "persistence/save_archive.h"

namespace brevant {

class SaveWriter {
 public:
  explicit SaveWriter(std::filesystem::path file);
  // Writes a save still waiting (or, when the newest failed, tries it once more), then stops:
  // quitting never loses the last save the disk can take.
  ~SaveWriter();
  SaveWriter(const SaveWriter&) = delete;
  SaveWriter& operator=(const SaveWriter&) = delete;

  // Hands over the text of a save, archived with the entry time `savedAt`. When an earlier save
  // is still waiting (not yet begun), this one takes its place: only the newest is written.
  void Submit(std::string text, SystemTime savedAt);
  // Returns once every save handed over has been written or has failed.
  void Wait();
  // Forgets a save that has not begun and waits for the one being written.
  void Discard();

  // True while the newest save handed over is not on disk: its archive or its write failed and
  // no later save has landed.
  bool Unsaved() const;
  // Writes that save again, unless a newer one is already waiting (the game calls this on a
  // timer; a newer save, made with the next move, holds everything and is tried anyway).
  void Retry();

  // The archive of the newest save built so far; empty before the first.
  Bytes LatestArchive() const;

  struct Counts {
    int written = 0;   // saves on disk
    int replaced = 0;  // saves that a newer one took the place of before they began
    int failed = 0;    // archives that could not be built, files that could not be written
  };
  Counts counts() const;

 private:
  struct Job {
    std::string text;
    SystemTime savedAt;
  };
  void Run();
  // Archives and writes one save, and counts it (the thread's work, or Submit's without one).
  void Write(Job job);

  std::filesystem::path file_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;  // a job or the stop arrived
  std::condition_variable idle_;  // nothing pending and nothing being written
  std::optional<Job> pending_;
  std::optional<Job> unsaved_;  // the newest save, while its write failed
  bool busy_ = false;
  bool stopping_ = false;
  Bytes latest_;
  Counts counts_;
  std::thread thread_;  // last: it starts once everything above exists; none without threads
};

}  // namespace brevant
