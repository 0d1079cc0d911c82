// The hole-complete screen: its layout by hole, share and rate offer, its buttons and its build.
#include "ui/screens/ui_next_hole.h"

#include <algorithm>
#include <random>

#include "flow/lm.h"
#include "persistence/gm.h"
#include "platform/math/mathf.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/rounded_rect.h"
#include "platform/ui/ui_tweens.h"
#include "presentation/palette.h"
#include "presentation/play_sound.h"
#include "puzzle/hole.h"
#include "ui/screens/flow_panels.h"
#include "ui/screens/next_hole_layout.h"
#include "ui/text/lm_localization.h"
#include "ui/text/text_format.h"
#include "ui/widgets/screen_widgets.h"
#include "ui/widgets/ui_bounce.h"
#include "ui/widgets/ui_key.h"

namespace brevant {
namespace {

constexpr Vector2 kSharePosition{0, 135};
constexpr float kGroupFadeSeconds = 1;

// Hidden at once: see-through, no input, skipped by the keys.
void HideGroup(CanvasGroup* g, UIKey* key) {
  if (g) {
    Tween::CancelComponent(*g);
    g->alpha = 0;
    g->interactable = g->blocksRaycasts = false;
  }
  if (key) key->SetDisabled(true);
}

// Fades in over a second unless already fully shown; it takes input at once.
void ShowGroup(CanvasGroup* g, UIKey* key) {
  if (g) {
    g->interactable = g->blocksRaycasts = true;
    if (g->alpha < 1) Tween::Alpha(*g, 1, kGroupFadeSeconds);
  }
  if (key) key->SetDisabled(false);
}

// The congratulation line's number: any of the three, as the player cannot predict it.
int CongratulationNumber() {
  static std::mt19937 engine{std::random_device{}()};
  return std::uniform_int_distribution<int>(1, 3)(engine);
}

}  // namespace

UINextHole::Layout UINextHole::LayoutFor(int hole, bool canShare, bool rate) {
  if (hole < 4) return {-72, 0, 0};
  if (hole > 6 && canShare) return {-180, -70, rate ? 55.0f : -55.0f};
  return {-140, -30, rate ? 55.0f : -40.0f};
}

void UINextHole::Awake() {
  inst = this;
  goBackOnCancel = false;  // the back key on this screen is the level flow's
}

void UINextHole::OnDestroy() {
  if (inst == this) inst = nullptr;
  UIContainer_Fade::OnDestroy();
}

int UINextHole::CurrentHole() const {
  const LM* lm = LM::inst;
  return lm && lm->currentHole ? lm->currentHole->hole : 0;
}

bool UINextHole::CanShare() const {
  const LM* lm = LM::inst;
  return share.available() && lm && CurrentHole() >= 7 && lm->SaveGameTypeGifType();
}

void UINextHole::Open() {
  isOpen = true;
  ++opens;
  if (title)
    title->text = Format(LMLocalization::GetLocalizedStringRaw("NEXT_HOLE_SOLVED"), CurrentHole());
  SetRateUs();
  SetupButtons(true);
  Arrange();
  FocusOnThis();
}

void UINextHole::Arrange() {
  const Canvas* canvas = mainMover ? mainMover->canvas() : nullptr;
  if (!canvas) return;
  const Rect c = canvas->rect();
  // The preview loops the clip the share button would share, and steps aside for the prompt,
  // which shows the same finish.
  const bool preview = previewSlot && shareOffered_ && !share.PromptOpen();
  const NextHoleLayout l = LayOutNextHole({c.width, c.height}, preview);
  if (title) PlaceFromTopLeft(*title->gameObject().GetComponent<RectTransform>(), l.title);
  if (canvasGroupBonus)
    PlaceFromTopLeft(*canvasGroupBonus->gameObject().GetComponent<RectTransform>(), l.bonus);
  if (buttonArea)
    PlaceFromTopLeft(*buttonArea, {l.buttonsCentre.x - buttonArea->sizeDelta.x / 2,
                                   l.buttonsCentre.y - buttonArea->sizeDelta.y / 2,
                                   buttonArea->sizeDelta.x, buttonArea->sizeDelta.y});
  if (previewSlot) {
    PlaceFromTopLeft(*previewSlot, l.preview);
    if (previewSlot->gameObject().activeSelf() != preview)
      previewSlot->gameObject().SetActive(preview);
  }
  if (Panel_Leaderboard::inst && Panel_Leaderboard::inst->root)
    if (auto* board = Panel_Leaderboard::inst->root->GetComponent<RectTransform>())
      PlaceFromTopLeft(*board, l.friends);
}

void UINextHole::Close() {
  if (!isOpen) return;
  isOpen = false;
  if (shareOpen && share.closePrompt) share.closePrompt();
  shareOpen = false;
  blockFade = false;
  UIContainer::ClearContainerStack();
}

void UINextHole::SetRateUs() {
  shouldRate = GM::inst && GM::inst->ShouldWeShowRateUs();
  const bool canShare = CanShare();
  if (rateRect) rateRect->anchoredPosition = {0, canShare ? -290.0f : -280.0f};
  if (mainMover) mainMover->anchoredPosition = {0, shouldRate ? (canShare ? 42.0f : 70.0f) : 0.0f};
  if (shouldRate) ShowGroup(canvasRate, buttonRate);
  else HideGroup(canvasRate, buttonRate);
  if (canvasRate) canvasRate->alpha = shouldRate ? 1.0f : 0.0f;
  if (imageRateBounce) imageRateBounce->SetActive(shouldRate);
}

void UINextHole::SetupButtons(bool doLeaderboards) {
  const int hole = CurrentHole();
  const bool canShare = CanShare();
  if (buttonShare) buttonShare->SetDisabled(!canShare);
  if (imagePlayBounce) imagePlayBounce->SetActive(hole < 3);
  if (shareUIBounce) shareUIBounce->playSound = canShare && hole == 7;
  if (sharerect) sharerect->anchoredPosition = kSharePosition;
  const Layout l = LayoutFor(hole, canShare, shouldRate);
  if (nextRect) nextRect->anchoredPosition = {0, l.nextY};
  if (hole >= 4 && leaderboardRect) leaderboardRect->anchoredPosition = {0, l.leaderboardY};
  if (mainMover) mainMover->anchoredPosition = {0, l.moverY};
  if (hole <= 3) {
    HideGroup(canvasGroupLeaderboard, buttonLeaderboard);
    HideGroup(canvasGroupShare, buttonShare);
    shareOffered_ = false;
    return;
  }
  ShowGroup(canvasGroupLeaderboard, buttonLeaderboard);
  shareOffered_ = canShare && !shouldRate;
  if (shareOffered_) ShowGroup(canvasGroupShare, buttonShare);
  else HideGroup(canvasGroupShare, buttonShare);
  const LM* lm = LM::inst;
  if (doLeaderboards && lm && !lm->switchingModes && lm->currentHole && lm->currentHole->complete &&
      Panel_Leaderboard::inst)
    Panel_Leaderboard::inst->Open();
}

void UINextHole::PopulateBonusText(const std::string& s) {
  bonusTexts.push_back(s);
  showBonus = !s.empty();
  if (bonusText) {
    if (showBonus) {
      bonusText->text = LMLocalization::GetLocalizedStringRaw(
          "DAILY_CONGRATS_" + std::to_string(CongratulationNumber()));
      bonusText->color.a = 1;
    } else {
      bonusText->text = s;
    }
  }
  if (canvasGroupBonus) {
    Tween::CancelComponent(*canvasGroupBonus);
    Tween::Alpha(*canvasGroupBonus, showBonus ? 1.0f : 0.0f, 0.5f);
  }
  if (showBonus) StartRoutine(BonusSound());
  SetupButtons(false);
}

Routine UINextHole::BonusSound() {
  co_await Wait(1.5);
  PlaySound(SFXType::UNFOLD_BONUS);
}

void UINextHole::HideBonusLine() {
  if (!canvasGroupBonus) return;
  Tween::CancelComponent(*canvasGroupBonus);
  canvasGroupBonus->alpha = 0;
}

void UINextHole::FlashPlayImage() {
  ++playImageFlashes;
  if (!imagePlayBounce) return;
  imagePlayBounce->SetActive(true);
  if (imagePlayBounce->activeInHierarchy()) {
    HideGroup(canvasGroupLeaderboard, buttonLeaderboard);
    HideGroup(canvasGroupShare, buttonShare);
    shareOffered_ = false;
  }
}

void UINextHole::OnClicked_Next() {
  if (!isOpen) return;
  PlaySound(SFXType::UI_BUTTON_UP);
  if (LM::inst) LM::inst->NextHole();
}

void UINextHole::OnClickedShare() {
  if (!share.available()) return;
  blockFade = true;
  if (shareOpen) {
    if (share.closePrompt) share.closePrompt();
    FocusOnThis();
    blockFade = false;
    PlaySound(SFXType::UI_SETTINGS_CLOSE);
    shareOpen = false;
    return;
  }
  share.openPrompt();
  PlaySound(SFXType::UI_SETTINGS_OPEN);
  shareOpen = true;
}

void UINextHole::OnClickedLeaderboard() {
  if (GM::inst)
    GM::inst->TryOpenGoogleLeaderboards(GMLeaderboards::GooglePlayLeaderboardType::Campaign);
}

void UINextHole::OnClickedRate() {
  if (LM::inst) LM::inst->RateUs();
  shouldRate = false;
  HideGroup(canvasRate, buttonRate);
  if (imageRateBounce) imageRateBounce->SetActive(false);
  SetupButtons(false);
}

void UINextHole::OnGainedFocus() {
  if (LM::inst) LM::inst->DisableBottomButtons(false);
}

void UINextHole::Update() {
  // The prompt closes on its own too (the back key, a click beside it, a share sent).
  if (shareOpen && share.promptOpen && !share.PromptOpen()) {
    shareOpen = false;
    blockFade = false;
  }
  if (isOpen) Arrange();
  const double t = scene().time().time;
  // The pulses: the ring round Next on the first holes and round the rate offer.
  for (GameObject* ring : {imagePlayBounce, imageRateBounce})
    if (ring && ring->activeInHierarchy())
      if (auto* image = ring->GetComponent<Image>())
        image->color.a = PingPong(static_cast<float>(t * 1.5), 1) * 0.7f;
  // The bonus line breathes while the screen is up, so the reward is noticed.
  if (isOpen && showBonus && bonusText)
    bonusText->color.a = std::min(1.0f, PingPong(static_cast<float>(t) * 1.5f, 1) + 0.3f);
}

void UINextHole::RemapReferences(const CloneMap& map) {
  UIContainer_Fade::RemapReferences(map);
  map.Remap(sharerect);
  map.Remap(nextRect);
  map.Remap(leaderboardRect);
  map.Remap(rateRect);
  map.Remap(mainMover);
  map.Remap(previewSlot);
  map.Remap(buttonArea);
  map.Remap(canvasGroupShare);
  map.Remap(canvasGroupNext);
  map.Remap(canvasGroupLeaderboard);
  map.Remap(canvasRate);
  map.Remap(canvasGroupBonus);
  map.Remap(buttonNext);
  map.Remap(buttonShare);
  map.Remap(buttonLeaderboard);
  map.Remap(buttonRate);
  map.Remap(imagePlayBounce);
  map.Remap(imageRateBounce);
  map.Remap(shareUIBounce);
  map.Remap(bonusText);
  map.Remap(title);
}

namespace {

// A ring that pulses round a button.
GameObject* Ring(GameObject& button, Vector2 size) {
  GameObject* o = widgets::Fill(button, button.name + "Ring", -6);
  auto* image = o->AddComponent<Image>();
  image->texture = RoundedRectTexture(static_cast<int>(size.x * 2 + 24),
                                      static_cast<int>(size.y * 2 + 24), 46, 6);
  image->raycastTarget = false;
  o->SetActive(false);
  return o;
}

}  // namespace

UINextHole* BuildNextHoleScreen(GameObject& canvas, const Palette& theme) {
  using namespace widgets;
  FadePanel frame = MakeFadePanel(canvas, "NextHole", false);
  auto* screen = frame.holder->AddComponent<UINextHole>();
  Attach(*screen, frame);
  // A tap anywhere beside the buttons goes on, as the Next button does: with only a mouse the
  // way on is never hard to find.
  GameObject* backdrop = Fill(*frame.root, "NextHoleBackdrop");
  backdrop->AddComponent<Image>()->color = Color{0, 0, 0, 0.12f};
  backdrop->AddComponent<Button>()->onClick.Add([screen] { screen->OnClicked_Next(); });

  // Every block is placed for the screen's shape when the screen opens (Arrange).
  GameObject* titleBox = Box(*frame.root, "NextHoleTitle", {0.5f, 1}, {0, -138}, {480, 60});
  screen->title = TextIn(*titleBox, 40, TextAnchor::MiddleCenter);
  screen->title->wrap = false;
  GameObject* bonus = Box(*frame.root, "NextHoleBonus", {0.5f, 1}, {0, -196}, {480, 46});
  screen->canvasGroupBonus = bonus->AddComponent<CanvasGroup>();
  screen->canvasGroupBonus->alpha = 0;
  screen->canvasGroupBonus->blocksRaycasts = false;
  screen->bonusText =
      TextIn(*bonus, 30, TextAnchor::MiddleCenter, theme.colUIBack_Tutorials.WithAlpha(1));
  screen->bonusText->color = Lerp(theme.colUIBack_Tutorials, Color::White(), 0.6f);
  screen->bonusText->wrap = false;

  GameObject* area = Box(*frame.root, "NextHoleButtonArea", {0.5f, 0.5f}, {0, 0}, {540, 640});
  screen->buttonArea = area->GetComponent<RectTransform>();
  GameObject* mover = Box(*area, "NextHoleButtons", {0.5f, 0.5f}, {0, 0}, {540, 640});
  screen->mainMover = mover->GetComponent<RectTransform>();
  const Color face = theme.colUIBack_NextHole.WithAlpha(0.96f);
  const Color quiet = theme.colUIBack_Corners.WithAlpha(0.92f);
  const Vector2 nextSize{300, 96}, smallSize{280, 70};
  KeyButton next = MakeKeyButton(*mover, *screen, "NextButton", {0.5f, 0.5f}, {0, -72}, nextSize,
                                 face, "NEXT_HOLE_NEXT", 40);
  next.key->onSubmit.Add([screen] { screen->OnClicked_Next(); });
  KeyButton board = MakeKeyButton(*mover, *screen, "LeaderboardButton", {0.5f, 0.5f}, {0, -30},
                                  smallSize, quiet, "NEXT_HOLE_LEADERBOARD", 26);
  board.key->onSubmit.Add([screen] { screen->OnClickedLeaderboard(); });
  KeyButton shareButton = MakeKeyButton(*mover, *screen, "ShareButton", {0.5f, 0.5f},
                                        kSharePosition, smallSize, quiet, "NEXT_HOLE_SHARE", 26);
  shareButton.key->onSubmit.Add([screen] { screen->OnClickedShare(); });
  KeyButton rate = MakeKeyButton(*mover, *screen, "RateButton", {0.5f, 0.5f}, {0, -280}, smallSize,
                                 quiet, "NEXT_HOLE_RATE", 24);
  rate.key->onSubmit.Add([screen] { screen->OnClickedRate(); });
  GameObject* preview = Box(*frame.root, "SharePreviewSlot", {0, 1}, {16, -240}, {160, 277});
  screen->previewSlot = preview->GetComponent<RectTransform>();
  preview->SetActive(false);

  screen->nextRect = next.object->GetComponent<RectTransform>();
  screen->leaderboardRect = board.object->GetComponent<RectTransform>();
  screen->sharerect = shareButton.object->GetComponent<RectTransform>();
  screen->rateRect = rate.object->GetComponent<RectTransform>();
  screen->canvasGroupNext = next.group;
  screen->canvasGroupLeaderboard = board.group;
  screen->canvasGroupShare = shareButton.group;
  screen->canvasRate = rate.group;
  screen->buttonNext = next.key;
  screen->buttonLeaderboard = board.key;
  screen->buttonShare = shareButton.key;
  screen->buttonRate = rate.key;
  for (CanvasGroup* g : {board.group, shareButton.group, rate.group}) {
    g->alpha = 0;
    g->interactable = g->blocksRaycasts = false;
  }
  // Up from Next reaches the leaderboard and then the share button; down, the rate offer.
  next.key->selectOnUp = board.key;
  board.key->selectOnUp = shareButton.key;
  shareButton.key->selectOnDown = board.key;
  board.key->selectOnDown = next.key;
  next.key->selectOnDown = rate.key;
  rate.key->selectOnUp = next.key;
  screen->defaultKey = next.key;
  screen->imagePlayBounce = Ring(*next.object, nextSize);
  screen->imageRateBounce = Ring(*rate.object, smallSize);
  // The share button's pulse: a ring that grows out of it and fades, every two seconds.
  GameObject* pulse = Ring(*shareButton.object, smallSize);
  pulse->SetActive(true);
  auto* bounce = shareButton.object->AddComponent<UIBounce>();
  bounce->shareBounceRect = pulse->GetComponent<RectTransform>();
  bounce->shareBounceImage = pulse->GetComponent<Image>();
  bounce->canvasReuiredForSound = shareButton.group;
  screen->shareUIBounce = bounce;
  return screen;
}

}  // namespace brevant
