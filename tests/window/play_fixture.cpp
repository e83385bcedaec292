// A fixture level played through the real play loop in a real window. The shipped game
// reaches any level from the title (a save slot continued), but tells nothing of what goes on
// in it; this program stands in for it where a script must know where the bodies are: it
// starts the game exactly as shipped, then plays the level "fixture" (with "cannon" as its
// argument, in the hidden cannon mode). On standard output it reports what a script needs to
// know to drive it with real keys: level starts, the pause menu and play state, the player's
// tank, the first crate, and the rubble of walls shot to pieces.
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "objects/controllable_node.h"
#include "objects/game_node.h"
#include "objects/static_props.h"
#include "shell/game.h"

Game game;

namespace {

/// Runs inside every drawn frame and reports changes.
class LevelWatcher : public irr::scene::ISceneNodeAnimator {
 public:
  void animateNode(irr::scene::ISceneNode*, irr::u32) override {
    // Pace the frames like a display's refresh would. Unpaced, the game hands Xvfb frames
    // faster than it can show them and the screen falls seconds behind the game.
    usleep(10 * 1000);
    // The level clock starts again from 0 with every level played.
    if (game.levelTime < lastLevelTime) {
      std::printf("level start %s\n", game.currentLevel.c_str());
      std::fflush(stdout);
    }
    lastLevelTime = game.levelTime;
    reportMenu();
    reportBodies();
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
  /// The tank (position to a tenth, heading to a degree), the first crate and the rubble count,
  /// each when it changed.
  void reportBodies() {
    char line[160] = "";
    if (game.controlled && game.controlled->controlledNode()) {
      const GameNode* tank = game.controlled->controlledNode();
      std::snprintf(line, sizeof line, "tank x=%.1f y=%.1f z=%.1f angle=%.0f", tank->position.X,
                    tank->position.Y, tank->position.Z, tank->angle);
    }
    report(line, lastTank);
    line[0] = '\0';
    int rubble = 0;
    for (int i = 0; i < game.activeNodes.count; ++i) {
      const GameNode* node = game.activeNodes.nodes[i];
      if (line[0] == '\0' && dynamic_cast<const CrateNode*>(node))
        std::snprintf(line, sizeof line, "crate x=%.1f y=%.1f", node->position.X, node->position.Y);
    }
    report(line, lastCrate);
    for (int i = 0; i < game.sceneryNodes.count; ++i)
      if (game.sceneryNodes.nodes[i]->name == "smallWallDestroyed") ++rubble;
    std::snprintf(line, sizeof line, "rubble %d", rubble);
    report(line, lastRubble);
  }
  static void report(const char* line, std::string& last) {
    if (last == line) return;
    last = line;
    if (line[0] == '\0') return;
    std::printf("%s\n", line);
    std::fflush(stdout);
  }
  int last[3] = {-1, -1, -1};
  double lastLevelTime = 1e300;
  std::string lastTank, lastCrate, lastRubble;
};

}  // namespace

int main(int argc, char** argv) {
  game.cannonMode = argc > 1 && std::string(argv[1]) == "cannon";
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
