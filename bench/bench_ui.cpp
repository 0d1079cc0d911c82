// The UI's CPU costs: laying out a HUD label (Latin, Japanese, Arabic) and one pointer hit test
// over the play screen's UI, as the input module makes each frame.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>

#include "flow/play_world.h"
#include "platform/app_paths.h"
#include "platform/log.h"
#include "platform/render/camera.h"
#include "platform/scene/scene.h"
#include "platform/ui/text_shaper.h"
#include "platform/ui/ui_raycaster.h"
#include "ui/text/language_fonts.h"

namespace brevant {
namespace {

void BM_ShapeLabel(benchmark::State& state) {
  Log::SetEcho(false);
  std::string error;
  auto fonts = LoadLanguageFonts(AppPaths::Content("fonts.json"), error);
  if (!fonts) {
    state.SkipWithError(error.c_str());
    return;
  }
  const char* texts[] = {
      "Stuck? Tap for a hint",
      "\u884C\u304D\u8A70\u307E\u3063\u305F\u3089\uFF1F \u30BF\u30C3\u30D7\u3067\u30D2\u30F3\u30C8",
      "\u0639\u0627\u0644\u0642\u061F \u0627\u0646\u0642\u0631 \u0644\u062A\u062D\u0635\u0644 "
      "\u0639\u0644\u0649 \u062A\u0644\u0645\u064A\u062D"};
  LanguageCode languages[] = {LanguageCode::EN, LanguageCode::JA, LanguageCode::AR};
  auto i = static_cast<size_t>(state.range(0));
  TextStyle style;
  style.font = FontForLanguage(*fonts, languages[i]);
  style.pixelSize = 17;
  style.alignment = TextAnchor::MiddleCenter;
  for (auto _ : state) benchmark::DoNotOptimize(ShapeText(texts[i], style, {0, 0, 213, 64}));
  state.SetLabel(i == 0 ? "EN" : i == 1 ? "JA" : "AR");
}
BENCHMARK(BM_ShapeLabel)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

void BM_HudHitTest(benchmark::State& state) {
  Log::SetEcho(false);
  Camera::SetScreenSize(540, 960);
  auto dir =
      std::filesystem::temp_directory_path() / ("brevant-bench-ui-" + std::to_string(::getpid()));
  std::string error;
  auto world = PlayWorld::Create({AppPaths::ContentDir(), dir, dir / "cloud"}, error);
  if (!world || !world->StartCampaignHole(10, false)) {
    state.SkipWithError(error.empty() ? "could not build hole 10" : error.c_str());
    return;
  }
  for (int f = 0; f < 120; ++f) world->scene().Step(1.0f / 60);
  std::vector<RaycastResult> hits;
  for (auto _ : state) {
    RaycastUI(world->scene(), {480, 800}, hits);  // over the hint button
    benchmark::DoNotOptimize(hits.data());
  }
  world.reset();
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_HudHitTest)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace brevant

BENCHMARK_MAIN();
