// Routines: resuming on the right frame, waits, nesting, and dying with their owner.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless/headless_driver.h"
#include "platform/scene/scene.h"

namespace brevant {
namespace {

class Recorder : public ComponentOf<Recorder> {
 public:
  std::vector<std::string> log;
  bool flag = false;

  void Mark(const std::string& what) {
    log.push_back(what + "@" + std::to_string(scene().time().frameCount));
  }

  Routine Frames() {
    Mark("start");
    co_await NextFrame();
    Mark("next");
    co_await NextFrame();
    Mark("again");
  }
  Routine Waits() {
    co_await Wait(0.5);
    Mark("scaled");
    co_await WaitUnscaled(0.5);
    Mark("unscaled");
  }
  Routine Child() {
    Mark("child-in");
    co_await NextFrame();
    Mark("child-out");
  }
  Routine Parent() {
    Mark("parent-in");
    co_await Child();
    Mark("parent-out");
  }
  Routine Until() {
    co_await WaitUntil([this] { return flag; });
    Mark("until");
  }
  // Counts fixed steps as a physics-step fade does, noting the frame of each.
  std::vector<std::int64_t> fixedStepFrames;
  Routine FixedSteps() {
    for (;;) {
      co_await WaitForFixedUpdate();
      fixedStepFrames.push_back(scene().time().frameCount);
    }
  }
  Routine Forever() {
    for (;;) {
      Mark("tick");
      co_await NextFrame();
    }
  }
};

struct RoutineFixture : ::testing::Test {
  Scene scene;
  HeadlessDriver driver{scene, 0.1f};
  Recorder* rec = scene.CreateObject("r")->AddComponent<Recorder>();
};

TEST_F(RoutineFixture, RunsAtOnceThenResumesOneStepPerFrame) {
  rec->StartRoutine(rec->Frames());
  EXPECT_EQ(rec->log, (std::vector<std::string>{"start@0"}));
  driver.Advance(3);
  EXPECT_EQ(rec->log, (std::vector<std::string>{"start@0", "next@1", "again@2"}));
}

TEST_F(RoutineFixture, WaitsCountScaledAndUnscaledTime) {
  scene.time().timeScale = 0.5f;  // 0.05 s of game time a frame
  rec->StartRoutine(rec->Waits());
  driver.Advance(9);
  EXPECT_TRUE(rec->log.empty());
  driver.Advance(1);  // frame 10: 0.5 s of game time
  ASSERT_EQ(rec->log.size(), 1u);
  EXPECT_EQ(rec->log[0], "scaled@10");
  driver.Advance(5);  // 0.5 s of real time later
  EXPECT_EQ(rec->log.back(), "unscaled@15");
}

TEST_F(RoutineFixture, AwaitingARoutineRunsItToItsEnd) {
  rec->StartRoutine(rec->Parent());
  driver.Advance(2);
  EXPECT_EQ(rec->log,
            (std::vector<std::string>{"parent-in@0", "child-in@0", "child-out@1", "parent-out@1"}));
}

TEST_F(RoutineFixture, WaitUntilChecksOncePerLaterFrame) {
  rec->flag = true;
  rec->StartRoutine(rec->Until());
  EXPECT_TRUE(rec->log.empty());
  driver.Advance(1);
  EXPECT_EQ(rec->log, (std::vector<std::string>{"until@1"}));
}

TEST_F(RoutineFixture, StopsWithItsOwnerAndOnDeactivation) {
  RoutineId id = rec->StartRoutine(rec->Forever());
  EXPECT_TRUE(rec->IsRoutineRunning(id));
  driver.Advance(2);
  rec->gameObject().SetActive(false);
  EXPECT_FALSE(rec->IsRoutineRunning(id));
  size_t ticks = rec->log.size();
  rec->gameObject().SetActive(true);
  driver.Advance(2);
  EXPECT_EQ(rec->log.size(), ticks);

  rec->StartRoutine(rec->Forever());
  EXPECT_EQ(scene.routines().RunningCount(), 1u);
  Destroy(&rec->gameObject());
  driver.Advance(1);  // the routine still steps in the frame of the destroy, then dies
  EXPECT_EQ(scene.routines().RunningCount(), 0u);
}

TEST_F(RoutineFixture, FixedStepWaitsResumeOncePerStepOfScaledTime) {
  // Steps of 0.02 s: a 0.1 s frame completes five of them, a 1/60 s frame none or one.
  struct Case {
    float frame;
    float timeScale;
    int frames;
    size_t steps;
  };
  for (Case c : {Case{0.1f, 1, 3, 15}, Case{1 / 60.0f, 1, 60, 50}, Case{0.02f, 1, 7, 7},
                 Case{0.1f, 0.5f, 4, 10}, Case{0.1f, 0, 5, 0}}) {
    Scene s;
    HeadlessDriver d{s, c.frame};
    s.time().timeScale = c.timeScale;
    auto* r = s.CreateObject("r")->AddComponent<Recorder>();
    r->StartRoutine(r->FixedSteps());
    d.Advance(c.frames);
    EXPECT_EQ(r->fixedStepFrames.size(), c.steps) << c.frame << " x" << c.timeScale;
  }
  // Several steps in one frame resume the routine once each, within that frame.
  rec->StartRoutine(rec->FixedSteps());
  driver.Advance(2);
  EXPECT_EQ(rec->fixedStepFrames, (std::vector<std::int64_t>{1, 1, 1, 1, 1, 2, 2, 2, 2, 2}));
}

TEST_F(RoutineFixture, StopRoutineEndsOnlyThatRoutine) {
  RoutineId a = rec->StartRoutine(rec->Forever());
  RoutineId b = rec->StartRoutine(rec->Frames());
  rec->StopRoutine(a);
  driver.Advance(2);
  EXPECT_FALSE(rec->IsRoutineRunning(a));
  EXPECT_EQ(rec->log.back(), "again@2");
  EXPECT_FALSE(rec->IsRoutineRunning(b));  // finished
}

}  // namespace
}  // namespace brevant
