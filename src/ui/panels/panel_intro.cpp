// The introduction's run and its build.
#include "ui/panels/panel_intro.h"

#include <string>

#include "persistence/gm.h"
#include "platform/input/input_state.h"
#include "platform/scene/game_object.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/ui_tweens.h"
#include "presentation/palette.h"
#include "presentation/play_sound.h"
#include "ui/text/device_worded_label.h"
#include "ui/widgets/screen_widgets.h"

namespace brevant {
namespace {

void FadeIn(CanvasGroup* g, float seconds) {
  if (g) Tween::Alpha(*g, 1, seconds);
}

// The hold that begins play: the pointer held down, or Enter or Space on the keyboard.
bool HeldDown() {
  const InputState& in = GameInput();
  return in.pointer().held || in.GetKey(KeyCode::Return) || in.GetKey(KeyCode::Space);
}

}  // namespace

void Panel_Intro::Awake() {
  inst = this;
  if (canvas) canvas->alpha = 0;
  if (root) root->SetActive(false);
  for (CanvasGroup* g : canvasMessages)
    if (g) g->alpha = 0;
}

void Panel_Intro::OnDestroy() {
  if (inst == this) inst = nullptr;
}

void Panel_Intro::Begin() {
  if (root) root->SetActive(true);
  isOpen = true;
  ++begins;
  StartRoutine(Run());
}

Routine Panel_Intro::Run() {
  FadeIn(canvas, 1);
  co_await Wait(1.5);
  FadeIn(canvasMessages[0], 1.5f);
  PlaySound(SFXType::TUTORIAL_4, true);
  if (hideLogo) hideLogo();
  co_await Wait(2);
  FadeIn(canvasMessages[1], 1.5f);
  PlaySound(SFXType::TUTORIAL_5, true);
  co_await Wait(2);
  FadeIn(canvasMessages[2], 1.5f);
  PlaySound(SFXType::TUTORIAL_6, true);
  co_await Wait(2);
  FadeIn(canvasMessages[3], 1);
  PlaySound(SFXType::TUTORIAL_FINAL, true);
  // A press already down when the last line comes in does not count: it is let go first.
  co_await Wait(1);
  while (HeldDown()) co_await NextFrame();
  waitingForHold_ = true;
  while (!HeldDown()) co_await NextFrame();
  waitingForHold_ = false;
  if (GM::inst) GM::inst->saveData.showIntro = false;
  if (canvas) {
    Tween::CancelComponent(*canvas);
    Tween::Alpha(*canvas, 0, 1);
  }
  co_await Wait(1);
  if (root) root->SetActive(false);
  isOpen = false;
}

void Panel_Intro::RemapReferences(const CloneMap& map) {
  map.Remap(root);
  map.Remap(canvas);
  for (CanvasGroup*& g : canvasMessages) map.Remap(g);
}

Panel_Intro* BuildIntro(GameObject& canvas, const Palette& theme) {
  using namespace widgets;
  GameObject* holder = Fill(canvas, "Intro");
  holder->SetActive(false);
  GameObject* root = Fill(*holder, "IntroRoot");
  auto* group = root->AddComponent<CanvasGroup>();
  root->AddComponent<Image>()->color = theme.colUIBack_Corners.WithAlpha(0.82f);
  auto* intro = holder->AddComponent<Panel_Intro>();
  intro->root = root;
  intro->canvas = group;
  for (int i = 0; i < 4; ++i) {
    const std::string key = "INTRO_" + std::to_string(i + 1);
    GameObject* line =
        Box(*root, key, {0.5f, 0.5f}, {0, 210 - 125.0f * static_cast<float>(i)}, {470, 120});
    auto* g = line->AddComponent<CanvasGroup>();
    Text* t =
        TextIn(*line, i == 3 ? 32 : 28, TextAnchor::MiddleCenter,
               i == 3 ? Lerp(theme.colUIBack_Tutorials, Color::White(), 0.55f) : Color::White());
    // The last line says how to begin, in the words of the pointer, the keys or the pad.
    Localized(*line, t, key, i == 3 ? line->AddComponent<DeviceWordedLabel>() : nullptr);
    intro->canvasMessages[static_cast<size_t>(i)] = g;
  }
  holder->SetActive(true);
  return intro;
}

}  // namespace brevant
