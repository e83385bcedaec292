// The cost of effects in the world step: a frame with 1,000 live effects, and a minute of
// effects spawned and removed at 500 a second (the frame time must stay flat).
// Usage: dustrunner_bench_effects [benchmark flags]; run it from the game folder so the
// effect textures load as in the game.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "effects/effect_spawning.h"
#include "effects/fx_nodes.h"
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

/// A mix like a battle's: fireballs, dust, flares, sparks and puffs, spread over a patch of ground.
void spawnOne(int k) {
  const Vec3d at((gameRand() % 400) / 10.0, (gameRand() % 400) / 10.0, -(gameRand() % 20) / 10.0);
  switch (k % 6) {
    case 0:
      spawnEffect(new FXExplosionNode(at, 10));
      break;
    case 1:
      spawnEffect(new FXDustNode(at, Vec3d(0.001, 0, -0.03)));
      break;
    case 2:
      spawnEffect(new FXBlastFlareNode(at));
      break;
    case 3:
      spawnEffect(new FXSparkNode(at, 1 + k % 3, "O"));
      break;
    case 4:
      spawnEffect(new FXPuffNode(at, Vec3d(0, 0.002, -0.002), 2));
      break;
    default:
      spawnEffect(new FXBlastWaveNode(at, Vec3d(1, 0, 0), 0.01, 2));
      break;
  }
}

/// One 16 ms frame of the world step with 1,000 live effects; the list is topped up to 1,000
/// between frames, outside the timing.
void thousandEffects(benchmark::State& state) {
  game.clearLevel();
  gameSeed(1);
  game.frameMillis = 16;
  int k = 0;
  std::vector<double> micros;
  for (auto _ : state) {
    while (game.effectNodes.count < 1000) spawnOne(k++);
    const auto start = Clock::now();
    game.stepWorld();
    micros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
  }
  state.counters["median_us"] = median(micros);
  state.counters["effects"] = 1000;
  game.clearLevel();
}

/// A minute of 16 ms frames (3,750) spawning 8 effects a frame, 500 a second, which die and
/// are removed as they age. Frame = spawning + world step. Reports the median of the first
/// and of the last second, and the live count they settle at.
void churn(benchmark::State& state) {
  for (auto _ : state) {
    game.clearLevel();
    gameSeed(2);
    game.frameMillis = 16;
    const int frames = 60 * 1000 / 16;
    const int perSecond = 1000 / 16;
    std::vector<double> micros;
    int k = 0;
    for (int f = 0; f < frames; ++f) {
      const auto start = Clock::now();
      for (int i = 0; i < 8; ++i) spawnOne(k++);
      game.stepWorld();
      micros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    }
    const double first =
        median(std::vector<double>(micros.begin() + perSecond, micros.begin() + 2 * perSecond));
    const double last = median(std::vector<double>(micros.end() - perSecond, micros.end()));
    state.counters["second2_median_us"] = first;
    state.counters["last_second_median_us"] = last;
    state.counters["growth"] = first > 0 ? last / first : 0;
    state.counters["live_effects"] = game.effectNodes.count;
  }
  game.clearLevel();
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::RegisterBenchmark("Effects/1000live/frame16ms", thousandEffects)
      ->Iterations(3000)
      ->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("Effects/500perSecond/oneMinute", churn)
      ->Iterations(1)
      ->Unit(benchmark::kMillisecond);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
