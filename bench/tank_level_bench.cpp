// The world step on a fighting level: the player's tank, 40 crates, 10 destructible walls and
// 20 live air-blast lobes pushing them about (with the dust they raise). One 16 ms frame per
// measurement; the median is the figure. Run from a built game folder, where the shipped
// definitions are:
//   cd build-bench/game && ../bench/dustrunner_bench_tank_level
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

#include "effects/effect_spawning.h"
#include "objects/shots.h"
#include "shell/game.h"
#include "shell/game_random.h"

Game game{Game::Headless{}};

namespace {

using Clock = std::chrono::steady_clock;

double median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

double randomIn(double low, double high) { return low + gameRandUnit() * (high - low); }

/// The tank in the middle of a 40 x 40 field, crates in a loose grid around it, walls in a
/// ring; gravity and friction as the shipped levels have them.
void buildLevel() {
  game.clearLevel();
  game.gravity = 0;
  game.groundFriction = 0.002;
  game.createNode("PlayerHoverTank", Vec3d(0, 0, 0), 0, nullptr);
  for (int i = 0; i < 40; ++i)
    game.createNode("Crate", Vec3d((i % 8) * 4.5 - 15.75, (i / 8) * 4.5 - 9 + (i / 8 >= 2 ? 4.5 : 0), 0),
                    i * 37 % 360, nullptr);
  for (int i = 0; i < 10; ++i) {
    const double a = i * 36.0;
    game.createNode("Wall",
                    Vec3d(20 * std::sin(a * 3.14159265 / 180), 20 * std::cos(a * 3.14159265 / 180), 0),
                    a + 90, nullptr);
  }
}

/// Keeps 20 blast lobes flying over the field, each as the player's gun launches its centre
/// lobe, from a random place in a random direction.
void topUpBlasts() {
  while (game.forceNodes.count < 20)
    addOrDiscard(game.forceNodes, new BlastNode(Vec3d(randomIn(-15, 15), randomIn(-15, 15), 0),
                                                randomIn(0, 360), 0.06, 0.2, 0.0025, -0.003));
}

void fightingLevel(benchmark::State& state) {
  gameSeed(3);
  buildLevel();
  game.frameMillis = 16;
  std::vector<double> micros;
  int frame = 0;
  double effects = 0;
  for (auto _ : state) {
    // Blasts scatter the crates over time; set the level up again now and then.
    if (++frame % 600 == 0) buildLevel();
    effects += game.effectNodes.count;
    topUpBlasts();
    const auto start = Clock::now();
    game.stepWorld();
    micros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
  }
  state.counters["median_us"] = median(micros);
  state.counters["active"] = game.activeNodes.count;
  state.counters["effects_mean"] = frame > 0 ? effects / frame : 0;
  game.clearLevel();
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::RegisterBenchmark("TankLevel/40crates10walls20blasts/frame16ms", fightingLevel)
      ->Iterations(6000)
      ->Unit(benchmark::kMicrosecond);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
