// The mixer's groups: a tree under the master group, each with a volume in decibels that a named
// parameter may drive ("volMusic", "volSFX"), and the linear gain every voice of a group gets.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace brevant {

using MixerGroupId = int;
inline constexpr MixerGroupId kMasterGroup = 0;

// Decibels as a gain factor; -80 dB and below is silence, as a mixer fader at its floor.
float DecibelsToGain(float decibels);

class AudioMixer {
 public:
  AudioMixer();

  // A group under `parent`; `volumeParameter`, when given, names the parameter that sets its
  // volume. Its volume starts at 0 dB.
  MixerGroupId AddGroup(std::string name, MixerGroupId parent = kMasterGroup,
                        std::string volumeParameter = "");
  // -1 when there is no group of that name.
  MixerGroupId FindGroup(std::string_view name) const;
  const std::string& GroupName(MixerGroupId group) const;
  size_t GroupCount() const { return groups_.size(); }

  // False, changing nothing, for a parameter no group exposes.
  bool SetFloat(std::string_view parameter, float decibels);
  bool GetFloat(std::string_view parameter, float& decibels) const;

  // The group's own gain times its parents', for every group by id; unknown ids play at 1.
  float LinearGain(MixerGroupId group) const;
  std::vector<float> LinearGains() const;

 private:
  struct Group {
    std::string name;
    MixerGroupId parent;
    std::string volumeParameter;
    float decibels = 0;
  };
  std::vector<Group> groups_;
};

}  // namespace brevant
