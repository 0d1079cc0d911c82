// Mixer groups, their decibel parameters and the gains they give.
#include "platform/audio/audio_mixer.h"

#include <cmath>

namespace brevant {

// Holds the groups in a flat vector, where a group's id is its index, and multiplies gains up the
// parent chain. The constructor makes the master as group 0 with parent -1, which ends that walk.
// Groups are only appended, so ids stay valid. Gains are worked out on request, so a caller
// holding a list must fetch it again after a volume changes.
float DecibelsToGain(float decibels) {
  if (!(decibels > -80.0f)) return 0.0f;  // also NaN
  return std::pow(10.0f, decibels / 20.0f);
}

AudioMixer::AudioMixer() { groups_.push_back({"Master", -1, "", 0}); }

MixerGroupId AudioMixer::AddGroup(std::string name, MixerGroupId parent,
                                  std::string volumeParameter) {
  if (parent < 0 || parent >= static_cast<MixerGroupId>(groups_.size())) parent = kMasterGroup;
  groups_.push_back({std::move(name), parent, std::move(volumeParameter), 0});
  return static_cast<MixerGroupId>(groups_.size() - 1);
}

MixerGroupId AudioMixer::FindGroup(std::string_view name) const {
  for (size_t i = 0; i < groups_.size(); ++i)
    if (groups_[i].name == name) return static_cast<MixerGroupId>(i);
  return -1;
}

const std::string& AudioMixer::GroupName(MixerGroupId group) const {
  // Static, because the returned reference must outlive the call.
  static const std::string none;
  if (group < 0 || group >= static_cast<MixerGroupId>(groups_.size())) return none;
  return groups_[static_cast<size_t>(group)].name;
}

bool AudioMixer::SetFloat(std::string_view parameter, float decibels) {
  bool found = false;
  // Goes on after a match, so groups sharing a parameter move together. An empty name is refused
  // because groups without a parameter store an empty string.
  for (Group& g : groups_)
    if (!parameter.empty() && g.volumeParameter == parameter) {
      g.decibels = decibels;
      found = true;
    }
  return found;
}

bool AudioMixer::GetFloat(std::string_view parameter, float& decibels) const {
  for (const Group& g : groups_)
    if (!parameter.empty() && g.volumeParameter == parameter) {
      decibels = g.decibels;
      return true;
    }
  return false;
}

float AudioMixer::LinearGain(MixerGroupId group) const {
  if (group < 0 || group >= static_cast<MixerGroupId>(groups_.size())) return 1.0f;
  float gain = 1.0f;
  // Parents are always made before their children, so the walk ends at the master group.
  for (MixerGroupId g = group; g >= 0; g = groups_[static_cast<size_t>(g)].parent)
    gain *= DecibelsToGain(groups_[static_cast<size_t>(g)].decibels);
  return gain;
}

std::vector<float> AudioMixer::LinearGains() const {
  std::vector<float> out(groups_.size());
  for (size_t i = 0; i < groups_.size(); ++i) out[i] = LinearGain(static_cast<MixerGroupId>(i));
  return out;
}

}  // namespace brevant
