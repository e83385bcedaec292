#include "persistence/node_definition.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "persistence/text_line.h"

namespace {

// Numbers are C decimal text: leading blanks skipped, the number ends where it cannot go on,
// and text that does not start with a number reads as 0.
double readNumber(const std::string& text) { return std::atof(text.c_str()); }

void readVertexLine(const std::string& line, Polygon& shape) {
  const std::string::size_type comma = line.find(',');
  if (comma == std::string::npos) {
    const double value = readNumber(line);
    shape.addVertex(value, value);
  } else {
    shape.addVertex(readNumber(line.substr(0, comma)), readNumber(line.substr(comma + 1)));
  }
}

void readLine(int number, const std::string& line, NodeDefinition& definition) {
  switch (number) {
    case 1:
      definition.typeName = line;
      break;
    case 2:
      definition.meshFile += line;
      break;
    case 3:
      definition.textureFile += line;
      break;
    case 4:
      definition.shininess = readNumber(line);
      break;
    case 5:
      definition.material.mass = readNumber(line);
      break;
    case 6:
      definition.material.bounce = readNumber(line);
      break;
    case 7:
      definition.material.grip = readNumber(line);
      break;
    case 8:
      definition.material.drag = readNumber(line);
      break;
    case 9:
      definition.material.spinDrag = readNumber(line);
      break;
    default:
      readVertexLine(line, definition.shape);
      break;  // a tenth vertex is refused
  }
}

}  // namespace

NodeDefinition readNodeDefinition(std::istream& in) {
  NodeDefinition definition;
  std::string line;
  int number = 0;
  while (!in.eof()) {
    std::getline(in, line);
    if (in.bad() || (in.fail() && !in.eof())) break;
    dropCarriageReturn(line);
    if (number < 10) ++number;  // every line from the tenth on is a vertex
    readLine(number, line, definition);
  }
  return definition;
}

NodeDefinition parseNodeDefinition(const std::string& text) {
  std::istringstream in(text);
  return readNodeDefinition(in);
}

bool loadNodeDefinition(const std::string& path, NodeDefinition& out) {
  std::ifstream in(path);
  if (!in.is_open()) return false;
  out = readNodeDefinition(in);
  return true;
}
