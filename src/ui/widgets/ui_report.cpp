// Writing the UI report: the texts on show, laid out as the screen lays them out.
#include "ui/widgets/ui_report.h"

#include <cmath>
#include <fstream>

#include "platform/render/camera.h"
#include "platform/scene/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text_shaper.h"
#include "platform/ui/ui_tree_walk.h"

namespace brevant {

namespace {

// The pictures and the texts the report lists: drawn, with something to show, and not faded out.
const RawImage* ShownPicture(const GameObject& o, const RectTransform* rect,
                             const UiNodeContext& ctx) {
  const RawImage* picture = o.GetComponent<RawImage>();
  return rect && picture && picture->enabled() && picture->texture &&
                 ctx.alpha * picture->color.a >= 0.05f
             ? picture
             : nullptr;
}

const Text* ShownText(const GameObject& o, const RectTransform* rect, const UiNodeContext& ctx) {
  const Text* t = o.GetComponent<Text>();
  return rect && t && t->enabled() && !t->text.empty() &&
                 ctx.alpha * t->color.a * t->tint.a >= 0.05f
             ? t
             : nullptr;
}

}  // namespace

bool WriteUiReport(const std::filesystem::path& file, const Scene& scene) {
  std::ofstream out(file);
  if (!out) return false;
  const float height = static_cast<float>(Camera::screenHeight());
  auto box = [&](const Rect& r) {
    return std::to_string(std::lround(r.x)) + ' ' + std::to_string(std::lround(height - r.yMax())) +
           ' ' + std::to_string(std::lround(r.width)) + ' ' + std::to_string(std::lround(r.height));
  };
  for (const Canvas* canvas : RootCanvases(scene))
    WalkUiTree(canvas->gameObject(),
               [&](const GameObject& o, const RectTransform* rect, const UiNodeContext& ctx) {
                 if (ShownPicture(o, rect, ctx))
                   out << "picture " << o.name << ' ' << box(ctx.screenRect) << '\n';
                 const Text* t = ShownText(o, rect, ctx);
                 if (!t) return;
                 const Rect& screen = ctx.screenRect;
                 float scale = ctx.scale;
                 TextStyle style = StyleOf(*t, std::round(static_cast<float>(t->fontSize) * scale));
                 ShapedText shaped = ShapeText(t->text, style, screen);
                 std::string shown;
                 for (char c : t->text) shown += c == '\n' ? std::string("\\n") : std::string(1, c);
                 out << "text " << o.name << ' ' << box(screen) << ' ' << box(shaped.bounds) << ' '
                     << shaped.overflows << ' ' << shaped.rightToLeft << ' ' << shaped.missingGlyphs
                     << '\t' << shown << '\n';
               });
  return static_cast<bool>(out);
}

bool IsReportedInUi(const Scene& scene, std::string_view name) {
  bool found = false;
  for (const Canvas* canvas : RootCanvases(scene))
    WalkUiTree(canvas->gameObject(), [&](const GameObject& o, const RectTransform* rect,
                                         const UiNodeContext& ctx) {
      if (!found && o.name == name && (ShownPicture(o, rect, ctx) || ShownText(o, rect, ctx)))
        found = true;
    });
  return found;
}

std::optional<Vector2> ShownUiCentre(const Scene& scene, std::string_view name) {
  std::optional<Vector2> centre;
  for (const Canvas* canvas : RootCanvases(scene))
    WalkUiTree(canvas->gameObject(),
               [&](const GameObject& o, const RectTransform* rect, const UiNodeContext& ctx) {
                 if (!centre && rect && o.name == name && ctx.alpha >= 0.05f)
                   centre = Vector2{ctx.screenRect.x + ctx.screenRect.width / 2,
                                    ctx.screenRect.y + ctx.screenRect.height / 2};
               });
  return centre;
}

}  // namespace brevant
