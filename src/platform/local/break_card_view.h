// The local rewarded video's break card, drawn over everything while it shows: a full-screen
// card with the seconds left in large figures, a bar that empties and a close label. Every frame
// it counts the video down in unscaled time and closes it early on the back key (Escape) or a
// click on the close label.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/math/color.h"
#include "platform/scene/component.h"

namespace brevant {

class CanvasGroup;
class Image;
class LocalRewardedVideo;
class RectTransform;
class Scene;
class Text;

class BreakCardView : public ComponentOf<BreakCardView> {
 public:
  static constexpr float kFadeSeconds = 0.25f;

  LocalRewardedVideo* video = nullptr;
  GameObject* root = nullptr;
  CanvasGroup* group = nullptr;
  Text* secondsText = nullptr;
  RectTransform* barFill = nullptr;
  RectTransform* closeLabel = nullptr;
  float barWidth = 0;
  // Called every frame the card shows, after the countdown: the scene keeps play input and the
  // back key's other uses away from the game underneath with it.
  std::function<void()> whileShowing;
  // Called on the first frame the card no longer shows.
  std::function<void()> onHidden;
  // The card's texts, by the string table's key, in the current language (the key itself when
  // unset); looked up afresh each time the card opens.
  std::function<std::string(const std::string& key)> localize;
  std::vector<std::pair<Text*, std::string>> keyedTexts;

  // Builds the card on its own canvas, drawn above every other, hidden until a video shows.
  static BreakCardView* Build(Scene& scene, LocalRewardedVideo& video, Color backdrop,
                              Color accent);

  void Update() override;
  void RemapReferences(const CloneMap& map) override;

 private:
  void Refresh();
  float shownFor_ = 0;
  bool wasShowing_ = false;
};

}  // namespace brevant
