// Sharing a finish in the headless game: the flash of hole 7 recorded into the ring, the share
// button encoding it, the prompt offering only a finished file, the hand-over to the share sheet
// with its text, the screenshot when nothing was recorded, and the next hole cutting an encoding
// short. Recorded frames come from the null renderer: plain frames of the board camera's colour.
#include <gtest/gtest.h>

#include <ctime>
#include <memory>
#include <thread>

#include "capture/brevant_gif_recorder.h"
#include "capture/gif_camera.h"
#include "capture/panel_share_prompt.h"
#include "capture/screenshot_camera.h"
#include "capture/share_texts.h"
#include "flow/flow_game.h"
#include "gif_test_support.h"
#include "persistence/save_data.h"
#include "platform/app_paths.h"
#include "platform/local/atomic_file.h"
#include "platform/local/fake_analytics.h"
#include "platform/local/fake_native_bridge.h"
#include "platform/localization/localization_store.h"
#include "platform/scene/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/png_texture.h"
#include "presentation/sm.h"

namespace brevant {
namespace {

using test::FlowGame;

// Campaign hole n played to its finish by its own solution, with the share sheet and analytics
// recorded.
struct FinishedHole {
  explicit FinishedHole(int n) : game(data.path(), cloud.path()) {
    game.gm().platform.bridge = &bridge;
    game.gm().platform.analytics = &analytics;
    EXPECT_TRUE(game.world->StartCampaignHole(n, false));
    EXPECT_TRUE(game.Solve());
    EXPECT_TRUE(game.RunUntil([this] { return !lm().winInProcess; }));
  }
  LM& lm() { return game.lm(); }
  BrevantGIFRecorder& recorder() { return *lm().recorder2; }
  Panel_SharePrompt& prompt() { return *Panel_SharePrompt::inst; }
  std::filesystem::path Gif() const { return data / "Brevant2.gif"; }
  // Steps frames while the encoding runs (the worker takes what time it takes), then says
  // whether the prompt offers the share action.
  bool UntilShareOffered() {
    while (recorder().SaveRunning()) {
      game.Frame();
      std::this_thread::yield();
    }
    return prompt().buttonsShown;
  }
  std::string TypeOf(const std::string& event) const {
    for (const FakeAnalytics::Event& e : analytics.events)
      if (e.name == event) return std::get<std::string>(*e.Find("Type"));
    return "none";
  }

