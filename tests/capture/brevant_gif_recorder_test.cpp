// The finish recorder: frame fitting, snapshot timing, the ring and its recycled textures, the
// save read back one texture a frame, and what becomes of an encoding when the recording, the
// hole or the scene goes under it.
#include <gtest/gtest.h>

#include <filesystem>
#include <thread>

#include "capture_fixture.h"
#include "gif_test_support.h"
#include "platform/local/atomic_file.h"
#include "platform/log.h"

namespace brevant {
namespace {

// A screen wider than 300 : 534 widens the frame to the screen's proportions, rounding halves to
// even; a narrower one keeps 300 × 534.
TEST(BrevantGIFRecorder, TheFrameTakesTheScreensProportions) {
  struct Case {
    int screenWidth, screenHeight, width;
    float multi;
  };
  const Case cases[] = {
      {1080, 1920, 300, 534.0f / 1920.0f},  // 1080 × 534 / 1920 = 300.375
      {1200, 1920, 334, 534.0f / 1920.0f},  // 333.75
      {1920, 1080, 949, 534.0f / 1080.0f},  // 949.33
      {600, 1200, 300, 1.0f},               // narrower than the frame: unchanged
      {801, 1068, 400, 0.5f},               // 400.5, half to even
  };
  for (const Case& c : cases) {
    BrevantGIFRecorder recorder;
    recorder.StartRecorder(c.screenWidth, c.screenHeight, 2.0f);
    EXPECT_EQ(recorder.width, c.width) << c.screenWidth << "x" << c.screenHeight;
    EXPECT_EQ(recorder.height, 534);
    EXPECT_FLOAT_EQ(recorder.multi_perc, c.multi);
    EXPECT_TRUE(recorder.recording);
    EXPECT_EQ(recorder.lastSnapshot, 2.0f);
  }
}

// At 60 frames a second and 15 snapshots a second, a snapshot every fourth frame; the ring keeps
// the newest 30, oldest first, in textures handed out again rather than made anew. Nothing is
// taken with the camera off or after the recorder stops.
TEST(BrevantGIFRecorder, SnapshotsAtTheFrameRateIntoABoundedRing) {
  test::RecordingScene r;
  r.gifCamera->Show(true);
  r.recorder->StartRecorder(40, 60, 0.0f);
  r.Frames(60);
  EXPECT_GE(r.backend.draws, 14);
  EXPECT_LE(r.backend.draws, 15);
  r.Frames(120);
  ASSERT_EQ(r.recorder->snapshots.size(), 30u);
  for (std::size_t i = 0; i < 30; ++i)
    EXPECT_EQ(test::DrawNumberOf(*r.recorder->snapshots[i]),
              r.backend.draws - 30 + static_cast<int>(i))
        << i;
  EXPECT_LE(r.backend.textures.size(), 31u) << "each snapshot got a new texture";
  EXPECT_EQ(r.backend.readBacks, 0) << "recording reads nothing back";

  const int draws = r.backend.draws;
  r.gifCamera->Show(false);
  r.Frames(60);
  r.gifCamera->Show(true);
  r.recorder->StopRecorder();
  r.Frames(60);
  EXPECT_EQ(r.backend.draws, draws);
  r.recorder->ClearMemory();
  EXPECT_TRUE(r.recorder->snapshots.empty());
}

// A flash shorter than two seconds: the GIF has exactly the ring's frames, in order, read back
// one per displayed frame; the progress reaches 1 only with the finished file.
TEST(BrevantGIFRecorder, SaveEncodesTheRingOneReadBackAFrame) {
  test::RecordingScene r;
  r.Record(40);
  const std::size_t ringSize = r.recorder->snapshots.size();
  ASSERT_GT(ringSize, 5u);
  ASSERT_LT(ringSize, 30u);

  Log::Clear();
  ASSERT_TRUE(r.recorder->Save());
  EXPECT_EQ(r.recorder->SavePath(), r.Gif());
  for (std::size_t i = 1; i <= ringSize; ++i) {
    r.Frames(1);
    EXPECT_EQ(r.backend.readBacks, static_cast<int>(i));
  }
  // Every frame is handed over: the worker's file may be whole before the game's side has seen it
  // finish. Until it has, the save is not ready to share.
  while (r.recorder->SaveWorkerState() == GifJobState::Running) std::this_thread::yield();
  ASSERT_EQ(r.recorder->SaveWorkerState(), GifJobState::Finished);
  ASSERT_TRUE(std::filesystem::exists(r.Gif()));
  EXPECT_TRUE(r.recorder->SaveRunning());
  EXPECT_LT(r.recorder->SaveProgress(), 0.98f);
  EXPECT_FALSE(r.recorder->SaveFinished());
  while (r.recorder->SaveRunning()) {
    EXPECT_LT(r.recorder->SaveProgress(), 0.98f);
    EXPECT_FALSE(r.recorder->SaveFinished());
    std::this_thread::yield();
    r.Frames(1);
  }
  EXPECT_EQ(r.recorder->SaveProgress(), 1.0f);
  EXPECT_TRUE(r.recorder->SaveFinished());
  EXPECT_FALSE(CaptureTheGIF::running);
  EXPECT_TRUE(Log::Contains("GIF Save Finished in", LogLevel::Info));
  const test::GifFile f = test::ReadGif(*ReadWholeFile(r.Gif()));
  ASSERT_EQ(f.images.size(), ringSize);
  EXPECT_EQ(f.width, 40);
  EXPECT_EQ(f.height, 60);
  for (std::size_t i = 0; i < ringSize; ++i)
    EXPECT_NEAR(test::ImageColours(f, i)->front()[0],
                test::DrawNumberOf(*r.recorder->snapshots[i]) * 5, 2)
        << i;
  // The GIF plays at the rate it was recorded at (15 a second: 7 hundredths a frame) and rests on
  // its finish: the loop lasts the recorder's shortest (2.5 s), far longer than the frames alone.
  int loop = 0;
  for (std::size_t i = 0; i < ringSize; ++i) {
    loop += f.images[i].delay;
    if (i + 1 < ringSize) {
      EXPECT_EQ(f.images[i].delay, 7) << i;
    }
  }
  EXPECT_GE(f.images.back().delay, 100) << "the finish is held a second at least";
  EXPECT_EQ(loop, 250);
}

TEST(BrevantGIFRecorder, TheLoopRestsOnTheFinishLongEnoughToWatch) {
  BrevantGIFRecorder recorder;
  // {frames recorded, the last frame's delay in ms}: a short finish is held until the loop
  // reaches 2.5 s; a long one (the whole two-second ring) still rests a second on its end.
  const struct { int frames, finalMs; } cases[] = {{1, 2500}, {19, 2500 - 18 * 70}, {30, 1000}};
  for (const auto& c : cases) {
    const CaptureTheGIF::Timing t = recorder.GifTiming(c.frames);
    EXPECT_EQ(t.frameMs, 70) << c.frames << ": 15 a second, in whole hundredths";
    EXPECT_EQ(t.finalMs, c.finalMs) << c.frames;
  }
}

// Nothing recorded: no encoding starts, and no file of an earlier hole is left to be shared
// in its place. A new save deletes the old file before it begins.
TEST(BrevantGIFRecorder, AnEmptyRingEncodesNothingAndNoOldFileSurvivesASave) {
  test::RecordingScene r;
  ASSERT_TRUE(WriteFileAtomically(r.Gif(), {'o', 'l', 'd'}));
  EXPECT_FALSE(r.recorder->Save());
  EXPECT_EQ(r.recorder->SaveProgress(), 0.0f);
  EXPECT_FALSE(CaptureTheGIF::running);

  r.Record(20);
  ASSERT_TRUE(r.recorder->Save());
  EXPECT_FALSE(std::filesystem::exists(r.Gif()))
      << "the old file is still there while the new one is written";
}

// Whatever ends an encoding early — the ring cleared for the next hole, or the scene torn down
// (quitting) — stops and joins the worker: no file, no crash, frames still read back safely.
TEST(BrevantGIFRecorder, ClearingTheRingOrTearingDownTheSceneMidSaveStopsTheWorker) {
  for (bool tearDown : {false, true}) {
    SCOPED_TRACE(tearDown ? "scene torn down" : "ring cleared");
    test::RecordingScene r(120, 200);
    r.Record(100);
    ASSERT_TRUE(r.recorder->Save());
    r.Frames(3);  // some textures handed over, most not yet
    ASSERT_TRUE(r.recorder->SaveRunning());
    ASSERT_TRUE(CaptureTheGIF::running);
    if (tearDown) {
      r.scene.reset();
    } else {
      r.recorder->ClearMemory();
      EXPECT_TRUE(r.recorder->snapshots.empty());
      EXPECT_EQ(r.recorder->SaveProgress(), 0.0f);
      EXPECT_FALSE(r.recorder->SaveRunning());
      r.Frames(5);
    }
    EXPECT_FALSE(CaptureTheGIF::running);
    EXPECT_FALSE(std::filesystem::exists(r.Gif()));
  }
}

}  // namespace
}  // namespace brevant
