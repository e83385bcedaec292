// A busy level in the world step: the player, 12 enemies of every kind, 6 hazards, 10 mines
// and 30 crates, all awake and fighting (line-of-sight and look-ahead rays, shells, chain-gun
// bullets, blasts, explosions and their effects). One 16 ms frame per measurement, median in
// microseconds. Usage: dustrunner_bench_busy_level [benchmark flags]; run it from the game
// folder, where the definitions and meshes are.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

#include "objects/game_node.h"
#include "shell/game.h"
#include "shell/game_random.h"

Game game{Game::Headless{}};

namespace {

using Clock = std::chrono::steady_clock;

struct Placement {
  const char* definition;
  double x, y, angle;
};

// The player in the middle of a 40 x 40 arena, ringed by enemies that all see him.
const Placement busyLevel[] = {
    {"EnemyTurret", -14, 14, 135},    {"EnemyTurret", 14, 14, 225},
    {"EnemyTurret", 0, -16, 0},       {"EnemyMGTurret", -16, 0, 90},
    {"EnemyMGTurret", 16, 0, 270},    {"EnemyMGTurret", 0, 16, 180},
    {"EnemyHoverTank", -10, -10, 45}, {"EnemyHoverTank", 10, -10, 315},
    {"EnemyHoverTank", -6, 10, 150},  {"EnemyDozer", 10, 8, 240},
    {"EnemyDozer", -12, -4, 80},      {"EnemyBossTank", 8, -18, 0},
    {"SpikeTrap", -4, 4, 0},          {"SpinningBlade", 5, 5, 0},
    {"WreckingBall", -5, -5, 0},      {"Coil", 6, -6, 0},
    {"Blower", -18, -18, 45},         {"SpikeTrap", 3, -9, 0},
};

/// Clears the world and builds the busy level through the factory, as a level file would.
void buildBusyLevel() {
  game.clearLevel();
  game.gravity = 0;
  game.groundFriction = 0.002;
  gameSeed(7);
  for (const Placement& p : busyLevel) game.createNode(p.definition, Vec3d(p.x, p.y, 0), p.angle, nullptr);
  for (int i = 0; i < 10; ++i) {
    const double a = i * 36.0;
    game.createNode("Mine", Vec3d(7 * std::sin(a) + 1, 7 * std::cos(a) - 1, 0), 0, nullptr);
  }
  for (int i = 0; i < 30; ++i)
    game.createNode("Crate", Vec3d(-15 + (i % 6) * 6, -13 + (i / 6) * 6.5, 0), i * 12.0, nullptr);
  game.createNode("PlayerHoverTank", Vec3d(0, 0, 0), 0, nullptr);
  // Fire and turn on the spot the whole time, as a player in the thick of it would.
  game.forceWindowActive = true;
  game.receiver.keys[game.keyMap.fire] = true;
  game.receiver.keys[game.keyMap.turnRight] = true;
}

/// One 16 ms frame of the busy level. The level is rebuilt every 250 frames (4 s), outside the
/// timing, so that enemies, mines and the player are all still there and fighting.
void busyLevelFrame(benchmark::State& state) {
  game.frameMillis = 16;
  std::vector<double> micros;
  int frame = 0;
  int bodies = 0;
  for (auto _ : state) {
    if (frame % 250 == 0) {
      state.PauseTiming();
      buildBusyLevel();
      // Let the tank drop in and the battle start.
      for (int i = 0; i < 60; ++i) game.stepWorld();
      bodies = game.activeNodes.count;
      state.ResumeTiming();
    }
    ++frame;
    const auto start = Clock::now();
    game.stepWorld();
    micros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
  }
  std::sort(micros.begin(), micros.end());
  state.counters["median_us"] = micros.empty() ? 0 : micros[micros.size() / 2];
  state.counters["p90_us"] = micros.empty() ? 0 : micros[micros.size() * 9 / 10];
  state.counters["active_bodies"] = bodies;
  game.clearLevel();
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::RegisterBenchmark("BusyLevel/12enemies6hazards10mines30crates/frame16ms", busyLevelFrame)
      ->Iterations(5000)
      ->Unit(benchmark::kMicrosecond);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
