// The tutorial prompts' show and hide routines.
#include "ui/panels/panel_tutorial.h"

#include "platform/scene/game_object.h"
#include "platform/tween/tween_engine.h"
#include "platform/ui/canvas_group.h"
#include "presentation/play_sound.h"
#include "ui/widgets/ui_position.h"

namespace brevant {

void Panel_Tutorial::RemapReferences(const CloneMap& map) {
  map.Remap(root);
  for (UIPosition** p : {&startPosition, &nextPosition, &endPosition, &startPosition2,
                         &endPosition2, &relaxPosition, &swipeFurtherPosition, &endFacePosition})
    map.Remap(*p);
  for (CanvasGroup** g :
       {&startCanvasGroup, &nextCanvasGroup, &endCanvasGroup, &startCanvasGroup2, &endCanvasGroup2,
        &relaxCanvasGroup, &easyCanvasGroup, &swipeFurtherCanvasGroup, &endFaceCanvasGroup})
    map.Remap(*g);
}

void Panel_Tutorial::Run(CanvasGroup* group, Routine routine) {
  // A newer request for a prompt replaces one still waiting to fade it in.
  if (auto it = running_.find(group); it != running_.end()) StopRoutine(it->second);
  running_[group] = StartRoutine(std::move(routine));
}

bool Panel_Tutorial::MarkerActive(const UIPosition* marker) {
  return marker && marker->gameObject().activeSelf();
}

void Panel_Tutorial::Hole1(const char* name, UIPosition* marker, CanvasGroup* group, bool show,
                           Transform* target, SFXType sound) {
  requests.push_back({name, show, target});
  if (!marker || !group || MarkerActive(marker) == show) return;
  Run(group, ShowTutoral_Hole1_Now(marker, group, show, target, sound));
}

void Panel_Tutorial::Later(const char* name, UIPosition* marker, CanvasGroup* group, bool show,
                           Transform* target, SFXType sound) {
  requests.push_back({name, show, target});
  if (!marker || !group) return;
  Run(group, ShowTutoral_Later_Now(marker, group, show, target, sound));
}

void Panel_Tutorial::ShowTutoral_Hole1_Start(bool show, Transform* target) {
  Hole1("Hole1_Start", startPosition, startCanvasGroup, show, target, SFXType::TUTORIAL_1);
}
void Panel_Tutorial::ShowTutoral_Hole1_Next(bool show, Transform* target) {
  Hole1("Hole1_Next", nextPosition, nextCanvasGroup, show, target, SFXType::TUTORIAL_2);
}
void Panel_Tutorial::ShowTutoral_Hole1_End(bool show, Transform* target) {
  Hole1("Hole1_End", endPosition, endCanvasGroup, show, target, SFXType::TUTORIAL_3);
}
void Panel_Tutorial::ShowTutoral_Hole1_End_Again(bool show, Transform* target) {
  Hole1("Hole1_End_Again", endPosition, endCanvasGroup, show, target, SFXType::TUTORIAL_5);
}
void Panel_Tutorial::ShowTutoral_Hole2_Start(bool show, Transform* target) {
  Later("Hole2_Start", startPosition2, startCanvasGroup2, show, target, SFXType::TUTORIAL_5);
}
void Panel_Tutorial::ShowTutoral_Hole2_End(bool show, Transform* target) {
  hole2EndShown = show && !MarkerActive(endPosition2);
  hole2EndTarget = target;
  Later("Hole2_End", endPosition2, endCanvasGroup2, show, target, SFXType::TUTORIAL_6);
}
void Panel_Tutorial::ShowTutorial_Relax(bool show, Transform* target) {
  Later("Relax", relaxPosition, relaxCanvasGroup, show, target, SFXType::TUTORIAL_FINAL);
}

Routine Panel_Tutorial::ShowTutoral_Hole1_Now(UIPosition* marker, CanvasGroup* group, bool show,
                                              Transform* target, SFXType sound) {
  GameObject& g = group->gameObject();
  Tween::Cancel(g);
  if (!show) {
    Tween::Alpha(g, 0, 0.3f);
    co_return;
  }
  group->alpha = 0;
  marker->gameObject().SetActive(true);
  marker->SetTarget(target);  // now: the target may be gone by the end of the wait
  co_await Wait(waitTime);
  if (root) root->SetActive(true);
  marker->Place();
  Tween::Alpha(g, 1, 0.5f);
  PlaySound(sound);
}

Routine Panel_Tutorial::ShowTutoral_Later_Now(UIPosition* marker, CanvasGroup* group, bool show,
                                              Transform* target, SFXType sound) {
  GameObject& g = group->gameObject();
  if (!show || MarkerActive(marker)) {
    Tween::Alpha(g, 0, 0.3f);
    co_return;
  }
  group->alpha = 0;
  marker->SetTarget(target);  // now: the target may be gone by the end of the wait
  co_await Wait(waitTime);
  if (root) root->SetActive(true);
  marker->gameObject().SetActive(true);
  marker->Place();
  Tween::Alpha(g, 1, 0.5f);
  PlaySound(sound);
}

void Panel_Tutorial::TakeDown(UIPosition* marker, CanvasGroup* group) {
  if (!marker || !group || !MarkerActive(marker)) return;
  if (auto it = running_.find(group); it != running_.end()) StopRoutine(it->second);
  running_.erase(group);
  Tween::Cancel(group->gameObject());
  GameObject* o = &marker->gameObject();
  // Taken down once faded, unless it was shown again meanwhile.
  Tween::Alpha(group->gameObject(), 0, 0.3f).OnComplete([o, group] {
    if (group->alpha <= 0.01f) o->SetActive(false);
  });
}

void Panel_Tutorial::PromptsFollowedByADrop() {
  // Hole 2's "start here", hole 3's "no rush" and the next-shape prompt point at the drop.
  TakeDown(startPosition2, startCanvasGroup2);
  TakeDown(relaxPosition, relaxCanvasGroup);
  TakeDown(swipeFurtherPosition, swipeFurtherCanvasGroup);
}

void Panel_Tutorial::PromptsFollowedByARoll() {
  TakeDown(nextPosition, nextCanvasGroup);
  TakeDown(relaxPosition, relaxCanvasGroup);
  TakeDown(swipeFurtherPosition, swipeFurtherCanvasGroup);
  TakeDown(endFacePosition, endFaceCanvasGroup);
}

void Panel_Tutorial::HideAll() {
  const std::pair<UIPosition*, CanvasGroup*> prompts[] = {
      {startPosition, startCanvasGroup},
      {nextPosition, nextCanvasGroup},
      {endPosition, endCanvasGroup},
      {startPosition2, startCanvasGroup2},
      {endPosition2, endCanvasGroup2},
      {relaxPosition, relaxCanvasGroup},
      {swipeFurtherPosition, swipeFurtherCanvasGroup},
      {endFacePosition, endFaceCanvasGroup}};
  for (auto [marker, group] : prompts) {
    // A prompt still waiting to fade in is called off as well.
    if (auto it = running_.find(group); it != running_.end()) StopRoutine(it->second);
    running_.erase(group);
    TakeDown(marker, group);
  }
  hole2EndShown = false;
}

void Panel_Tutorial::ShowSwipeFurther(Transform* shape) {
  Run(swipeFurtherCanvasGroup, ShowNote_Now(swipeFurtherPosition, swipeFurtherCanvasGroup, shape));
}

void Panel_Tutorial::ShowEndNeedsAFace(Transform* endTile) {
  Run(endFaceCanvasGroup, ShowNote_Now(endFacePosition, endFaceCanvasGroup, endTile));
}

Routine Panel_Tutorial::ShowNote_Now(UIPosition* marker, CanvasGroup* group, Transform* target) {
  if (!marker || !group) co_return;
  GameObject& g = group->gameObject();
  Tween::Cancel(g);
  group->alpha = 0;
  marker->SetTarget(target);
  marker->gameObject().SetActive(true);
  if (root) root->SetActive(true);
  marker->Place();
  Tween::Alpha(g, 1, 0.3f);
  PlaySound(SFXType::TUTORIAL_RECURRING);
  co_await Wait(noteSeconds);
  running_.erase(group);
  TakeDown(marker, group);
}

Routine Panel_Tutorial::ShowTutoral_Easy_Now(bool show) {
  if (!easyCanvasGroup) co_return;
  GameObject& g = easyCanvasGroup->gameObject();
  Tween::Cancel(g);
  if (!show) {
    Tween::Alpha(g, 0, 0.3f);
    co_return;
  }
  co_await Wait(2.2);
  if (g.activeSelf()) co_return;
  easyCanvasGroup->alpha = 0;
  g.SetActive(true);
  Tween::Alpha(g, 1, 0.5f);
  co_await Wait(0.5);
  PlaySound(SFXType::TUTORIAL_FINAL);
}

}  // namespace brevant
