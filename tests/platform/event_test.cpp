// The keyed no-argument event: replacing, removing, and changes made while it is raised.
#include "platform/scene/event.h"

#include <gtest/gtest.h>

#include <string>

namespace brevant {
namespace {

TEST(Event, AnOwnerHasOneListenerAndRemovesOnlyItsOwn) {
  Event e;
  std::string calls;
  int a = 0, b = 0;
  e.Add(&a, [&] { calls += "a"; });
  e.Add(&b, [&] { calls += "b"; });
  e.Add(&a, [&] { calls += "A"; });  // replaces a's first listener, keeps its place
  e.Raise();
  EXPECT_EQ(calls, "Ab");
  e.Remove(&a);
  e.Remove(&calls);  // never added: harmless
  calls.clear();
  e.Raise();
  EXPECT_EQ(calls, "b");
  EXPECT_FALSE(e.Has(&a));
  EXPECT_TRUE(e.Has(&b));
}

TEST(Event, ChangesWhileRaisingTakeEffectSafely) {
  Event e;
  std::string calls;
  int first = 0, second = 0, late = 0;
  // The first listener removes itself and the second, and adds a third.
  e.Add(&first, [&] {
    calls += "1";
    e.Remove(&first);
    e.Remove(&second);
    e.Add(&late, [&] { calls += "3"; });
  });
  e.Add(&second, [&] { calls += "2"; });
  e.Raise();
  EXPECT_EQ(calls, "1");  // the removed second is not called; the one added waits for next time
  EXPECT_EQ(e.Count(), 1);
  calls.clear();
  e.Raise();
  EXPECT_EQ(calls, "3");
}

}  // namespace
}  // namespace brevant