  test::Folder data, cloud;
  FakeNativeBridge bridge;
  FakeAnalytics analytics;
  FlowGame game;
};

// The ring holds what the recorder saw of the flash: it lasts 0.044 s a laid face, and a
// snapshot falls due every fifteenth of a second, which at 60 frames a second is every fourth
// frame or, when the sum of frame times falls a hair short, the fifth. The first press encodes it;
// the prompt fills its bar, offers the share action only once the file is complete, and the action
// hands that file and the hole's text to the share sheet, then closes the prompt a second later.
TEST(ShareFlow, HoleSevensFinishIsRecordedEncodedAndHandedToTheShareSheet) {
  FinishedHole f(7);
  const std::size_t faces = f.lm().placedItemsRenderers.size();
  const std::size_t ring = f.recorder().snapshots.size();
  ASSERT_GT(ring, 0u);
  const double flash = static_cast<double>(faces) * 0.044;
  EXPECT_GE(static_cast<double>(ring), flash * 12 - 1) << faces << " faces";
  EXPECT_LE(static_cast<double>(ring), flash * 15 + 1) << faces << " faces";
  EXPECT_FALSE(f.recorder().recording);
  // The screenshot was taken with the heading drawn into it, and the heading is off again.
  const ScreenshotCamera& screenshot = *ScreenshotCamera::inst;
  ASSERT_TRUE(screenshot.rt && screenshot.root && screenshot.textMessage);
  EXPECT_EQ(screenshot.shots, 1);
  EXPECT_EQ(screenshot.textMessage->text, "Hole 7");
  EXPECT_EQ(screenshot.root->GetComponent<Canvas>()->worldCamera, screenshot.actualCamera);
  EXPECT_FALSE(screenshot.root->activeSelf());
  // The recording carried the same heading over its frames; its overlay is off with the camera.
  const GIFCamera& recordingCamera = *f.lm().recorderCam;
  ASSERT_TRUE(recordingCamera.heading && recordingCamera._canvas);
  EXPECT_EQ(recordingCamera.heading->text, "Hole 7");
  EXPECT_EQ(recordingCamera._canvas->GetComponent<Canvas>()->worldCamera, recordingCamera._camera);
  EXPECT_FALSE(recordingCamera._canvas->activeSelf());

  f.prompt().campaignShare.OnClicked_Share();
  EXPECT_TRUE(f.prompt().isOpen);
  EXPECT_TRUE(f.prompt().root->activeSelf());
  EXPECT_TRUE(f.lm().gifSaved);
  EXPECT_TRUE(f.lm().processingGifSave);
  EXPECT_FALSE(f.prompt().buttonsShown);
  EXPECT_EQ(f.TypeOf("Share_Show"), "Campaign");
  EXPECT_EQ(SM::inst->CountPlayed(SFXType::UI_SETTINGS_OPEN), 1);
  float last = 0;
  while (!f.prompt().buttonsShown) {
    ASSERT_TRUE(f.recorder().SaveRunning());
    EXPECT_GE(f.prompt().progress, last);
    last = f.prompt().progress;
    EXPECT_LT(last, 0.98f);
    f.prompt().OnClickedShare();  // not offered yet: nothing goes out
    ASSERT_TRUE(f.bridge.shares.empty());
    f.game.Frame();
    std::this_thread::yield();
  }
  EXPECT_TRUE(f.recorder().SaveFinished());
  EXPECT_FALSE(f.prompt().savingShown);

  f.prompt().OnClickedShare();
  ASSERT_EQ(f.bridge.shares.size(), 1u);
  const ShareRequest& share = f.bridge.shares[0];
  EXPECT_EQ(share.text, "I solved hole 7 in Brevant!");
  EXPECT_EQ(share.subject, "#BREVANT");
  EXPECT_EQ(share.chooserTitle, "Brevant");
  EXPECT_EQ(share.file, f.Gif());
  EXPECT_EQ(f.TypeOf("Share_Send"), "Campaign");
  const test::GifFile gif = test::ReadGif(*ReadWholeFile(f.Gif()));
  EXPECT_TRUE(gif.trailer) << gif.error;
  EXPECT_EQ(gif.images.size(), ring);
  EXPECT_EQ(gif.width, 300);  // 540 × 960 is narrower than 300 × 534: the frame is kept
  EXPECT_EQ(gif.height, 534);
  EXPECT_EQ(gif.loopCount, 0);
  // Played at the recording's 15 frames a second, resting on the finish: a loop of 2.5 s.
  int loop = 0;
  for (const test::GifImage& image : gif.images) loop += image.delay;
  EXPECT_EQ(gif.images.front().delay, 7);
  EXPECT_EQ(loop, 250);

  f.game.Seconds(1.1f);
  EXPECT_FALSE(f.prompt().isOpen);
  EXPECT_FALSE(f.prompt().campaignShare.shareOpen);
}

// Pressing share while the GIF is encoding closes the prompt and the encoding goes on; the next
// press shows where it stands rather than a full bar, so the file is never shared part written.
TEST(ShareFlow, ASecondPressDuringTheEncodingNeverOffersAFileStillBeingWritten) {
  FinishedHole f(10);
  ShareButton& button = f.prompt().campaignShare;
  button.OnClicked_Share();
  f.game.Frame();
  // (The daily's unlock banner, closed on the way, played the sound once before.)
  const int closesBefore = SM::inst->CountPlayed(SFXType::UI_SETTINGS_CLOSE);
  button.OnClicked_Share();
  EXPECT_FALSE(f.prompt().isOpen);
  EXPECT_FALSE(button.shareOpen);
  EXPECT_EQ(SM::inst->CountPlayed(SFXType::UI_SETTINGS_CLOSE), closesBefore + 1);
  f.game.Frame();
  ASSERT_TRUE(f.recorder().SaveRunning()) << "the encoding stopped with the prompt";

  button.OnClicked_Share();
  EXPECT_TRUE(f.prompt().isOpen);
  EXPECT_LT(f.prompt().progress, 0.98f);
  EXPECT_FALSE(f.prompt().buttonsShown);
  f.prompt().OnClickedShare();
  EXPECT_TRUE(f.bridge.shares.empty());

  ASSERT_TRUE(f.UntilShareOffered());
  f.prompt().OnClickedShare();
  ASSERT_EQ(f.bridge.shares.size(), 1u);
  EXPECT_TRUE(test::ReadGif(*ReadWholeFile(f.bridge.shares[0].file)).trailer);
}

// Before hole 7 nothing is recorded: no encoding starts, the prompt offers the share action at
// once, and the screenshot of the finish goes out instead, as an upright PNG of the screen.
TEST(ShareFlow, WithNothingRecordedTheScreenshotIsShared) {
  FinishedHole f(3);
  ASSERT_TRUE(f.recorder().snapshots.empty());
  f.prompt().campaignShare.OnClicked_Share();
  EXPECT_FALSE(f.recorder().SaveRunning());
  EXPECT_TRUE(f.prompt().buttonsShown);
  f.prompt().OnClickedShare();
  ASSERT_EQ(f.bridge.shares.size(), 1u);
  EXPECT_EQ(f.bridge.shares[0].text, "I solved hole 3 in Brevant!");
  EXPECT_EQ(f.bridge.shares[0].file, f.data / "Brevant2.png");
  EXPECT_FALSE(std::filesystem::exists(f.Gif()));
  std::string error;
  std::optional<Texture2D> png = LoadPngTexture(f.bridge.shares[0].file, error);
  ASSERT_TRUE(png) << error;
  EXPECT_EQ(png->width, 540);
  EXPECT_EQ(png->height, 960);
}

// Moving on while the finish is being encoded stops the encoding and joins its worker: no file
// appears later, and the prompt and its button are closed for the next hole.
TEST(ShareFlow, TheNextHoleCutsAnEncodingShort) {
  FinishedHole f(11);
  f.prompt().campaignShare.OnClicked_Share();
  f.game.Frame();
  ASSERT_TRUE(f.recorder().SaveRunning());
  f.lm().NextHole();
  EXPECT_FALSE(f.recorder().SaveRunning());
  EXPECT_TRUE(f.recorder().snapshots.empty());
  EXPECT_FALSE(f.lm().gifSaved);
  EXPECT_FALSE(f.prompt().isOpen);
  EXPECT_FALSE(f.prompt().campaignShare.shareOpen);
  f.game.Seconds(2);
  EXPECT_FALSE(CaptureTheGIF::running);
  EXPECT_FALSE(std::filesystem::exists(f.Gif()));
  EXPECT_EQ(f.lm().currentHole->hole, 12);
}

// The bar and the two widgets of the prompt for a progress value: the share action from 0.98 on,
// exactly 0.98 included; the saving indicator above 0 and below 0.98; cell i lit from i × 0.1.
TEST(SharePrompt, ProgressLightsTheBarAndOffersTheShareFromPointNineEight) {
  Scene scene;
  auto* prompt = scene.CreateObject("Prompt")->AddComponent<Panel_SharePrompt>();
  prompt->savingGIF = scene.CreateObject("Saving");
  prompt->buttons = scene.CreateObject("Buttons");
  for (int i = 0; i < 10; ++i)
    prompt->saveProgress.push_back(scene.CreateObject("Cell")->AddComponent<Image>());
  const struct {
    float progress;
    bool saving, share;
    int lit;
  } cases[] = {{0, false, false, 1},      {0.05f, true, false, 1},  {0.5f, true, false, 6},
               {0.979f, true, false, 10}, {0.98f, false, true, 10}, {1, false, true, 10}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.progress);
    prompt->SetSaveProgress(c.progress);
    EXPECT_EQ(prompt->savingGIF->activeSelf(), c.saving);
    EXPECT_EQ(prompt->buttons->activeSelf(), c.share);
    int lit = 0;
    for (const Image* cell : prompt->saveProgress) {
      EXPECT_TRUE(cell->color == prompt->colorProgressOn ||
                  cell->color == prompt->colorProgressOff);
      lit += cell->color == prompt->colorProgressOn;
    }
    EXPECT_EQ(lit, c.lit);
  }
}

// The text goes with the kind of hole recorded: the hole of a campaign finish; today's date for a
// daily, with the streak once it is longer than a day.
// Noon of 4 March 2026 in the local time zone: day and month tell apart in every date form.
SystemTime FourthOfMarch() {
  std::tm local{};
  local.tm_year = 2026 - 1900;
  local.tm_mon = 2;
  local.tm_mday = 4;
  local.tm_hour = 12;
  local.tm_isdst = -1;
  return std::chrono::system_clock::from_time_t(std::mktime(&local));
}

std::string Filled(std::string pattern, const std::vector<std::string>& args) {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string slot = "{" + std::to_string(i) + "}";
    pattern.replace(pattern.find(slot), slot.size(), args[i]);
  }
  return pattern;
}

