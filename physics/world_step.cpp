#include "physics/world_step.h"

#include <cmath>

#include "objects/bullet_node.h"
#include "objects/controllable_node.h"
#include "objects/game_node.h"
#include "physics/collision.h"
#include "shell/game.h"
#include "shell/play_state.h"

namespace {

void integrateList(NodeList& list, double dt) {
  for (int i = 0; i < list.count; ++i) list.nodes[i]->integrate(dt);
}

void integrateSwept(NodeList& list, double dt) {
  for (int i = 0; i < list.count; ++i) {
    // Only bullets are ever put in the swept list.
    BulletNode* bullet = static_cast<BulletNode*>(list.nodes[i]);
    bullet->previousPosition = bullet->position;
    bullet->integrate(dt);
  }
}

void postStepList(Game& world, NodeList& list, double dt) {
  for (int i = 0; i < list.count; ++i) list.nodes[i]->postStep(dt, world.groundFriction, world.gravity);
}

void pushWithFields(Game& world, NodeList& bodies, double dt) {
  NodeList& fields = world.forceNodes;
  if (fields.count == 0) return;
  for (int i = 0; i < bodies.count; ++i) {
    GameNode* a = bodies.nodes[i];
    if (a->passive != 0) continue;
    // Read again after each push, which changes the body's speed.
    double lead = speedOf(*a) * dt + a->shape.radius;
    for (int k = 0; k < fields.count; ++k) {
      GameNode* f = fields.nodes[k];
      const double dx = a->position.X - f->position.X;
      const double dy = a->position.Y - f->position.Y;
      if (lead + f->fieldRadius >= std::sqrt(dx * dx + dy * dy) && f->owner != a) {
        world.fieldPush(a, f, dt);
        lead = speedOf(*a) * dt + a->shape.radius;
      }
    }
  }
}

void removeDeadFrom(Game& world, NodeList& list, bool countEnemies) {
  for (int i = 0; i < list.count; ++i) {
    GameNode* node = list.nodes[i];
    if (!node->dead) continue;
    if (countEnemies && node->role == 1) world.enemyKilled = true;
    world.forgetNode(node);
    // The last node moves into this slot; it is looked at in the next sub-step.
    list.removeAt(i);
  }
}

}  // namespace

void runSubStep(Game& world, double dt, PairPass pairPass) {
  integrateList(world.activeNodes, dt);
  integrateList(world.effectNodes, dt);
  integrateList(world.forceNodes, dt);
  integrateSwept(world.sweptNodes, dt);
  world.controlStep(dt);
  resolveActivePairs(world, dt, pairPass);
  resolveAgainstObstacles(world, dt);
  pushWithFields(world, world.activeNodes, dt);
  pushWithFields(world, world.inactiveNodes, dt);
  for (int i = 0; i < world.sweptNodes.count; ++i)
    world.sweep(static_cast<BulletNode*>(world.sweptNodes.nodes[i]));
  postStepList(world, world.activeNodes, dt);
  postStepList(world, world.effectNodes, dt);
  postStepList(world, world.sweptNodes, dt);
  world.removeDead();
}

void Game::stepWorld() {
  // A timer that runs backwards must not make time run backwards in the world.
  const int millis = frameMillis > 0 ? frameMillis : 0;
  int count = millis / subStepMillis;
  if (count > maxWholeSubSteps) count = maxWholeSubSteps;  // a long frame loses its excess time
  cycles = count + 1;
  double dt = timeScale * (subStepMillis / millisPerTimeUnit);
  for (int i = 0; i <= count; ++i) {
    if (i == count) dt = (millis % subStepMillis) * dt / subStepMillis;
    lastStepTime = static_cast<float>(dt);
    runSubStep(*this, dt);
  }
}

void Game::removeDead() {
  enemyKilled = false;
  if (!controlled) mode = PlayState::lost;
  removeDeadFrom(*this, activeNodes, true);
  removeDeadFrom(*this, effectNodes, false);
  removeDeadFrom(*this, forceNodes, false);
  removeDeadFrom(*this, sweptNodes, false);
}

void Game::forgetOwner(const GameNode* node) {
  NodeList* lists[] = {&activeNodes, &inactiveNodes, &effectNodes, &sceneryNodes, &forceNodes, &sweptNodes};
  for (NodeList* list : lists)
    for (int i = 0; i < list->count; ++i)
      if (list->nodes[i]->owner == node) list->nodes[i]->owner = nullptr;
  // Only active objects keep references of their own (a figure's host); effects die by the
  // hundred, so the other lists are not asked.
  for (int i = 0; i < activeNodes.count; ++i) activeNodes.nodes[i]->forget(node);
}
