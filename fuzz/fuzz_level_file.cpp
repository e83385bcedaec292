// Any level file must load: no crash, no leak, no undefined behaviour, no hang; what it
// builds can be saved and loaded again.
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_support.h"
#include "shell/game.h"

Game game{Game::Headless{}};

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  enterScratchGameFolder();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  writeWhole("LvlDat/fuzz.kgl", data, size);
  if (game.loadLevel("fuzz") != 0) __builtin_trap();
  const NodeList* lists[] = {&game.activeNodes, &game.inactiveNodes, &game.sceneryNodes};
  for (const NodeList* list : lists)
    if (list->count < 0 || list->count > 1023) __builtin_trap();
  if (game.nextLevel.find('\n') != std::string::npos) __builtin_trap();
  game.saveLevel("again");
  if (game.loadLevel("again") != 0) __builtin_trap();
  game.clearLevel();
  return 0;
}
