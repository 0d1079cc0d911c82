// The achievements card: every achievement of the game with its name, what earns it and whether
// it is unlocked, read from the save record each time it opens. The game services' own
// achievements screen on this machine.
#pragma once

#include <vector>

#include "ui/widgets/ui_container_fade.h"

namespace brevant {

class GM;
class GameObject;
class Image;
class LocalizationLabel;
class RectTransform;
class Text;
struct Palette;

class Panel_Achievements : public ComponentOf<Panel_Achievements, UIContainer_Fade> {
 public:
  static inline Panel_Achievements* inst = nullptr;

  // One row a possible achievement; rows beyond the game's list stay hidden.
  struct Row {
    GameObject* object = nullptr;
    LocalizationLabel* name = nullptr;
    LocalizationLabel* description = nullptr;
    LocalizationLabel* state = nullptr;
    Image* back = nullptr;
    Image* mark = nullptr;  // a disc once unlocked, a padlock before
    Text* check = nullptr;  // the tick on the disc
    RectTransform* markBox = nullptr;
    RectTransform* textBox = nullptr;
  };
  std::vector<Row> rows;
  Text* count = nullptr;  // "3 of 5 unlocked"
  GM* gm = nullptr;

  bool open() const;
  // Fills the rows from the save record and shows the card.
  void Open();
  void Close();
  // The rows again, from the save record and in the current language's direction.
  void Fill();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
};

// Builds the card (hidden) on `canvas`, reading the achievements of `gm`.
Panel_Achievements* BuildAchievementsCard(GameObject& canvas, const Palette& theme, GM& gm);

}  // namespace brevant
