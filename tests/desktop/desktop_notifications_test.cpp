// Desktop notifications through libnotify, loaded when the first one is shown.
#include "platform/desktop/desktop_notifications.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/log.h"

namespace brevant {
namespace {

// With a session bus named that does not answer, libnotify is loaded, asked, and its refusal
// comes back as false with its reason in the log: every call it needs was found.
TEST(DesktopNotifications, ABusThatDoesNotAnswerRefusesTheNotificationWithItsReason) {
  ::setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/brevant-test-bus", 1);
  Log::Clear();
  EXPECT_FALSE(ShowDesktopNotification("Brevant", "A hole is waiting"));
  EXPECT_TRUE(Log::Contains("Desktop notification not shown: ", LogLevel::Warning));
  EXPECT_FALSE(Log::Contains("Desktop notifications unavailable", LogLevel::Warning));
}

}  // namespace
}  // namespace brevant
