#include <cmath>

#include "shell/game.h"
#include "sound/sound_engine.h"

using namespace irr;

namespace {

/// Draws a whole picture at brightness v (0..255): the vertex colour (v, v, v, v) with the
/// picture's own alpha, so it fades in and out of black.
void drawFaded(video::IVideoDriver* driver, const char* file, s32 x, s32 y, s32 width, s32 height, double v) {
  video::ITexture* texture = driver->getTexture(file);
  if (!texture) return;
  const u32 c = u32(v < 0 ? 0 : v > 255 ? 255 : v);
  driver->draw2DImage(texture, core::position2d<s32>(x, y), core::rect<s32>(0, 0, width, height), nullptr,
                      video::SColor(c, c, c, c), true);
}

/// Brightness of a picture that fades in over [start, start + fade], holds, and fades out
/// over [end − fade, end].
double fadeInOut(double c, double start, double end, double fade) {
  if (c < start + fade) return (c - start) / fade * 255;
  if (c > end - fade) return 255 - (c - (end - fade)) / fade * 255;
  return 255;
}

/// The incoming message blinks twice in 500 ms steps.
double blink(double c) {
  const double t = c - 2000;
  const double phase = std::fmod(t, 2000);
  if (phase < 500) return phase / 500 * 255;
  if (phase < 1000) return 255;
  if (phase < 1500) return 255 - (phase - 1000) / 500 * 255;
  return 0;
}

}  // namespace

bool Game::skipKeyHeld() const {
  return receiver.isKeyDown(keyMap.fire) || receiver.isKeyDown(0x0D) || receiver.isKeyDown(0x1B);
}

void Game::playEnding() {
  soundEngine->stopAllSounds();
  const core::dimension2d<u32> screen = videoDriver->getScreenSize();
  const s32 w = s32(screen.Width), h = s32(screen.Height);
  double c = 0;
  u32 last = device->getTimer()->getTime();
  bool done = false;
  while (!done && device->run()) {
    const u32 now = device->getTimer()->getTime();
    frameMillis = int(now - last);
    last = now;
    c += frameMillis * 1.1;
    if (musicOn && !soundEngine->isCurrentlyPlaying("Snd/Take the Lead.mp3")) {
      if (sound::Sound* track = soundEngine->play2D("Snd/Take the Lead.mp3", true, false, true)) {
        track->setVolume(0.5f);
        track->drop();
      }
    }
    videoDriver->beginScene(true, true, video::SColor(255, 0, 0, 0));
    videoDriver->draw2DRectangle(video::SColor(255, 0, 0, 0), core::rect<s32>(-1, -1, w + 1, h + 1));
    // The rows are independent: where their times overlap both pictures are drawn.
    if (c > 2000 && c < 6000)
      drawFaded(videoDriver, "2dnImg/IncomingMessage.png", w / 2 - 185, h / 2 - 60, 370, 120, blink(c));
    if (c > 5000 && c < 57000)
      drawFaded(videoDriver, "2dnImg/EpilogueCrawl.png", w / 2 - 320, s32(h - (c - 5000) * 0.028), 640, 1100,
                c > 52000 ? 255 - (c - 52000) / 5000 * 255 : 255);
    if (c > 58000 && c < 65000)
      drawFaded(videoDriver, "2dnImg/TheEnd.png", w / 2 - 200, h / 2 - 100, 400, 200,
                fadeInOut(c, 58000, 65000, 1000));
    if (c > 65000 && c < 120000)
      drawFaded(videoDriver, "2dnImg/Credits.png", w / 2 - 320, s32(h - (c - 65000) * 0.028), 640, 1300,
                c > 115000 ? 255 - (c - 115000) / 5000 * 255 : 255);
    if (c > 120000 && c < 130000)
      drawFaded(videoDriver, cannonMode ? "2dnImg/Unlock2.png" : "2dnImg/Unlock1.png", w / 2 - 320,
                h / 2 - 100, 640, 200, fadeInOut(c, 120000, 130000, 1000));
    videoDriver->endScene();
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
