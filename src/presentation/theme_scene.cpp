// Wiring a play scene's themed pieces to the theme components.
#include "presentation/theme_scene.h"

#include "generation/lm_generation.h"
#include "persistence/gm.h"
#include "platform/log.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/graphic.h"
#include "presentation/color_palette.h"
#include "presentation/gradient_background.h"
#include "presentation/theme_content.h"
#include "presentation/ui_color_palette_switcher.h"
#include "puzzle/board.h"
#include "puzzle/cm.h"
#include "puzzle/ground_piece.h"

namespace brevant {
namespace {

template <class T>
T* Named(Scene& scene, const char* name) {
  GameObject* o = scene.Find(name);
  return o ? o->GetComponent<T>() : nullptr;
}

void WireSwitcher(Scene& scene, const LMGeneration& level) {
  auto* switcher =
      scene.CreateObject("UIColorPaletteSwitcher")->AddComponent<UIColorPaletteSwitcher>();
  if (GroundPiece* g =
          level.groundPiece ? level.groundPiece->GetComponent<GroundPiece>() : nullptr) {
    switcher->landMaterials = {g->groundMaterial};
    switcher->landMaterialComplete = g->groundMaterialComplete;
  }
  if (const MaterialRef& laid = level.board().detachMaterial)
    switcher->themedMaterials.push_back({laid, "_Color", &Palette::colPieceOuter});
  if (Renderer* band = Named<Renderer>(scene, "PaletteBand"); band && band->sharedMaterial)
    switcher->themedMaterials.push_back(
        {band->sharedMaterial, "_Color", &Palette::colUIBack_Corners, 0.35f});
  if (Image* band = Named<Image>(scene, "BannerBand"))
    switcher->themedImages.push_back({band, &Palette::colUIBack_Corners, 0.6f});
}

}  // namespace

std::vector<std::string> SetUpThemes(Scene& scene, LMGeneration& level, GM& gm,
                                     const std::filesystem::path& contentDir) {
  ColorPalette* palette = ColorPalette::inst;
  if (!palette) palette = scene.CreateObject("ColorPalette")->AddComponent<ColorPalette>();
  palette->gm = &gm;
  std::vector<std::string> problems;
  LoadThemeContent(contentDir / "themes", *palette, &problems);
  WireSwitcher(scene, level);
  if (Camera* board = level.board().camera) {
    auto* sky = board->gameObject().AddComponent<GradientBackground>();
    sky->_camera = board;
    // The camera's background quad and the sky would each fill the screen behind the land. The
    // sky alone is drawn, in the quad's material, so the camera's fade of its background colours
    // still recolours the sky: one fill a frame, not two.
    if (CM* cm = CM::inst; cm && cm->camMeshRenderer) {
      sky->gradientMaterial = cm->camMeshRenderer->sharedMaterial;
      cm->camMeshRenderer->SetEnabled(false);
    }
  } else {
    Log::Error("Themes - the scene has no board camera for the sky gradient");
  }
  if (gm.isLoaded) palette->Initialise();
  return problems;
}

}  // namespace brevant
