// Active bodies against obstacles. Every active body near a long wall is within the wall's
// bounding circle, so most pairs that pass the reach test do not touch. The faces of each
// obstacle are worked out once per sub-step, and a pair whose mover clearly lies off one of
// them (bounding circle included, with room for rounding) is passed over: the contact test
// would have found the same gap on the same face and done nothing. Contact callbacks change the
// two bodies of their contact; an obstacle moved by a callback elsewhere is read again at the
// next sub-step.
#include <cmath>
#include <vector>

#include "objects/game_node.h"
#include "physics/collision.h"
#include "physics/face_bands.h"
#include "physics/world_step.h"
#include "shell/game.h"

void resolveAgainstObstacles(Game& world, double dt) {
  NodeList& active = world.activeNodes;
  NodeList& inactive = world.inactiveNodes;
  if (active.count == 0 || inactive.count == 0) return;
  std::vector<FaceBands> faces(inactive.count);
  for (int k = 0; k < inactive.count; ++k) faces[k].read(*inactive.nodes[k]);
  for (int i = 0; i < active.count; ++i) {
    GameNode* a = active.nodes[i];
    if (a->fixed && a->noSpin) continue;
    double safeReach = roundingSafeReach(*a);
    // The mover's lead is read again after every contact, which may have changed it. Most
    // bodies lie clearly off every obstacle, so it (and its square root) is only worked out
    // when the first obstacle needs it.
    double lead = 0;
    bool leadKnown = false;
    for (int k = 0; k < inactive.count; ++k) {
      if (faces[k].clearlyApart(a->position.X, a->position.Y, safeReach)) continue;
      GameNode* s = inactive.nodes[k];
      const double dx = a->position.X - s->position.X;
      const double dy = a->position.Y - s->position.Y;
      if (!leadKnown) {
        lead = speedOf(*a) * dt + a->shape.radius;
        leadKnown = true;
      }
      if (!(lead + s->shape.radius >= std::sqrt(dx * dx + dy * dy))) continue;
      world.resolveContact(a, s, dt);
      leadKnown = false;
      safeReach = roundingSafeReach(*a);
      // Contact callbacks change the two bodies of their contact; the obstacle's faces are
      // read again if it was moved or turned.
      if (!faces[k].stillDescribes(*s)) faces[k].read(*s);
    }
  }
}
