// The friends' leaderboards card: its tabs and rows, filled from the game services' scores and
// the save record, and its opening and closing.
#include "ui/screens/panel_friends_boards.h"

#include <algorithm>

#include "persistence/gm.h"
#include "platform/scene/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_tweens.h"
#include "presentation/palette.h"
#include "presentation/play_sound.h"
#include "ui/text/lm_localization.h"
#include "ui/widgets/drawn_icons.h"
#include "ui/widgets/screen_widgets.h"
#include "ui/widgets/ui_key.h"
#include "ui/widgets/ui_key_look_modules.h"

namespace brevant {
namespace {

constexpr float kCardWidth = 500, kRowWidth = 460, kRowHeight = 54, kRowStep = 60;
constexpr float kFirstRowY = -186, kTabWidth = 148, kTabHeight = 56;
// Across a row from the edge where a line of the language begins: rank, picture, name, score.
constexpr float kRankX = 6, kRankW = 46, kPictureX = 56, kPictureW = 42, kNameX = 108;
constexpr float kScoreW = 92, kScoreX = kRowWidth - 12 - kScoreW, kNameW = kScoreX - 8 - kNameX;

const char* const kTabKeys[Panel_FriendsBoards::kBoards] = {"LB_CAMPAIGN", "LB_DAILY_COUNT",
                                                            "LB_DAILY_STREAK"};

// A box's left edge at `x` from the line's starting edge of a row.
void Place(RectTransform* box, float x, float width, bool rtl) {
  box->anchoredPosition.x = rtl ? kRowWidth - x - width : x;
}

}  // namespace

void Panel_FriendsBoards::Awake() { inst = this; }

void Panel_FriendsBoards::OnEnable() {
  UIContainer_Fade::OnEnable();
  LMLocalization::onChangedLanguage.Add(this, [this] {
    if (open()) Fill(shown);
  });
}

void Panel_FriendsBoards::OnDisable() {
  LMLocalization::onChangedLanguage.Remove(this);
  UIContainer_Fade::OnDisable();
}

void Panel_FriendsBoards::OnDestroy() {
  *alive_ = false;
  if (inst == this) inst = nullptr;
  UIContainer_Fade::OnDestroy();
}

bool Panel_FriendsBoards::open() const { return UIContainer::currentContainer() == this; }

void Panel_FriendsBoards::OpenOn(const std::string& boardId) {
  int index = 0;
  if (gm) {
    const ServiceSettings& s = gm->platform.settings;
    if (boardId == s.dailyCountBoard) index = 1;
    if (boardId == s.dailyStreakBoard) index = 2;
  }
  if (!open()) {
    PlaySound(SFXType::UI_SETTINGS_OPEN);
    currentKey = nullptr;
    defaultKey = tabs[index].key;
    ShowBoard(index);
    FocusOnThis();
    return;
  }
  ShowBoard(index);
}

void Panel_FriendsBoards::Close() {
  if (!open()) return;
  PlaySound(SFXType::UI_SETTINGS_CLOSE);
  UIContainer::ForceGoBack();
}

void Panel_FriendsBoards::ShowBoard(int index) {
  board = std::clamp(index, 0, kBoards - 1);
  for (int i = 0; i < kBoards; ++i)
    if (tabs[i].face && tabs[i].key)
      if (auto* look = tabs[i].key->gameObject().GetComponent<UIKeyModule_ChangeColour>()) {
        // A fade still running from the last selection change would put the old colour back.
        Tween::CancelGraphic(*tabs[i].face);
        menu::SetLookColours(*look, *tabs[i].face, i == board ? tabOn : tabOff);
      }
  shown = {};
  Fill(shown);
  GameServices* services = gm ? gm->services() : nullptr;
  if (!gm || !services) return;
  const ServiceSettings& s = gm->platform.settings;
  const std::string ids[kBoards] = {s.campaignBoard, s.dailyCountBoard, s.dailyStreakBoard};
  // The player's own record: the hole reached (as the hole-complete screen's friends' rows
  // show it), the dailies solved, the best streak.
  const SaveData& save = gm->saveData;
  const std::int64_t own[kBoards] = {save.hole, save.numDaily, save.highestDailyStreak};
  const int asked = ++request_;
  // Signed out, or with the scores refused, the board still ranks the player's own record.
  services->LoadFriendScores(ids[board], [this, alive = alive_, asked, ownScore = own[board]](
                                             bool, std::vector<LeaderboardScore> scores) {
    if (!*alive || asked != request_ || !gm || !gm->services()) return;
    GameServices& answer = *gm->services();
    shown = RankBoard(scores, answer.Friends(), answer.LocalUser(), ownScore, kRows);
    Fill(shown);
  });
}

void Panel_FriendsBoards::Fill(const BoardStandings& standings) {
  const bool rtl = LMLocalization::CurrentLanguage() == LanguageCode::AR;
  for (size_t i = 0; i < rows.size(); ++i) {
    Row& row = rows[i];
    const bool used = i < standings.rows.size();
    row.object->SetActive(used);
    if (!used) continue;
    const BoardStanding& s = standings.rows[i];
    Place(row.rankBox, kRankX, kRankW, rtl);
    Place(row.pictureBox, kPictureX, kPictureW, rtl);
    Place(row.nameBox, kNameX, kNameW, rtl);
    Place(row.scoreBox, kScoreX, kScoreW, rtl);
    row.score->alignment = rtl ? TextAnchor::MiddleLeft : TextAnchor::MiddleRight;
    row.rank->text = std::to_string(s.rank);
    row.score->text = std::to_string(std::clamp<std::int64_t>(s.score, 0, 999999));
    if (s.own) {
      row.name->text = s.name.empty() ? LMLocalization::GetLocalizedStringRaw("LB_YOU")
                                      : LMLocalization::GetLocalizedFormat("LB_YOU_NAME", {s.name});
    } else {
      row.name->text = s.name.empty() ? "\u2014" : s.name;
    }
    row.back->color = s.own ? rowOwn : (i % 2 == 0 ? rowOn : rowOff);
    row.picture->texture = s.picture ? s.picture : placeholder;
  }
  if (standing) {
    standing->text = standings.players == 0
                         ? std::string()
                         : LMLocalization::GetLocalizedFormat("LB_YOUR_RANK",
                                                              {std::to_string(standings.ownRank),
                                                               std::to_string(standings.players)});
  }
}

Panel_FriendsBoards* BuildFriendsBoardsCard(GameObject& canvas, const Palette& theme, GM& gm) {
  using namespace widgets;
  FadePanel frame = MakeFadePanel(canvas, "FriendsBoardsCard", true);
  auto* panel = frame.holder->AddComponent<Panel_FriendsBoards>();
  Attach(*panel, frame);
  panel->gm = &gm;
  panel->tabOn = theme.colUIBack_NextHole.WithAlpha(0.98f);
  panel->tabOff = theme.colUIBack_Corners.WithAlpha(0.9f);
  panel->rowOn = Color::White().WithAlpha(0.10f);
  panel->rowOff = Color::White().WithAlpha(0.04f);
  panel->rowOwn = theme.colUIBack_NextHole.WithAlpha(0.95f);
  panel->placeholder = PersonTexture(84);
  const Vector2 size{kCardWidth, -kFirstRowY + kRowStep * Panel_FriendsBoards::kRows + 94};
  GameObject* card = MakeCard(frame, "FriendsBoardsPanel", {0, 0}, size, theme);
  GameObject* title = Box(*card, "FriendsBoardsTitle", {0.5f, 1}, {0, -16}, {kCardWidth - 40, 56});
  Localized(*title, TextIn(*title, 34, TextAnchor::MiddleCenter), "LB_TITLE");
  KeyButton close = MakeKeyButton(*card, *panel, "FriendsBoardsClose", {0.5f, 0}, {0, 22},
                                  {200, 60}, theme.colUIBack_Corners.WithAlpha(0.95f), "OK", 26);
  close.key->onSubmit.Add([panel] { panel->Close(); });
  for (int i = 0; i < Panel_FriendsBoards::kBoards; ++i) {
    const float x = (static_cast<float>(i) - 1) * (kTabWidth + 8);
    KeyButton tab =
        MakeKeyButton(*card, *panel, std::string("FriendsBoardsTab") + std::to_string(i), {0.5f, 1},
                      {x, -80}, {kTabWidth, kTabHeight}, panel->tabOff, kTabKeys[i], 19);
    tab.key->onSubmit.Add([panel, i] { panel->ShowBoard(i); });
    tab.key->selectOnDown = close.key;
    panel->tabs[i] = {tab.key, tab.face, tab.label};
  }
  // Left and right walk the tabs in the order they stand on the screen.
  for (int i = 0; i < Panel_FriendsBoards::kBoards; ++i) {
    if (i > 0) panel->tabs[i].key->selectOnLeft = panel->tabs[i - 1].key;
    if (i + 1 < Panel_FriendsBoards::kBoards)
      panel->tabs[i].key->selectOnRight = panel->tabs[i + 1].key;
  }
  close.key->selectOnUp = panel->tabs[0].key;
  panel->defaultKey = panel->tabs[0].key;
  GameObject* standing =
      Box(*card, "FriendsBoardsStanding", {0.5f, 1}, {0, -144}, {kCardWidth - 40, 34});
  panel->standing = TextIn(*standing, 21, TextAnchor::MiddleCenter);
  for (int i = 0; i < Panel_FriendsBoards::kRows; ++i) {
    const std::string n = "FriendsBoardsRow" + std::to_string(i);
    Panel_FriendsBoards::Row row;
    row.object = Box(*card, n, {0.5f, 1}, {0, kFirstRowY - kRowStep * static_cast<float>(i)},
                     {kRowWidth, kRowHeight});
    row.back = RoundedBack(*row.object, Vector2{kRowWidth, kRowHeight} * 2, 28, panel->rowOn);
    row.back->raycastTarget = false;
    GameObject* rank = Box(*row.object, n + "Rank", {0, 0.5f}, {kRankX, 0}, {kRankW, 44});
    row.rankBox = rank->GetComponent<RectTransform>();
    row.rank = TextIn(*rank, 22, TextAnchor::MiddleCenter);
    row.rank->wrap = false;
    GameObject* picture =
        Box(*row.object, n + "Picture", {0, 0.5f}, {kPictureX, 0}, {kPictureW, kPictureW});
    row.pictureBox = picture->GetComponent<RectTransform>();
    row.picture = picture->AddComponent<Image>();
    row.picture->raycastTarget = false;
    row.picture->preserveAspect = true;
    GameObject* name = Box(*row.object, n + "Name", {0, 0.5f}, {kNameX, 0}, {kNameW, 44});
    row.nameBox = name->GetComponent<RectTransform>();
    row.name = TextIn(*name, 21, TextAnchor::MiddleLeft);
    row.name->wrap = false;
    GameObject* score = Box(*row.object, n + "Score", {0, 0.5f}, {kScoreX, 0}, {kScoreW, 44});
    row.scoreBox = score->GetComponent<RectTransform>();
    row.score = TextIn(*score, 22, TextAnchor::MiddleRight);
    row.score->wrap = false;
    row.score->mirrorForRightToLeft = false;  // set for each direction as the rows fill
    row.object->SetActive(false);
    panel->rows.push_back(row);
  }
  GameObject& dim = frame.root->transform().GetChild(0)->gameObject();
  dim.AddComponent<Button>()->onClick.Add([panel] { panel->Close(); });
  return panel;
}

}  // namespace brevant
