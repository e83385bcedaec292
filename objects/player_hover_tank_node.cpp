#include "objects/player_hover_tank_node.h"

#include <algorithm>

#include "shell/game.h"

PlayerHoverTankNode::PlayerHoverTankNode(const NodeArguments& args, bool bVariant_) : bVariant(bVariant_) {
  NodeArguments dress = args;
  if (game.pigMode) {
    dress.meshFile = "NdeMsh/PigTank.b3d";
    dress.textureFile = "2dnImg/UVmap_PigTank.jpg";
    dress.material.mass *= 2;
  }
  applyDefinition(dress.body(Solid, 0.025));
  createSceneNode(dress, true);
  // The newest player tank is always the one the controls drive.
  game.controlled = this;
  driveSpeed = game.pigMode ? 0.02 : 0.012;
  driveAccel = 0.00005;
  turnRate = 0.4;
  turnAccel = 0.015;
  spinDrag = 5.0;
  reloadTimer = 0;
  // Drops in from 10 units up.
  position.Z = -10.0;
  maxHealth = 100.0;
  health = 100.0;
  maxSpin = 1.2;
  game.createNode("pilot", position, angle, this);
}

PlayerHoverTankNode::~PlayerHoverTankNode() {
  // Deleted without exploding (a level cleared, the editor): the controls must not keep
  // driving a tank that is gone.
  if (game.controlled == this) game.controlled = nullptr;
}

int PlayerHoverTankNode::stepUpdate(double dt) {
  emitDust(dt);
  if (!isDamaged()) {
    tickReload(dt);
    return 0;
  }
  updateDamage(dt);
  // The player's tank regenerates on top of the vehicle's own repair, even as a wreck.
  if (health < maxHealth) health = std::min(health + 0.02 * dt, maxHealth);
  return 0;
}

int PlayerHoverTankNode::afterStep(double) { return 0; }

int PlayerHoverTankNode::primaryFire(double) {
  if (game.cannonMode)
    fireShell();
  else
    fireBlast(true, 0.0025);
  return 0;
}

int PlayerHoverTankNode::secondaryFire(double) {
  fireShell();
  return 0;
}
