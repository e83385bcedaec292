/*
 * Gives the traps their motion: spike traps cycle between sunk and striking, the blade winds up to
 * a fixed spin, the wrecking ball puffs dust and clangs while rolling, and the coil sparks and
 * blasts back whatever touches it.
 */
#include "objects/hazard_nodes.h"

#include "effects/effect_spawning.h"
#include "effects/explosion_node.h"
#include "effects/fx_nodes.h"
#include "physics/collision.h"
#include "shell/game.h"
#include "shell/game_random.h"

SpikeTrapNode::SpikeTrapNode(const NodeArguments& args) {
  applyDefinition(args.body(Solid | NoSpin | Fixed, 0.025, 3.0));
  createSceneNode(args, false);
  damage = 100;
  passive = 2;
  // A new trap's spikes start sunk; it must not bite before its first step has lowered them.
  position.Z = sink;
  solid = false;
}

int SpikeTrapNode::afterStep(double dt) {
  // Striking, the spikes rise at 0.015 a unit until level with the ground; otherwise they sink at
  // 0.0008 to 1.5 and strike again: 1875 units down, 100 up.
  if (striking) {
    if (sink <= 0) {
      sink = 0;
      striking = false;
    } else {
      sink -= 0.015 * dt;
    }
  } else if (sink >= 1.5) {
    sink = 1.5;
    striking = true;
    playSound("Snd/Slide.wav", 0.3, 4.0);
  } else {
    sink += 0.0008 * dt;
  }
  position.Z = sink;
  syncSceneNode();
  // Solid only within 0.3 of the surface: the last 20 units of each strike and the first 375 of
  // the sinking.
  solid = sink < 0.3;
  return 0;
}

SpinningBladeNode::SpinningBladeNode(const NodeArguments& args) {
  applyDefinition(args.body(Solid | Fixed, 0.025, 3.0));
  createSceneNode(args, true);
  damage = 40000;
  impactDamage = true;
}

int SpinningBladeNode::afterStep(double dt) {
  // Spin is pushed 0.05 a unit toward -0.8 and clamped there, so from rest it winds up in 16
  // units.
  if (spin > -0.8) spin -= 0.05 * dt;
  if (spin < -0.8) spin = -0.8;
  return 0;
}

WreckingBallNode::WreckingBallNode(const NodeArguments& args) {
  applyDefinition(args.body(Solid, 0.025, 3.0));
  createSceneNode(args, true);
  damage = 75000;
  impactDamage = true;
}

int WreckingBallNode::afterStep(double dt) {
  // Dust only above a speed of about 0.003 (squared 0.00001), one puff every 150 units.
  if (velocity.getLengthSQ() > 0.00001) {
    if (dustTimer <= 0) {
      spawnEffect(new FXDustNode(position, Vec3d(0, 0, 0)));
      dustTimer = 150;
    } else {
      dustTimer -= dt;
    }
  }
  return 0;
}

int WreckingBallNode::onHit(GameNode* other, irr::core::vector2d<double> impulse) {
  if (other->passive == 0 && impulse.getLengthSQ() > 0.0000003) playSound("Snd/Clang.wav", 5, 15);
  return 0;
}

CoilNode::CoilNode(const NodeArguments& args) {
  applyDefinition(args.body(Solid | NoSpin | Fixed));
  createSceneNode(args, true);
  damage = 99;
}

int CoilNode::stepUpdate(double dt) {
  sparkTimer += dt;
  if (sparkTimer > 5) {
    gameRand();  // drawn and unused, as every spark spray of the game does
    const double a = gameRand() / 32767.0 * 360;
    const double r = gameRand() / 32767.0 * shape.radius;
    const Vec2 offset = headingOf(a) * r;
    const double up = -gameRand() / 32767.0 * 1.3;
    spawnEffect(new FXBlueSparkNode(position + Vec3d(offset.X, offset.Y, up), gameRand() % 3 + 1));
    sparkTimer -= 5;
  } else if (sparkTimer < 0) {
    sparkTimer = 0;
  }
  return 0;
}

int CoilNode::onHit(GameNode* other, irr::core::vector2d<double>) {
  // Passive bodies do not set off the blast.
  if (other->passive != 0) return 0;
  spawnExplosion(new ExplosionNode(position, 1.0, 0.02, -0.015));
  playSound("Snd/Electric Shock.wav", 10, 30);
  return 0;
}
