// The floating labels over the board: a short text ("-1" on an undo, "+2" for spare shapes)
// that rises from a point of the board, on the theme's corner colour, and fades. The panel keeps
// a pool of labels copied from a template; each label hands itself back when it has faded.
#pragma once

#include <string>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/vector.h"
#include "platform/scene/component.h"

namespace brevant {

class CanvasGroup;
class GameObject;
class Image;
class Text;
struct Palette;

class ScorePickup : public ComponentOf<ScorePickup> {
 public:
  CanvasGroup* _canvasGroup = nullptr;
  Image* _backImage = nullptr;
  Text* uiText = nullptr;
  Vector3 worldTarget;
  double startTime = 0, endTime = 0;  // unscaled
  float fadeT = 0.25f;
  float speedMulti = 1;
  bool startedFade = false;
  Vector3 pos;

  void StartProcess(Vector3 target, const std::string& displayText, Color textColor, float speed,
                    float fadeTime, int scale);
  void Update() override;
  void RemapReferences(const CloneMap& map) override;

 private:
  void Place();
};

class Panel_ScorePickup : public ComponentOf<Panel_ScorePickup> {
 public:
  static inline Panel_ScorePickup* inst = nullptr;

  ScorePickup* templatePickup = nullptr;  // inactive; new labels are copied from it
  std::vector<ScorePickup*> pooledPickups, activePickups;

  // Every label asked for, in order (what the rules and tests read).
  struct Label {
    Vector3 pos;
    std::string text;
    Color textColour;
    float moveSpeedMultiplier;
    float fadeTime;
    int scale;
  };
  std::vector<Label> deployed;

  void DeployScorePickup(Vector3 pos, const std::string& text, Color textColour,
                         float moveSpeedMultiplier, float fadeTime, int scale);
  void DeployScorePickupLocalised(Vector3 pos, const std::string& key, Color textColour,
                                  float moveSpeedMultiplier, float fadeTime, int scale);
  void ReturnToPool(ScorePickup* sp);

  void Awake() override;
  void OnDestroy() override;
  void RemapReferences(const CloneMap& map) override;
};

// Builds the panel and its label template on `canvas`.
Panel_ScorePickup* BuildScorePickups(GameObject& canvas);

}  // namespace brevant
