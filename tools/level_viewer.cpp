// Shows shipped levels in a real window the way a player meets them, for the level gallery and
// the frame-rate table. It starts the game as shipped (Config.txt of the working directory), then:
//
//   dustrunner_level_viewer shots OUT_DIR LEVEL...   shows the chase view at the start of each
//                                                    level and a view from above, each time
//                                                    asking for OUT_DIR/LEVEL_chase.png or
//                                                    OUT_DIR/LEVEL_above.png to be taken
//   dustrunner_level_viewer fps SECONDS LEVEL...     plays each level with the player idle for that
//                                                    many seconds of real time and prints
//                                                    "LEVEL frames seconds fps cpu-ms-per-frame
//                                                    triangles-per-frame"; a level without a
//                                                    tank is seen from the title camera
#include <irrlicht.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <string>

#include "objects/controllable_node.h"
#include "objects/game_node.h"
#include "shell/game.h"
#include "shell/play_state.h"

Game game;

namespace {

using irr::core::vector3df;

/// One frame of the play loop with a fixed frame time and no input: the player sits idle.
void playFrame(int millis) {
  game.frameMillis = millis;
  game.levelTime += millis * game.timeScale;
  game.stepWorld();
  game.updateCamera(millis);
  game.updatePlayState(millis);
}

/// The engine's own screenshot reads the front buffer, which stays black under Xvfb; so the
/// picture on the screen is taken by whoever runs this program: it prints "shot PATH" and waits
/// for a line on standard input before drawing anything else.
bool saveShot(const std::string& path) {
  std::printf("shot %s\n", path.c_str());
  std::fflush(stdout);
  char reply[64];
  return std::fgets(reply, sizeof reply, stdin) != nullptr;
}

/// Everything the level holds that is not scenery, for framing the view from above.
void levelBounds(double& minX, double& minY, double& maxX, double& maxY) {
  minX = minY = 1e9;
  maxX = maxY = -1e9;
  for (const NodeList* list : {&game.activeNodes, &game.inactiveNodes}) {
    for (int i = 0; i < list->count; ++i) {
      const GameNode* node = list->nodes[i];
      if (node->position.Z < -20) continue;  // planes on their way up
      minX = std::min(minX, node->position.X), maxX = std::max(maxX, node->position.X);
      minY = std::min(minY, node->position.Y), maxY = std::max(maxY, node->position.Y);
    }
  }
  if (minX > maxX) minX = minY = -10, maxX = maxY = 10;
}

/// Where the level file puts the player's tank, for a chase view even when no tank was built.
bool tankStart(const std::string& level, double& x, double& y, double& angle) {
  std::ifstream in("LvlDat/" + level + ".kgl");
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind("PlayerHoverTank", 0) != 0 || line.find('(') == std::string::npos) continue;
    const char* text = line.c_str() + line.find('(') + 1;
    x = std::atof(text);
    y = std::atof(std::strchr(text, ',') + 1);
    angle = std::atof(std::strchr(text, ')') + 1);
    return true;
  }
  return false;
}

