/*
 * Positions the chase camera from CameraRig state each frame. updateCamera follows the controlled
 * tank during play, orbits it slowly while time is stopped, and orbits at full speed after a win.
 * Each mode writes rig.position and passes a look-at point to placeCamera, and the sound listener
 * is then put at the camera, facing that target.
 */
#include <cmath>

#include "objects/controllable_node.h"
#include "objects/game_node.h"
#include "physics/collision.h"
#include "physics/float_convert.h"
#include "shell/game.h"
#include "shell/game_random.h"
#include "shell/play_state.h"
#include "sound/sound_engine.h"

using namespace irr;

void Game::placeCamera(const Vec3d& target) {
  scene::ICameraSceneNode* camera = cameraRig.camera;
  camera->setPosition(toFloatVector(cameraRig.position));
  camera->updateAbsolutePosition();
  camera->setTarget(toFloatVector(target));
}

void Game::followCamera(const GameNode& node, double elapsed) {
  CameraRig& rig = cameraRig;
  const double a = degreesToRadians(node.angle);
  const double px = node.position.X, py = node.position.Y;
  // Pull the camera in when an obstacle stands between it and the tank.
  const double free = obstacleDistance(Vec2(px, py), Vec2(px + std::sin(a) * -5.0, py + std::cos(a) * -5.0));
  // Eases toward the free distance by 0.002 per unit of elapsed: with elapsed 10, free 3 and
  // distance 5, the distance becomes 4.96.
  rig.distance += (free - rig.distance) * 0.002 * elapsed;
  rig.orbitRate = 0;

  // Turn the short way round toward the tank's heading.
  double target = node.angle;
  while (rig.angle - 180 > target) target += 360;
  while (rig.angle + 180 < target) target -= 360;
  // With rig.angle 350 and heading 10 the loops give target 370, so the angle rises by 20 degrees
  // instead of falling by 340.
  rig.angle += elapsed * (target - rig.angle) * 0.008;

  const double c = degreesToRadians(rig.angle);
  double qx = px + std::sin(c) * -rig.distance, qy = py + std::cos(c) * -rig.distance;
  double tx = px + std::sin(c) * 5.0, ty = py + std::cos(c) * 5.0;
  // Shake is capped at 1 and falls by 0.001 per unit of elapsed, so a full shake fades over 1000
  // units; each coordinate moves by s minus gameRand() scaled by 2s/32767.
  if (rig.shake > 1) rig.shake = 1;
  if (rig.shake > 0) {
    const double s = rig.shake;
    qx += s - gameRand() * 2 * s / 32767;
    qy += s - gameRand() * 2 * s / 32767;
    tx += s - gameRand() * 2 * s / 32767;
    ty += s - gameRand() * 2 * s / 32767;
    rig.shake -= 0.001 * elapsed;
  }
  rig.position = Vec3d(qx, qy, -rig.height);
  placeCamera(Vec3d(tx, ty, 0));
}

void Game::orbitCamera(const GameNode& node, double elapsed) {
  CameraRig& rig = cameraRig;
  if (rig.orbitRate < 0.05) rig.orbitRate += 0.001 * elapsed;
  rig.angle -= rig.orbitRate * elapsed;
  const double c = degreesToRadians(rig.angle);
  const double qx = node.position.X + std::sin(c) * -rig.distance;
  const double qy = node.position.Y + std::cos(c) * -rig.distance;
  rig.position = Vec3d(qx, qy, -rig.height);
  placeCamera(
      Vec3d(node.position.X + std::sin(c) * 5.0, node.position.Y + std::cos(c) * 5.0, node.position.Z));
}

void Game::updateCamera(int elapsed) {
  GameNode* node = controlled ? controlled->controlledNode() : nullptr;
  if (node && PlayState::inPlay(mode)) {
    // A stopped clock orbits at 0.3 of the elapsed time.
    if (timeScale <= 0) {
      orbitCamera(*node, elapsed * 0.3);
    } else {
      followCamera(*node, elapsed);
    }
  } else if (node && mode == PlayState::won) {
    orbitCamera(*node, elapsed);
  }
  const core::vector3df position = toFloatVector(cameraRig.position);
  soundEngine->setListenerPosition(position, cameraRig.camera->getTarget() - position,
                                   core::vector3df(0, 0, 0), core::vector3df(0, 1, 0));
}
