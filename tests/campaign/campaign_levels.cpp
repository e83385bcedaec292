/*
 * Reads the shipped campaign levels as plain text, so tests can check them without the game. A
 * level file holds three header lines (gravity, friction, next level) and then one object per
 * non-empty line, written as a definition name, "(x,y,z)" and an angle. Each object's definition
 * is loaded from the NdeDat folder next to it. shippedLevelNames scans the level folder, and
 * campaignChain follows next-level names from "1" through readShippedLevel. All paths start from
 * dataFolder, which is rooted at the compile-time source directory.
 */
#include "tests/campaign/campaign_levels.h"

#include <dirent.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <set>

int ShippedLevel::countType(const std::string& typeName) const {
  // Only objects whose definition loaded can match, so an unknown line never counts as any type.
  return int(std::count_if(objects.begin(), objects.end(),
                           [&](const LevelObject& o) { return o.known && o.def.typeName == typeName; }));
}

std::string dataFolder() { return std::string(DUSTRUNNER_SOURCE_DIR) + "/data/"; }

ShippedLevel readShippedLevel(const std::string& name) {
  ShippedLevel level;
  level.name = name;
  std::ifstream in(dataFolder() + "LvlDat/" + name + ".kgl");
  // An unopenable file yields readable false, no lines and no objects, which callers test instead
  // of an error.
  if (!in) return level;
  level.readable = true;
  std::string line;
  while (std::getline(in, line)) {
    ++level.lineCount;
    if (level.lineCount == 1) level.gravity = line;
    if (level.lineCount == 2) level.friction = line;
    if (level.lineCount == 3) level.next = line;
    // Header and blank lines are still counted, so object.line stays equal to the line number in
    // the file.
    if (level.lineCount <= 3 || line.empty()) continue;
    LevelObject object;
    object.line = level.lineCount;
    const size_t open = line.find('(');
    const size_t close = line.find(')');
    // Without a '(' the whole line becomes the definition name and the coordinates and angle stay
    // 0.
    object.definition = line.substr(0, open);
    if (open != std::string::npos && close != std::string::npos && close > open) {
      const std::string inside = line.substr(open + 1, close - open - 1);
      const size_t c1 = inside.find(',');
      const size_t c2 = inside.find(',', c1 + 1);
      // Each atof stops at the first character that is not part of a number, so "Crate(1.5,2,0)90"
      // gives x 1.5, y 2, z 0 and angle 90.
      object.x = std::atof(inside.c_str());
      object.y = std::atof(inside.c_str() + c1 + 1);
      object.z = std::atof(inside.c_str() + c2 + 1);
      object.angle = std::atof(line.c_str() + close + 1);
    }
    // An object whose definition fails to load is still kept with known false, so a test can
    // report its line.
    object.known = loadNodeDefinition(dataFolder() + "NdeDat/" + object.definition + ".kgn", object.def);
    level.objects.push_back(object);
  }
  return level;
}

std::vector<std::string> shippedLevelNames() {
  std::vector<std::string> names;
  DIR* dir = opendir((dataFolder() + "LvlDat").c_str());
  if (!dir) return names;
  while (dirent* entry = readdir(dir)) {
    const std::string file = entry->d_name;
    // Requiring more than four characters skips a bare ".kgl" as well as the "." and ".." entries.
    if (file.size() > 4 && file.compare(file.size() - 4, 4, ".kgl") == 0)
      names.push_back(file.substr(0, file.size() - 4));
  }
  closedir(dir);
  // readdir order is unspecified, so sorting keeps the list and the test output the same from run
  // to run.
  std::sort(names.begin(), names.end());
  return names;
}

std::vector<std::string> campaignChain() {
  std::vector<std::string> chain;
  std::set<std::string> seen;
  std::string name = "1";
  // A failed insert means a name came round again, so a next-level loop such as 3 → 4 → 3 ends the
  // chain instead of running forever.
  while (name != "END" && seen.insert(name).second) {
    const ShippedLevel level = readShippedLevel(name);
    if (!level.readable) break;
    chain.push_back(name);
    name = level.next;
  }
  return chain;
}

bool isEnemyType(const std::string& typeName) {
  return typeName == "EnemyTurret" || typeName == "EnemyMGTurret" || typeName == "EnemyHoverTank" ||
         typeName == "EnemyDozer" || typeName == "EnemyBossTank";
}
