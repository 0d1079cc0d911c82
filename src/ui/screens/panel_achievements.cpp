// The achievements card: its rows, filled from the save record, and its opening and closing.
#include "ui/screens/panel_achievements.h"

#include <string>

#include "persistence/gm.h"
#include "platform/scene/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "presentation/palette.h"
#include "presentation/play_sound.h"
#include "ui/text/lm_localization.h"
#include "ui/text/localization_label.h"
#include "ui/widgets/drawn_icons.h"
#include "ui/widgets/screen_widgets.h"
#include "ui/widgets/ui_key.h"

namespace brevant {
namespace {

constexpr float kCardWidth = 500, kRowWidth = 460, kRowHeight = 112, kRowStep = 120;
constexpr float kFirstRowY = -116, kMarkSize = 60, kMarkInset = 18;
constexpr float kTextWidth = kRowWidth - kMarkInset - kMarkSize - 16 - 14;
// One row an achievement of the game (it has five).
constexpr int kRowCount = 5;

// The table keys of an achievement's name and of what earns it.
std::string NameKey(const std::string& id) { return "ACH_" + id; }
std::string DescriptionKey(const std::string& id) { return "ACH_" + id + "_DESC"; }

}  // namespace

void Panel_Achievements::Awake() { inst = this; }

void Panel_Achievements::OnEnable() {
  UIContainer_Fade::OnEnable();
  // The rows change sides with the language's direction.
  LMLocalization::onChangedLanguage.Add(this, [this] {
    if (open()) Fill();
  });
}

void Panel_Achievements::OnDisable() {
  LMLocalization::onChangedLanguage.Remove(this);
  UIContainer_Fade::OnDisable();
}

void Panel_Achievements::OnDestroy() {
  if (inst == this) inst = nullptr;
  UIContainer_Fade::OnDestroy();
}

bool Panel_Achievements::open() const { return UIContainer::currentContainer() == this; }

void Panel_Achievements::Open() {
  if (open()) return;
  PlaySound(SFXType::UI_SETTINGS_OPEN);
  Fill();
  currentKey = nullptr;  // the close key has the keys' focus
  FocusOnThis();
}

void Panel_Achievements::Close() {
  if (!open()) return;
  PlaySound(SFXType::UI_SETTINGS_CLOSE);
  UIContainer::ForceGoBack();
}

void Panel_Achievements::Fill() {
  if (!gm) return;
  const std::vector<Achievement>& list = gm->achievementManager.achievements;
  const bool rtl = LMLocalization::CurrentLanguage() == LanguageCode::AR;
  int unlocked = 0;
  for (size_t i = 0; i < rows.size(); ++i) {
    Row& row = rows[i];
    row.object->SetActive(i < list.size());
    if (i >= list.size()) continue;
    const Achievement& a = list[i];
    const AchievementData* data = AchievementManager::GetData(gm->saveData, a.id);
    const bool complete = data && data->complete;
    unlocked += complete ? 1 : 0;
    // The mark stands where a line of the language begins, the texts after it.
    const float markX = kMarkInset + kMarkSize / 2, textX = kMarkInset + kMarkSize + 16;
    row.markBox->anchoredPosition.x = rtl ? kRowWidth - markX : markX;
    row.textBox->anchoredPosition.x = rtl ? kRowWidth - textX - kTextWidth : textX;
    row.name->stringID = NameKey(a.id);
    row.description->stringID = DescriptionKey(a.id);
    row.state->stringID = complete ? "ACH_UNLOCKED" : "ACH_LOCKED";
    for (LocalizationLabel* l : {row.name, row.description, row.state}) l->UpdateText();
    row.back->color.a = complete ? 0.96f : 0.55f;
    row.mark->texture = complete ? RingTexture(96, 0, 1) : PadlockTexture(96);
    row.mark->color = complete ? row.mark->color.WithAlpha(1) : Color::White().WithAlpha(0.55f);
    row.check->gameObject().SetActive(complete);
    const float textAlpha = complete ? 1.0f : 0.7f;
    for (LocalizationLabel* l : {row.name, row.description, row.state})
      if (l->targetLabel) l->targetLabel->color.a = textAlpha;
  }
  if (count)
    count->text = LMLocalization::GetLocalizedFormat(
        "ACH_COUNT", {std::to_string(unlocked), std::to_string(list.size())});
}

Panel_Achievements* BuildAchievementsCard(GameObject& canvas, const Palette& theme, GM& gm) {
  using namespace widgets;
  FadePanel frame = MakeFadePanel(canvas, "AchievementsCard", true);
  auto* panel = frame.holder->AddComponent<Panel_Achievements>();
  Attach(*panel, frame);
  panel->gm = &gm;
  const Vector2 size{kCardWidth, -kFirstRowY + kRowStep * kRowCount + 86};
  GameObject* card = MakeCard(frame, "AchievementsPanel", {0, 0}, size, theme);
  GameObject* title = Box(*card, "AchievementsTitle", {0.5f, 1}, {0, -16}, {kCardWidth - 40, 56});
  Localized(*title, TextIn(*title, 36, TextAnchor::MiddleCenter), "ACHIEVEMENTS");
  GameObject* count = Box(*card, "AchievementsCount", {0.5f, 1}, {0, -74}, {kCardWidth - 40, 34});
  panel->count = TextIn(*count, 20, TextAnchor::MiddleCenter, Color::White().WithAlpha(0.8f));
  const Color gold = theme.colBonusTile;
  for (int i = 0; i < kRowCount; ++i) {
    const std::string n = "Achievement" + std::to_string(i);
    Panel_Achievements::Row row;
    row.object = Box(*card, n, {0.5f, 1}, {0, kFirstRowY - kRowStep * static_cast<float>(i)},
                     {kRowWidth, kRowHeight});
    row.back = RoundedBack(*row.object, Vector2{kRowWidth, kRowHeight} * 2, 32,
                           theme.colUIBack_NextHole.WithAlpha(0.96f));
    GameObject* mark = Box(*row.object, n + "Mark", {0, 0.5f}, {kMarkInset + kMarkSize / 2, 0},
                           {kMarkSize, kMarkSize});
    mark->GetComponent<RectTransform>()->pivot = {0.5f, 0.5f};
    row.markBox = mark->GetComponent<RectTransform>();
    row.mark = mark->AddComponent<Image>();
    row.mark->color = gold;
    row.mark->raycastTarget = false;
    GameObject* tick = Fill(*mark, n + "Tick");
    row.check = TextIn(*tick, 34, TextAnchor::MiddleCenter, theme.colUIBack_Settings);
    row.check->text = "\u2713";
    GameObject* texts = Box(*row.object, n + "Texts", {0, 0.5f}, {0, 0}, {kTextWidth, kRowHeight});
    row.textBox = texts->GetComponent<RectTransform>();
    GameObject* name = Box(*texts, n + "Name", {0, 1}, {0, -6}, {kTextWidth, 32});
    Text* nameText = TextIn(*name, 24, TextAnchor::MiddleLeft);
    nameText->wrap = false;
    row.name = Localized(*name, nameText, "ACH_DAILY");
    GameObject* what = Box(*texts, n + "Description", {0, 1}, {0, -38}, {kTextWidth, 44});
    Text* whatText = TextIn(*what, 17, TextAnchor::UpperLeft);
    row.description = Localized(*what, whatText, "ACH_DAILY_DESC");
    GameObject* state = Box(*texts, n + "State", {0, 0}, {0, 5}, {kTextWidth, 22});
    Text* stateText = TextIn(*state, 16, TextAnchor::MiddleLeft, gold);
    stateText->wrap = false;
    row.state = Localized(*state, stateText, "ACH_LOCKED");
    panel->rows.push_back(row);
  }
  KeyButton ok = MakeKeyButton(*card, *panel, "AchievementsClose", {0.5f, 0}, {0, 22}, {200, 60},
                               theme.colUIBack_Corners.WithAlpha(0.95f), "OK", 26);
  ok.key->onSubmit.Add([panel] { panel->Close(); });
  panel->defaultKey = ok.key;
  // A click on the dim backdrop, beside the card, closes it too.
  GameObject& dim = frame.root->transform().GetChild(0)->gameObject();
  dim.AddComponent<Button>()->onClick.Add([panel] { panel->Close(); });
  return panel;
}

}  // namespace brevant
