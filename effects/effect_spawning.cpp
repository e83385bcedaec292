/*
 * Hands new effect and explosion nodes to the Game's lists, deleting any that a full list refuses,
 * and builds the shared burst and debris effects from them.
 */
#include "effects/effect_spawning.h"

#include "effects/explosion_node.h"
#include "effects/fx_nodes.h"
#include "objects/node_list.h"
#include "shell/game.h"

int addOrDiscard(NodeList& list, GameNode* node) {
  // add answers 0 when it stored the node; any other answer means nothing kept it, so its scene
  // node and the node itself are freed here.
  if (list.add(node) == 0) return 0;
  node->removeSceneNode();
  delete node;
  return 1;
}

int spawnEffect(FXNode* effect) { return addOrDiscard(game.effectNodes, effect); }

int spawnExplosion(ExplosionNode* explosion) { return addOrDiscard(game.forceNodes, explosion); }

void spawnExplosionBurst(GameNode& exploding, const Vec3d& centre, double radius) {
  spawnExplosion(new ExplosionNode(centre, radius, 0.02, -0.015));
  spawnEffect(new FXExplosionNode(centre, 10));
  // The second fireball sits one unit above the ground (z = -1), whatever the centre's height.
  spawnEffect(new FXExplosionNode(Vec3d(centre.X, centre.Y, -1), 8));
  spawnEffect(new FXDustNode(centre, Vec3d(0, 0, -0.03)));
  spawnEffect(new FXBlastFlareNode(Vec3d(centre.X, centre.Y, centre.Z - 1)));
  exploding.playSound("Snd/Boom 1.wav", 10, 30);
}

void spawnDebrisEffects(const Vec3d& fragment, const Vec3d& centre) {
  spawnEffect(new FXExplosionNode(fragment, 3));
  spawnEffect(new FXDustNode(fragment, Vec3d(0, 0, -0.03)));
  spawnEffect(new FXBlastFlareNode(centre));
}
