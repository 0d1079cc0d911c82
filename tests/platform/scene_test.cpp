// Scene objects: callbacks, deferred destroy, deep copies, named messages, and a scene built on
// one thread and played on another.
#include "platform/scene/scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/headless/headless_driver.h"

namespace brevant {
namespace {

std::vector<std::string>* g_events = nullptr;

class Probe : public ComponentOf<Probe> {
 public:
  Transform* linked = nullptr;  // points inside its own hierarchy in templates
  Probe* buddy = nullptr;
  int completes = 0;
  void Say(const char* what) {
    if (g_events) g_events->push_back(gameObject().name + ":" + what);
  }
  void Awake() override { Say("Awake"); }
  void OnEnable() override { Say("OnEnable"); }
  void Start() override { Say("Start"); }
  void Update() override { Say("Update"); }
  void OnDisable() override { Say("OnDisable"); }
  void OnDestroy() override { Say("OnDestroy"); }
  bool ReceiveMessage(std::string_view name) override {
    if (name != "Complete") return false;
    ++completes;
    return true;
  }
  void RemapReferences(const CloneMap& map) override {
    map.Remap(linked);
    map.Remap(buddy);
  }
};

struct SceneFixture : ::testing::Test {
  std::vector<std::string> events;
  Scene scene;
  HeadlessDriver driver{scene};
  SceneFixture() { g_events = &events; }
  ~SceneFixture() override { g_events = nullptr; }
  Probe* Make(const std::string& id, Transform* parent = nullptr) {
    return scene.CreateObject(id, parent)->AddComponent<Probe>();
  }
};

TEST_F(SceneFixture, CallbacksComeInEngineOrder) {
  Probe* a = Make("a");
  Make("b");
  EXPECT_EQ(events, (std::vector<std::string>{"a:Awake", "a:OnEnable", "b:Awake", "b:OnEnable"}));
  events.clear();
  driver.Advance(1);
  EXPECT_EQ(events, (std::vector<std::string>{"a:Start", "b:Start", "a:Update", "b:Update"}));
  events.clear();
  a->gameObject().SetActive(false);
  driver.Advance(1);
  EXPECT_EQ(events, (std::vector<std::string>{"a:OnDisable", "b:Update"}));
}

TEST_F(SceneFixture, DestroyTakesEffectAtTheEndOfTheFrame) {
  Probe* parent = Make("p");
  Make("c", &parent->transform());
  driver.Advance(1);
  events.clear();
  Destroy(&parent->gameObject());
  EXPECT_EQ(scene.ObjectCount(), 2u);
  EXPECT_TRUE(parent->gameObject().destroyed());
  driver.Advance(1);
  // Marked objects still update in the frame of the destroy, then go with their children.
  EXPECT_EQ(events, (std::vector<std::string>{"p:Update", "c:Update", "c:OnDisable", "c:OnDestroy",
                                              "p:OnDisable", "p:OnDestroy"}));
  EXPECT_EQ(scene.ObjectCount(), 0u);
}

TEST_F(SceneFixture, UpdatesKeepCreationOrderAcrossRemovals) {
  Probe* a = Make("a");
  Probe* b = Make("b");
  Make("c");
  Probe* d = Make("d");
  driver.Advance(1);
  Destroy(&b->gameObject());
  Destroy(d);  // the component alone: its object stays
  driver.Advance(1);
  Make("e");
  Make("f", &a->transform());
  events.clear();
  driver.Advance(1);
  // The new ones start first (starts come before the updates), then all update in the order
  // they were made, the gaps closed without moving anyone.
  EXPECT_EQ(events, (std::vector<std::string>{"e:Start", "f:Start", "a:Update", "c:Update",
                                              "e:Update", "f:Update"}));
  EXPECT_EQ(scene.ObjectCount(), 5u);  // a, c, d's object, e, f
  EXPECT_EQ(scene.Find("b"), nullptr);
  EXPECT_NE(scene.Find("d"), nullptr);
}

// The components of a kind follow every coming and going: made, copied, removed alone, removed
// with their object, at once or at the end of the frame; other kinds are not counted.
TEST_F(SceneFixture, FindComponentsFollowsEveryChange) {
  struct Other : ComponentOf<Other> {};
  auto names = [&] {
    std::vector<std::string> out;
    for (Probe* p : scene.FindComponents<Probe>()) out.push_back(p->gameObject().name);
    return out;
  };
  Probe* a = Make("a");
  Probe* b = Make("b");
  scene.CreateObject("o")->AddComponent<Other>();
  EXPECT_EQ(names(), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(scene.FindComponents<Other>().size(), 1u);
  Instantiate(a->gameObject())->name = "copy";
  EXPECT_EQ(names(), (std::vector<std::string>{"a", "b", "copy"}));
  Destroy(b);  // the component alone, at the end of the frame
  EXPECT_EQ(names().size(), 3u);
  driver.Advance(1);
  EXPECT_EQ(names(), (std::vector<std::string>{"a", "copy"}));
  scene.DestroyImmediate(&a->gameObject());
  EXPECT_EQ(names(), (std::vector<std::string>{"copy"}));
  Make("c");
  EXPECT_EQ(names(), (std::vector<std::string>{"copy", "c"}));
  EXPECT_EQ(scene.FindComponents<Other>().size(), 1u);
}

TEST_F(SceneFixture, DestroyingTwiceOrAtOnceWhileAlreadyAskedIsSafe) {
  // Each case asks for the same removal more than once in a frame; the sanitizer build holds
  // them to touching no freed memory.
  Probe* twice = Make("twice");
  Destroy(twice);
  Destroy(twice);
  Probe* pending = Make("pending");
  Make("child", &pending->transform());
  Destroy(&pending->gameObject());
  scene.DestroyImmediate(&pending->gameObject());
  EXPECT_EQ(scene.Find("pending"), nullptr);
  EXPECT_EQ(scene.Find("child"), nullptr);
  Probe* parent = Make("parent");
  Probe* kid = Make("kid", &parent->transform());
  Destroy(&kid->gameObject());
  Destroy(&parent->gameObject());
  driver.Advance(1);
  EXPECT_EQ(scene.Find("twice")->GetComponent<Probe>(), nullptr);
  EXPECT_EQ(scene.Find("parent"), nullptr);
  EXPECT_EQ(scene.Find("kid"), nullptr);
  EXPECT_EQ(std::count(events.begin(), events.end(), "twice:OnDestroy"), 1);
  EXPECT_EQ(std::count(events.begin(), events.end(), "kid:OnDestroy"), 1);
}

TEST_F(SceneFixture, InstantiateCopiesTheHierarchyAndRepointsInnerReferences) {
  GameObject* tmpl = scene.CreateTemplate("shape");
  auto* root = tmpl->AddComponent<Probe>();
  GameObject* face = scene.CreateObject("face", &tmpl->transform());
  face->transform().SetLocalPosition({0, 0.5f, 0});
  face->tag = "Ground";
  GameObject* outside = scene.CreateObject("outside");
  root->linked = &face->transform();
  root->buddy = nullptr;
  auto* faceProbe = face->AddComponent<Probe>();
  faceProbe->linked = &outside->transform();  // outside the copy: stays as it is
  EXPECT_TRUE(events.empty()) << "templates never wake";

  GameObject* copy = scene.Instantiate(*tmpl, {5, 0, 0}, Quaternion::Identity());
  auto* copyRoot = copy->GetComponent<Probe>();
  ASSERT_EQ(copy->transform().childCount(), 1);
  Transform* copyFace = copy->transform().GetChild(0);
  EXPECT_EQ(copyRoot->linked, copyFace);
  EXPECT_NE(copyRoot->linked, &face->transform());
  EXPECT_EQ(copyFace->gameObject().GetComponent<Probe>()->linked, &outside->transform());
  EXPECT_EQ(copyFace->gameObject().tag, "Ground");
  EXPECT_NEAR(copyFace->position().x, 5.0f, 1e-6f);
  EXPECT_NEAR(copyFace->position().y, 0.5f, 1e-6f);
  EXPECT_TRUE(copy->activeInHierarchy());
  EXPECT_FALSE(tmpl->activeInHierarchy());
  // Every copied component woke once the whole copy existed.
  EXPECT_EQ(events, (std::vector<std::string>{"shape:Awake", "shape:OnEnable", "face:Awake",
                                              "face:OnEnable"}));
}

TEST_F(SceneFixture, MessagesReachEveryHandlerAndNeedNoReceiver) {
  Probe* a = Make("a");
  a->gameObject().AddComponent<Probe>();
  a->gameObject().SendMessage("Complete");
  for (Probe* p : a->gameObject().GetComponents<Probe>()) EXPECT_EQ(p->completes, 1);
  a->gameObject().SendMessage("Nobody");  // no handler: nothing happens
  EXPECT_EQ(a->completes, 1);
}

TEST_F(SceneFixture, TearingDownTheSceneDestroysEverything) {
  auto owned = std::make_unique<Scene>();
  owned->CreateObject("x")->AddComponent<Probe>();
  owned.reset();
  EXPECT_EQ(events.back(), "x:OnDestroy");
}

TEST(SceneHandOver, ASceneBuiltOnAnotherThreadIsCurrentWhereItIsHandedAndRemovesCleanly) {
  std::unique_ptr<Scene> scene;
  GameObject* object = nullptr;
  std::thread builder([&] {
    scene = std::make_unique<Scene>();
    object = scene->CreateObject("built elsewhere");
    EXPECT_EQ(Scene::Current(), scene.get());
  });
  builder.join();
  EXPECT_EQ(Scene::Current(), nullptr) << "only the building thread saw it as current";
  scene->MakeCurrent();
  ASSERT_EQ(Scene::Current(), scene.get());
  // The engine's free calls, which need a current scene, now reach it.
  Destroy(object);
  scene->Step(1 / 60.0f);
  EXPECT_EQ(scene->Find("built elsewhere"), nullptr);
  scene.reset();
  EXPECT_EQ(Scene::Current(), nullptr);
}

}  // namespace
}  // namespace brevant
