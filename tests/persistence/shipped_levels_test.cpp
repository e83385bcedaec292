#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <string>

#include "shell/game.h"

namespace {

const char* const kShippedLevels[] = {"title", "1", "2", "boss"};

bool fileExists(const std::string& path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0;
}

TEST(ShippedLevels, EveryObjectNamesADefinitionAndTheChainEnds) {
  const std::string data = std::string(DUSTRUNNER_SOURCE_DIR) + "/data/";
  for (const char* name : kShippedLevels) {
    SCOPED_TRACE(name);
    std::ifstream level(data + "LvlDat/" + name + ".kgl");
    ASSERT_TRUE(level) << "missing level";
    std::string line;
    int number = 0;
    while (std::getline(level, line)) {
      ++number;
      if (number == 3 && std::string(name) != "title") {
        EXPECT_TRUE(line == "END" || fileExists(data + "LvlDat/" + line + ".kgl")) << "next level " << line;
      }
      if (number <= 3) continue;
      // Text before the first '(' is the definition name; a line with no '(' is taken whole.
      const std::string definition = line.substr(0, line.find('('));
      EXPECT_TRUE(fileExists(data + "NdeDat/" + definition + ".kgn")) << "line " << number << ": " << line;
    }
    EXPECT_GT(number, 3);
  }
}

TEST(ShippedLevels, LoadFromTheGameFolder) {
  for (const char* name : kShippedLevels) {
    EXPECT_EQ(game.loadLevel(name), 0) << name;
    EXPECT_GT(game.sceneryNodes.count + game.inactiveNodes.count + game.activeNodes.count, 0) << name;
  }
  game.clearLevel();
}

}  // namespace
