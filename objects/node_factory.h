#pragma once

#include <string>

#include "objects/game_node.h"

struct NodeDefinition;

/// Builds the node a definition describes, as `Game::createNode` does after reading the file:
/// 0 stored, 1 list full (the node is then deleted), 0 when the type name has no class.
/// `made`, when given, receives the stored node, or null when none was stored.
int buildNode(const std::string& definitionName, const NodeDefinition& definition, const Vec3d& position,
              double angle, GameNode* owner, GameNode** made = nullptr);
