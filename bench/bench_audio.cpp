// Sound costs: the mixer's time per second of audio with 16 voices (it runs on the audio thread
// every 11 ms), and synthesising the whole sound bank at start.
#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>

#include "platform/app_paths.h"
#include "platform/audio/voice_mixer.h"
#include "presentation/sound_bank.h"

namespace brevant {
namespace {

AudioClipRef Tone(float hz, float seconds) {
  auto clip = std::make_shared<AudioClip>();
  std::vector<float> samples(static_cast<size_t>(seconds * 48000));
  for (size_t i = 0; i < samples.size(); ++i)
    samples[i] =
        0.1f * std::sin(2 * std::numbers::pi_v<float> * hz * static_cast<float>(i) / 48000);
  clip->samples.Assign(samples);
  return clip;
}

// One second of 48 kHz stereo, in the device's 512-frame buffers, from 16 looping voices at
// assorted pitches (so every voice resamples) on two groups. The CPU share of one core is the
// time per iteration divided by one second.
void BM_MixOneSecondSixteenVoices(benchmark::State& state) {
  VoiceMixer mixer(48000);
  AudioMixer groups;
  MixerGroupId music = groups.AddGroup("Music", kMasterGroup, "volMusic");
  groups.SetFloat("volMusic", -8);
  mixer.SetGroupGains(groups.LinearGains());
  for (int v = 0; v < 16; ++v) {
    VoiceSettings s;
    s.pitch = std::pow(1.05946f, static_cast<float>(v % 7 - 3));
    s.loop = true;
    s.volume = 0.8f;
    s.pan = static_cast<float>(v % 5 - 2) * 0.3f;
    s.group = v % 2 ? music : kMasterGroup;
    mixer.Start(Tone(220.0f + 37.0f * static_cast<float>(v), 1.3f), 0, s);
  }
  std::vector<float> buffer(2 * 512);
  for (auto _ : state) {
    for (int block = 0; block < 48000 / 512; ++block) mixer.Render(buffer.data(), 512);
    benchmark::DoNotOptimize(buffer.data());
  }
  state.SetLabel("per second of audio");
}
BENCHMARK(BM_MixOneSecondSixteenVoices)->Unit(benchmark::kMillisecond);

void BM_SynthesiseSoundBank(benchmark::State& state) {
  for (auto _ : state) {
    std::string error;
    auto bank = LoadSoundBank(AppPaths::Content("sounds"), error);
    if (!bank) state.SkipWithError(error.c_str());
    benchmark::DoNotOptimize(bank);
  }
}
BENCHMARK(BM_SynthesiseSoundBank)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace brevant

BENCHMARK_MAIN();
