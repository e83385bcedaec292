// A turret and the player's tank in a real window, for the window test. It starts the game
// exactly as shipped and plays the level "fixture" through the real play loop; the script
// holds the fire key. The program reports what happens to the turret and the pilot, and at
// each moment worth a picture it holds the world still (time scale 0) until the script
// creates the file "continue-<n>" in the working directory:
//   "turret seen" (1), "turret wrecked" (2, its wreck glowing, 1.4 s after the hit),
//   "turret destroyed" (3, the explosion and its debris), then "pilot cheers" when the kill
//   is counted. It also reports "turret fired" and "turret hit".
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "objects/animated_nodes.h"
#include "objects/enemy_nodes.h"
#include "shell/game.h"

Game game;

namespace {

bool fileExists(const std::string& path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0;
}

void report(const char* line) {
  std::printf("%s\n", line);
  std::fflush(stdout);
}

class TurretWatcher : public irr::scene::ISceneNodeAnimator {
 public:
  void animateNode(irr::scene::ISceneNode*, irr::u32) override {
    // Pace the frames like a display's refresh would.
    usleep(10 * 1000);
    if (held > 0) {
      if (!fileExists("continue-" + std::to_string(held))) return;
      held = 0;
      game.timeScale = 1;
    }
    EnemyTurretNode* turret = nullptr;
    PilotNode* pilot = nullptr;
    for (int i = 0; i < game.activeNodes.count; ++i) {
      if (!turret) turret = dynamic_cast<EnemyTurretNode*>(game.activeNodes.nodes[i]);
      if (!pilot) pilot = dynamic_cast<PilotNode*>(game.activeNodes.nodes[i]);
    }
    if (stage == 0 && turret && game.levelTime > 2100) {
      report("turret seen");
      hold(1);
    } else if (stage == 1 && turret && turret->reloadTimer > 0 && !fired) {
      fired = true;
      report("turret fired");
    } else if (stage == 1 && turret && turret->health < turret->maxHealth && !hit) {
      hit = true;
      report("turret hit");
    } else if (stage == 1 && turret && turret->health < 0 && turret->wreckTimer > 700) {
      report("turret wrecked");
      hold(2);
    } else if (stage == 2 && !turret) {
      report("turret destroyed");
      hold(3);
    } else if (stage == 3 && pilot && pilot->animation == &pilot->cheerClip) {
      report("pilot cheers");
      stage = 4;
    }
  }
  ISceneNodeAnimator* createClone(irr::scene::ISceneNode*, irr::scene::ISceneManager*) override {
    return nullptr;
  }

 private:
  void hold(int moment) {
    stage = moment;
    held = moment;
    game.timeScale = 0;
  }
  int stage = 0;
  int held = 0;
  bool fired = false;
  bool hit = false;
};

}  // namespace

int main() {
  for (int frame = 0; frame < 3 && game.device->run(); ++frame) {
    game.videoDriver->beginScene(true, true, irr::video::SColor(255, 0, 0, 0));
    game.sceneManager->drawAll();
    game.videoDriver->endScene();
  }
  TurretWatcher* watcher = new TurretWatcher;
  game.cameraRig.camera->addAnimator(watcher);
  watcher->drop();
  game.playLevels("fixture");
  std::printf("left with mode %d\n", game.mode);
  return 0;
}
