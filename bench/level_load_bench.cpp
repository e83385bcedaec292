// Loading a level of 500 object lines whose meshes are already cached (the usual case after
// the first level). Run from a built game folder:
//   cd build-bench/game && ../bench/dustrunner_bench_level_load
#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "shell/game.h"

Game game{Game::Headless{}};

namespace {

const char* const kLevelName = "benchLevelLoad";

/// 500 objects spread over a field: crates (moving), rocks (obstacles) and dunes (scenery).
void writeLevel() {
  std::ostringstream level;
  level << "5e-05\n0.002\nEND";
  for (int i = 0; i < 500; ++i) {
    const char* definition = i % 5 < 3 ? "Crate" : i % 5 == 3 ? "RockA" : "Dune1";
    level << "\n"
          << definition << "(" << (i % 25) * 4 - 50 << "," << (i / 25) * 4 - 40 << ",0)" << (i * 37) % 360;
  }
  std::ofstream(std::string("LvlDat/") + kLevelName + ".kgl") << level.str();
}

void LoadLevel500(benchmark::State& state) {
  writeLevel();
  game.loadLevel(kLevelName);  // fills the mesh and texture caches
  const int built = game.activeNodes.count + game.inactiveNodes.count + game.sceneryNodes.count;
  for (auto _ : state) game.loadLevel(kLevelName);
  state.counters["objects"] = built;
  game.clearLevel();
  std::remove((std::string("LvlDat/") + kLevelName + ".kgl").c_str());
}
BENCHMARK(LoadLevel500)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
