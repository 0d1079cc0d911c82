// The save writer thread: one pending slot, newest wins, crash-safe replacement of the file.
#include "persistence/save_writer.h"

#include <utility>

#include "platform/background_work.h"
#include "platform/local/atomic_file.h"
#include "platform/log.h"

namespace brevant {

SaveWriter::SaveWriter(std::filesystem::path file) : file_(std::move(file)) {
  // Without threads each save is written in place: one deflate of a few kilobytes and a write.
  if (BackgroundThreads()) thread_ = std::thread([this] { Run(); });
}

SaveWriter::~SaveWriter() {
  if (!thread_.joinable()) {
    if (unsaved_) Retry();
    return;
  }
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

void SaveWriter::Submit(std::string text, SystemTime savedAt) {
  if (!thread_.joinable()) {
    Write(Job{std::move(text), savedAt});
    return;
  }
  {
    std::lock_guard lock(mutex_);
    if (pending_) ++counts_.replaced;
    pending_ = Job{std::move(text), savedAt};
  }
  wake_.notify_one();
}

void SaveWriter::Wait() {
  std::unique_lock lock(mutex_);
  // Both are tested because the slot is already empty while its job is being written.
  idle_.wait(lock, [this] { return !pending_ && !busy_; });
}

void SaveWriter::Discard() {
  std::unique_lock lock(mutex_);
  pending_.reset();
  idle_.wait(lock, [this] { return !busy_; });
}

bool SaveWriter::Unsaved() const {
  std::lock_guard lock(mutex_);
  return unsaved_.has_value();
}

void SaveWriter::Retry() {
  std::optional<Job> job;
  {
    std::lock_guard lock(mutex_);
    if (!unsaved_ || pending_ || busy_) return;
    job = std::move(unsaved_);
    unsaved_.reset();
    if (thread_.joinable()) {
      pending_ = std::move(job);
      job.reset();
    }
  }
  if (job) Write(std::move(*job));
  else wake_.notify_one();
}

Bytes SaveWriter::LatestArchive() const {
  std::lock_guard lock(mutex_);
  return latest_;
}

SaveWriter::Counts SaveWriter::counts() const {
  std::lock_guard lock(mutex_);
  return counts_;
}

void SaveWriter::Run() {
  // Behind the frame loop: on a machine with few cores a save woken by the hand-over would
  // otherwise take the main thread's core for the length of a deflate.
  LowerThisThreadsPriority();
  std::unique_lock lock(mutex_);
  bool lastTry = false;
  while (true) {
    wake_.wait(lock, [this] { return pending_ || stopping_; });
    // A save still waiting is written before stopping; a newest save that failed is tried once
    // more (the disk may have room again by the time the game quits).
    if (!pending_ && unsaved_ && !lastTry) {
      lastTry = true;
      pending_ = std::move(unsaved_);
      unsaved_.reset();
    }
    if (!pending_) break;
    Job job = std::move(*pending_);
    pending_.reset();
    busy_ = true;
    lock.unlock();
    Write(std::move(job));
    lock.lock();
    busy_ = false;
    if (!pending_) idle_.notify_all();
  }
  idle_.notify_all();
}

void SaveWriter::Write(Job job) {
  Bytes bytes = CompressString(job.text, job.savedAt);
  const bool built = !bytes.empty();
  if (!built) Log::Error("SaveWriter - could not build the archive; the save file was not written");
  const bool written = built && WriteFileAtomically(file_, bytes);
  if (built && !written)
    Log::Error(
        "SaveWriter - the save file was not written; play goes on, and the save is tried again "
        "with the next move and on a timer");
  std::lock_guard lock(mutex_);
  if (built) latest_ = std::move(bytes);
  ++(written ? counts_.written : counts_.failed);
  // Saves are written in the order they were made: whatever lands holds everything before it.
  if (written) unsaved_.reset();
  else unsaved_ = std::move(job);
}

}  // namespace brevant
