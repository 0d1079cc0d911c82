// The friends' leaderboard: which rows it shows, filling them a row at a time, and each row's look.
#include "ui/menus/panel_leaderboard.h"

#include <algorithm>
#include <cstdlib>

#include "persistence/gm.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_tweens.h"
#include "presentation/color_palette.h"
#include "puzzle/board.h"
#include "puzzle/hole.h"
#include "ui/text/language_code.h"
#include "ui/text/lm_localization.h"
#include "ui/widgets/mirrored_layout.h"

namespace brevant {
namespace {

constexpr float kRowHeight = 52, kSlide = 50;
constexpr int kMaxShownScore = 999999;

bool CurrentLanguageRunsRightToLeft() {
  return WritesRightToLeft(LMLocalization::CurrentLanguage());
}

}  // namespace

void UILeaderboardScore::Populate(int r, const std::string& n, int s, const Texture2DRef& a,
                                  bool own, float posY) {
  cachedOwn = own;
  cachedR = r;
  FaceReadingDirection(CurrentLanguageRunsRightToLeft());
  if (canvas) canvas->alpha = 0;
  if (rank) rank->text = std::to_string(r + 1);
  if (score) score->text = std::to_string(std::clamp(s, 0, kMaxShownScore));
  if (name) name->text = n;
  Recolour();
  showsPicture_ = a != nullptr;
  if (avatar) {
    avatar->texture = a ? a : placeholder;
    avatar->color = a ? Color::White() : Color::White().WithAlpha(0.75f);
  }
  gameObject().SetActive(true);
  if (_tansform) {
    Tween::CancelComponent(*_tansform);
    // In from the side the row's reading starts on.
    _tansform->anchoredPosition = {rightToLeft_ ? kSlide : -kSlide, posY};
    Tween::AnchoredPosition(*_tansform, {0, posY}, 0.5f).SetEase(Ease::OutQuad);
  }
  if (canvas) {
    Tween::CancelComponent(*canvas);
    Tween::Alpha(*canvas, 1, 0.5f);
  }
}

void UILeaderboardScore::Close(bool last, GameObject* root) {
  if (canvas) {
    Tween::CancelComponent(*canvas);
    Tween::Alpha(*canvas, 0, 1);
  }
  if (!_tansform) return;
  Tween::CancelComponent(*_tansform);
  TweenRef slide =
      Tween::AnchoredPosition(*_tansform,
                              {rightToLeft_ ? kSlide : -kSlide, _tansform->anchoredPosition.y}, 1)
          .SetEase(Ease::OutQuad);
  if (last && root)
    slide.OnComplete([root] {
      // Opened again while fading out: the new fill keeps the panel shown.
      if (!Panel_Leaderboard::inst || !Panel_Leaderboard::inst->isOpen) root->SetActive(false);
    });
}

void UILeaderboardScore::Recolour() {
  if (!back) return;
  back->color = cachedOwn          ? ColorPalette::Current().colUIBack_NextHole.WithAlpha(0.85f)
                : cachedR % 2 == 0 ? colOn
                                   : colOff;
}

void UILeaderboardScore::FaceReadingDirection(bool rightToLeft) {
  if (rightToLeft == rightToLeft_) return;
  rightToLeft_ = rightToLeft;
  for (Transform* column : transform().children())
    if (auto* r = column->gameObject().GetComponent<RectTransform>()) MirrorHorizontally(*r);
  for (Text* t : {rank, name, score})
    if (t) t->alignment = MirroredAlignment(t->alignment);
}

void UILeaderboardScore::OnEnable() {
  ColorPalette::onChangedPallete.Add(this, [this] { Recolour(); });
}
void UILeaderboardScore::OnDisable() { ColorPalette::onChangedPallete.Remove(this); }

void UILeaderboardScore::RemapReferences(const CloneMap& map) {
  map.Remap(rank);
  map.Remap(name);
  map.Remap(score);
  map.Remap(avatar);
  map.Remap(back);
  map.Remap(_tansform);
  map.Remap(canvas);
}

void Panel_Leaderboard::Awake() { inst = this; }

void Panel_Leaderboard::OnEnable() {
  LMLocalization::onChangedLanguage.Add(this, [this] {
    for (UILeaderboardScore* row : scores)
      if (row) row->FaceReadingDirection(CurrentLanguageRunsRightToLeft());
  });
}

void Panel_Leaderboard::OnDisable() { LMLocalization::onChangedLanguage.Remove(this); }

void Panel_Leaderboard::Start() { lastFriendsGrabTime = scene().time().time + 150; }

void Panel_Leaderboard::OnDestroy() {
  if (inst == this) inst = nullptr;
}

std::vector<LeaderboardFriendScore> Panel_Leaderboard::RowsToShow(
    const std::vector<LeaderboardFriendScore>& friends, const LeaderboardFriendScore* own,
    int hole) {
  std::vector<LeaderboardFriendScore> rows;
  for (const LeaderboardFriendScore& f : friends) {
    if (static_cast<int>(rows.size()) == kMaxFriends) break;
    if (std::abs(static_cast<long long>(f.score) - hole) <= kMaxScoreGap) rows.push_back(f);
  }
  if (rows.empty()) return rows;
  if (own) {
    LeaderboardFriendScore me = *own;
    me.score = hole;
    me.own = true;
    if (me.name.empty()) me.name = LMLocalization::GetLocalizedStringRaw("ME");
    rows.push_back(me);
  }
  std::stable_sort(rows.begin(), rows.end(),
                   [](const LeaderboardFriendScore& a, const LeaderboardFriendScore& b) {
                     return a.score > b.score;
                   });
  return rows;
}

void Panel_Leaderboard::Open() {
  const Board* board = Board::inst;
  if (board && board->currentGameType == GameType::Daily) {
    if (isOpen) Close();
    return;
  }
  if (isOpen) return;
  isOpen = true;
  if (canvas) {
    Tween::CancelComponent(*canvas);
    canvas->alpha = 1;
  }
  if (root) root->SetActive(true);
  StartFill();
}

void Panel_Leaderboard::Close() {
  isOpen = false;
  if (fill_) StopRoutine(fill_);
  fill_ = 0;
  std::vector<UILeaderboardScore*> shown;
  for (UILeaderboardScore* row : scores)
    if (row && row->gameObject().activeSelf()) shown.push_back(row);
  for (size_t i = 0; i < shown.size(); ++i) shown[i]->Close(i + 1 == shown.size(), root);
  if (shown.empty() && root) root->SetActive(false);
  // The friends' holes are asked for again at most every five minutes.
  const double now = scene().time().time;
  if (now > lastFriendsGrabTime) {
    lastFriendsGrabTime = now + 300;
    if (GM::inst) GM::inst->LoadUpFriendsScores();
  }
}

void Panel_Leaderboard::Hide(bool hide) {
  if (canvas) {
    Tween::CancelComponent(*canvas);
    Tween::Alpha(*canvas, hide ? 0.0f : 1.0f, 0.3f);
  }
  if (!hide && !isOpen) Open();
}

void Panel_Leaderboard::HideWhileMenuOpen(bool menuOpen) {
  const Board* board = Board::inst;
  if (inst && board && board->currentGameType == GameType::Campaign && board->currentHole &&
      board->currentHole->complete)
    inst->Hide(menuOpen);
}

void Panel_Leaderboard::Toggle() {
  isOpen = !isOpen;
  if (canvas) canvas->alpha = isOpen ? 1.0f : 0.0f;
}

void Panel_Leaderboard::Repopulate() {
  if (!isOpen) return;
  if (canvas) canvas->alpha = 1;
  if (root) root->SetActive(true);
  StartFill();
}

void Panel_Leaderboard::StartFill() {
  ++populates;
  if (fill_) StopRoutine(fill_);
  fill_ = StartRoutine(Fill());
}

Routine Panel_Leaderboard::Fill() {
  GM* gm = GM::inst;
  if (!gm) co_return;
  if (!grabbedAndroidAvatars) {
    grabbedAndroidAvatars = true;
    gm->LoadAndroidAvatars();
  }
  const std::vector<LeaderboardFriendScore> rows =
      RowsToShow(gm->friendsScores, gm->localPlayerScore ? &*gm->localPlayerScore : nullptr,
                 gm->saveData.hole);
  if (rows.empty() || scores.empty() || !scores.front()) {
    for (UILeaderboardScore* row : scores)
      if (row) row->gameObject().SetActive(false);
    // No friend near the player's hole: no title over an empty board either (friends' scores
    // that arrive later fill it again).
    if (root) root->SetActive(false);
    fill_ = 0;
    co_return;
  }
  for (size_t i = 0; i < rows.size(); ++i) {
    if (i >= scores.size()) {
      GameObject* copy = Instantiate(scores.front()->gameObject(),
                                     scoresRoot ? &scoresRoot->transform() : nullptr);
      scores.push_back(copy->GetComponent<UILeaderboardScore>());
    }
    UILeaderboardScore* row = scores[i];
    row->colOn = colOn;
    row->colOff = colOff;
    row->Populate(static_cast<int>(i), rows[i].name, rows[i].score, rows[i].avatar, rows[i].own,
                  -static_cast<float>(i) * kRowHeight);
    co_await Wait(0.1f);
  }
  for (size_t i = rows.size(); i < scores.size(); ++i)
    if (scores[i]) scores[i]->gameObject().SetActive(false);
  fill_ = 0;
}

}  // namespace brevant
