/*
 * Runs the title menu one frame at a time: runFrame advances the fades, turns the camera, draws
 * the scene behind a letterbox with the title and menu pictures, and passes input to handleInput
 * only once ready. While game.slotName is empty a slot is still being chosen, and selection names
 * the slot; after that, selection names the action. play hands control to the levels, and on
 * return it resets the fades and rereads the slot, so the title fades in again.
 */
#include "shell/title_screen.h"

#include <cmath>

#include "shell/game.h"
#include "sound/sound_engine.h"

using namespace irr;

namespace {

// Menu pictures by entry: before a slot is chosen, for a slot without progress, with progress.
const char* const kSlotPictures[] = {"2dnImg/TitleMenuSlotA.png", "2dnImg/TitleMenuSlotB.png",
                                     "2dnImg/TitleMenuSlotC.png"};
const char* const kNewGamePictures[] = {"2dnImg/TitleMenuPlayOption.png",
                                        "2dnImg/TitleMenuContinueOptionX.png",
                                        "2dnImg/TitleMenuExitOption.png"};
const char* const kProgressPictures[] = {"2dnImg/TitleMenuRestartOption.png",
                                         "2dnImg/TitleMenuContinueOption.png",
                                         "2dnImg/TitleMenuExitOption.png"};
const char* const kSlotNames[] = {"A", "B", "C"};
constexpr int kKeyE = 0x45;
constexpr int kKeyB = 0x42;

void drawFaded(video::IVideoDriver* driver, const char* file, s32 x, s32 y, s32 width, s32 height, double v) {
  video::ITexture* texture = driver->getTexture(file);
  if (!texture) return;
  const u32 c = u32(v < 0 ? 0 : v > 255 ? 255 : v);
  driver->draw2DImage(texture, core::position2d<s32>(x, y), core::rect<s32>(0, 0, width, height), nullptr,
                      video::SColor(c, c, c, c), true);
}

}  // namespace

void TitleScreen::readSlot() {
  hasProgress = !game.readSaveSlot(game.slotName).empty();
  // Continue (1) is highlighted when the slot holds progress, otherwise the first entry.
  selection = hasProgress ? 1 : 0;
}

void TitleScreen::fade(int millis) {
  if (titleAlpha < 255) {
    // At 0.05 per ms the title takes 5100 ms. The letterbox then opens at 0.0001 per ms over 2000
    // ms, and the menu picture fades in at 0.4 per ms in about 640 ms, which is the wait after
    // every accepted move.
    titleAlpha = std::fmin(titleAlpha + millis * 0.05, 255);
  } else if (reveal < 0.2) {
    reveal = std::fmin(reveal + millis * 0.0001, 0.2);
  } else if (optionAlpha < 255) {
    optionAlpha = std::fmin(optionAlpha + millis * 0.4, 255);
  }
}

bool TitleScreen::ready() const { return reveal >= 0.2 && optionAlpha >= 255 && game.windowActive(); }

const char* TitleScreen::menuPicture() const {
  // moveSelection keeps selection within 0..2, so it indexes any of the three tables.
  if (game.slotName.empty()) return kSlotPictures[selection];
  return hasProgress ? kProgressPictures[selection] : kNewGamePictures[selection];
}

void TitleScreen::moveSelection(int step) {
  const int next = selection + step;
  // A step past either end is dropped with no sound and no fade reset, so the menu keeps taking
  // input.
  if (next < 0 || next > 2) return;
  selection = next;
  optionAlpha = 0;
  game.soundEngine->play2D("Snd/Lever.wav");
}

void TitleScreen::handleInput() {
  const IrrEventReceiver& keys = game.receiver;
  const KeyMap& map = game.keyMap;
  if (keys.isKeyDown(kKeyE) && game.debugMode) {
    game.soundEngine->stopAllSounds();
    game.runEditor();
    // The editor shows the cursor to place things; the title hides it again.
    game.device->getCursorControl()->setVisible(false);
    if (game.musicOn) game.playMusic("Snd/Take the Lead.mp3", true);
  } else if (keys.isKeyDown(kKeyB)) {
    game.debugMode = true;
  } else if (keys.isKeyDown(map.confirm) || keys.isKeyDown(map.fire) || keys.leftDown) {
    activate();
  } else if (keys.isKeyDown(map.turnRight) || keys.isKeyDown(map.right) || game.mouseRelative.X > 0.5) {
    moveSelection(1);
  } else if (keys.isKeyDown(map.turnLeft) || keys.isKeyDown(map.left) || keys.isKeyDown(map.leftAlt) ||
             game.mouseRelative.X < 0.5) {
    moveSelection(-1);
  } else if (keys.isKeyDown(map.escape) && escapeCooldown <= 0) {
    if (!game.slotName.empty()) {
      game.slotName.clear();
      selection = 0;
      optionAlpha = 0;
      // The cooldown keeps a held Escape from leaving right after the return to slot choice. It
      // only counts down in frames where handleInput runs, which are the frames where the menu is
      // ready.
      escapeCooldown = 1000;
    } else {
      leave = true;
    }
  }
  if (escapeCooldown > 0) escapeCooldown -= game.frameMillis;
}

