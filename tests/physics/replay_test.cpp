#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>

#include "objects/node_factory.h"
#include "persistence/node_definition.h"
#include "physics/world_step.h"
#include "tests/physics/test_bodies.h"
#include "tests/support/test_random.h"

namespace {

/// A force body that circles the arena, pushing what it crosses.
class Sweeper : public GameNode {
 public:
  Sweeper(double x, double y, double heading) {
    position = Vec3d(x, y, 0);
    angle = heading;
    velocity = Vec3d(std::sin(heading), std::cos(heading), 0) * 0.01;
    shape.addVertex(0, 0);
    maxSpeed = -1;
    maxSpin = -1;
    noSpin = true;
    fieldRadial = x > 0;
    fieldStrength = 0.0004;
    fieldRadius = 1.5;
    fieldLift = -0.0005;
  }
  int stepUpdate(double) override {
    if (std::fabs(position.X) > 9 || std::fabs(position.Y) > 9) {
      velocity.X = -velocity.X;
      velocity.Y = -velocity.Y;
    }
    return 0;
  }
};

class Shot : public BulletNode {
 public:
  Shot(Vec3d at, Vec3d v) {
    position = at;
    velocity = v;
    shape.addVertex(0, 0);
    maxSpeed = -1;
    maxSpin = -1;
    damage = 2;
  }
  int onHit(GameNode*, irr::core::vector2d<double>) override {
    dead = true;
    return 0;
  }
};

NodeDefinition boxDefinition(const char* type, double w, double h, double mass) {
  NodeDefinition d;
  d.typeName = type;
  d.material.mass = mass;
  d.material.bounce = 0.6;
  d.material.grip = 0.4;
  d.material.drag = 1;
  d.material.spinDrag = 0.5;
  d.shape.addVertex(-w / 2, -h / 2);
  d.shape.addVertex(w / 2, -h / 2);
  d.shape.addVertex(w / 2, h / 2);
  d.shape.addVertex(-w / 2, h / 2);
  return d;
}

// A walled yard of crates, doors, pillars, a passive ghost and wandering force fields, built the
// way levels build them. `awkward` adds bodies that only the pair pass's corner cases see: a huge
// one, a fast one, one without a number for a position, and pairs of fixed, locked bodies.
void buildYard(unsigned seed, bool awkward) {
  // Each number is drawn in a statement of its own: the order in which a call's arguments are
  // worked out differs between compilers, and the scene must not.
  TestRandom rng(seed);
  auto uniform = [&](double lo, double hi) { return rng.uniform(lo, hi); };
  game.clearLevel();
  const NodeDefinition wallX = boxDefinition("Obstacle", 22, 1, 1),
                       wallY = boxDefinition("Obstacle", 1, 22, 1);
  buildNode("wall", wallX, Vec3d(0, 10.5, 0), 0, nullptr);
  buildNode("wall", wallX, Vec3d(0, -10.5, 0), 0, nullptr);
  buildNode("wall", wallY, Vec3d(10.5, 0, 0), 0, nullptr);
  buildNode("wall", wallY, Vec3d(-10.5, 0, 0), 0, nullptr);
  buildNode("pillar", boxDefinition("Obstacle", 1.5, 1.5, 1), Vec3d(3, 3, 0), 30, nullptr);
  for (int i = 0; i < 60; ++i) {
    const double w = uniform(0.4, 1.4);
    const double h = uniform(0.4, 1.4);
    const double mass = uniform(0.5, 3);
    const double x = uniform(-9, 9);
    const double y = uniform(-9, 9);
    const double angle = uniform(0, 360);
    buildNode("crate", boxDefinition("Crate", w, h, mass), Vec3d(x, y, 0), angle, nullptr);
    GameNode* crate = game.activeNodes.nodes[game.activeNodes.count - 1];
    const double vx = uniform(-0.01, 0.01);
    const double vy = uniform(-0.01, 0.01);
    crate->velocity = Vec3d(vx, vy, 0);
    crate->spin = uniform(-1, 1);
  }
  for (int i = 0; i < 4; ++i) {
    const double x = uniform(-8, 8);
    const double y = uniform(-8, 8);
    const double angle = uniform(0, 180);
    buildNode("door", boxDefinition("Door", 2.5, 0.3, 5), Vec3d(x, y, 0), angle, nullptr);
  }
  ProbeBody* ghost = new ProbeBody(Vec3d(-4, -4, 0), boxOutline(2, 2));
  ghost->passive = 1;
  ghost->damage = 0.1;
  game.activeNodes.add(ghost);
  for (int i = 0; i < 3; ++i) {
    const double x = uniform(-8, 8);
    const double y = uniform(-8, 8);
    const double heading = uniform(0, 6.28);
    game.forceNodes.add(new Sweeper(x, y, heading));
  }
  if (awkward) {
    ProbeBody* huge = new ProbeBody(Vec3d(0, 0, 0), boxOutline(6, 0.5));
    huge->mass = 50;
    game.activeNodes.add(huge);
    ProbeBody* fast = new ProbeBody(Vec3d(-8, 0, 0), boxOutline(0.5, 0.5));
    fast->velocity = Vec3d(0.3, 0.05, 0);
    game.activeNodes.add(fast);
    ProbeBody* lost = new ProbeBody(Vec3d(std::nan(""), 0, 0));
    lost->noSpin = true;
    lost->fixed = true;
    game.activeNodes.add(lost);
    for (int i = 0; i < 2; ++i) {
      ProbeBody* post = new ProbeBody(Vec3d(5 + i * 0.5, -5, 0));
      post->fixed = post->noSpin = true;
      game.activeNodes.add(post);
    }
    game.activeNodes.nodes[11]->owner = game.activeNodes.nodes[12];  // a shot and its shooter
  }
}

void fire(TestRandom& rng) {
  const double x = rng.uniform(-1, 1) * 9;
  const double vx = rng.uniform(-1, 1) * 0.1;
  game.sweptNodes.add(new Shot(Vec3d(x, -9.5, 0), Vec3d(vx, 0.4, 0)));
}

uint64_t hashWorld() {
  uint64_t h = 1469598103934665603ull;
  auto mix = [&](double value) {
    unsigned char bytes[sizeof value];
    std::memcpy(bytes, &value, sizeof value);
    for (unsigned char b : bytes) h = (h ^ b) * 1099511628211ull;
  };
  const NodeList* lists[] = {&game.activeNodes, &game.inactiveNodes, &game.forceNodes, &game.sweptNodes};
  for (const NodeList* list : lists) {
    mix(list->count);
    for (int i = 0; i < list->count; ++i) {
      const GameNode* n = list->nodes[i];
      for (double v : {n->position.X, n->position.Y, n->position.Z, n->velocity.X, n->velocity.Y,
                       n->velocity.Z, n->angle, n->spin, n->health})
        mix(v);
    }
  }
  return h;
}

class Replay : public WorldTest {};

// Any change in what the step does to bodies changes this number. When a change is meant,
// check the game still plays right, then put the new hash here.
TEST_F(Replay, FixedYardEndsInTheRecordedState) {
  buildYard(2024, false);
  TestRandom rng(99);
  const int frameLengths[] = {16, 17, 33, 9, 10, 16, 250, 16};
  for (int frame = 0; frame < 3000; ++frame) {
    game.frameMillis = frameLengths[frame % 8];
    if (frame % 25 == 0) fire(rng);
    game.stepWorld();
  }
  EXPECT_EQ(game.activeNodes.count, 65);
  EXPECT_EQ(hashWorld(), 0x8f1f3d187f183debull) << std::hex << hashWorld();
}

TEST_F(Replay, FastPairPassResolvesTheSamePairsInTheSameOrderAsThePlainLoop) {
  for (unsigned seed : {1u, 2u, 3u, 4u}) {
    uint64_t hashes[2];
    const PairPass passes[] = {PairPass::plain, PairPass::fast};
    for (int k = 0; k < 2; ++k) {
      buildYard(seed, true);
      TestRandom rng(seed);
      for (int step = 0; step < 1500; ++step) {
        if (step % 20 == 0) fire(rng);
        runSubStep(game, step % 7 == 0 ? 0.0 : 5.0, passes[k]);
      }
      hashes[k] = hashWorld();
    }
    EXPECT_EQ(hashes[0], hashes[1]) << "seed " << seed;
  }
}

// A heap with every body in reach of every other at first: each gather fills its partner list
// to the brim, and contacts move bodies out of their cells while the pass runs.
TEST_F(Replay, FastPairPassMatchesThePlainLoopInAHeap) {
  uint64_t hashes[2];
  const PairPass passes[] = {PairPass::plain, PairPass::fast};
  for (int k = 0; k < 2; ++k) {
    game.clearLevel();
    TestRandom rng(5);
    auto u = [&] { return rng.uniform(-0.2, 0.2); };
    for (int i = 0; i < 40; ++i) {
      const double x = u();
      const double y = u();
      const double angle = u() * 900;
      buildNode("crate", boxDefinition("Crate", 0.5, 0.5, 1), Vec3d(x, y, 0), angle, nullptr);
      const double vx = u();
      const double vy = u();
      game.activeNodes.nodes[game.activeNodes.count - 1]->velocity = Vec3d(vx, vy, 0) * 0.05;
    }
    for (int step = 0; step < 300; ++step) runSubStep(game, step % 5 == 0 ? 0.0 : 5.0, passes[k]);
    hashes[k] = hashWorld();
  }
  EXPECT_EQ(hashes[0], hashes[1]);
}

}  // namespace
