/*
 * Builds the pictures each story screen shows at a given millisecond clock, and runs the intro and
 * controls screens as loops. Each loop adds the measured frame time, scaled, to its clock, asks
 * the matching builder for the pictures due, and draws them over black through showScreenFrame. A
 * loop ends when its clock passes a limit or a skip key is held; if device->run() ends it first,
 * quitRequested is set. A picture's brightness serves as both its colour and its alpha.
 */
#include "shell/story_screens.h"

#include <cmath>

#include "shell/game.h"
#include "sound/sound_engine.h"

using namespace irr;

namespace {

/// Brightness of a picture shown from `start` to `end` that rises to `peak` over `fadeIn` ms
/// and falls back to black over the last `fadeOut` ms.
double fadeInOut(double c, double start, double end, double fadeIn, double fadeOut, double peak = 255) {
  // Rising edge: with start 1000 and fadeIn 1000, c = 1500 gives 500 / 1000 * 255 = 127.5; with
  // peak 150, start 13000 and fadeIn 5000, c = 15500 gives 75.
  if (c < start + fadeIn) return (c - start) / fadeIn * peak;
  // Falling edge: with end 6000 and fadeOut 1000, c = 5500 gives 255 - 500 / 1000 * 255 = 127.5,
  // reaching 0 at end.
  if (c > end - fadeOut) return peak - (c - (end - fadeOut)) / fadeOut * peak;
  return peak;
}

/// A crawl shows at full brightness and only fades out, from `fadeFrom` over `fadeOut` ms.
double fadeOutAfter(double c, double fadeFrom, double fadeOut) {
  // Past fadeFrom + fadeOut the value goes negative, and drawScreenPictures clamps it to 0. With
  // 100000 and 11000, c = 105500 gives 127.5 and c = 111000 gives 0, the clock at which playIntro
  // ends.
  return c > fadeFrom ? 255 - (c - fadeFrom) / fadeOut * 255 : 255;
}

ScreenPicture centred(const char* file, double brightness, s32 w, s32 h, s32 width, s32 height) {
  // Integer halves centre the picture: on an 800 x 600 screen a 400 x 100 picture lands at (200,
  // 250).
  return {file, brightness, w / 2 - width / 2, h / 2 - height / 2, width, height};
}

/// A tall picture scrolling up from the bottom edge, starting at clock `start`.
ScreenPicture crawl(const char* file, double brightness, s32 w, s32 h, double c, double start, double speed,
                    s32 height) {
  // The picture is 640 wide and centred, and its top rises by speed pixels per clock ms: with h
  // 600, start 5000 and speed 0.025, c = 25000 puts it at 600 - 500 = 100.
  return {file, brightness, w / 2 - 320, s32(h - (c - start) * speed), 640, height};
}

/// The incoming message blinks twice in 500 ms steps: rise, hold, fall, dark.
double blink(double c) {
  // The phase restarts every 2000 ms from c = 2000: c = 2250 gives 127.5, c = 3200 gives 255 - 200
  // / 500 * 255 = 153, and 3500..4000 is dark.
  const double phase = std::fmod(c - 2000, 2000);
  if (phase < 500) return phase / 500 * 255;
  if (phase < 1000) return 255;
  if (phase < 1500) return 255 - (phase - 1000) / 500 * 255;
  return 0;
}

}  // namespace

std::vector<ScreenPicture> introPictures(double c, s32 w, s32 h) {
  std::vector<ScreenPicture> pictures;
  // Only one of the still pictures shows at a time.
  if (c > -6000 && c < 0) {
    // The logo holds 250 until -5000 and 255 until -1000, then fades to 0 at 0: c = -500 gives
    // 127.5.
    const double v = c < -5000 ? 250 : c > -1000 ? 255 - (c + 1000) / 1000 * 255 : 255;
    pictures.push_back({"2dnImg/LumenforgeLogo.png", v, w / 2 - 320, h / 2 - 150, 640, 324});
  } else if (c > 1000 && c < 6000) {
    pictures.push_back(
        centred("2dnImg/FrontCredit.png", fadeInOut(c, 1000, 6000, 1000, 1000), w, h, 400, 100));
  } else if (c > 13000 && c < 33000) {
    pictures.push_back(
        centred("2dnImg/GeneralAl.png", fadeInOut(c, 13000, 33000, 5000, 5000, 150), w, h, 640, 480));
  } else if (c > 33000 && c < 61000) {
    pictures.push_back(
        centred("2dnImg/PilotShot.png", fadeInOut(c, 33000, 61000, 5000, 5000, 150), w, h, 640, 480));
  } else if (c > 62000 && c < 90000) {
    pictures.push_back(
        centred("2dnImg/TankShot.png", fadeInOut(c, 62000, 90000, 5000, 5000, 150), w, h, 640, 480));
  }
  if (c > 5000)
    pictures.push_back(
        crawl("2dnImg/TextCrawl.png", fadeOutAfter(c, 100000, 11000), w, h, c, 5000, 0.025, 2300));
  return pictures;
}

std::vector<ScreenPicture> controlsPictures(double c, s32 w, s32 h) {
  if (c < 10000) return {centred("2dnImg/Controls.png", fadeInOut(c, 0, 10000, 1000, 1000), w, h, 600, 400)};
  return {centred("2dnImg/Controls2.png", fadeInOut(c, 10000, 20000, 1000, 1000), w, h, 600, 400)};
}

