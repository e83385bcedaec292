#include "shell/game.h"
#include "shell/title_screen.h"
#include "sound/sound_engine.h"

using namespace irr;

void Game::playMusic(const char* file, bool looped) {
  if (music) music->drop();
  music = soundEngine->play2D(file, looped, false, true);
  if (music) music->setVolume(0.5f);
}

void Game::mainFlow() {
  playIntro();
  levelTime = 0;
  timeScale = 1.0;
  if (quitRequested) return;
  if (musicOn) playMusic("Snd/Take The Lead.mp3", true);

  TitleScreen title(*this);
  cameraRig.position = {0, 0, -1.0};
  cameraRig.camera->setUpVector(core::vector3df(0, 0, -1));
  cameraRig.camera->setPosition(core::vector3df(0, 0, -1.0f));
  // No slot is chosen yet, so this reads the unnamed slot file, which normally does not exist.
  title.readSlot();

  // Only here: after a game the title shows the last level played, frozen. A missing title
  // level leaves an empty world behind the menu.
  loadLevel("title");
  stepWorld();

  u32 last = device->getTimer()->getTime();
  while (device->run() && !title.leave && !quitRequested) {
    measureFrame(last);
    title.runFrame();
  }
}
