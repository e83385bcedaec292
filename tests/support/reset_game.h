#pragma once

#include "shell/game.h"
#include "shell/play_state.h"

/// Puts the global game back as a test expects to find it: an empty level in play, nothing
/// controlled, no keys held, the mouse at the centre, the clocks at zero, the world's
/// constants, no slot and no hidden mode. Every fixture calls it before and after its test.
inline void resetGame() {
  game.clearLevel();
  game.controlled = nullptr;
  game.mode = PlayState::playing;
  game.paused = false;
  game.pauseSelection = PauseEntry::none;
  game.pauseCooldown = 0;
  game.timeScale = 1.0;
  game.frameMillis = 0;
  game.cycles = 0;
  game.lastStepTime = 0;
  game.stateTimer = 0;
  game.curtain = 0;
  game.levelTime = 0;
  game.currentLevel.clear();
  game.nextLevel.clear();
  game.slotName.clear();
  game.levelsCompleted = 0;
  game.pigMode = false;
  game.cannonMode = false;
  game.quitRequested = false;
  game.gravity = 0.00005;
  game.groundFriction = 0.002;
  game.forceWindowActive = false;
  game.mouseRelative.set(0.5, 0.5);
  game.mouseWorld.set(0, 0);
  for (bool& key : game.receiver.keys) key = false;
  game.receiver.leftDown = false;
  if (game.debugText) game.debugText->setText(L"");
}
