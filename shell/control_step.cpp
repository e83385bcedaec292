/*
 * Turns held keys and the mouse offset into actions on the controlled body once per physics
 * sub-step, and runs the pause menu while paused. Nothing is read when the window is unfocused in
 * windowed mode. Outside play, it only slows the controlled body.
 */
#include "objects/controllable_node.h"
#include "objects/game_node.h"
#include "shell/game.h"
#include "shell/play_state.h"
#include "sound/sound_engine.h"

namespace {

void playFlat(sound::SoundEngine* engine, const char* file) { engine->play2D(file, false, false, false); }

}  // namespace

void Game::controlStep(double dt) {
  // An unfocused window gives the cursor back and ignores input; fullscreen keeps control
  // regardless of focus.
  if (!windowActive() && !device->isFullscreen()) {
    device->getCursorControl()->setVisible(true);
    return;
  }
  device->getCursorControl()->setVisible(false);
  if (!controlled) return;

  const IrrEventReceiver& keys = receiver;
  if (PlayState::inPlay(mode)) {
    if (!paused) {
      // Held keys act once per sub-step, so their effect does not depend on the frame rate;
      // mouse steering scales with how far the mouse moved from the centre since last frame.
      if (keys.isKeyDown(keyMap.turnRight)) {
        // A held key takes precedence; mouse steering applies only when that key is up.
        controlled->steerPositive(dt);
      } else if (mouseRelative.X > 0.5) {
        // The offset past centre is scaled by 1/0.005, so a mouseRelative.X of 0.6 steers with 20
        // times dt.
        controlled->steerPositive((mouseRelative.X - 0.5) * dt / 0.005);
      }
      if (keys.isKeyDown(keyMap.turnLeft)) {
        controlled->steerNegative(dt);
      } else if (mouseRelative.X < 0.5) {
        controlled->steerNegative((0.5 - mouseRelative.X) * dt / 0.005);
      }
      if (keys.isKeyDown(keyMap.back)) controlled->driveBack(dt);
      if (keys.isKeyDown(keyMap.forward) || keys.isKeyDown(keyMap.forwardAlt)) controlled->driveForward(dt);
      if (keys.isKeyDown(keyMap.left) || keys.isKeyDown(keyMap.leftAlt)) controlled->sidePositive(dt);
      if (keys.isKeyDown(keyMap.right)) controlled->sideNegative(dt);
      if (keys.isKeyDown(keyMap.fire)) controlled->primaryFire(dt);
      if (keys.leftDown) controlled->primaryFire(dt);
      // Escape opens the menu on the resume entry and the pause key on no entry; setting timeScale
      // to 0 stops world time.
      if (keys.isKeyDown(keyMap.escape)) {
        timeScale = 0;
        paused = true;
        pauseSelection = PauseEntry::resume;
      } else if (keys.isKeyDown(keyMap.pause)) {
        timeScale = 0;
        paused = true;
        pauseSelection = PauseEntry::none;
      }
    } else {
      // Runs once per sub-step, so the cooldown falls by the frame time for each of them.
      if (pauseCooldown > 0) {
        pauseCooldown -= frameMillis;
        if (pauseCooldown < 0) pauseCooldown = 0;
      }
      // Confirm acts on the selection as it stood before this call moves it.
      if (keys.isKeyDown(keyMap.confirm) || keys.isKeyDown(keyMap.fire) || keys.leftDown) {
        timeScale = 1;
        paused = false;
        playFlat(soundEngine, "Snd/Hit.wav");
        if (pauseSelection == PauseEntry::restart)
          mode = PlayState::restart;
        else if (pauseSelection == PauseEntry::quitToTitle)
          mode = PlayState::quitToTitle;
      }
      // Whichever move runs first sets the cooldown, so down and up cannot both act in one call.
      if ((keys.isKeyDown(keyMap.back) || keys.isKeyDown(keyMap.menuDown) || mouseRelative.Y > 0.5) &&
          pauseCooldown <= 0) {
        pauseSelection += 1;
        if (pauseSelection > PauseEntry::last) pauseSelection = PauseEntry::first;
        pauseCooldown = PauseEntry::repeatMillis;
        playFlat(soundEngine, "Snd/Lever.wav");
      }
      if ((keys.isKeyDown(keyMap.forward) || keys.isKeyDown(keyMap.menuUp) || mouseRelative.Y < 0.5) &&
          pauseCooldown <= 0) {
        pauseSelection -= 1;
        if (pauseSelection < PauseEntry::first) pauseSelection = PauseEntry::last;
        pauseCooldown = PauseEntry::repeatMillis;
        playFlat(soundEngine, "Snd/Lever.wav");
      }
    }
  } else if (GameNode* node = controlled->controlledNode()) {
    // Won, lost or over: a drag brings the tank to rest.
    node->velocity.X += node->velocity.X * -0.01 * dt;
    // Each call removes 1% of velocity per time unit from both axes: with dt 5, the speed drops by
    // 5%.
    node->velocity.Y += node->velocity.Y * -0.01 * dt;
  }
}
