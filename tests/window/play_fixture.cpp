// A fixture level played through the real play loop in a real window. The shipped game has
// no way yet to reach a level from the title, and no player tank class; this program stands
// in for both: it starts the game exactly as shipped, then plays the level "fixture" with a
// stand-in tank, so a script can drive the pause menu and watch the banners with real keys.
#include <unistd.h>

#include <cstdio>

#include "objects/controllable_node.h"
#include "objects/game_node.h"
#include "shell/game.h"
#include "shell/play_state.h"

Game game;

namespace {

/// Takes the controls and goes nowhere; its only job is to be the player's tank.
class StandInTank : public GameNode, public ControllableNode {
 public:
  StandInTank() {
    mass = 1;
    maxSpeed = -1;
    maxSpin = -1;
    shape.addVertex(-0.5, -0.5);
    shape.addVertex(0.5, -0.5);
    shape.addVertex(0.5, 0.5);
    shape.addVertex(-0.5, 0.5);
  }
  GameNode* controlledNode() override { return this; }
};

/// Runs inside every drawn frame: when a level has just been loaded it puts the stand-in
/// tank and an enemy (so the level stays in play) into it, and reports the start.
class LevelWatcher : public irr::scene::ISceneNodeAnimator {
 public:
  void animateNode(irr::scene::ISceneNode*, irr::u32) override {
    // Pace the frames like a display's refresh would. Unpaced, the game hands Xvfb frames
    // faster than it can show them and the screen falls seconds behind the game.
    usleep(10 * 1000);
    reportMenu();
    if (game.controlled) return;
    StandInTank* tank = new StandInTank;
    game.activeNodes.add(tank);
    game.controlled = tank;
    StandInTank* enemy = new StandInTank;
    enemy->position = Vec3d(0, 30, 0);
    enemy->role = 1;
    game.activeNodes.add(enemy);
    // The first frame's step found no tank yet; as if it had been there from the start.
    game.mode = PlayState::playing;
    std::printf("level start %s\n", game.currentLevel.c_str());
    std::fflush(stdout);
  }
  ISceneNodeAnimator* createClone(irr::scene::ISceneNode*, irr::scene::ISceneManager*) override {
    return nullptr;
  }

 private:
  /// Tells the script when the pause menu changes, so it can press a key until it took effect.
  void reportMenu() {
    const int state[] = {game.paused, game.pauseSelection, game.mode};
    if (state[0] == last[0] && state[1] == last[1] && state[2] == last[2]) return;
    std::printf("menu paused=%d selection=%d mode=%d\n", state[0], state[1], state[2]);
    std::fflush(stdout);
    for (int i = 0; i < 3; ++i) last[i] = state[i];
  }
  int last[3] = {-1, -1, -1};
};

}  // namespace

int main() {
  // In the game the title screen has drawn a few frames before any level starts, so the
  // pictures are loaded and the renderer is warm; do the same here, or a slow first frame
  // could carry the level clock past the start banner before it is ever drawn.
  for (const char* picture : {"2dnImg/GO.png", "2dnImg/VICTORY.png", "2dnImg/pausemenu1.png",
                              "2dnImg/pausemenu2.png", "2dnImg/pausemenu3.png"})
    game.videoDriver->getTexture(picture);
  for (int frame = 0; frame < 3 && game.device->run(); ++frame) {
    game.videoDriver->beginScene(true, true, irr::video::SColor(255, 0, 0, 0));
    game.sceneManager->drawAll();
    game.videoDriver->endScene();
  }
  LevelWatcher* watcher = new LevelWatcher;
  game.cameraRig.camera->addAnimator(watcher);
  watcher->drop();
  game.playLevels("fixture");
  std::printf("left with mode %d\n", game.mode);
  return 0;
}
