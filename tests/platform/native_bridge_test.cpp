// The desktop's device services: mailto addresses, helper programs run from argument vectors
// (never through a shell), and which addresses reach xdg-open.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/local/local_native_bridge.h"
#include "platform/local/mailto.h"
#include "platform/local/process_launch.h"
#include "platform/log.h"

namespace brevant {
namespace {

TEST(Mailto, EncodesEveryPartAndTurnsHtmlBreaksIntoLines) {
  EXPECT_EQ(PercentEncode("a b&c=d?e/f%g#h"), "a%20b%26c%3Dd%3Fe%2Ff%25g%23h");
  EXPECT_EQ(PercentEncode("Ünï"), "%C3%9Cn%C3%AF");  // UTF-8 bytes, each encoded
  EXPECT_EQ(HtmlBreaksToText("a<br>b<BR/>c<br />d<bro>"), "a\r\nb\r\nc\r\nd<bro>");
  EXPECT_EQ(MailtoUrl("help+game@brevant.example", "Brevant support", "Hi<br>OS: Linux 6.1 & co"),
            "mailto:help+game@brevant.example?subject=Brevant%20support&body=Hi%0D%0AOS%3A%20Linux%"
            "206.1%20%26%20co");
}

class LaunchDetachedTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = std::filesystem::temp_directory_path() / ("brevant-launch-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  // The helper runs on its own: wait for what it makes (a minute at most, for a loaded machine).
  static bool Appears(const std::filesystem::path& p) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!std::filesystem::exists(p) && std::chrono::steady_clock::now() < giveUp)
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    return std::filesystem::exists(p);
  }
  std::filesystem::path dir;
};

TEST_F(LaunchDetachedTest, ArgumentsReachTheProgramAsTheyAreWithNoShellReadingThem) {
  // Words a shell would act on: if one read them, "pwned" would be made and the name split.
  const std::string name = "x; touch pwned $(touch pwned2) `touch pwned3` 'q\" *";
  std::string error;
  // touch makes its files in order: once the last one is there, it has read every argument, and
  // a shell would have run what it found in them before the touch that made it.
  ASSERT_TRUE(LaunchDetached({"touch", (dir / name).string(), (dir / "done").string()}, error))
      << error;
  ASSERT_TRUE(Appears(dir / "done"));
  EXPECT_TRUE(std::filesystem::exists(dir / name));
  for (const char* bad : {"pwned", "pwned2", "pwned3", "x"})
    EXPECT_FALSE(std::filesystem::exists(dir / bad)) << bad;
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::current_path() / "pwned"));
}

TEST_F(LaunchDetachedTest, AProgramThatCannotRunIsReported) {
  std::string error;
  EXPECT_FALSE(LaunchDetached({"brevant-no-such-program"}, error));
  EXPECT_NE(error.find("cannot run brevant-no-such-program"), std::string::npos) << error;
  // An empty vector names no program, and must fail rather than be indexed.
  EXPECT_FALSE(LaunchDetached({}, error));
}

TEST(LocalNativeBridge, OnlyWebAndMailAddressesReachXdgOpen) {
  Log::SetEcho(false);
  std::vector<std::vector<std::string>> launched;
  LocalNativeBridge bridge([&](const std::vector<std::string>& argv, std::string&) {
    launched.push_back(argv);
    return true;
  });
  const struct {
    const char* url;
    bool opened;
  } cases[] = {
      {"https://brevant.example/review", true},
      {"http://brevant.example", true},
      {"mailto:a@b.example", true},
      {"--help", false},
      {"file:///etc/passwd", false},
      {"/usr/bin/xterm", false},
      {"https://", false},
      {"javascript:alert(1)", false},
  };
  for (const auto& c : cases) {
    launched.clear();
    bridge.OpenURL(c.url);
    ASSERT_EQ(launched.size(), c.opened ? 1u : 0u) << c.url;
    if (c.opened) {
      EXPECT_EQ(launched[0], (std::vector<std::string>{"xdg-open", c.url}));
    }
  }
  launched.clear();
  bridge.ComposeEmail("help@brevant.example", "Hello there", "a<br>b");
  ASSERT_EQ(launched.size(), 1u);
  EXPECT_EQ(launched[0][1], "mailto:help@brevant.example?subject=Hello%20there&body=a%0D%0Ab");
  bridge.ShowAlert("Title", "Message", "OK");
  ASSERT_EQ(bridge.alerts.size(), 1u);
  EXPECT_EQ(bridge.alerts[0].message, "Message");
}

}  // namespace
}  // namespace brevant
