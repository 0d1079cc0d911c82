// Audio sources in a scene: playing through the scene's device as frames go by, stopping with
// their object, one-shots, and references that empty when a source is destroyed.
#include "platform/audio/audio_source.h"

#include <gtest/gtest.h>

#include "platform/audio/audio_measure.h"
#include "platform/audio/audio_system.h"
#include "platform/headless/headless_driver.h"
#include "platform/headless/offline_audio_device.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "test_tones.h"

namespace brevant {
namespace {

using testing::Sine;

// Drives one audio source through a scene stepped 0.02 s a frame, so 50 frames make a second and a
// frame renders 960 samples at 48 kHz. Tests start on the scene's silent device, where only play
// state and time can be checked; those that measure sound call UseOffline first, and `device` is
// null until then. The scene is declared first because the driver and the source are built from
// it.
struct SourceFixture : ::testing::Test {
  Scene scene;
  HeadlessDriver driver{scene, 0.02f};
  OfflineAudioDevice* device = nullptr;
  AudioSource* source = scene.CreateObject("speaker")->AddComponent<AudioSource>();

  void UseOffline() {
    auto d = std::make_unique<OfflineAudioDevice>(48000);
    // The raw pointer is taken before the move hands the device to the scene, which owns it from
    // then on.
    device = d.get();
    scene.audio().UseDevice(std::move(d));
  }
};

TEST_F(SourceFixture, TheSilentDeviceKeepsTimeSoAClipEndsWhenItWould) {
  source->SetClip(Sine(440, 0.5f));
  source->Play();
  // The clip lasts 25 frames, so it is still playing after 24 and ends on the next.
  driver.Advance(24);  // 0.48 s
  EXPECT_TRUE(source->isPlaying());
  EXPECT_NEAR(source->time(), 0.48f, 1e-4f);
  driver.Advance(1);
  EXPECT_FALSE(source->isPlaying());
  // Twice the pitch, half the time; a loop does not end.
  source->SetPitch(2);
  source->Play();
  // At pitch 2 the 0.5 s clip takes 0.25 s, or 12.5 frames, so the 13th passes its end.
  driver.Advance(13);
  EXPECT_FALSE(source->isPlaying());
  source->SetLoop(true);
  source->Play();
  driver.Advance(100);
  EXPECT_TRUE(source->isPlaying());
}

TEST_F(SourceFixture, TheOfflineDeviceRendersEachFramesTime) {
  UseOffline();
  source->SetClip(Sine(440, 0.2f, 0.5f));
  source->SetTime(0.1f);  // starts half way in
  source->Play();
  driver.Advance(10);
  // Ten frames of 960 samples. The 0.1 s left of the clip fills the first 4800, and the rest must
  // be silent.
  ASSERT_EQ(device->frameCount(), 9600u);
  auto left = device->Left();
  EXPECT_GT(MeasureLevels(std::span(left).subspan(0, 4800)).peak, 0.45f);
  EXPECT_EQ(MeasureLevels(std::span(left).subspan(4800)).peak, 0.0f);
}

TEST_F(SourceFixture, DisablingOrDestroyingStopsAndEmptiesReferences) {
  UseOffline();
  source->SetClip(Sine(440, 5.0f));
  source->SetLoop(true);
  source->Play();
  driver.Advance(2);
  AudioSourceRef ref = source->Ref();
  ASSERT_EQ(ref.get(), source);
  source->gameObject().SetActive(false);
  EXPECT_FALSE(source->isPlaying());
  source->Play();  // an inactive source stays silent
  EXPECT_FALSE(source->isPlaying());
  source->gameObject().SetActive(true);
  source->Play();
  EXPECT_TRUE(source->isPlaying());
  Destroy(&source->gameObject());
  // The reference and the voice count are checked after a frame has run, once the destruction has
  // been carried out.
  driver.Advance(1);
  EXPECT_FALSE(ref);
  EXPECT_EQ(scene.audio().voices().PlayingCount(), 0u);
  // Drops what was rendered while the source still played, so the peak below covers only the
  // frames after its destruction.
  device->Clear();
  driver.Advance(2);
  EXPECT_EQ(MeasureLevels(device->samples()).peak, 0.0f);
}

TEST_F(SourceFixture, OneShotsLayerOverTheClipAndFollowTheSourceVolume) {
  UseOffline();
  source->SetClip(Sine(200, 1.0f, 0.2f));
  source->Play();
  source->PlayOneShot(Sine(1000, 1.0f, 0.2f), 0.5f);
  // Set after both sounds have started, so the level below shows that the volume reaches a
  // one-shot already playing.
  source->SetVolume(0.5f);
  driver.Advance(50);
  auto left = device->Left();
  ASSERT_EQ(left.size(), 48000u);
  // The middle half second keeps the start and end of both sounds out of the measurement.
  auto middle = std::span(left).subspan(12000, 24000);
  // Each search band holds just one of the two tones, so both must be present to pass.
  EXPECT_NEAR(SpectralPeakHz(middle, 48000, 100, 500), 200, 1);
  EXPECT_NEAR(SpectralPeakHz(middle, 48000, 500, 2000), 1000, 2);
  // 0.2 × 0.5 and 0.2 × 0.5 × 0.5: RMS of the sum of two sines of those amplitudes.
  float expected = 20 * std::log10(std::sqrt((0.1f * 0.1f + 0.05f * 0.05f) / 2));
  EXPECT_NEAR(RmsDecibels(middle), expected, 0.1f);
  source->Stop();
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(SourceFixture, ACopyTakesTheSettingsButPlaysNothing) {
  source->SetClip(Sine(440, 1.0f));
  source->SetVolume(0.3f);
  source->SetPitch(1.5f);
  source->Play();
  GameObject* copy = Instantiate(source->gameObject());
  auto* other = copy->GetComponent<AudioSource>();
  ASSERT_NE(other, source);
  EXPECT_EQ(other->clip(), source->clip());
  EXPECT_FLOAT_EQ(other->volume(), 0.3f);
  EXPECT_FLOAT_EQ(other->pitch(), 1.5f);
  EXPECT_FALSE(other->isPlaying());
  // The copy's reference must lead to the copy itself, not to the source it was made from.
  EXPECT_EQ(other->Ref().get(), other);
}

TEST_F(SourceFixture, MutingSilencesWithoutStoppingAndANewDeviceTakesOverThePlayingVoices) {
  source->SetClip(Sine(440, 5.0f, 0.5f));
  source->Play();
  driver.Advance(5);  // on the silent device: 0.1 s in
  UseOffline();
  driver.Advance(5);
  EXPECT_GT(MeasureLevels(device->samples()).peak, 0.45f) << "heard on the new device, carrying on";
  // 0.1 s on the silent device plus 0.1 s on the new one: the position carries over instead of
  // restarting.
  EXPECT_NEAR(source->time(), 0.2f, 1e-3f);
  scene.audio().SetMuted(true);
  driver.Advance(1);  // the gain ramps down within this frame
  // Discards the frame holding the ramp, so the next five must be fully silent.
  device->Clear();
  driver.Advance(5);
  EXPECT_EQ(MeasureLevels(device->samples()).peak, 0.0f);
  EXPECT_TRUE(source->isPlaying());
  scene.audio().SetMuted(false);
  driver.Advance(1);
  device->Clear();
  driver.Advance(5);
  EXPECT_GT(MeasureLevels(device->samples()).peak, 0.45f);
}

}  // namespace
}  // namespace brevant
