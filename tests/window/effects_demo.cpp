// A real window showing a destructible wall's burst of 34 effects in front of the camera, for
// the window test. Usage (from a game folder): effects_demo [plain]
//   without an argument the burst is spawned, grown to its fullest and held still until a file named
//   "release-effects" appears in the working directory; then the effects live out their lives
//   and the program prints "effects gone" once the last one is removed.
//   "plain" draws the same scene without any effect.
// The program ends when its window is closed.
#include <sys/stat.h>

#include <cstdio>
#include <cstring>

#include "effects/effect_spawning.h"
#include "effects/fx_nodes.h"
#include "shell/game.h"

Game game;

namespace {

bool fileExists(const char* path) {
  struct stat info;
  return stat(path, &info) == 0;
}

void aimCamera() {
  irr::scene::ICameraSceneNode* camera = game.cameraRig.camera;
  camera->setUpVector(irr::core::vector3df(0, 0, -1));  // up is -z in the world
  camera->setPosition(irr::core::vector3df(0, -9, -2));
  camera->updateAbsolutePosition();
  camera->setTarget(irr::core::vector3df(0, 0, -1.5f));
}

/// The wall's final burst: the explosion's core at the centre and ten pieces of debris'
/// effects scattered around it (4 + 10 x 3 = 34 effects).
void spawnWallBurst(GameNode& wall) {
  const Vec3d centre = wall.position;
  spawnExplosionBurst(wall, centre, 3);
  for (int i = 0; i < 10; ++i) {
    const double x = -2.7 + 0.6 * i;
    const double z = -0.5 - (i % 3) * 0.8;
    spawnDebrisEffects(Vec3d(x, centre.Y, z), centre);
  }
}

}  // namespace

int main(int argc, char** argv) {
  const bool plain = argc > 1 && std::strcmp(argv[1], "plain") == 0;
  aimCamera();
  GameNode wall;
  wall.position = Vec3d(0, 0, -1);
  if (!plain) {
    spawnWallBurst(wall);
    // Let the burst grow for 100 time units (0.2 s), when the fireballs are at their largest,
    // and hold it there for the picture.
    game.frameMillis = 10;
    for (int i = 0; i < 20; ++i) game.stepWorld();
  }
  std::printf("effects: %d\n", game.effectNodes.count);
  std::fflush(stdout);

  bool held = !plain;
  bool announced = false;
  irr::u32 then = game.device->getTimer()->getTime();
  while (game.device->run()) {
    const irr::u32 now = game.device->getTimer()->getTime();
    game.frameMillis = static_cast<int>(now - then);
    then = now;
    if (held && fileExists("release-effects")) held = false;
    if (!held) game.stepWorld();
    if (!plain && !held && !announced && game.effectNodes.count == 0) {
      std::printf("effects gone\n");
      std::fflush(stdout);
      announced = true;
    }
    game.renderFrame();
  }
  return 0;
}