TEST(ShareTexts, CampaignHoleDailyDateAndStreakInThePlayersLanguage) {
  // With the form of a three days' streak: "days" in English and French, the few-form in
  // Russian (2 to 4) and Arabic (3 to 10), the one text of the languages without plurals.
  struct Case {
    const char* language;
    const char* date;
    const char* threeDays;
  };
  const Case cases[] = {{"EN", "04/03/2026", "|other"}, {"FR", "04/03/2026", "|other"},
                        {"DE", "04.03.2026", "|other"}, {"RU", "04.03.2026", "|few"},
                        {"JA", "2026/03/04", ""},       {"ZH_TW", "2026/03/04", ""},
                        {"KO", "2026. 03. 04.", ""},    {"AR", "04/03/2026", "|few"}};
  const SystemTime now = FourthOfMarch();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    auto store = std::make_unique<LocalizationStore>(
        LocalizationStore::Config{AppPaths::Content("text"), "EN", false});
    ASSERT_TRUE(store->SwitchTo(c.language));
    const auto table = *store->Table(c.language);
    LocalizationStore::UseInstance(std::move(store));
    EXPECT_EQ(ShortDate(now), c.date);

    SaveData save;
    save.hole = 42;
    EXPECT_EQ(ShareText(GameType::Campaign, save, now), Filled(table.at("SHARE_PROGRESS"), {"42"}));
    const std::string daily = Filled(table.at("SHARE_PROGRESS_DAILY"), {c.date});
    EXPECT_EQ(ShareText(GameType::Daily, save, now), daily);
    save.LogDailyCompleted(now);  // a streak of one day is no streak
    EXPECT_EQ(ShareText(GameType::Daily, save, now), daily);
    save.lastDailiesCompleted.clear();
    for (int daysAgo : {2, 1, 0}) save.LogDailyCompleted(now - std::chrono::hours(24 * daysAgo));
    EXPECT_EQ(
        ShareText(GameType::Daily, save, now),
        Filled(table.at(std::string("SHARE_PROGRESS_DAILY_STREAK") + c.threeDays), {c.date, "3"}));
  }
  LocalizationStore::ResetInstance();
}

}  // namespace
}  // namespace brevant
