#include <gtest/gtest.h>

#include "shell/game.h"

// The tests' own global: the whole start-up, on the null driver and without a window.
Game game{Game::Headless{}};

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
