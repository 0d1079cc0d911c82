// Offline renders of the music groups and the unfold series.
#include "presentation/sound_preview.h"

#include <memory>

#include "platform/audio/audio_system.h"
#include "platform/headless/headless_driver.h"
#include "platform/headless/offline_audio_device.h"
#include "platform/scene/scene.h"
#include "presentation/audio_scene.h"
#include "presentation/music_manager.h"
#include "presentation/sm.h"
#include "presentation/sound_bank.h"

namespace brevant {
namespace {

// Builds a temporary scene around an audio device that collects samples, steps the scene through
// the wanted time with a headless driver, and returns what the device gathered. The device must be
// in place before the scene's audio parts are built and time is advanced.
OfflineAudioDevice& UseOffline(Scene& scene, int rate) {
  auto device = std::make_unique<OfflineAudioDevice>(rate);
  // Taken before the move: ownership passes to the scene's audio, but the device stays at the same
  // address.
  OfflineAudioDevice& d = *device;
  scene.audio().UseDevice(std::move(device));
  return d;
}

}  // namespace

RenderedSound RenderMusic(const SoundBank& bank, int group, double seconds, double switchAfter,
                          unsigned seed) {
  Scene scene;
  OfflineAudioDevice& device = UseOffline(scene, 48000);
  AudioSceneParts parts = BuildAudioScene(scene, &bank, nullptr);
  parts.music->random.seed(seed);
  for (int i = 0; i < group; ++i) parts.music->SwitchTheme();
  HeadlessDriver driver(scene);
  if (switchAfter > 0 && switchAfter < seconds) {
    driver.AdvanceSeconds(switchAfter);
    parts.music->SwitchTheme();
    driver.AdvanceSeconds(seconds - switchAfter);
  } else {
    driver.AdvanceSeconds(seconds);
  }
  return {device.sampleRate(), device.samples()};
}

RenderedSound RenderUnfoldSeries(const SoundBank& bank, double spacing) {
  Scene scene;
  OfflineAudioDevice& device = UseOffline(scene, 48000);
  AudioSceneParts parts = BuildAudioScene(scene, &bank, nullptr);
  scene.Find("MusicManager")->SetActive(false);  // the notes alone
  HeadlessDriver driver(scene);
  for (int level = 0; level <= 12; ++level) {
    parts.sm->PlayIntro(level);
    driver.AdvanceSeconds(spacing);
  }
  // Leaves time for the last note to ring: at a spacing of 0.5 the whole render is 13 * 0.5 + 1.5
  // = 8 s.
  driver.AdvanceSeconds(1.5);
  return {device.sampleRate(), device.samples()};
}

}  // namespace brevant
