// Puts the game's sound into a scene: the mixer groups, the sound manager with its clips, the
// throwaway pool, and the music manager with a group object per music group and its players.
#pragma once

namespace brevant {

class AudioManager;
class MusicManager;
class Scene;
class SM;
struct SaveData;
struct SoundBank;

struct AudioSceneParts {
  SM* sm = nullptr;
  MusicManager* music = nullptr;
  AudioManager* pool = nullptr;
};

// Without a bank every part is there but silent, so the game's calls stay safe.
AudioSceneParts BuildAudioScene(Scene& scene, const SoundBank* bank, const SaveData* save);

}  // namespace brevant
