// The scene a player plays in, built in code from content/: the level manager with its templates,
// the board camera rig, the palette strip with its camera and five slots, markers, puffs, the
// save record and the stand-in services. Used by the desktop game.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/game_services.h"

namespace brevant {

class CM;
class GM;
class LM;
class Scene;

struct PlayWorldOptions {
  std::filesystem::path contentDir;
  std::filesystem::path dataDir;
  std::filesystem::path cloudDir;  // the local stand-in of the cloud saved game
};

class PlayWorld {
 public:
  // Null with `error` set when the content cannot be read.
  static std::unique_ptr<PlayWorld> Create(const PlayWorldOptions& options, std::string& error);
  ~PlayWorld();
  PlayWorld(const PlayWorld&) = delete;
  PlayWorld& operator=(const PlayWorld&) = delete;

  Scene& scene() { return *scene_; }
  LM& lm() { return *lm_; }
  CM& cm() { return *cm_; }
  GM& gm() { return *gm_; }

  // Builds the window of campaign hole n at once and makes n playable: its palette, markers and
  // camera. With `resumeSaved` the moves saved on that hole are replayed onto it; otherwise the
  // hole starts untouched and the saved moves are dropped.
  bool StartCampaignHole(int n, bool resumeSaved);

 private:
  PlayWorld() = default;
  std::unique_ptr<GameServices> services_;
  std::unique_ptr<GM> gm_;
  std::unique_ptr<Scene> scene_;
  LM* lm_ = nullptr;
  CM* cm_ = nullptr;
};

}  // namespace brevant
