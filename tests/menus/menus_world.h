// The real play world without a window (the HUD tests' world), with the menus reached the way a
// player reaches them: clicks on their rectangles and keys.
#pragma once

#include <string>

#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/rect_transform.h"
#include "ui/hud_world.h"
#include "ui/menus/panel_settings.h"
#include "ui/menus/panel_themes.h"
#include "ui/widgets/ui_key.h"

namespace brevant::test {

struct MenusWorld : HudWorld {
  using HudWorld::HudWorld;
  GameObject& Object(const std::string& name) {
    GameObject* o = world->scene().Find(name);
    EXPECT_NE(o, nullptr) << name;
    return *o;
  }
  // A click (press and release on one spot) in the middle of the named object's rectangle.
  void Click(const std::string& name) {
    const Rect r = Object(name).GetComponent<RectTransform>()->ScreenRect();
    const Vector2 at{r.x + r.width / 2, r.y + r.height / 2};
    input.Press(at).NextFrame().Release(at).NextFrame();
    Play();
    driver->AdvanceSeconds(0.8);  // fades and page slides end
  }
  void Key(KeyCode k) {
    Tap(k);
    driver->AdvanceSeconds(0.1);
  }
  Panel_Settings& settings() { return *Panel_Settings::inst; }
  Panel_Themes& themes() { return *Panel_Themes::inst; }
  bool SettingsOnTop() const { return UIContainer::currentContainer() == Panel_Settings::inst; }
};

}  // namespace brevant::test
