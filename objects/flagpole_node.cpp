/*
 * Makes the level's goal: a fixed, solid pole that spawns its own flag on creation, sparkles once
 * every enemy is gone, and switches the game to won when the player's object touches it in that
 * state.
 */
#include "objects/flagpole_node.h"

#include "effects/effect_spawning.h"
#include "effects/fx_nodes.h"
#include "objects/controllable_node.h"
#include "physics/collision.h"
#include "shell/game.h"
#include "shell/game_random.h"
#include "shell/play_state.h"
#include "sound/sound_engine.h"

FlagpoleNode::FlagpoleNode(const NodeArguments& args) {
  applyDefinition(args.body(Fixed | NoSpin | Solid));
  createSceneNode(args, true);
  game.createNode("flag", position, angle, this);
  shineTimer = 0;
}

int FlagpoleNode::afterStep(double dt) {
  // The timer grows only once the level is cleared, so the first glint comes 500 units after that.
  if (game.mode == PlayState::allEnemiesDestroyed) shineTimer += dt;
  if (shineTimer > 500) {
    const double a = gameRandUnit() * 360;
    const double r = gameRandUnit() * 0.1 + 0.2;
    const Vec2 h = headingOf(a) * r;
    const double z = -gameRandUnit() * 6;
    spawnEffect(new FXShineNode(position + Vec3d(h.X, h.Y, z)));
    // Taking off 100 instead of resetting gives a glint every 100 units from then on.
    shineTimer -= 100;
  }
  return 0;
}

int FlagpoleNode::onHit(GameNode* other, irr::core::vector2d<double>) {
  // A touch by any other body, or while enemies remain, changes nothing.
  if (!game.controlled || game.controlled->controlledNode() != other ||
      game.mode != PlayState::allEnemiesDestroyed)
    return 0;
  game.mode = PlayState::won;
  if (sound::Sound* cheer = game.soundEngine->play2D("Snd/Winner2.wav", false, false, true)) {
    cheer->setVolume(0.3f);
    cheer->drop();
  }
  return 0;
}
