// The real game in a window under Xvfb, hole 7 played to its finish by its shortest solution: the
// clip preview beside the hole-complete screen's share button loops the recorded frames, G opens
// the share prompt on the screenshot and encodes the finish, the prompt offers the share once the
// file is whole, Escape closes it without quitting, and the GIF left in the data folder is the
// recording as Pillow reads it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "screenshot_image.h"
#include "support/run_process.h"
#include "support/shipped_themes.h"
#include "window_play.h"
#include "xvfb_support.h"

namespace brevant {
namespace {

using testing::RunProcess;

// The names of the texts on show in a screenshot, with their texts.
std::map<std::string, std::string> TextsOnShow(const std::filesystem::path& png) {
  std::map<std::string, std::string> texts;
  std::istringstream in(testing::ReadWhole(png.string() + ".ui.txt"));
  for (std::string line; std::getline(in, line);) {
    const size_t tab = line.find('\t');
    std::istringstream words(line.substr(0, tab));
    std::string kind, name;
    words >> kind >> name;
    texts[name] = tab == std::string::npos ? "" : line.substr(tab + 1);
  }
  return texts;
}

// For each screenshot of a 540 x 960 window, given as "png:x:y:width:height" with the box of the
// clip preview's picture: which frame of the GIF it shows, by the least mean difference of the
// frame scaled to it, that difference, and the difference to an area as large at the right edge
// of the window (a measure of unrelated pictures), one line each.
constexpr const char* kMatchFrames = R"(import sys
from PIL import Image, ImageChops, ImageStat
gif = Image.open(sys.argv[1])
def mean_diff(a, b):
    return sum(ImageStat.Stat(ImageChops.difference(a, b)).mean) / 3
for arg in sys.argv[2:]:
    shot, x, y, w, h = arg.split(":")
    x, y, w, h = int(x), int(y), int(w), int(h)
    screen = Image.open(shot).convert("RGB")
    shown = screen.crop((x + 1, y + 1, x + w - 1, y + h - 1))
    elsewhere = screen.crop((540 - w - 21, y + 1, 540 - 23, y + h - 1))
    best, best_i = 1e9, -1
    for i in range(gif.n_frames):
        gif.seek(i)
        frame = gif.convert("RGB").resize((w, h), Image.BILINEAR).crop((1, 1, w - 1, h - 1))
        d = mean_diff(frame, shown)
        if d < best: best, best_i = d, i
    print(best_i, best, mean_diff(shown, elsewhere))
)";

struct PreviewMatch {
  int frame = -1;
  double difference = 1e9, unrelated = 0;
};

class ShareWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = testing::TestFolder("brevant-share");
    std::filesystem::create_directories(dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  std::filesystem::path Shot(const std::string& name) const { return dir / (name + ".png"); }
  std::filesystem::path dir;
};

// A theme other than the first, whose sky the recording must wear.
constexpr int kTheme = 3;

TEST_F(ShareWindowTest, HoleSevensFinishLoopsInThePreviewAndIsSharedFromThePrompt) {
  // A player who has rated the game: the screen offers the share button, with the preview.
  testing::SaveOnHole(dir / "data", 7, [](SaveData& s) { s.beenRated = true; });
  ASSERT_FALSE(HasFatalFailure());
  std::string script = testing::HoleSevensShortestSolution();
  // The prompt is looked at again once it offers the share, however long the encoding takes.
  script += "wait-idle\nwait-seconds 0.5\nscreenshot " + Shot("preview1").string() +
            "\nwait-seconds 0.35\nscreenshot " + Shot("preview2").string() +
            "\nkey G\nwait-seconds 0.033\nscreenshot " + Shot("encoding").string() +
            "\nwait-shown ShareButtonText\nscreenshot " + Shot("ready").string() +
            "\nkey Escape\nwait-seconds 0.3\nscreenshot " + Shot("closed").string() + "\nquit\n";
  const std::filesystem::path file = dir / "script.txt";
  std::ofstream(file) << script;
  std::vector<std::string> env = testing::X11Env();
  env.push_back("LANG=C");
  auto r = RunProcess(testing::UnderXvfb({BREVANT_GAME_PATH, "--hole", "7", "--mute", "--frames",
                                          "60000", "--theme", std::to_string(kTheme), "--script",
                                          file.string(), "--data-dir", (dir / "data").string()}),
                      "", env);
  ASSERT_EQ(r.status, 0) << r.err;
  ASSERT_TRUE(std::filesystem::exists(Shot("closed"))) << "Escape on the prompt quit the game";
  ASSERT_NE(testing::ReadWhole(Shot("preview1").string() + ".txt").find("state 6"),
            std::string::npos)
      << "hole 7 was not solved by its script";

  // The GIF of the finish, as Pillow decodes it: the recorder's frame size, looping, a frame per
  // snapshot of the flash (at most the ring's 30).
  const std::filesystem::path gif = dir / "data" / "Brevant2.gif";
  ASSERT_TRUE(std::filesystem::exists(gif));
  auto pillow = RunProcess({"/usr/bin/python3", "-c",
                            "import sys\nfrom PIL import Image\nim = Image.open(sys.argv[1])\n"
                            "print(im.size[0], im.size[1], im.n_frames, im.info.get('loop'))\n",
                            gif.string()});
  ASSERT_EQ(pillow.status, 0) << pillow.err;
  int width = 0, height = 0, frames = 0, loop = -1;
  std::istringstream(pillow.out) >> width >> height >> frames >> loop;
  EXPECT_EQ(width, 300);
  EXPECT_EQ(height, 534);
  EXPECT_GE(frames, 5);
  EXPECT_LE(frames, 30);
  EXPECT_EQ(loop, 0);
  // In the theme on screen, not the first one: the commonest colour of the first frame's bottom
  // row is the sky's (the gradient's bottom colour), the chosen theme's.
  auto sky = RunProcess({"/usr/bin/python3", "-c",
                         "import sys\nfrom collections import Counter\nfrom PIL import Image\n"
                         "im = Image.open(sys.argv[1]).convert('RGB')\n"
                         "row = [im.getpixel((x, im.size[1] - 1)) for x in range(im.size[0])]\n"
                         "print(*Counter(row).most_common(1)[0][0])\n",
                         gif.string()});
  ASSERT_EQ(sky.status, 0) << sky.err;
  float red = 0, green = 0, blue = 0;
  std::istringstream(sky.out) >> red >> green >> blue;
  const Color bottom{red / 255.0f, green / 255.0f, blue / 255.0f, 1};
  const Color chosen = testing::ShippedTheme(kTheme).colGradientBottom;
  const Color first = testing::ShippedTheme(0).colGradientBottom;
  EXPECT_TRUE(testing::Near(bottom, chosen, 12 / 255.0f))
      << testing::Show(bottom) << " is not the theme's " << testing::Show(chosen);
  EXPECT_FALSE(testing::Near(chosen, first, 40 / 255.0f)) << "the check could not fail";

  // The preview shows frames of the recording, and moves on through them; it steps aside for the
  // prompt (which shows the screenshot) and is back once the prompt has closed.
  std::vector<std::string> match_args{"/usr/bin/python3", "-c", kMatchFrames, gif.string()};
  for (const char* shot : {"preview1", "preview2", "closed"}) {
    auto pictures = testing::ReadUiReportPictures(Shot(shot).string() + ".ui.txt");
    ASSERT_TRUE(pictures.count("ClipPreviewImage")) << "no preview on " << shot;
    const testing::ReportedBox b = pictures["ClipPreviewImage"];
    match_args.push_back(Shot(shot).string() + ":" + std::to_string(b.x) + ":" +
                         std::to_string(b.y) + ":" + std::to_string(b.width) + ":" +
                         std::to_string(b.height));
  }
  for (const char* shot : {"encoding", "ready"}) {
    auto pictures = testing::ReadUiReportPictures(Shot(shot).string() + ".ui.txt");
    EXPECT_FALSE(pictures.count("ClipPreviewImage")) << "the preview over the prompt on " << shot;
    EXPECT_TRUE(pictures.count("ShareRawImage")) << "no screenshot in the prompt on " << shot;
  }
  auto match = RunProcess(match_args);
  ASSERT_EQ(match.status, 0) << match.err;
  std::istringstream lines(match.out);
  PreviewMatch shown[3];
  for (PreviewMatch& m : shown) lines >> m.frame >> m.difference >> m.unrelated;
  for (const PreviewMatch& m : shown) {
    SCOPED_TRACE("screenshot " + std::to_string(&m - shown + 1) + " of preview1, preview2, closed");
    EXPECT_GE(m.frame, 0);
    EXPECT_LT(m.difference, m.unrelated / 4)
        << "the preview does not show a frame of the recording";
  }
  EXPECT_NE(shown[0].frame, shown[1].frame) << "the preview stands still";

  // G: the prompt on the screenshot, encoding; then the share offered; Escape closes it.
  auto encoding = TextsOnShow(Shot("encoding"));
  auto ready = TextsOnShow(Shot("ready"));
  auto closed = TextsOnShow(Shot("closed"));
  EXPECT_EQ(encoding.count("ShareButtonText"), 0u)
      << "the share offered while the GIF is being made";
  EXPECT_EQ(ready["ShareButtonText"], "Share");
  EXPECT_EQ(ready.count("ShareSavingText"), 0u);
  EXPECT_EQ(closed.count("ShareButtonText"), 0u);
  EXPECT_EQ(closed.count("ShareSavingText"), 0u);
}

}  // namespace
}  // namespace brevant
