#include "shell/play_state.h"

#include "objects/game_node.h"
#include "shell/game.h"
#include "sound/sound_engine.h"

int Game::countRole(const NodeList& list, unsigned value) const {
  int count = 0;
  for (int i = 0; i < list.count; ++i)
    if (list.nodes[i]->role == value) ++count;
  return count;
}

void Game::updatePlayState(int elapsed) {
  // Elapsed is unscaled: the lost and won timers run on while the game is paused.
  switch (mode) {
    case PlayState::playing:
      stateTimer = 0;
      if (countRole(activeNodes, 1) == 0) {
        if (sound::Sound* cue = soundEngine->play2D("Snd/Winner.wav", false, false, true)) {
          cue->setVolume(0.3f);
          cue->drop();
        }
        mode = PlayState::allEnemiesDestroyed;
      }
      break;
    case PlayState::lost:
      if (stateTimer >= PlayState::lostMillis) mode = PlayState::restart;
      stateTimer += elapsed;
      break;
    case PlayState::won:
      if (stateTimer >= PlayState::curtainClosesMillis) curtain += 0.001 * elapsed;
      if (stateTimer >= PlayState::wonMillis) mode = PlayState::nextLevel;
      stateTimer += elapsed;
      break;
    default:
      break;
  }
  // The curtain closed at the end of a won level reopens during the next level's first moments.
  if (mode != PlayState::won && curtain > 0) curtain -= 0.002 * elapsed;
}
