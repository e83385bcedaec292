// The world step on the reference arena scenes and on a typical level, one frame per
// measurement. Usage: dustrunner_bench_physics [scene folder] [benchmark flags]
// The scene folder defaults to ../shared/bench (run from the repository root).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/bench_scenes.h"
#include "shell/game.h"

Game game{Game::Headless{}};

namespace {

std::string sceneFolder = "../shared/bench";

/// Times `frames` frames one by one; reports the median and mean in microseconds.
void timeFrames(benchmark::State& state) {
  std::vector<double> micros;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    game.stepWorld();
    const auto end = std::chrono::steady_clock::now();
    micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
  }
  std::vector<double> sorted = micros;
  std::sort(sorted.begin(), sorted.end());
  double sum = 0;
  for (double m : micros) sum += m;
  state.counters["median_us"] = sorted.empty() ? 0 : sorted[sorted.size() / 2];
  state.counters["mean_us"] = micros.empty() ? 0 : sum / static_cast<double>(micros.size());
}

void arena(benchmark::State& state, int n) {
  const std::vector<SceneBox> boxes = readSceneFile(sceneFolder + "/scene_N" + std::to_string(n) + ".txt");
  if (boxes.empty()) {
    state.SkipWithError(("cannot read the scene file for N = " + std::to_string(n)).c_str());
    return;
  }
  // Count the pairs once on an identical run, outside the timing.
  buildArena(boxes, true);
  for (int i = 0; i < 100; ++i) game.stepWorld();
  const double before = contactsCounted();
  for (int i = 0; i < 2000; ++i) game.stepWorld();
  const double pairsPerFrame = (contactsCounted() - before) / 2000;

  buildArena(boxes, false);
  for (int i = 0; i < 100; ++i) game.stepWorld();
  timeFrames(state);
  state.counters["pairs_per_frame"] = pairsPerFrame;
  game.clearLevel();
}

void typicalLevel(benchmark::State& state) {
  buildTypicalLevel();
  for (int i = 0; i < 100; ++i) game.stepWorld();
  timeFrames(state);
  game.clearLevel();
}

}  // namespace

int main(int argc, char** argv) {
  // The first argument that is not a benchmark flag names the scene folder.
  std::vector<char*> args;
  for (int i = 0; i < argc; ++i) {
    if (i > 0 && argv[i][0] != '-')
      sceneFolder = argv[i];
    else
      args.push_back(argv[i]);
  }
  int count = static_cast<int>(args.size());
  struct Scene {
    const char* name;
    int n;
  };
  const Scene scenes[] = {{"Arena/N100", 100}, {"Arena/N300", 300}, {"Arena/N1000", 1000}};
  for (const Scene& scene : scenes)
    benchmark::RegisterBenchmark(scene.name, [n = scene.n](benchmark::State& s) { arena(s, n); })
        ->Iterations(2000)
        ->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("TypicalLevel/150bodies20fields", typicalLevel)
      ->Iterations(2000)
      ->Unit(benchmark::kMicrosecond);
  benchmark::Initialize(&count, args.data());
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
