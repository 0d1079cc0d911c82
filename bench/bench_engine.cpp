// Engine layer costs that play and generation lean on: downward probes among many tiles, and
// a frame of a scene full of objects.
#include <benchmark/benchmark.h>

#include "platform/physics/box_collider.h"
#include "platform/physics/physics.h"
#include "platform/scene/scene.h"

namespace brevant {
namespace {

// Five holes' worth of land: 5 parents with 600 unit tiles each, like the campaign window.
void BuildBoard(Scene& scene) {
  for (int h = 0; h < 5; ++h) {
    GameObject* hole = scene.CreateObject("hole");
    hole->transform().SetPosition({0, 0, static_cast<float>(h * 30)});
    for (int x = -10; x < 10; ++x)
      for (int z = 0; z < 30; ++z) {
        GameObject* tile = scene.CreateObject("tile", &hole->transform());
        tile->transform().SetLocalPosition({static_cast<float>(x), -0.5f, static_cast<float>(z)});
        tile->tag = "Ground";
        tile->AddComponent<BoxCollider>();
      }
  }
}

void BM_DownwardProbe(benchmark::State& state) {
  Scene scene;
  BuildBoard(scene);
  int i = 0;
  for (auto _ : state) {
    float x = static_cast<float>(i % 20 - 10), z = static_cast<float>((i * 7) % 150);
    auto hit = scene.physics().Raycast({x, 1, z}, Vector3::Down(), 3);
    benchmark::DoNotOptimize(hit);
    ++i;
  }
}
BENCHMARK(BM_DownwardProbe);

void BM_WorldPositionOfChild(benchmark::State& state) {
  Scene scene;
  BuildBoard(scene);
  std::vector<GameObject*> objects = scene.Objects();
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(objects[i % objects.size()]->transform().position());
    ++i;
  }
}
BENCHMARK(BM_WorldPositionOfChild);

}  // namespace
}  // namespace brevant

BENCHMARK_MAIN();
