// Building the play scene: templates dressed with their look, cameras, palette strip, services.
#include "flow/play_world.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <initializer_list>

#include "capture/capture_scene.h"
#include "flow/board_listeners.h"
#include "flow/boot_screen.h"
#include "flow/developer_keys.h"
#include "flow/game_audio.h"
#include "flow/game_reminders.h"
#include "flow/generation_world.h"
#include "flow/lm.h"
#include "flow/play_world_helps.h"
#include "flow/screen_cover.h"
#include "generation/generation_content.h"
#include "generation/generation_scene.h"
#include "persistence/gm.h"
#include "persistence/gm_host.h"
#include "persistence/service_settings.h"
#include "platform/headless/headless_driver.h"
#include "platform/local/file_notifications.h"
#include "platform/local/local_analytics.h"
#include "platform/local/local_game_services.h"
#include "platform/local/local_native_bridge.h"
#include "platform/local/local_rewarded_video.h"
#include "platform/localization/localization_store.h"
#include "platform/log.h"
#include "platform/math/mathf.h"
#include "platform/physics/box_collider.h"
#include "platform/render/camera.h"
#include "platform/render/mesh.h"
#include "platform/render/particles.h"
#include "platform/render/renderer.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "presentation/board_marker_colours.h"
#include "presentation/color_palette.h"
#include "presentation/drop_spot_look.h"
#include "presentation/theme_scene.h"
#include "presentation/ui_color_palette_switcher.h"
#include "puzzle/cm.h"
#include "puzzle/ground_piece.h"
#include "puzzle/hint_tile.h"
#include "puzzle/hole.h"
#include "puzzle/shape.h"
#include "puzzle/shape_content.h"
#include "puzzle/slot.h"
#include "ui/hud/game_ui.h"
#include "ui/hud/keyboard_play.h"
#include "ui/hud/ui_score.h"
#include "ui/menus/menus_layout.h"
#include "ui/panels/panel_tutorial.h"
#include "ui/panels/tutorial_prompts.h"
#include "ui/screens/daily_screens.h"
#include "ui/screens/flow_panels.h"
#include "ui/screens/screens_ui.h"
#include "ui/screens/ui_next_hole.h"
#include "ui/text/language_fonts.h"
#include "ui/widgets/screen_shape_layout.h"

