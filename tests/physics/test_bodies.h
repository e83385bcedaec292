/*
 * Shared fixtures for the physics tests. boxOutline builds a rectangle centred on the origin.
 * ProbeBody and ProbeBullet record every sub-step dt, hit and touch the world delivers. WorldTest
 * resets the global game around each test and adds bodies to its active or inactive list.
 */
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "objects/bullet_node.h"
#include "objects/game_node.h"
#include "shell/game.h"
#include "tests/support/reset_game.h"

/// An axis-aligned w x h outline centred on the body origin.
inline Polygon boxOutline(double w, double h) {
  Polygon p;
  p.addVertex(-w / 2, -h / 2);
  p.addVertex(w / 2, -h / 2);
  p.addVertex(w / 2, h / 2);
  p.addVertex(-w / 2, h / 2);
  return p;
}

/// A plain body that records what the step does to it.
class ProbeBody : public GameNode {
 public:
  // Unit mass with half bounce and grip. Negative maxSpeed and maxSpin mean no caps, as the
  // integration test expects.
  explicit ProbeBody(Vec3d at = Vec3d(0, 0, 0), Polygon outline = boxOutline(1, 1)) {
    position = at;
    shape = outline;
    mass = 1;
    bounce = 0.5;
    grip = 0.5;
    maxSpeed = -1;
    maxSpin = -1;
    solid = true;
    falls = true;
  }
  int stepUpdate(double dt) override {
    stepDts.push_back(dt);
    return 0;
  }
  int afterStep(double dt) override {
    afterDts.push_back(dt);
    return 0;
  }
  int onHit(GameNode* other, irr::core::vector2d<double> impulse) override {
    hits.push_back(other);
    lastImpulse = impulse;
    return 0;
  }
  int onTouch(GameNode* other) override {
    touches.push_back(other);
    return 0;
  }
  std::vector<double> stepDts;
  std::vector<double> afterDts;
  std::vector<GameNode*> hits;
  std::vector<GameNode*> touches;
  irr::core::vector2d<double> lastImpulse;
};

class ProbeBullet : public BulletNode {
 public:
  ProbeBullet(Vec3d at, Vec3d v) {
    position = at;
    velocity = v;
    // A single vertex at the origin makes the bullet a point.
    shape.addVertex(0, 0);
    mass = 1;
    maxSpeed = -1;
    maxSpin = -1;
  }
  int onHit(GameNode* other, irr::core::vector2d<double>) override {
    hits.push_back(other);
    return 0;
  }
  std::vector<GameNode*> hits;
};

/// Every physics test starts and ends with an empty world at default settings.
class WorldTest : public testing::Test {
 protected:
  void SetUp() override { resetGame(); }
  void TearDown() override { resetGame(); }
  template <class T>
  static T* addActive(T* node) {
    // add returns 0 on success. A failure is reported as a test failure, but the node is still
    // returned.
    EXPECT_EQ(game.activeNodes.add(node), 0);
    return node;
  }
  template <class T>
  static T* addInactive(T* node) {
    EXPECT_EQ(game.inactiveNodes.add(node), 0);
    return node;
  }
};