int takeShots(const std::string& outDir, const std::string& level) {
  if (game.loadLevel(level) != 0) {
    std::fprintf(stderr, "no level %s\n", level.c_str());
    return 1;
  }
  game.mode = PlayState::playing;
  game.levelTime = 0;
  game.curtain = 0;
  if (game.controlled) game.cameraRig.angle = game.controlled->controlledNode()->angle;
  // Two and a half seconds: the tank has landed and the start banner has gone.
  for (int t = 0; t < 2500; t += 10) playFrame(10);
  if (!game.device->run()) return 1;
  double tx, ty, ta;
  if (!game.controlled && tankStart(level, tx, ty, ta)) {
    // The tank's place as the chase camera sees it: five behind, five up, looking five ahead.
    const double a = ta * 3.141592653589793 / 180;
    game.cameraRig.camera->setUpVector(vector3df(0, 0, -1));
    game.cameraRig.camera->setPosition(
        vector3df(float(tx - 5 * std::sin(a)), float(ty - 5 * std::cos(a)), -5));
    game.cameraRig.camera->setTarget(vector3df(float(tx + 5 * std::sin(a)), float(ty + 5 * std::cos(a)), 0));
  } else if (!game.controlled) {
    // No tank (the title scene): the title camera's low view over the origin.
    game.cameraRig.camera->setUpVector(vector3df(0, 0, -1));
    game.cameraRig.camera->setPosition(vector3df(0, 0, -0.3f));
    game.cameraRig.camera->setTarget(vector3df(std::sin(0.6f), std::cos(0.6f), -0.3f));
  }
  game.renderFrame();
  bool ok = saveShot(outDir + "/" + level + "_chase.png");

  double minX, minY, maxX, maxY;
  levelBounds(minX, minY, maxX, maxY);
  const double cx = (minX + maxX) / 2, cy = (minY + maxY) / 2;
  const double span = std::max(maxX - minX, (maxY - minY) * 16 / 9) + 8;
  // A camera high over the middle, north at the top of the picture.
  irr::scene::ICameraSceneNode* camera = game.cameraRig.camera;
  const float height = float(span / 2 / (std::tan(camera->getFOV() / 2) * camera->getAspectRatio()));
  camera->setUpVector(vector3df(0, 1, 0));
  camera->setPosition(vector3df(float(cx), float(cy) - 0.01f, -height));
  camera->setTarget(vector3df(float(cx), float(cy), 0));
  const float farValue = camera->getFarValue();
  camera->setFarValue(std::max(farValue, height * 2));
  game.renderFrame();
  ok = saveShot(outDir + "/" + level + "_above.png") && ok;
  camera->setFarValue(farValue);
  camera->setUpVector(vector3df(0, 0, -1));
  return ok ? 0 : 1;
}

/// Seconds of processor time the whole process has used.
double processSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return double(now.tv_sec) + now.tv_nsec * 1e-9;
}

int measureFps(double seconds, const std::string& level) {
  if (game.loadLevel(level) != 0) {
    std::fprintf(stderr, "no level %s\n", level.c_str());
    return 1;
  }
  game.mode = PlayState::playing;
  game.levelTime = 0;
  game.curtain = 0;
  if (game.controlled) game.cameraRig.angle = game.controlled->controlledNode()->angle;
  irr::ITimer* timer = game.device->getTimer();
  const irr::u32 start = timer->getRealTime();
  // Processor time of every thread of the process (the software renderer draws on threads of
  // its own): unlike frames a second it hardly depends on what else the machine is doing.
  const double cpuStart = processSeconds();
  irr::u32 last = start;
  int frames = 0;
  double triangles = 0;
  while (game.device->run()) {
    const irr::u32 now = timer->getRealTime();
    if (now - start >= irr::u32(seconds * 1000)) break;
    playFrame(int(now - last));
    if (!game.controlled) {
      // No tank (the title scene): the title camera, turning slowly just above the origin.
      // Without the letterbox the whole screen shows the scene, so this costs more than the
      // title screen itself.
      const float turn = float((now - start) * 0.01 * irr::core::DEGTORAD64);
      game.cameraRig.camera->setUpVector(vector3df(0, 0, -1));
      game.cameraRig.camera->setPosition(vector3df(0, 0, -0.3f));
      game.cameraRig.camera->setTarget(vector3df(std::sin(turn), std::cos(turn), -0.3f));
    }
    last = now;
    game.renderFrame();
    triangles += game.videoDriver->getPrimitiveCountDrawn();
    ++frames;
  }
  const double elapsed = (timer->getRealTime() - start) / 1000.0;
  const double cpuMillis = (processSeconds() - cpuStart) * 1000;
  std::printf("%s %d %.1f %.1f %.1f %.0f\n", level.c_str(), frames, elapsed, frames / elapsed,
              cpuMillis / std::max(frames, 1), triangles / std::max(frames, 1));
  std::fflush(stdout);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string command = argc > 1 ? argv[1] : "";
  if (argc < 4 || (command != "shots" && command != "fps")) {
    std::fprintf(stderr, "usage: %s shots OUT_DIR LEVEL... | fps SECONDS LEVEL...\n", argv[0]);
    return 2;
  }
  int failures = 0;
  for (int i = 3; i < argc; ++i)
    failures += command == "shots" ? takeShots(argv[2], argv[i]) : measureFps(std::atof(argv[2]), argv[i]);
  game.clearLevel();
  return failures == 0 ? 0 : 1;
}