namespace brevant {
namespace {

constexpr int kSlotCount = 5;
// The palette strip lives far below the board, seen only by the palette camera.
const Vector3 kPaletteCentre{0, -300, 0};
const Vector3 kCameraDirection{6, -7, 6};  // both cameras look along the board's diagonal
constexpr float kCameraPullBack = 40;

// A box mesh spanning x and z in [-half, half] and y in [bottom, 0]: a tile whose top is ground.
MeshRef Slab(const std::string& name, float half, float bottom) {
  auto m = std::make_shared<Mesh>(*Mesh::Box());
  m->name = name;
  for (Vector3& v : m->vertices) v = {v.x * 2 * half, v.y > 0 ? 0.0f : bottom, v.z * 2 * half};
  return m;
}

// A unit square lying flat at height y, facing up: drawn just above the land it marks.
MeshRef LyingQuad(const std::string& name, float y) {
  auto m = std::make_shared<Mesh>(*Mesh::Quad());
  m->name = name;
  for (Vector3& v : m->vertices) v = {v.x, y, v.y};
  for (Vector3& n : m->normals) n = {0, 1, 0};
  return m;
}

// Rectangles lying flat at height y in one mesh, each {centre x, centre z, width, depth}, the
// whole turned about the vertical by `turnDegrees`.
MeshRef LyingRectangles(const std::string& name, float y,
                        std::initializer_list<std::array<float, 4>> rects, float turnDegrees = 0) {
  const MeshRef unit = LyingQuad(name, y);
  auto m = std::make_shared<Mesh>();
  m->name = name;
  const float c = std::cos(turnDegrees * kDeg2Rad), s = std::sin(turnDegrees * kDeg2Rad);
  for (const auto& [x, z, w, d] : rects) {
    const auto base = static_cast<std::uint32_t>(m->vertices.size());
    for (const Vector3& v : unit->vertices) {
      const float px = x + v.x * w, pz = z + v.z * d;
      m->vertices.push_back({px * c - pz * s, y, px * s + pz * c});
    }
    m->normals.insert(m->normals.end(), unit->normals.begin(), unit->normals.end());
    m->uvs.insert(m->uvs.end(), unit->uvs.begin(), unit->uvs.end());
    for (std::uint32_t i : unit->indices) m->indices.push_back(base + i);
  }
  return m;
}

// A quad lying flat on the ground, facing up.
GameObject* FlatQuad(Scene& scene, const std::string& name, Transform* parent, float size,
                     MaterialRef m, const char* layer) {
  GameObject* o = scene.CreateObject(name, parent);
  o->layer = Layers::NameToLayer(layer);
  o->transform().SetLocalRotation(Quaternion::Euler(90, 0, 0));
  o->transform().SetLocalScale({size, size, 1});
  auto* r = o->AddComponent<Renderer>();
  r->mesh = Mesh::Quad();
  r->sharedMaterial = std::move(m);
  return o;
}

void DressTemplates(Scene& scene, LM& lm, const Palette& theme) {
  // Land: an interior tile is a thin slab; one with an open edge shows a deeper side.
  auto land = MakeMaterial("Land", theme.colLand);
  auto landComplete = MakeMaterial("LandComplete", theme.colLandComplete);
  lm.landMaterial = lm.landSideMaterial = land;
  MeshRef edge = Slab("LandEdge", 0.48f, -0.45f), plain = Slab("LandPlain", 0.48f, -0.12f);
  for (GameObject* t : {lm.groundPiece, lm.bridgePiece}) {
    auto* r = t->AddComponent<Renderer>();
    r->mesh = edge;
    r->sharedMaterial = land;
    r->staticBatching = true;  // land is drawn a few merged meshes to a hole
    if (auto* g = t->GetComponent<GroundPiece>()) {
      g->groundRenderer = r;
      g->groundMesh = r;
      g->groundMaterial = land;
      g->groundMaterialComplete = landComplete;
      g->landMeshes = {edge, plain};
    }
  }
  // Start and end markers: tinted squares a hair above the land, drawn by the markers' own
  // renderers so the theme's start colour reaches them.
  MeshRef markerMesh = LyingQuad("MarkerQuad", 0.012f);
  for (Vector3& v : markerMesh->vertices) v = {v.x * 0.9f, v.y, v.z * 0.9f};
  // Each carries a mark of its own shape, so that they tell apart without their colours (to
  // colour-blind eyes, on a theme whose colours come close): a hollow square on the start, a
  // filled one on the end (seen from the board camera, both stand on a corner).
  // Hole::SetStartEndColours gives the marks a lightness against their tile.
  const MeshRef startMark = LyingRectangles("StartMark", 0.014f,
                                            {{0, 0.25f, 0.62f, 0.12f},
                                             {0, -0.25f, 0.62f, 0.12f},
                                             {0.25f, 0, 0.12f, 0.38f},
                                             {-0.25f, 0, 0.12f, 0.38f}});
  const MeshRef endMark = LyingRectangles("EndMark", 0.014f, {{0, 0, 0.44f, 0.44f}});
  if (Hole* h = lm.holeTemplate->GetComponent<Hole>()) {
    for (Transform* marker : {h->startPosition, h->endPosition}) {
      GameObject& m = marker->gameObject();
      m.layer = Layers::NameToLayer("Markers");
      auto* r = m.AddComponent<Renderer>();
      r->mesh = markerMesh;
      r->sharedMaterial = MakeMaterial(m.name, theme.colStart, "Unlit");
      GameObject* mark = scene.CreateObject(Hole::kMarkName, marker);
      mark->layer = m.layer;
      auto* markRenderer = mark->AddComponent<Renderer>();
      markRenderer->mesh = marker == h->startPosition ? startMark : endMark;
      markRenderer->sharedMaterial = MakeMaterial(m.name + "Mark", Color::White(), "Unlit");
    }
  }
  // Hint tiles: a faint square that drops into place.
  if (HintTile* hint = lm.hintTileTemplate->GetComponent<HintTile>()) {
    auto m =
        MakeMaterial("Hint", MarkerColoursFor(theme).hintTile.WithAlpha(kHintTileAlpha), "Unlit");
    GameObject* look = FlatQuad(scene, "HintLook", hint->hintTransform, 0.9f, m, "Markers");
    look->transform().SetLocalPosition({0, 0.02f, 0});
    hint->hintVisual = look->GetComponent<Renderer>();
  }
}

void BuildMarkersAndPuffs(Scene& scene, LM& lm, const Palette& theme) {
  const BoardMarkerColours markers = MarkerColoursFor(theme);
  lm.possibleMoveMaterial = MakeMaterial("PossibleMove", Color::White(), "Unlit");
  lm.possibleMoveMaterial->SetColor("_TintColor", markers.rollMarker.WithAlpha(0));
  lm.possibleDestinationMaterial = MakeMaterial("PossibleDestination", Color::White(), "Unlit");
  lm.possibleDestinationMaterial->SetColor("_TintColor", markers.dropSpot.WithAlpha(0));
  lm.possibleMoveColor = markers.rollMarker;
  lm.possibleDestinationColor = markers.dropSpot;
  lm.hintTileColour = markers.hintTile;
  lm.detachMaterial = MakeMaterial("Laid", theme.colPieceOuter);
  lm.detachMaterial->SetFloat("_DoubleSided", 1);
  lm.possibleDestinationMaterial->SetFloat("_DoubleSided", 1);
  GameObject* marker = scene.CreateObject("Possible Move");
  marker->layer = Layers::NameToLayer("Markers");
  FlatQuad(scene, "Look", &marker->transform(), 0.8f, lm.possibleMoveMaterial, "Markers");
  marker->SetActive(false);
  lm.possibleMoves.push_back(&marker->transform());
  GameObject* puffs = scene.CreateObject("UnusedPiecesParticle");
  auto* emitter = puffs->AddComponent<ParticleEmitter>();
  emitter->sharedMaterial = MakeMaterial("Puff", Color::White(), "Particle");
  lm.unusedPiecesParticle = emitter;
}

// The start tile's ring and the dragged shape's footprint, in the drop colour.
void BuildDropSpotLook(Scene& scene, GameObject& manager) {
  auto* look = manager.AddComponent<DropSpotLook>();
  look->cellMaterial = MakeMaterial("DropFootprint", Color::Black().WithAlpha(0), "Unlit");
  look->ringMaterial = MakeMaterial("DropRing", Color::White().WithAlpha(0), "Unlit");
  // Five cells: the largest footprint a shape lays.
  for (int i = 0; i < 5; ++i) {
    GameObject* cell =
        FlatQuad(scene, "DropFootprint", nullptr, 0.9f, look->cellMaterial, "Markers");
    cell->SetActive(false);
    look->cells.push_back(&cell->transform());
  }
  GameObject* ring = scene.CreateObject("DropRing");
  ring->layer = Layers::NameToLayer("Markers");
  auto* r = ring->AddComponent<Renderer>();
  r->mesh = LyingRectangles("DropRing", 0,
                            {{0, 0.47f, 1.06f, 0.12f},
                             {0, -0.47f, 1.06f, 0.12f},
                             {0.47f, 0, 0.12f, 0.82f},
                             {-0.47f, 0, 0.12f, 0.82f}});
  r->sharedMaterial = look->ringMaterial;
  ring->SetActive(false);
  look->startRing = &ring->transform();
}

CM* BuildBoardCamera(Scene& scene, LM& lm, const Palette& theme) {
  GameObject* rig = scene.CreateObject("CamMove");
  GameObject* shift = scene.CreateObject("CamShift", &rig->transform());
  shift->transform().SetLocalPosition(CM::HoleShift(3));
  GameObject* camObject = scene.CreateObject("BoardCamera", &shift->transform());
  camObject->transform().SetRotation(Quaternion::LookRotation(kCameraDirection));
  // Back along its own line of sight: an orthographic view is unchanged by it, and land on the
  // near side of the rig stays in front of the near plane.
  camObject->transform().SetLocalPosition(-kCameraDirection.Normalized() * kCameraPullBack);
  auto* camera = camObject->AddComponent<Camera>();
  camera->orthographicSize = 9;
  camera->nearClipPlane = 0.3f;
  camera->farClipPlane = 200;
  camera->depth = 0;
  camera->backgroundColor = theme.colGradientBottom;
  camera->cullingMask = kAllLayers & ~Layers::GetMask({PALLETTE_SHAPES_LAYER, "UI"});
  GameObject* background = scene.CreateObject("CamMesh", &camObject->transform());
  background->layer = Layers::NameToLayer("Background");
  background->transform().SetLocalPosition({0, 0, 150});
  auto* bg = background->AddComponent<Renderer>();
  bg->mesh = Mesh::Quad();
  bg->sharedMaterial = MakeMaterial("Gradient", theme.colGradientTop, "Gradient");
  bg->sharedMaterial->SetColor("_FogColor", theme.colGradientBottom);

  GameObject* manager = scene.CreateObject("CM");
  CM* cm = manager->AddComponent<CM>();
  cm->_camera = camera;
  cm->camMove = &rig->transform();
  cm->camShift = &shift->transform();
  cm->camMesh = &background->transform();
  cm->camMeshRenderer = bg;
  lm.camera = camera;
  lm.worldFinger = &scene.CreateObject("WorldFinger")->transform();
  lm.worldFingerPos = &scene.CreateObject("WorldFingerPos")->transform();
  return cm;
}

void BuildPalette(Scene& scene, LM& lm, const Palette& theme) {
  GameObject* strip = scene.CreateObject("Palette");
  strip->transform().SetPosition(kPaletteCentre);
  GameObject* root = scene.CreateObject("PaletteRoot", &strip->transform());
  root->transform().SetLocalPosition({0, kPaletteStartY, 0});
  lm.paletteRoot = &root->transform();
  // The strip runs along the camera's right axis, so its slots line up across the screen.
  Vector3 across = Vector3{1, 0, -1}.Normalized() * 3.2f;
  GameObject* start = scene.CreateObject("StripStart", &root->transform());
  start->transform().SetLocalPosition(-across);
  GameObject* end = scene.CreateObject("StripEnd", &root->transform());
  end->transform().SetLocalPosition(across);
  for (int i = 0; i < kSlotCount; ++i) {
    GameObject* holder = scene.CreateObject("SlotHolder", &root->transform());
    auto* slot = holder->AddComponent<Slot>();
    slot->slotID = i;
    slot->_slotTransform = &holder->transform();
    slot->_start = &start->transform();
    slot->_end = &end->transform();
    lm.uiSlots.push_back(slot);
  }
  GameObject* camObject = scene.CreateObject("PaletteCamera");
  camObject->transform().SetPosition(kPaletteCentre + Vector3{0, 0.5f, 0} -
                                     kCameraDirection.Normalized() * 40);
  camObject->transform().SetRotation(Quaternion::LookRotation(kCameraDirection));
  auto* camera = camObject->AddComponent<Camera>();
  camera->orthographicSize = 1.9f;
  camera->farClipPlane = 100;
  camera->depth = 1;
  camera->clearFlags = CameraClear::Depth;
  camera->cullingMask = Layers::GetMask({PALLETTE_SHAPES_LAYER});
  camera->rect = {0, 0, 1, kPaletteScreenShare};
  lm.paletteCamera = camera;
  lm.palletteShapeMask = Layers::GetMask({PALLETTE_SHAPES_LAYER});
  // A soft band behind the slots, so the strip reads apart from the board it overlaps. It fills
  // the camera's view on any screen up to 16 times wider than the strip is tall (the viewport
  // cuts the rest); it has no collider, so picks pass it by.
  GameObject* band = scene.CreateObject("PaletteBand", &camObject->transform());
  band->layer = Layers::NameToLayer(PALLETTE_SHAPES_LAYER);
  band->transform().SetLocalPosition({0, 0, 90});
  float bandHeight = 2 * camera->orthographicSize;
  band->transform().SetLocalScale({bandHeight * 16, bandHeight, 1});
  auto* bandLook = band->AddComponent<Renderer>();
  bandLook->mesh = Mesh::Quad();
  bandLook->sharedMaterial =
      MakeMaterial("PaletteBand", theme.colUIBack_Corners.WithAlpha(0.35f), "Unlit");
}

}  // namespace

PlayWorld::~PlayWorld() = default;

std::unique_ptr<PlayWorld> PlayWorld::Create(const PlayWorldOptions& options, std::string& error) {
  auto content = LoadGameContent(options.contentDir, error);
  if (!content) return nullptr;
  std::unique_ptr<PlayWorld> w(new PlayWorld());
  auto services = std::make_unique<LocalGameServices>(options.cloudDir);
  // A cloud folder that can hold nothing would play a whole session whose cloud saves all fail.
  if (!services->FolderProblem().empty()) {
    error = services->FolderProblem();
    return nullptr;
  }
  w->services_ = std::move(services);
  w->bridge_ = std::make_unique<LocalNativeBridge>(options.launcher, options.shareFolder);
  w->analytics_ = std::make_unique<LocalAnalytics>(options.dataDir / "analytics.jsonl");
  w->videos_ = std::make_unique<LocalRewardedVideo>(options.breakSeconds, options.rewardedVideos);
  GmOptions gmOptions{options.dataDir, w->services_.get(), options.clock};
  gmOptions.platform.preferences = options.preferences;
  gmOptions.platform.bridge = w->bridge_.get();
  gmOptions.platform.analytics = w->analytics_.get();
  gmOptions.platform.localize = LMLocalization::GetLocalizedStringRaw;
  // Shipped content the game cannot play without is a reason not to start, named; only a
  // settings file left out of a folder of content falls back to the defaults.
  const std::filesystem::path settingsFile = options.contentDir / "settings.json";
  std::string settingsError;
  if (auto settings = LoadServiceSettings(settingsFile, settingsError))
    gmOptions.platform.settings = std::move(*settings);
  else if (!std::filesystem::exists(settingsFile))
    Log::Warning("PlayWorld - service settings not read, using the defaults: " + settingsError);
  else {
    error = settingsError;
    return nullptr;
  }
  if (options.editSettings) options.editSettings(gmOptions.platform.settings);
  if (const auto& refused = LocalizationStore::Instance().refused(); !refused.empty()) {
    error = refused.front();
    return nullptr;
  }
  w->gm_ = std::make_unique<GM>(std::move(gmOptions));
  w->scene_ = std::make_unique<Scene>();
  Scene& scene = *w->scene_;

  scene.CreateObject("ColorPalette")->AddComponent<ColorPalette>();
  const Palette& theme = ColorPalette::Current();
  if (!AddGameAudio(scene, *w->gm_, options.contentDir, error)) return nullptr;
  const GameUi ui = BuildGameUi(scene, theme);
  BuildDailyScreens(scene, theme);
  auto* tutorial = scene.CreateObject("Panel_Tutorial")->AddComponent<Panel_Tutorial>();
  // The game manager comes before the level manager, so its start-up runs first in every frame.
  scene.CreateObject("GM")->AddComponent<GMHost>()->gm = w->gm_.get();
  w->notifications_ = std::make_unique<FileNotifications>(options.dataDir / kReminderFileName);
  AddGameReminders(scene, *w->gm_, *w->notifications_, options.desktopNotify);
  scene.CreateObject("Screens");
  const ScreensUi screensUi = BuildScreensUi(scene, theme, *w->gm_);
  ui.hud->boardCovered = [] { return UINextHole::inst && UINextHole::inst->isOpen; };
  const Menus menus = BuildMenus(scene, *w->gm_, *ui.hud, theme);

  GameObject* manager = scene.CreateObject("LM");
  LM& lm = *manager->AddComponent<LM>();
  w->lm_ = &lm;
  lm.gm = w->gm_.get();
  lm.saveData = &w->gm_->saveData;
  lm.runsLevelFlow = true;
  lm.skipSplash = options.skipSplash;
  ListenToBoard(lm);
  // The settings' campaign and daily buttons.
  if (Panel_Settings::inst) {
    Panel_Settings::inst->switchToDaily = [&lm] { lm.SwitchToDaily(); };
    Panel_Settings::inst->switchToCampaign = [&lm] { lm.SwitchToCampaign(); };
  }
  // The introduction takes the splash's logo away as its first line comes in.
  if (Panel_Intro::inst)
    Panel_Intro::inst->hideLogo = [&lm] {
      if (lm.logo) lm.logo->alpha = 0;
    };
  lm.worldPivot = &scene.CreateObject("WorldPivot")->transform();
  BuildMarkersAndPuffs(scene, lm, theme);
  ShapeMaterials materials{MakeMaterial("ShapeOuter", theme.colPieceOuter),
                           MakeMaterial("ShapeInner", theme.colPieceInner)};
  // Laid faces lie face down on the land: the outer material shows from both sides.
  materials.external->SetFloat("_DoubleSided", 1);
  std::vector<Shape*> shapes = BuildShapeTemplates(scene, content->shapes, materials);
  SetUpGenerationScene(scene, lm, content->generation, shapes);
  DressTemplates(scene, lm, theme);
  w->cm_ = BuildBoardCamera(scene, lm, theme);
  std::vector<ThemedImage> themed = BuildCapture(scene, lm, lm);
  if (screensUi.nextHole)
    for (const ThemedImage& t : ConnectShare(*screensUi.nextHole)) themed.push_back(t);
  BuildPalette(scene, lm, theme);
  // The board camera keeps the start, the end and the shape in play clear of the interface.
  const PlayScreenParts parts{
      ui.headingBand, ui.hud, menus.bottomRow,
      Panel_Settings::inst ? Panel_Settings::inst->buttonRootShown : Vector2{}, lm.paletteCamera};
  w->cm_->coveredScreen = [parts] { return MeasureCover(parts); };
  for (const ThemedImage& t : BuildTutorialPrompts(scene, *tutorial, lm.camera, theme))
    themed.push_back(t);
  for (const ThemedImage& t : BuildBootScreen(scene, lm, theme)) themed.push_back(t);
  manager->AddComponent<DeveloperKeys>();
  BuildHelps(scene, lm, *w->gm_, *ui.hud, *w->videos_, theme);
  manager->AddComponent<KeyboardPlay>();
  BuildDropSpotLook(scene, *manager);
  std::string fontError;
  bool fontsFileDamaged = false;
  if (auto fonts = LoadLanguageFonts(options.contentDir / "fonts.json", fontError,
                                     FontFinder::System(), &fontsFileDamaged)) {
    lm.defaultFont = fonts->defaultFont;
    lm.overrideFonts = fonts->overrideFonts;
  } else if (fontsFileDamaged && std::filesystem::exists(options.contentDir / "fonts.json")) {
    // The list itself is damaged: shipped content the game does not start without.
    error = fontError;
    return nullptr;
  } else {
    Log::Warning("PlayWorld - no language fonts: " + fontError);
  }
  // The saved language (or, with none chosen, the one the store started in) is applied as the
  // save loads; it raises no change event.
  w->gm_->hooks.applyLanguage = [lmp = &lm](SaveData& save) {
    lmp->SwitchLanguage(static_cast<LanguageCode>(save.opt_launguage));
  };

  w->gm_->levelState = [lmp = &lm] {
    LevelSaveView view;
    for (Hole* h : lmp->currentHoles)
      if (h && !h->gameObject().destroyed())
        view.campaignHoles.push_back(
            {h->hole, false, h->complete, h->holeBonusesAwarded, true, h->shrinkPositions});
    if (const Hole* d = lmp->currentDaily; d && !d->gameObject().destroyed())
      view.dailyHole =
          HoleSaveView{d->hole, true, d->complete, d->holeBonusesAwarded, true, d->shrinkPositions};
    return view;
  };
  w->gm_->hooks.onReset = [wp = w.get()] { wp->resetRequested_ = true; };
  // The saved theme is chosen once the game manager's start-up has loaded the save.
  if (const std::vector<std::string> problems = SetUpThemes(scene, lm, *w->gm_, options.contentDir);
      !problems.empty()) {
    error = problems.front();
    return nullptr;
  }
  if (UIColorPaletteSwitcher* switcher = UIColorPaletteSwitcher::inst)
    switcher->themedImages.insert(switcher->themedImages.end(), themed.begin(), themed.end());
  return w;
}

void PlayWorld::StartOnHole(int n, bool resumeSaved) {
  lm_->developerStartHole = n;
  lm_->developerKeepsMoves = resumeSaved;
}

void PlayWorld::StartOnDaily(std::optional<CalendarDate> date) {
  lm_->developerStartsDaily = true;
  lm_->developerDailyDate = date;
}

bool PlayWorld::StartCampaignHole(int n, bool resumeSaved) {
  StartOnHole(n, resumeSaved);
  HeadlessDriver driver(*scene_);
  const LM& lm = *lm_;
  const bool ready = driver.RunUntil(
      [&lm] { return lm.state == GameState::Playing && !lm.rebuildingLevel && lm.currentHole; },
      60 * 60);
  if (!ready)
    Log::Error("PlayWorld - campaign hole " + std::to_string(n) + " did not become playable");
  return ready;
}

}  // namespace brevant
