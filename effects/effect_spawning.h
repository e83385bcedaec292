#pragma once

#include "objects/game_node.h"

class ExplosionNode;
class FXNode;
class NodeList;

/// Hands a freshly made node to a list, which owns it from then on. A full list refuses it;
/// the node is then deleted at once (its scene node removed) rather than left in the scene,
/// drawn but never stepped. Returns the list's answer: 0 stored, 1 refused.
int addOrDiscard(NodeList& list, GameNode* node);
/// An effect into the Game's effect list.
int spawnEffect(FXNode* effect);
/// An explosion into the Game's force list.
int spawnExplosion(ExplosionNode* explosion);

/// The common core of an exploding object's burst, centred on `centre`: the push (radius in
/// world units), two fireballs, a rising dust cloud, a flare and the boom played at the
/// exploding node. Debris and the camera shake belong to each object.
void spawnExplosionBurst(GameNode& exploding, const Vec3d& centre, double radius);
/// The effects that ride along with one piece of debris: a small fireball, dust, and a flare
/// at the burst's centre.
void spawnDebrisEffects(const Vec3d& fragment, const Vec3d& centre);
