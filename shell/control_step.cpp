#include "shell/game.h"

void Game::controlStep(double) {
  // The player's controls arrive with the play loop.
}
