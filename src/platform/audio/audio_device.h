// Where a scene's mixed sound goes: a sound card that pulls on its own clock, or a device that
// the scene's frames move on (silent, or rendering into memory).
#pragma once

#include <string_view>

namespace brevant {

class VoiceMixer;

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  virtual std::string_view name() const = 0;
  virtual int sampleRate() const = 0;
  // The device starts taking sound from `mixer`, which outlives it.
  virtual void Attach(VoiceMixer& mixer) = 0;
  // Called every scene frame with the frame's unscaled time; a device with a clock of its own
  // (a sound card) ignores it.
  virtual void Advance(double seconds) = 0;
  // The game went to the background (true) or came back: a device with a clock of its own stops
  // pulling sound meanwhile, so every voice holds its place.
  virtual void SetPaused(bool /*paused*/) {}
};

// The base of devices that keep the scene's time: each frame moves them on by the whole samples
// that frame's time completes, so the count never drifts from the clock.
class FrameClockedDevice : public AudioDevice {
 public:
  explicit FrameClockedDevice(int sampleRate) : sampleRate_(sampleRate) {}
  int sampleRate() const override { return sampleRate_; }
  void Attach(VoiceMixer& mixer) override { mixer_ = &mixer; }
  void Advance(double seconds) override;
  long long framesDone() const { return framesDone_; }

 protected:
  virtual void Produce(VoiceMixer& mixer, int frames) = 0;

 private:
  int sampleRate_;
  VoiceMixer* mixer_ = nullptr;
  double seconds_ = 0;
  long long framesDone_ = 0;
};

}  // namespace brevant
