// A report of the UI on the screen, beside a screenshot: every text that shows, where its box and
// its laid-out lines are in the picture, and whether it overflows, runs right to left or lacks a
// glyph. Tests read it to check a screenshot they cannot read themselves.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/math/vector.h"

namespace brevant {

class Scene;

// One line a text: "text NAME BOX_X BOX_Y BOX_W BOX_H INK_X INK_Y INK_W INK_H OVERFLOW RTL MISSING"
// and then, after a tab, the text with line breaks as "\n"; one line a picture drawn from a
// render texture (a screenshot, a recorded frame): "picture NAME BOX_X BOX_Y BOX_W BOX_H". Pixels,
// rows counted from the top.
bool WriteUiReport(const std::filesystem::path& file, const Scene& scene);

// Whether the report would list a text or a picture of this name now.
bool IsReportedInUi(const Scene& scene, std::string_view name);

// The middle of the first shown UI rectangle of this name (a button, a row: any object drawn
// with some alpha), in screen pixels from the bottom left, as pointer events take it; none when
// nothing of that name is on show.
std::optional<Vector2> ShownUiCentre(const Scene& scene, std::string_view name);

}  // namespace brevant
