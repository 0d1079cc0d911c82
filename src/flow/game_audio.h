// The play scene's sound: the sound bank read from content, the scene's sound parts wired to the
// save record, the music level following the record from load on, and the M key that silences
// everything and brings it back.
#pragma once

#include <filesystem>
#include <string>

namespace brevant {

class GM;
class Scene;

// Without readable sound content the game logs why and plays on silent.
// False, with `error` naming the file, when the sound content cannot be read.
bool AddGameAudio(Scene& scene, GM& gm, const std::filesystem::path& contentDir,
                  std::string& error);

}  // namespace brevant
