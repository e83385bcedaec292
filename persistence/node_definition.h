#pragma once

#include <istream>
#include <string>

#include "objects/body_material.h"
#include "physics/polygon.h"

/// What one "NdeDat/<name>.kgn" file says: which class to build, what it looks like, its
/// material numbers and its collision outline. Missing lines keep these defaults.
struct NodeDefinition {
  std::string typeName;                 ///< empty: no node is built
  std::string meshFile = "NdeMsh/";     ///< "NdeMsh/" + line 2
  std::string textureFile = "2dnImg/";  ///< "2dnImg/" + line 3
  double shininess = 20.0;
  BodyMaterial material;  ///< lines 5 to 9
  Polygon shape;          ///< at most nine vertices; later vertex lines are dropped
};

/// Reads a definition from a stream, line by line. Never fails: whatever the text holds,
/// the result is the defaults overwritten by the lines that are there. The text after the
/// last line feed counts as a line, so a file ending in a line feed has one more, empty line.
NodeDefinition readNodeDefinition(std::istream& in);
/// The same reader over text already in memory.
NodeDefinition parseNodeDefinition(const std::string& text);
/// Opens and reads a definition file; false (and `out` untouched) when it cannot be opened.
bool loadNodeDefinition(const std::string& path, NodeDefinition& out);
