#pragma once

#include <map>
#include <string>
#include <vector>

#include "persistence/node_definition.h"

/// One object line of a shipped level, with the definition it names.
struct LevelObject {
  std::string definition;
  double x = 0, y = 0, z = 0, angle = 0;
  int line = 0;
  bool known = false;  ///< the definition file exists
  NodeDefinition def;
};

/// A shipped level read as text from the repository's data folder, the way a designer sees it.
struct ShippedLevel {
  std::string name;
  bool readable = false;
  int lineCount = 0;
  std::string gravity, friction, next;  ///< the three header lines as written
  std::vector<LevelObject> objects;

  int countType(const std::string& typeName) const;
  bool hasType(const std::string& typeName) const { return countType(typeName) > 0; }
};

/// The repository's data folder ("<source>/data/").
std::string dataFolder();
/// Reads "LvlDat/<name>.kgl" and every definition its lines name.
ShippedLevel readShippedLevel(const std::string& name);
/// Names of every level file in the data folder, without the extension.
std::vector<std::string> shippedLevelNames();
/// The chain from "1" by next-level names until "END", a missing file or a repeat.
std::vector<std::string> campaignChain();

/// The enemy type names; the play state counts every one of them.
bool isEnemyType(const std::string& typeName);
