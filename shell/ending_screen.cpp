#include "shell/game.h"
#include "shell/story_screens.h"
#include "sound/sound_engine.h"

using namespace irr;

void Game::playEnding() {
  soundEngine->stopAllSounds();
  const core::dimension2d<u32> screen = videoDriver->getScreenSize();
  const s32 w = s32(screen.Width), h = s32(screen.Height);
  double c = 0;
  u32 last = device->getTimer()->getTime();
  bool done = false;
  while (!done && device->run()) {
    c += measureFrame(last) * 1.1;
    if (musicOn && !soundEngine->isCurrentlyPlaying("Snd/Take the Lead.mp3")) {
      if (sound::Sound* track = soundEngine->play2D("Snd/Take the Lead.mp3", true, false, true)) {
        track->setVolume(0.5f);
        track->drop();
      }
    }
    showScreenFrame(endingPictures(c, w, h, cannonMode));
    done = c > 130000 || skipKeyHeld();
  }
  if (!done) quitRequested = true;

  // Finishing the game unlocks the cannon the first time, swaps it for the pig the next,
  // and alternates after that; the slot starts again from the first level.
  currentLevel = "1";
  if (cannonMode) {
    cannonMode = false;
    pigMode = true;
  } else {
    pigMode = false;
    cannonMode = true;
  }
  writeSaveSlot(slotName);
}
