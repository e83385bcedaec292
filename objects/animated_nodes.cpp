#include "objects/animated_nodes.h"

#include "effects/effect_spawning.h"
#include "effects/fx_nodes.h"
#include "physics/collision.h"
#include "shell/game.h"
#include "shell/game_random.h"
#include "shell/play_state.h"

void AnimatedNode::play(AnimationClip& clip) {
  animation = &clip;
  frame = clip.firstFrame;
}

void AnimatedNode::animate(double dt) {
  if (sceneNode) sceneNode->setCurrentFrame(static_cast<irr::f32>(frame));
  if (!animation) {
    animation = &idleClip;
    return;
  }
  const double span = animation->lastFrame - animation->firstFrame;
  frame += span * animation->speed * dt;
  if (frame <= animation->lastFrame) return;
  if (!animation->loop) {
    play(idleClip);
  } else if (span <= 0) {
    frame = animation->lastFrame;  // a one-frame loop has nothing to wrap
  } else {
    while (frame > animation->lastFrame) frame -= span;
  }
}

namespace {

/// The figures only ride along: no collisions, no caps.
BodyDefinition riderBody(const NodeArguments& args) { return args.body(NoFlags); }

/// A rider only copies its host's pose: to the physics it is passive, and it belongs to the
/// host, so the host's own rays (its view of the player, its look ahead) pass through it.
void mount(GameNode& rider, GameNode* host) {
  rider.solid = false;
  rider.passive = 1;
  rider.owner = host;
}

/// Takes the host's place, heading and motion.
void ride(GameNode& rider, const GameNode& host) {
  rider.position = host.position;
  rider.angle = host.angle;
  rider.velocity = host.velocity;
}

}  // namespace

FlagNode::FlagNode(const NodeArguments& args, GameNode*) {
  applyDefinition(args.body(NoSpin | Fixed));
  createSceneNode(args, false);
  solid = false;
  idleClip = {0, 100, 0.005, true};
  play(idleClip);
  position.Z = -5.3;  // at the top of the pole
  makeDoubleSided();  // the cloth shows both faces
}

int FlagNode::afterStep(double dt) {
  if (game.mode == PlayState::allEnemiesDestroyed) {
    if (position.Z < -1) position.Z += 0.004 * dt;
    // Once down it vanishes into the ground with a puff; only once, not again every step.
    if (position.Z >= -1 && position.Z < 5) {
      const Vec2 side = perpendicular(headingOf(angle));
      const Vec3d beside(position.X + side.X, position.Y + side.Y, position.Z);
      spawnEffect(new FXBlastFlareNode(beside));
      spawnEffect(new FXDustNode(beside, Vec3d(0, 0, 0)));
      position.Z = 5;
    }
  } else if (game.mode == PlayState::won) {
    if (!textureSwapped) {
      textureSwapped = true;
      position.Z = -1;
      if (sceneNode) sceneNode->setMaterialTexture(0, game.videoDriver->getTexture("2dnImg/GdFlag.jpg"));
    }
    if (position.Z > -5.3) {
      position.Z -= 0.003 * dt;
      if (position.Z < -5.3) position.Z = -5.3;
    }
  }
  animate(dt);
  return 0;
}

PilotNode::PilotNode(const NodeArguments& args, GameNode* owner) : host(owner) {
  applyDefinition(riderBody(args));
  createSceneNode(args, true);
  mount(*this, host);
  idleClip = {0, 99, 0.001, true};
  play(idleClip);
}

void PilotNode::forget(const GameNode* gone) {
  if (gone == host) host = nullptr;
}

int PilotNode::afterStep(double dt) {
  if (!host) {
    dead = true;
  } else if (!ejected) {
    ride(*this, *host);
    if (host->health < 0) {
      ejectTimer += dt;
      if (ejectTimer > 700) {
        ejected = true;
        playSound("Snd/Eject.wav", 10, 30);
      }
    }
    if (game.enemyKilled) play(cheerClip);
    if (animation != &idleClip) {
      idleTimer = 0;
    } else if (game.mode == PlayState::won) {
      play(victoryClip);
    } else if (host->velocity.getLengthSQ() < 0.00001) {
      idleTimer += dt;
      if (idleTimer > 600) {
        const double r = gameRand() / 32767.0 * 2;
        play(r >= 1 ? fidgetClipB : fidgetClipA);
        idleTimer = 0;
      }
    }
  }
  if (ejected) {
    position.Z -= 0.025 * dt;  // up and away
    trailTimer += dt;
    if (trailTimer >= 5) {
      spawnEffect(new FXTrailNode(Vec3d(position.X, position.Y, position.Z - 1)));
      trailTimer -= 5;
    }
    velocity = Vec3d(0, 0, 0);
  }
  animate(dt);
  return 0;
}

BigBadNode::BigBadNode(const NodeArguments& args, GameNode* owner) : host(owner) {
  applyDefinition(riderBody(args));
  createSceneNode(args, true);
  mount(*this, host);
  idleClip = {0, 1, 0.001, true};
  play(idleClip);
}

void BigBadNode::forget(const GameNode* gone) {
  if (gone == host) host = nullptr;
}

int BigBadNode::afterStep(double dt) {
  if (host && !collapsing) {
    ride(*this, *host);
    if (host->health < 0) {
      collapseTimer += dt;
      if (collapseTimer > 900) {
        collapsing = true;
        play(dieClip);
      }
    }
  }
  if (collapsing) {
    velocity = Vec3d(0, 0, 0);
    if (animation != &dieClip) play(deadClip);  // after dying, hold the last frames
  }
  animate(dt);
  return 0;
}
