// Writes one save slot and one level over and over, each write the next version of its
// content, through the game's own writers. tools/kill_loop.sh kills it with SIGKILL at random
// moments and then asks it to check what is left on the disk.
//
// Run in a game folder with LvlDat/, NdeDat/ and SavDat/:
//   save_churn write   writes versions after the ones on the disk until killed; creates the
//                      file "writing" once the first write is about to start
//   save_churn check   prints "<slot version> <level version> <temporaries>" when both files
//                      read back as a whole version (0 when missing), else explains and exits 1

#include <dirent.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "objects/game_node.h"
#include "shell/game.h"

Game game{Game::Headless{}};

namespace {

constexpr int kObjects = 400;
const char kLevel[] = "churn";
const char kSlot[] = "A";

std::string readFile(const std::string& path, bool* exists) {
  std::ifstream in(path, std::ios::binary);
  *exists = bool(in);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

/// The version a file claims on the given line ("v<number>"), or -1.
long claimedVersion(const std::string& text, int line) {
  size_t start = 0;
  for (int i = 0; i < line; ++i) {
    start = text.find('\n', start);
    if (start == std::string::npos) return -1;
    ++start;
  }
  if (text.compare(start, 1, "v") != 0) return -1;
  char* end = nullptr;
  const long version = std::strtol(text.c_str() + start + 1, &end, 10);
  return end != text.c_str() + start + 1 && (*end == '\n' || *end == '\0') ? version : -1;
}

void defineObjects() {
  std::ofstream("NdeDat/ChurnRock.kgn") << "Scenery\nnone.b3d\nnone.jpg\n20\n1\n0.5\n0.5\n1\n0.5\n"
                                           "-0.5,-0.5\n0.5,-0.5\n0.5,0.5\n-0.5,0.5";
  for (int i = 0; i < kObjects; ++i) game.createNode("ChurnRock", {double(i), 0, 0}, 0, nullptr);
}

/// Puts the game in the state whose slot and level are version `version`: every line of both
/// files changes from one version to the next, so a mixture of two versions shows.
void becomeVersion(long version) {
  game.currentLevel = "v" + std::to_string(version);
  game.nextLevel = game.currentLevel;
  game.levelsCompleted = int(version % 100000);
  game.pigMode = version % 3 == 0;
  game.cannonMode = version % 3 == 1;
  game.gravity = double(version % 1000) / 1000;
  for (int i = 0; i < game.sceneryNodes.count; ++i)
    game.sceneryNodes.nodes[i]->position.Y = double(version % 100000);
}

/// Compares a file with what the game writes for the version it claims; sets `version`.
bool wholeVersion(const std::string& path, int versionLine, bool isLevel, long* version) {
  bool exists = false;
  const std::string text = readFile(path, &exists);
  *version = 0;
  if (!exists) return true;
  *version = claimedVersion(text, versionLine);
  if (*version < 0) {
    std::fprintf(stderr, "%s does not hold a whole version (%zu bytes)\n", path.c_str(), text.size());
    return false;
  }
  becomeVersion(*version);
  if (isLevel) {
    game.saveLevel("expected");
  } else {
    game.writeSaveSlot("expected");
  }
  const std::string expectedPath = isLevel ? "LvlDat/expected.kgl" : "SavDat/expected.kgs";
  bool written = false;
  const std::string expected = readFile(expectedPath, &written);
  std::remove(expectedPath.c_str());
  if (!written || text != expected) {
    std::fprintf(stderr, "%s claims version %ld but is not exactly that version\n", path.c_str(), *version);
    return false;
  }
  return true;
}

/// The game's readers must take the files back as they are.
bool readsBack(long slotVersion, long levelVersion) {
  if (slotVersion > 0 && game.readSaveSlot(kSlot) != "v" + std::to_string(slotVersion)) {
    std::fprintf(stderr, "the slot does not read back\n");
    return false;
  }
  if (levelVersion > 0) {
    if (game.loadLevel(kLevel) != 0 || game.sceneryNodes.count != kObjects ||
        game.nextLevel != "v" + std::to_string(levelVersion)) {
      std::fprintf(stderr, "the level does not read back\n");
      return false;
    }
  }
  return true;
}

/// Files in the folder other than the ones a reader opens; only the writers' own temporary
/// names may appear there.
bool strayFiles(const char* folder, const std::string& file, int* temporaries) {
  DIR* dir = opendir(folder);
  if (!dir) return false;
  bool stray = false;
  while (const dirent* entry = readdir(dir)) {
    const std::string name = entry->d_name;
    if (name == "." || name == ".." || name == file) continue;
    if (name == file + ".tmp") {
      ++*temporaries;
    } else {
      std::fprintf(stderr, "unexpected file %s/%s\n", folder, name.c_str());
      stray = true;
    }
  }
  closedir(dir);
  return stray;
}

int check() {
  defineObjects();
  long slotVersion = 0;
  long levelVersion = 0;
  if (!wholeVersion("SavDat/A.kgs", 0, false, &slotVersion)) return 1;
  if (!wholeVersion("LvlDat/churn.kgl", 2, true, &levelVersion)) return 1;
  if (!readsBack(slotVersion, levelVersion)) return 1;
  int temporaries = 0;
  // Both folders are looked at (and their temporaries counted) even when the first is bad.
  const bool straySlot = strayFiles("SavDat", "A.kgs", &temporaries);
  const bool strayLevel = strayFiles("LvlDat", "churn.kgl", &temporaries);
  if (straySlot || strayLevel) return 1;
  std::printf("%ld %ld %d\n", slotVersion, levelVersion, temporaries);
  return 0;
}

int write() {
  defineObjects();
  bool exists = false;
  const long slotVersion = std::max(0L, claimedVersion(readFile("SavDat/A.kgs", &exists), 0));
  const long levelVersion = std::max(0L, claimedVersion(readFile("LvlDat/churn.kgl", &exists), 2));
  long version = std::max(slotVersion, levelVersion);
  std::ofstream("writing") << version;
  for (;;) {
    ++version;
    becomeVersion(version);
    game.writeSaveSlot(kSlot);
    game.saveLevel(kLevel);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::strcmp(argv[1], "write") == 0) return write();
  if (argc == 2 && std::strcmp(argv[1], "check") == 0) return check();
  std::fprintf(stderr, "usage: save_churn write|check\n");
  return 2;
}
