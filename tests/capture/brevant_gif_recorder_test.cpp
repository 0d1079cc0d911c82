// The finish recorder: frame fitting, snapshot timing and ring capacity, and the save hand-over.
#include <gtest/gtest.h>

#include <thread>

#include "capture/brevant_gif_recorder.h"
#include "gif_test_support.h"
#include "persistence/test_support.h"
#include "platform/local/atomic_file.h"
#include "platform/log.h"

namespace brevant {
namespace {

// Snapshots that remember their order; reading one back gives a flat frame whose red is its
// number, so the GIF shows which snapshots went in.
struct FakeCamera : GifSnapshotSource {
  struct Shot : GifSnapshot {
    Shot(int id_, int w, int h, int& readBacks_) : id(id_), width(w), height(h), readBacks(readBacks_) {}
    FrameImage ReadBack() const override {
      ++readBacks;
      const auto red = static_cast<std::uint8_t>(id * 5);
      return test::MakeFrame(width, height, [&](int, int) { return test::Rgb{red, 90, 160}; });
    }
    int id, width, height;
    int& readBacks;
  };
  std::unique_ptr<GifSnapshot> SnapshotCamera(int width, int height) override {
    return std::make_unique<Shot>(taken++, width, height, readBacks);
  }
  int taken = 0;
  int readBacks = 0;
};

int IdOf(const std::unique_ptr<GifSnapshot>& s) { return static_cast<const FakeCamera::Shot&>(*s).id; }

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
// the newest 30, oldest first. Nothing is taken with the camera off or after the recorder stops.
TEST(BrevantGIFRecorder, SnapshotsAtTheFrameRateIntoABoundedRing) {
  BrevantGIFRecorder recorder;
  FakeCamera camera;
  recorder.StartRecorder(1080, 1920, 0.0f);
  for (int frame = 1; frame <= 60; ++frame) recorder.Update(static_cast<float>(frame) / 60.0f, true, camera);
  const int firstSecond = camera.taken;
  EXPECT_GE(firstSecond, 14);
  EXPECT_LE(firstSecond, 15);
  for (int frame = 61; frame <= 180; ++frame) recorder.Update(static_cast<float>(frame) / 60.0f, true, camera);
  ASSERT_EQ(recorder.Snapshots().size(), 30u);
  for (std::size_t i = 0; i < 30; ++i) EXPECT_EQ(IdOf(recorder.Snapshots()[i]), camera.taken - 30 + static_cast<int>(i));

  const int taken = camera.taken;
  for (int frame = 181; frame <= 240; ++frame) recorder.Update(static_cast<float>(frame) / 60.0f, false, camera);
  recorder.StopRecorder();
  for (int frame = 241; frame <= 300; ++frame) recorder.Update(static_cast<float>(frame) / 60.0f, true, camera);
  EXPECT_EQ(camera.taken, taken);
  recorder.ClearMemory();
  EXPECT_TRUE(recorder.Snapshots().empty());
}

// A flash shorter than two seconds: the GIF has exactly the ring's frames, in order, read back
// one per displayed frame; progress reaches 1 only with the finished file. An empty ring saves
// nothing.
TEST(BrevantGIFRecorder, SaveEncodesTheRingOneReadBackAFrame) {
  test::TempFolder folder;
  BrevantGIFRecorder empty;
  EXPECT_FALSE(empty.Save(folder.path(), 0.0f));
  EXPECT_EQ(empty.SaveProgress(), 0.0f);

  BrevantGIFRecorder recorder;
  recorder.width = 40;
  recorder.height = 60;
  FakeCamera camera;
  recorder.StartRecorder(400, 600, 0.0f);
  float t = 0;
  for (int frame = 1; frame <= 40; ++frame) recorder.Update(t = static_cast<float>(frame) / 60.0f, true, camera);
  recorder.StopRecorder();
  const std::size_t ringSize = recorder.Snapshots().size();
  ASSERT_GT(ringSize, 5u);
  ASSERT_LT(ringSize, 30u);

  Log::Clear();
  ASSERT_TRUE(recorder.Save(folder.path(), t));
  for (std::size_t i = 1; i <= ringSize; ++i) {
    recorder.Update(t += 1.0f / 60.0f, false, camera);
    EXPECT_EQ(camera.readBacks, static_cast<int>(i));
  }
  while (!recorder.SaveFinished()) {
    EXPECT_LT(recorder.SaveProgress(), 0.98f);
    std::this_thread::yield();
  }
  recorder.Update(t += 1.0f / 60.0f, false, camera);
  EXPECT_EQ(recorder.SaveProgress(), 1.0f);
  EXPECT_TRUE(Log::Contains("GIF Save Finished in", LogLevel::Info));
  EXPECT_EQ(recorder.SavePath(), folder / "Brevant2.gif");
  const test::GifFile f = test::ReadGif(*ReadWholeFile(folder / "Brevant2.gif"));
  ASSERT_EQ(f.images.size(), ringSize);
  EXPECT_EQ(f.width, 40);
  for (std::size_t i = 0; i < ringSize; ++i) {
    EXPECT_NEAR(test::ImageColours(f, i)->front()[0], IdOf(recorder.Snapshots()[i]) * 5, 2) << "frame " << i;
  }
}

// Moving on to the next hole mid-save releases the ring and cancels the encoding: no file.
TEST(BrevantGIFRecorder, ClearingTheRingMidSaveWritesNoFile) {
  test::TempFolder folder;
  BrevantGIFRecorder recorder;
  recorder.width = 64;
  recorder.height = 64;
  FakeCamera camera;
  recorder.StartRecorder(64, 64, 0.0f);
  for (int frame = 1; frame <= 30; ++frame) recorder.Update(static_cast<float>(frame) / 60.0f, true, camera);
  ASSERT_TRUE(recorder.Save(folder.path(), 1.0f));
  recorder.Update(1.1f, false, camera);
  recorder.ClearMemory();
  EXPECT_TRUE(recorder.Snapshots().empty());
  EXPECT_EQ(recorder.SaveProgress(), 0.0f);
  EXPECT_FALSE(std::filesystem::exists(folder / "Brevant2.gif"));
}

}  // namespace
}  // namespace brevant
