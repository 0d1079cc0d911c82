// Keys: the neighbour search, submit and its disabled form, the press travel limit, and the
// modules' looks and sounds.
#include <gtest/gtest.h>

#include "ui/ui_scene.h"
#include "ui/widgets/ui_key_look_modules.h"
#include "ui/widgets/ui_key_sprite_modules.h"

namespace brevant {
namespace {

using test::UiTestScene;

TEST(UIKeyNavigation, TheSearchSkipsUnusableKeysUpToItsLimit) {
  UiTestScene ui;
  auto* panel = ui.Panel("Panel");
  panel->root->SetActive(true);
  auto key = [&](const std::string& name) {
    return ui.Key(name, {0, 0, 10, 10}, panel->root, panel);
  };
  UIKey* start = key("Start");
  UIKey* a = key("A");
  UIKey* b = key("B");
  UIKey* c = key("C");
  start->selectOnRight = a;
  a->selectOnRight = b;
  b->selectOnRight = c;
  a->SetDisabled(true);
  b->gameObject().SetActive(false);
  UIKey* found = nullptr;
  EXPECT_TRUE(start->CheckNavigation(MoveDirection::Right, found));
  EXPECT_EQ(found, c);
  EXPECT_EQ(start->GetNavigation(MoveDirection::Left), nullptr);  // no neighbour
  EXPECT_EQ(start->GetNavigation(MoveDirection::None), nullptr);
  c->SetEnabled(false);  // a disabled component is unusable too
  EXPECT_EQ(start->GetNavigation(MoveDirection::Right), nullptr);  // the chain ended

  // A ring back to the start gives the start itself.
  start->selectOnUp = a;
  a->selectOnUp = start;
  EXPECT_EQ(start->GetNavigation(MoveDirection::Up), start);

  // 19 unusable keys are skipped; with 20 the search gives up.
  for (int unusable : {19, 20}) {
    std::vector<UIKey*> chain;
    for (int i = 0; i < unusable; ++i) {
      chain.push_back(key("U" + std::to_string(i)));
      chain.back()->SetDisabled(true);
    }
    UIKey* end = key("End");
    start->selectOnDown = chain.front();
    for (size_t i = 0; i + 1 < chain.size(); ++i) chain[i]->selectOnDown = chain[i + 1];
    chain.back()->selectOnDown = end;
    EXPECT_EQ(start->GetNavigation(MoveDirection::Down), unusable == 19 ? end : nullptr)
        << unusable;
  }
}

TEST(UIKeyPointer, AReleaseSubmitsUnlessItTravelledAHundredPixelsOrTheKeyIsDisabled) {
  UiTestScene ui;
  auto* panel = ui.Panel("Panel");
  panel->root->SetActive(true);
  UIKey* key = ui.Key("Key", {0, 0, 300, 300}, panel->root, panel);
  int submits = 0, refused = 0;
  key->onSubmit.Add([&] { ++submits; });
  key->onSubmitWhileDisabled.Add([&] { ++refused; });
  struct Case {
    float travel;
    bool submits;
  };
  for (Case c : {Case{0, true}, Case{99.5f, true}, Case{100, false}, Case{140, false}}) {
    submits = 0;
    // Released still over the key, so only the distance from the press decides.
    ui.input.Press({100, 100}).NextFrame().Move({100 + c.travel, 100}).NextFrame();
    ui.input.Release({100 + c.travel, 100}).NextFrame();
    ui.Play();
    EXPECT_EQ(submits > 0, c.submits) << c.travel;
  }
  // A tap through the event system submits once, and a controller's release none.
  submits = 0;
  ui.Click({50, 50});
  EXPECT_EQ(submits, 1);
  key->OnPointerUp(nullptr);
  EXPECT_EQ(submits, 1);
  // Disabled: the tap and the engine's submit fire the disabled event and never onSubmit.
  key->SetDisabled(true);
  ui.Click({50, 50});
  BaseEventData e;
  key->OnSubmit(e);
  key->OnSubmit();
  EXPECT_EQ(submits, 1);
  EXPECT_EQ(refused, 2);
}

TEST(UIKeyPointer, AKeyUnderAnotherPanelTakesNoPointerButOneOfNoPanelOnTheStackDoes) {
  UiTestScene ui;
  auto* lower = ui.Panel("Lower");
  auto* upper = ui.Panel("Upper");
  auto* hud = ui.Panel("Hud");  // never put on the stack
  hud->root->SetActive(true);
  UIKey* lowerKey = ui.Key("LowerKey", {0, 0, 100, 100}, lower->root, lower);
  UIKey* upperKey = ui.Key("UpperKey", {200, 0, 100, 100}, upper->root, upper);
  UIKey* hudKey = ui.Key("HudKey", {400, 0, 100, 100}, hud->root, hud);
  std::vector<std::string> log;
  for (UIKey* k : {lowerKey, upperKey, hudKey})
    k->onSubmit.Add([&log, k] { log.push_back(k->gameObject().name); });
  lower->FocusOnThis();
  upper->FocusOnThis();
  lower->root->SetActive(true);  // still drawn under the top panel, as a panel keeping its fade is
  ui.Click({50, 50});
  ui.Click({250, 50});
  ui.Click({450, 50});
  EXPECT_EQ(log, (std::vector<std::string>{"UpperKey", "HudKey"}));
  UIContainer::ClearContainerStack();
}

TEST(UIKeyModules, ColourFadesFollowSelectionAndTheButtonSoundsFollowThePress) {
  UiTestScene ui;
  auto* panel = ui.Panel("Panel");
  panel->root->SetActive(true);
  UIKey* key = ui.Key("Key", {0, 0, 100, 100}, panel->root, panel);
  auto* colour = key->gameObject().AddComponent<UIKeyModule_ChangeColour>();
  colour->key = key;
  key->modules.push_back(colour);
  key->modules.push_back(nullptr);  // skipped
  Image* image = key->gameObject().GetComponent<Image>();
  ASSERT_EQ(colour->targetImage, image);  // found on the key's own object
  panel->defaultKey = key;
  panel->FocusOnThis();
  ui.Seconds(0.2);
  EXPECT_EQ(image->color, colour->highlightedColor);
  key->SetDisabled(true);
  ui.Seconds(0.2);
  EXPECT_EQ(image->color, colour->disabledColor);
  key->SetDisabled(false);
  ui.Click({50, 50});
  EXPECT_EQ(ui.sm->playedEffects,
            (std::vector<SFXType>{SFXType::UI_BUTTON_DOWN, SFXType::UI_BUTTON_UP}));
  UIContainer::ClearContainerStack();
  ui.Seconds(0.2);
  EXPECT_EQ(image->color, colour->standardColour);
}

TEST(UIKeyModules, HighlightSpritesShowOnlyWhileThePlayerIsOnTheKeys) {
  UiTestScene ui;
  auto* panel = ui.Panel("Panel");
  UIKey* key = ui.Key("Key", {0, 0, 100, 100}, panel->root, panel);
  auto* swap = key->gameObject().AddComponent<UIKeyModule_SpriteSwapClick>();
  auto plain = std::make_shared<Texture2D>(1, 1), lit = std::make_shared<Texture2D>(1, 1),
       down = std::make_shared<Texture2D>(1, 1), downLit = std::make_shared<Texture2D>(1, 1);
  Image* image = key->gameObject().GetComponent<Image>();
  image->texture = plain;
  swap->key = key;
  swap->targetImage = image;
  swap->highlightSprite = lit;
  swap->clickedSprite = down;
  swap->clickedHighlightSprite = downLit;
  swap->moveRootRect = key->gameObject().GetComponent<RectTransform>();
  key->modules.push_back(swap);
  panel->defaultKey = key;
  ui.driver.Advance(1);

  ASSERT_EQ(ui.module->currentInputSource,
            HalvorInputModule::InputSource::Navpad);  // before any pointer
  panel->FocusOnThis();
  EXPECT_EQ(image->texture, lit);
  swap->OnClicked(true);
  EXPECT_EQ(image->texture, downLit);
  EXPECT_FLOAT_EQ(swap->moveRootRect->anchoredPosition.y, -3);  // pushed down
  swap->OnClicked(false);
  EXPECT_EQ(image->texture, lit);
  EXPECT_FLOAT_EQ(swap->moveRootRect->anchoredPosition.y, 0);
  // The pointer moves: the source is the mouse from now on and the plain sprites show.
  ui.input.Move({300, 300}).NextFrame();
  ui.Play();
  EXPECT_EQ(ui.module->currentInputSource, HalvorInputModule::InputSource::Mouse);
  key->OnSelectStateChanged(true);
  EXPECT_EQ(image->texture, plain);
  swap->OnClicked(true);
  EXPECT_EQ(image->texture, down);
  UIContainer::ClearContainerStack();
}

}  // namespace
}  // namespace brevant
