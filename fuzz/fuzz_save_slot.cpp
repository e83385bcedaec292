// Any save-slot file must read: no crash, no undefined behaviour (a huge completed-level count
// included); writing it back and reading again gives the same level name and modes.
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
  writeWhole("SavDat/fuzz.kgs", data, size);
  game.pigMode = false;
  game.cannonMode = false;
  game.levelsCompleted = 0;
  game.currentLevel = game.readSaveSlot("fuzz");
  const bool pig = game.pigMode, cannon = game.cannonMode;
  const int completed = game.levelsCompleted;
  if (pig && cannon) __builtin_trap();  // one code line switches at most one mode on
  game.writeSaveSlot("fuzz");
  game.pigMode = false;
  game.cannonMode = false;
  std::string again = game.readSaveSlot("fuzz");
  // Line ends may be CR LF, so each trip through the file can drop one carriage return from
  // the end of the name; nothing else may change.
  std::string expected = game.currentLevel;
  while (!expected.empty() && expected.back() == '\r') expected.pop_back();
  while (!again.empty() && again.back() == '\r') again.pop_back();
  if (again != expected) __builtin_trap();
  if (game.pigMode != pig || game.cannonMode != cannon || game.levelsCompleted != completed) __builtin_trap();
  return 0;
}