void TitleScreen::play(const char* level, bool newGame) {
  game.curtain = 1.2;
  game.soundEngine->stopAllSounds();
  game.soundEngine->play2D("Snd/Hit.wav");
  if (game.musicOn) game.playMusic("Snd/Cool Hard Facts.mp3", false);
  titleAlpha = 0;
  reveal = 0;
  if (newGame) {
    game.pigMode = false;
    game.cannonMode = false;
    game.levelsCompleted = 0;
    game.playControls();
  }
  // Control stays in the levels until they return. titleAlpha and reveal were zeroed above, so the
  // title then fades in again from black.
  game.playLevels(level);
  game.soundEngine->stopAllSounds();
  if (game.musicOn && !game.soundEngine->isCurrentlyPlaying("Snd/Take the Lead.mp3"))
    game.playMusic("Snd/Take the Lead.mp3", true);
  // Reread so that hasProgress and the highlight match what the slot holds after playing.
  readSlot();
}

void TitleScreen::activate() {
  if (game.slotName.empty()) {
    game.soundEngine->play2D("Snd/Hit.wav");
    optionAlpha = 0;
    // In slot choice the highlighted entry names the slot; readSlot then picks the highlight for
    // the next stage.
    game.slotName = kSlotNames[selection];
    readSlot();
    return;
  }
  switch (selection) {
    case 0:
      play("1", true);
      break;
    case 1: {
      // Continue with no progress is the greyed entry: nothing happens.
      const std::string level = game.readSaveSlot(game.slotName);
      if (!level.empty()) play(level.c_str(), false);
      break;
    }
    // Entry 2, Exit, ends the title through leave.
    default:
      game.soundEngine->play2D("Snd/Hit.wav");
      leave = true;
      break;
  }
}

void TitleScreen::draw() {
  video::IVideoDriver* driver = game.videoDriver;
  const core::dimension2d<u32> screen = driver->getScreenSize();
  const s32 w = s32(screen.Width), h = s32(screen.Height);
  const video::SColor black(255, 0, 0, 0);
  driver->beginScene(true, true, black);
  game.drawScene();
  // At reveal 0 the two bars overlap and black out the whole scene; at 0.2, on a 600-pixel screen,
  // they leave rows 222 to 378 open.
  driver->draw2DRectangle(black, core::rect<s32>(-1, -1, w + 1, s32(h * (0.57 - reveal))));
  driver->draw2DRectangle(black, core::rect<s32>(-1, s32(h * (0.43 + reveal)), w + 1, h + 1));
  drawFaded(driver, "2dnImg/title.png", w / 2 - 300, h / 2 - 200, 600, 400, titleAlpha);
  game.guiEnvironment->drawAll();
  if (reveal >= 0.2) drawFaded(driver, menuPicture(), w / 2 - 135, s32(h * 0.85 - 30), 270, 60, optionAlpha);
  driver->endScene();
  game.framePacer.frameShown();
}

void TitleScreen::runFrame() {
  fade(game.frameMillis);
  CameraRig& rig = game.cameraRig;
  rig.position = {0, 0, -0.3};
  // At 0.01 degrees per ms the camera makes a full turn every 36 s. At angle 0 the target lies
  // along +y and at 90 along +x, with -z as up.
  rig.angle += game.frameMillis * 0.01;
  const double radians = rig.angle * core::DEGTORAD64;
  const core::vector3df at(float(rig.position.X), float(rig.position.Y), float(rig.position.Z));
  rig.camera->setUpVector(core::vector3df(0, 0, -1));
  rig.camera->setPosition(at);
  rig.camera->setTarget(at + core::vector3df(float(std::sin(radians)), float(std::cos(radians)), 0));
  game.updateMouse();
  draw();
  if (ready()) handleInput();
}
