#include <cmath>

#include "objects/bullet_node.h"
#include "physics/collision.h"
#include "shell/game.h"

// A bullet covers more ground in a sub-step than most walls are thick, so instead of testing
// overlap its whole path of this sub-step is cast against the solid bodies; the nearest body
// on the path stops it there and takes its damage.
void Game::sweep(BulletNode* p) {
  const Vec2 start(p->previousPosition.X, p->previousPosition.Y);
  const Vec2 path = Vec2(p->position.X, p->position.Y) - start;
  double best = path.getLength();
  GameNode* hit = nullptr;
  auto consider = [&](GameNode* b) {
    const double reach = best + b->shape.radius;
    const Vec2 toBody = Vec2(b->position.X, b->position.Y) - start;
    if (!(reach * reach > toBody.getLengthSQ())) return;
    const double t = rayDistance(start, path, best, b);
    if (0 <= t && t <= best) {
      best = t;
      hit = b;
    }
  };
  for (int i = 0; i < inactiveNodes.count; ++i) {
    GameNode* b = inactiveNodes.nodes[i];
    if (b->solid && b->passive == 0) consider(b);
  }
  for (int i = 0; i < activeNodes.count; ++i) {
    GameNode* b = activeNodes.nodes[i];
    if (b->solid && b != p->owner && b->passive == 0) consider(b);
  }
  if (!hit || hit == p->owner) return;

  Vec3d travel = p->position - p->previousPosition;
  const double length = travel.getLength();
  if (length != 0) travel /= length;
  p->position = p->previousPosition + travel * best;
  if (!p->fixed && !p->noSpin) {
    const Vec2 impulse = normalised(Vec2(p->velocity.X, p->velocity.Y)) * p->damage * 0.0005;
    hit->applyImpulse(impulse.X, impulse.Y,
                      Vec2(p->position.X - hit->position.X, p->position.Y - hit->position.Y), false);
  }
  hit->health -= p->damage;
  hit->onHit(p, Vec2(0, 0));
  p->onHit(hit, Vec2(0, 0));
}
