#include "shell/game.h"

using namespace irr;

void Game::mainFlow() {
  // Until the title screen exists: keep the window alive and drawn until it is closed.
  while (device->run() && !quitRequested) {
    videoDriver->beginScene(true, true, video::SColor(255, 0, 0, 0));
    sceneManager->drawAll();
    guiEnvironment->drawAll();
    videoDriver->endScene();
  }
}
