#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "objects/game_node.h"
#include "persistence/atomic_file.h"
#include "persistence/text_line.h"
#include "shell/game.h"

namespace {

std::string levelPath(const std::string& name) { return "LvlDat/" + name + ".kgl"; }

/// One object line: name(x,y,z)angle. A line without parentheses is still split: the name
/// is the whole line and the numbers come from what remains (usually nothing, so 0).
void createFromObjectLine(const std::string& line) {
  const size_t open = line.find('(');
  const size_t close = line.find(')');
  const std::string definition = line.substr(0, open);
  // Everything between the first "(" and the first ")"; when either is missing the search
  // positions wrap the same way a plain substring search would.
  const size_t from = open == std::string::npos ? 0 : open + 1;
  const std::string inside =
      close == std::string::npos || close < from ? line.substr(from) : line.substr(from, close - from);
  const size_t firstComma = inside.find(',');
  const std::string xText = inside.substr(0, firstComma);
  const std::string rest = firstComma == std::string::npos ? std::string() : inside.substr(firstComma + 1);
  const size_t secondComma = rest.find(',');
  const std::string yText = rest.substr(0, secondComma);
  // With only two coordinates there is no second comma, and z is read from the same
  // remainder as y: (1,2) gives z = 2.
  const std::string zText = secondComma == std::string::npos ? rest : rest.substr(secondComma + 1);
  const std::string angleText = close == std::string::npos ? std::string() : line.substr(close + 1);
  game.createNode(definition,
                  Vec3d(std::atof(xText.c_str()), std::atof(yText.c_str()), std::atof(zText.c_str())),
                  std::atof(angleText.c_str()), nullptr);
}

void writeObjects(std::ostringstream& out, const NodeList& list) {
  for (int i = 0; i < list.count; ++i) {
    const GameNode* node = list.nodes[i];
    out << "\n"
        << node->name << "(" << node->position.X << "," << node->position.Y << "," << node->position.Z << ")"
        << node->angle;
  }
}

}  // namespace

int Game::loadLevel(const std::string& requested) {
  // Callers pass `nextLevel` or `currentLevel`, and clearing the level empties `nextLevel`:
  // keep a copy of the name before it goes.
  const std::string name = requested;
  clearLevel();
  std::ifstream file(levelPath(name));
  if (!file) return 1;
  int counter = 0;
  std::string line;
  while (std::getline(file, line)) {
    dropCarriageReturn(line);
    switch (counter) {
      case 0:
        gravity = std::atof(line.c_str());
        ++counter;
        break;
      case 1:
        groundFriction = std::atof(line.c_str());
        ++counter;
        break;
      case 2:
        nextLevel = line;
        ++counter;
        break;
      default:
        createFromObjectLine(line);
        break;
    }
    currentLevel = name;
  }
  return 0;
}

void Game::saveLevel(const std::string& name) {
  std::ostringstream out;
  out << gravity << "\n" << groundFriction << "\n" << nextLevel;
  writeObjects(out, sceneryNodes);
  writeObjects(out, inactiveNodes);
  writeObjects(out, activeNodes);
  writeFileAtomically(levelPath(name), out.str());
}
