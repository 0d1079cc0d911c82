// The tutorial's pointer prompts: badges over world points (the start and end tiles, the next
// drop) that fade in after a short wait with a sound and fade out when followed, plus the "easy"
// line after the first hole. Each prompt is a canvas group with a UIPosition on one object.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "presentation/sfx_type.h"

namespace brevant {

class CanvasGroup;
class GameObject;
class Transform;
class UIPosition;

class Panel_Tutorial : public ComponentOf<Panel_Tutorial> {
 public:
  static Panel_Tutorial* inst;

  GameObject* root = nullptr;  // holds every prompt
  UIPosition* startPosition = nullptr;
  CanvasGroup* startCanvasGroup = nullptr;
  UIPosition* nextPosition = nullptr;
  CanvasGroup* nextCanvasGroup = nullptr;
  UIPosition* endPosition = nullptr;
  CanvasGroup* endCanvasGroup = nullptr;
  UIPosition* startPosition2 = nullptr;
  CanvasGroup* startCanvasGroup2 = nullptr;
  UIPosition* endPosition2 = nullptr;
  CanvasGroup* endCanvasGroup2 = nullptr;
  UIPosition* relaxPosition = nullptr;
  CanvasGroup* relaxCanvasGroup = nullptr;
  // Passing notes of play: a swipe that fell short (at the shape), a shape standing on the end
  // tile with no face to lay there (at the tile). Each shows for a few seconds.
  UIPosition* swipeFurtherPosition = nullptr;
  CanvasGroup* swipeFurtherCanvasGroup = nullptr;
  UIPosition* endFacePosition = nullptr;
  CanvasGroup* endFaceCanvasGroup = nullptr;
  float noteSeconds = 3;
  CanvasGroup* easyCanvasGroup = nullptr;
  float waitTime = 0.5f;  // before a prompt fades in

  // Every request, in order, whether or not it changed anything.
  struct Request {
    std::string prompt;
    bool show;
    Transform* target;
  };
  std::vector<Request> requests;
  // The hole-2 end prompt was last asked to show (and has not been hidden since).
  bool hole2EndShown = false;
  Transform* hole2EndTarget = nullptr;

  void Awake() override { inst = this; }
  void OnDestroy() override {
    if (inst == this) inst = nullptr;
  }
  void RemapReferences(const CloneMap& map) override;

  // Hole 1: started only when the prompt's marker is not already in the asked state; hiding
  // fades the prompt and leaves its marker active.
  void ShowTutoral_Hole1_Start(bool show, Transform* target);
  void ShowTutoral_Hole1_Next(bool show, Transform* target);
  void ShowTutoral_Hole1_End(bool show, Transform* target);
  void ShowTutoral_Hole1_End_Again(bool show, Transform* target);
  // Hole 2 and 3: shown only from an inactive marker; any other request fades the prompt out.
  void ShowTutoral_Hole2_Start(bool show, Transform* target);
  void ShowTutoral_Hole2_End(bool show, Transform* target);
  void ShowTutorial_Relax(bool show, Transform* target);
  void ShowTutoral_Easy(bool show) { Run(easyCanvasGroup, ShowTutoral_Easy_Now(show)); }
  void ShowSwipeFurther(Transform* shape);
  void ShowEndNeedsAFace(Transform* endTile);

  // The player did what a prompt asked, or its hole is over: the prompts of that step fade out
  // and their markers are taken down, so none lingers over the board, a screen or the next hole.
  void PromptsFollowedByADrop();
  void PromptsFollowedByARoll();
  void HideAll();

  Routine ShowTutoral_Hole1_Now(UIPosition* marker, CanvasGroup* group, bool show,
                                Transform* target, SFXType sound);
  Routine ShowTutoral_Later_Now(UIPosition* marker, CanvasGroup* group, bool show,
                                Transform* target, SFXType sound);
  Routine ShowTutoral_Easy_Now(bool show);
  Routine ShowNote_Now(UIPosition* marker, CanvasGroup* group, Transform* target);

  // The marker of a prompt is active (it has been shown and not taken down).
  static bool MarkerActive(const UIPosition* marker);

 private:
  void Hole1(const char* name, UIPosition* marker, CanvasGroup* group, bool show, Transform* target,
             SFXType sound);
  void Later(const char* name, UIPosition* marker, CanvasGroup* group, bool show, Transform* target,
             SFXType sound);
  void Run(CanvasGroup* group, Routine routine);
  // Fades a prompt out and takes its marker down once it has faded.
  void TakeDown(UIPosition* marker, CanvasGroup* group);
  std::map<const CanvasGroup*, RoutineId> running_;
};

}  // namespace brevant
