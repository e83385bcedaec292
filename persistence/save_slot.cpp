#include <cstdlib>
#include <fstream>
#include <limits>
#include <string>

#include "persistence/atomic_file.h"
#include "persistence/text_line.h"
#include "shell/game.h"

namespace {

std::string slotPath(const std::string& slot) { return "SavDat/" + slot + ".kgs"; }

bool readLine(std::istream& in, std::string& line) {
  if (!std::getline(in, line)) return false;
  dropCarriageReturn(line);
  return true;
}

/// The completed-level count, truncated toward zero. A count too large for an int (or not a
/// number at all) must not be converted blindly: that is undefined behaviour.
int completedCount(const std::string& text) {
  const double value = std::atof(text.c_str());
  if (!(value > std::numeric_limits<int>::min() - 1.0))
    return value < 0 ? std::numeric_limits<int>::min() : 0;
  if (!(value < std::numeric_limits<int>::max() + 1.0)) return std::numeric_limits<int>::max();
  return int(value);
}

}  // namespace

std::string Game::readSaveSlot(const std::string& slot) {
  std::ifstream file(slotPath(slot));
  std::string level;
  if (!file || !readLine(file, level)) return std::string();
  std::string code;
  if (readLine(file, code)) {
    // Reading only ever switches a hidden mode on.
    if (code == "BrambleHoot") {
      pigMode = true;
    } else if (code == "QARVO") {
      cannonMode = true;
    }
  }
  std::string count;
  levelsCompleted = readLine(file, count) ? completedCount(count) : 0;
  return level;
}

void Game::writeSaveSlot(const std::string& slot) {
  const char* code = pigMode ? "BrambleHoot" : cannonMode ? "QARVO" : "TugxplOqjvjng";
  writeFileAtomically(slotPath(slot), currentLevel + "\n" + code + "\n" + std::to_string(levelsCompleted));
}
