#include "shell/game.h"

// The whole start-up runs here, during static initialisation, before main.
Game game;

int main() {
  game.mainFlow();
  return 0;
}
