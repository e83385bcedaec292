#pragma once

#include <sys/stat.h>

#include <fstream>
#include <string>

#include "objects/controllable_node.h"
#include "shell/game.h"
#include "tests/support/reset_game.h"
#include "tests/support/scratch_dir.h"

/// A scratch game folder (LvlDat, NdeDat, SavDat) as the working directory, with the game
/// reset (`resetGame`) before and after the test.
class WorldFixture {
 public:
  WorldFixture() {
    for (const char* folder : {"LvlDat", "NdeDat", "SavDat"})
      mkdir((dir.path() + "/" + folder).c_str(), 0755);
    dir.enter();
    resetGame();
  }
  ~WorldFixture() { resetGame(); }
  WorldFixture(const WorldFixture&) = delete;
  WorldFixture& operator=(const WorldFixture&) = delete;

  /// Writes a file relative to the scratch folder, byte for byte.
  void write(const std::string& relative, const std::string& content) const {
    std::ofstream out(dir.path() + "/" + relative, std::ios::binary);
    out << content;
  }
  std::string read(const std::string& relative) const {
    std::ifstream in(dir.path() + "/" + relative, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  bool exists(const std::string& relative) const {
    struct stat info;
    return stat((dir.path() + "/" + relative).c_str(), &info) == 0;
  }
  /// A node definition of the given type with a unit-square outline and no mesh.
  void define(const std::string& name, const std::string& type) const {
    write("NdeDat/" + name + ".kgn",
          type + "\nnone.b3d\nnone.jpg\n20\n1\n0.5\n0.5\n1\n0.5\n-0.5,-0.5\n0.5,-0.5\n0.5,0.5\n-0.5,0.5");
  }
  const std::string& path() const { return dir.path(); }

 private:
  ScratchDir dir;
};
