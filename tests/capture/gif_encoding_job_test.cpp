// The encoding worker: no job without frames, progress and readiness, ownership, cancel, faults.
#include "capture/gif_encoding_job.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <thread>

#include "capture/gif_progress.h"
#include "gif_test_support.h"
#include "persistence/test_support.h"
#include "platform/background_work.h"
#include "platform/local/atomic_file.h"
#include "platform/log.h"

namespace brevant {
namespace {

using test::Rgb;

FrameImage Flat(Rgb colour, int size = 8) {
  return test::MakeFrame(size, size, [&](int, int) { return colour; });
}

// Waits (yielding, no clock) until the worker has written `frames` frames or stopped.
void WaitForFrames(const GifEncodingJob& job, int frames) {
  while (job.FramesWritten() < frames && job.State() == GifJobState::Running)
    std::this_thread::yield();
}

bool NoTemporaryFiles(const std::filesystem::path& folder) {
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    // The writer's temporary files are named "<file>.tmp-XXXXXX".
    if (entry.path().filename().string().find(".tmp") != std::string::npos) return false;
  }
  return true;
}

TEST(GifEncodingJob, AnEmptyRingStartsNoEncoding) {
  test::TempFolder folder;
  Log::Clear();
  EXPECT_EQ(GifEncodingJob::Start(GifSettings{}, folder / "a.gif", 0), nullptr);
  EXPECT_EQ(GifEncodingJob::Start(GifSettings{}, folder / "a.gif", std::vector<FrameImage>{}),
            nullptr);
  EXPECT_TRUE(Log::Contains("no frames were recorded", LogLevel::Warning));
  EXPECT_FALSE(std::filesystem::exists(folder / "a.gif"));
}

// What the share prompt shows for a progress value: the share action from 0.98 on, exactly 0.98
// included; the saving indicator between 0 and 0.98; bar cell i from i × 0.1.
TEST(GifEncodingJob, ProgressValuesForTheSharePrompt) {
  struct Case {
    float progress;
    bool saving;
    bool share;
    int cellsLit;
  };
  const Case cases[] = {{0.0f, false, false, 1},  {0.05f, true, false, 1},
                        {0.5f, true, false, 6},   {0.979f, true, false, 10},
                        {0.98f, false, true, 10}, {49.0f / 50.0f, false, true, 10},
                        {1.0f, false, true, 10}};
  for (const Case& c : cases) {
    EXPECT_EQ(GifSavingShown(c.progress), c.saving) << c.progress;
    EXPECT_EQ(GifShareOffered(c.progress), c.share) << c.progress;
    int lit = 0;
    for (int cell = 0; cell < 10; ++cell) lit += GifProgressCellLit(c.progress, cell) ? 1 : 0;
    EXPECT_EQ(lit, c.cellsLit) << c.progress;
  }
}

// A hundred frames, handed over one at a time: after frame i the progress is i / 100, except
// that 98 / 100 = 0.98 exactly would offer the share action while the file is still being
// written (the worker is waiting for the last frame); it is held below that. The file does not
// exist until it is complete, so a second share request during the encoding finds nothing to
// send; at the end the progress is 1.
TEST(GifEncodingJob, OnlyAFinishedFileIsReportedReady) {
  test::TempFolder folder;
  const std::filesystem::path out = folder / "Brevant2.gif";
  const int count = 100;
  std::unique_ptr<GifEncodingJob> job = GifEncodingJob::Start(GifSettings{}, out, count);
  ASSERT_NE(job, nullptr);
  EXPECT_EQ(job->Progress(), 0.0f);
  auto frame = [](int i) { return Flat({static_cast<std::uint8_t>(i * 2), 100, 100}); };
  for (int i = 0; i < count - 1; ++i) {
    job->AddFrame(frame(i));
    WaitForFrames(*job, i + 1);
    ASSERT_EQ(job->State(), GifJobState::Running);
    const float exact = static_cast<float>(i) / static_cast<float>(count);
    if (i < 98) {
      EXPECT_FLOAT_EQ(job->Progress(), exact);
    } else {
      ASSERT_EQ(exact, kGifReadyProgress) << "98 / 100 is exactly the ready value";
    }
    EXPECT_FALSE(GifShareOffered(job->Progress())) << "after frame " << i;
    EXPECT_FALSE(std::filesystem::exists(out)) << "after frame " << i;
  }
  job->AddFrame(frame(count - 1));
  job->Join();
  ASSERT_EQ(job->State(), GifJobState::Finished);
  EXPECT_EQ(job->Progress(), 1.0f);
  const test::GifFile f = test::ReadGif(*ReadWholeFile(out));
  EXPECT_EQ(f.error, "");
  EXPECT_EQ(f.images.size(), 100u);
  EXPECT_TRUE(NoTemporaryFiles(folder.path()));
}

// Without threads (the browser) the frame loop encodes one frame a slice, on its own thread: the
// start, then each frame as it is handed over, then the end, which puts the file in place.
TEST(GifEncodingJob, WithoutThreadsEachFrameIsOneSlice) {
  ScopedThreadlessForTesting noThreads;
  test::TempFolder folder;
  const std::filesystem::path out = folder / "sliced.gif";
  std::unique_ptr<GifEncodingJob> job = GifEncodingJob::Start(GifSettings{}, out, 3);
  ASSERT_NE(job, nullptr);
  EXPECT_EQ(RunFrameSlices(std::chrono::microseconds(0)), 1);  // the start
  job->AddFrame(Flat({200, 40, 40}));
  job->AddFrame(Flat({40, 200, 40}));
  for (int frames = 1; frames <= 2; ++frames) {
    EXPECT_EQ(RunFrameSlices(std::chrono::microseconds(0)), 1);
    EXPECT_EQ(job->FramesWritten(), frames);
  }
  // Waiting for the third frame costs a slice that does nothing.
  EXPECT_EQ(RunFrameSlices(std::chrono::microseconds(0)), 1);
  EXPECT_EQ(job->FramesWritten(), 2);
  job->AddFrame(Flat({40, 40, 200}));
  EXPECT_EQ(RunFrameSlices(std::chrono::microseconds(0)), 1);
  EXPECT_EQ(job->State(), GifJobState::Running);
  EXPECT_FALSE(std::filesystem::exists(out));
  EXPECT_EQ(RunFrameSlices(std::chrono::microseconds(0)), 1);  // the end
  ASSERT_TRUE(job->Finished());
  EXPECT_FALSE(FrameSlicesPending());
  const test::GifFile f = test::ReadGif(*ReadWholeFile(out));
  ASSERT_EQ(f.images.size(), 3u);
  EXPECT_NEAR(test::ImageColours(f, 2)->front()[2], 200, 2);
}

// Without threads a job ended early finishes on Join, and one destroyed mid-way leaves no file.
TEST(GifEncodingJob, WithoutThreadsJoinFinishesAndDestroyDrops) {
  ScopedThreadlessForTesting noThreads;
  test::TempFolder folder;
  std::unique_ptr<GifEncodingJob> joined =
      GifEncodingJob::Start(GifSettings{}, folder / "j.gif", 5);
  joined->AddFrame(Flat({10, 20, 30}));
  joined->Join();
  EXPECT_TRUE(joined->Finished());
  EXPECT_EQ(test::ReadGif(*ReadWholeFile(folder / "j.gif")).images.size(), 1u);
  std::unique_ptr<GifEncodingJob> dropped =
      GifEncodingJob::Start(GifSettings{}, folder / "d.gif", 2);
  dropped->AddFrame(Flat({10, 20, 30}));
  RunFrameSlices(std::chrono::microseconds(0));
  RunFrameSlices(std::chrono::microseconds(0));
  dropped.reset();
  EXPECT_EQ(RunFrameSlices(std::chrono::seconds(10)), 0);
  EXPECT_FALSE(std::filesystem::exists(folder / "d.gif"));
  EXPECT_TRUE(NoTemporaryFiles(folder.path()));
}

// The job keeps its own copies: the caller may free or reuse its frames (as moving to the next
// hole releases the ring) while the encoding goes on.
TEST(GifEncodingJob, TheJobOwnsItsFrames) {
  test::TempFolder folder;
  const std::filesystem::path out = folder / "own.gif";
  std::vector<FrameImage> ring = {Flat({200, 40, 40}), Flat({40, 200, 40})};
  std::unique_ptr<GifEncodingJob> job = GifEncodingJob::Start(GifSettings{}, out, 2);
  for (const FrameImage& frame : ring) job->AddFrame(frame);
  ring.clear();
  ring.shrink_to_fit();
  job->Join();
  ASSERT_TRUE(job->Finished());
  const test::GifFile f = test::ReadGif(*ReadWholeFile(out));
  ASSERT_EQ(f.images.size(), 2u);
  EXPECT_NEAR(test::ImageColours(f, 0)->front()[0], 200, 2);
  EXPECT_NEAR(test::ImageColours(f, 1)->front()[1], 200, 2);
}

// Cancelling, or destroying the job mid-way, stops the worker and leaves no file behind.
TEST(GifEncodingJob, CancelAndDestroyLeaveNoFile) {
  test::TempFolder folder;
  for (bool destroy : {false, true}) {
    const std::filesystem::path out = folder / (destroy ? "destroyed.gif" : "cancelled.gif");
    std::unique_ptr<GifEncodingJob> job = GifEncodingJob::Start(GifSettings{}, out, 3);
    job->AddFrame(Flat({10, 20, 30}, 64));
    WaitForFrames(*job, 1);
    if (destroy) {
      job.reset();
    } else {
      job->Cancel();
      job->AddFrame(Flat({10, 20, 30}, 64));
      job->Join();
      EXPECT_EQ(job->State(), GifJobState::Cancelled);
      EXPECT_LT(job->Progress(), kGifReadyProgress);
    }
    EXPECT_FALSE(std::filesystem::exists(out));
  }
  EXPECT_TRUE(NoTemporaryFiles(folder.path()));
}

// Fewer frames than announced end the file with those given; a size limit ends it early but
// finished; a refused setting or an unwritable place fails without a ready progress.
TEST(GifEncodingJob, EndingsAndFailures) {
  test::TempFolder folder;
  {
    std::unique_ptr<GifEncodingJob> job =
        GifEncodingJob::Start(GifSettings{}, folder / "short.gif", 5);
    job->AddFrame(Flat({1, 2, 3}));
    job->AddFrame(Flat({4, 5, 6}));
    job->Join();
    ASSERT_TRUE(job->Finished());
    EXPECT_EQ(test::ReadGif(*ReadWholeFile(folder / "short.gif")).images.size(), 2u);
  }
  {
    // 16 × 16 frames of noise take well over 1000 bytes each, so a 2000-byte limit keeps one.
    std::vector<FrameImage> frames;
    for (int i = 0; i < 4; ++i) {
      frames.push_back(test::MakeFrame(16, 16, [&](int x, int y) {
        return Rgb{static_cast<std::uint8_t>((x * 97 + y * 31 + i * 13) % 256),
                   static_cast<std::uint8_t>((x * 57 + y * 101) % 256),
                   static_cast<std::uint8_t>((x * y * 7) % 256)};
      }));
    }
    std::unique_ptr<GifEncodingJob> job = GifEncodingJob::Start(
        GifSettings{.maxSize = 2000}, folder / "limited.gif", std::move(frames));
    job->Join();
    ASSERT_TRUE(job->Finished());
    const std::vector<std::uint8_t> bytes = *ReadWholeFile(folder / "limited.gif");
    EXPECT_LE(bytes.size(), 2000u);
    EXPECT_EQ(test::ReadGif(bytes).images.size(), 1u);
    EXPECT_EQ(job->FramesWritten(), 1);
  }
  struct FailCase {
    const char* what;
    GifSettings settings;
    std::filesystem::path out;
    const char* logged;
  };
  const FailCase failures[] = {
      {"palette size 300", GifSettings{.paletteSize = 300}, folder / "big.gif",
       "size should be between 2 and 256"},
      {"missing folder", GifSettings{}, folder / "no" / "such" / "x.gif", "Could not write"},
      {"limit below one frame", GifSettings{.maxSize = 100}, folder / "tiny.gif",
       "no frame could be written"},
  };
  for (const FailCase& c : failures) {
    SCOPED_TRACE(c.what);
    Log::Clear();
    std::unique_ptr<GifEncodingJob> job =
        GifEncodingJob::Start(c.settings, c.out, std::vector<FrameImage>{Flat({9, 9, 9})});
    job->Join();
    EXPECT_EQ(job->State(), GifJobState::Failed);
    EXPECT_FALSE(GifShareOffered(job->Progress()));
    EXPECT_FALSE(std::filesystem::exists(c.out));
    EXPECT_TRUE(Log::Contains(c.logged, LogLevel::Error));
  }
}

}  // namespace
}  // namespace brevant