std::vector<ScreenPicture> endingPictures(double c, s32 w, s32 h, bool cannonMode) {
  // The rows are independent: where their times overlap both pictures are drawn.
  std::vector<ScreenPicture> pictures;
  if (c > 2000 && c < 6000)
    pictures.push_back(centred("2dnImg/IncomingMessage.png", blink(c), w, h, 370, 120));
  if (c > 5000 && c < 57000)
    pictures.push_back(
        crawl("2dnImg/EpilogueCrawl.png", fadeOutAfter(c, 52000, 5000), w, h, c, 5000, 0.028, 1100));
  if (c > 58000 && c < 65000)
    pictures.push_back(centred("2dnImg/TheEnd.png", fadeInOut(c, 58000, 65000, 1000, 1000), w, h, 400, 200));
  if (c > 65000 && c < 120000)
    pictures.push_back(
        crawl("2dnImg/Credits.png", fadeOutAfter(c, 115000, 5000), w, h, c, 65000, 0.028, 1300));
  if (c > 120000 && c < 130000)
    pictures.push_back(centred(cannonMode ? "2dnImg/Unlock2.png" : "2dnImg/Unlock1.png",
                               fadeInOut(c, 120000, 130000, 1000, 1000), w, h, 640, 200));
  return pictures;
}

void drawScreenPictures(video::IVideoDriver* driver, const std::vector<ScreenPicture>& pictures) {
  const core::dimension2d<u32> screen = driver->getScreenSize();
  driver->draw2DRectangle(video::SColor(255, 0, 0, 0),
                          core::rect<s32>(-1, -1, s32(screen.Width) + 1, s32(screen.Height) + 1));
  for (const ScreenPicture& picture : pictures) {
    video::ITexture* texture = driver->getTexture(picture.file);
    if (!texture) continue;
    // Colour (v, v, v, v) with the picture's own alpha: it fades in and out of black.
    const double v = picture.brightness;
    // Clamped before converting, because a crawl past its fade-out returns values below 0.
    const u32 c = u32(v < 0 ? 0 : v > 255 ? 255 : v);
    driver->draw2DImage(texture, core::position2d<s32>(picture.x, picture.y),
                        core::rect<s32>(0, 0, picture.width, picture.height), nullptr,
                        video::SColor(c, c, c, c), true);
  }
}

bool Game::skipKeyHeld() const {
  return receiver.isKeyDown(keyMap.fire) || receiver.isKeyDown(0x0D) || receiver.isKeyDown(0x1B);
}

int Game::measureFrame(u32& last) {
  const u32 now = device->getTimer()->getTime();
  // Unsigned subtraction gives the right difference even across the timer's wrap; the result is
  // also stored in frameMillis, which other frame code reads.
  frameMillis = int(now - last);
  last = now;
  return frameMillis;
}

void Game::showScreenFrame(const std::vector<ScreenPicture>& pictures) {
  videoDriver->beginScene(true, true, video::SColor(255, 0, 0, 0));
  drawScreenPictures(videoDriver, pictures);
  videoDriver->endScene();
  framePacer.frameShown();
}

void Game::playIntro() {
  if (music) music->drop();
  music = nullptr;
  const core::dimension2d<u32> screen = videoDriver->getScreenSize();
  const s32 w = s32(screen.Width), h = s32(screen.Height);
  double c = -6000;
  bool musicStarted = false;
  bool done = false;
  u32 last = device->getTimer()->getTime();
  while (!done && device->run()) {
    // The clock runs at 1.1 times real time, so the 117000 clock ms from -6000 to 111000 take
    // about 106 s.
    c += measureFrame(last) * 1.1;
    if (c > 0 && !musicStarted) {
      musicStarted = true;
      if (musicOn) {
        music = soundEngine->play2D("Snd/Failing Defense.mp3", false, true, true);
        if (music) {
          music->setVolume(0.01f);
          music->setIsPaused(false);
        }
      }
    }
    // Ramp over the first 10000 clock ms: c = 5000 gives 5000 / 10000 * 0.4 + 0.01 = 0.21; after
    // that the volume is 0.4.
    if (music && musicOn) music->setVolume(float(c <= 10000 ? c / 10000 * 0.4 + 0.01 : 0.4));
    showScreenFrame(introPictures(c, w, h));
    if (c > 111000) {
      done = true;
    } else if (skipKeyHeld()) {
      done = true;
      if (music && musicOn) music->stop();
    }
  }
  // done is false only when device->run() ended the loop, so closing the window asks the game to
  // quit.
  if (!done) quitRequested = true;
  if (music) music->drop();
  music = nullptr;
}

void Game::playControls() {
  const core::dimension2d<u32> screen = videoDriver->getScreenSize();
  const s32 w = s32(screen.Width), h = s32(screen.Height);
  double c = 0;
  bool done = false;
  u32 last = device->getTimer()->getTime();
  while (!done && device->run()) {
    // At 1.2 times real time the 20000 clock ms take about 16.7 s.
    c += measureFrame(last) * 1.2;
    showScreenFrame(controlsPictures(c, w, h));
    done = c > 20000;
    // A skip cuts a picture short but still lets it fade out.
    if (skipKeyHeld()) {
      // Jumping to 9000 or 19000 leaves each picture its last 1000 ms of fade-out. Between 9000
      // and 11000 a held key does nothing, so the second picture still fades in before it can be
      // skipped.
      if (c > 1000 && c < 9000)
        c = 9000;
      else if (c > 11000 && c < 19000)
        c = 19000;
    }
  }
  if (!done) quitRequested = true;
}
