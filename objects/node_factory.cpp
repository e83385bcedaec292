#include "objects/node_factory.h"

#include "objects/controllable_node.h"
#include "objects/physical_node.h"
#include "objects/static_props.h"
#include "persistence/node_definition.h"
#include "shell/game.h"

namespace {

/// One row of the type table: the type name of a definition file, how to build its class and
/// which list keeps it. Rows whose class takes the owner get the fixed name "Null".
struct NodeType {
  const char* typeName;
  GameNode* (*build)(const NodeArguments& args, GameNode* owner);
  NodeList Game::*list;
  bool takesOwner;
};

// Looked up in this order, by exact, case-sensitive name.
const NodeType nodeTypes[] = {
    {"Obstacle", [](const NodeArguments& a, GameNode*) -> GameNode* { return new ObstacleNode(a, false); },
     &Game::inactiveNodes, false},
    {"ObstacleDS", [](const NodeArguments& a, GameNode*) -> GameNode* { return new ObstacleNode(a, true); },
     &Game::inactiveNodes, false},
    {"Door", [](const NodeArguments& a, GameNode*) -> GameNode* { return new DoorNode(a); },
     &Game::activeNodes, false},
    {"Crate", [](const NodeArguments& a, GameNode*) -> GameNode* { return new CrateNode(a); },
     &Game::activeNodes, false},
    {"Scenery", [](const NodeArguments& a, GameNode*) -> GameNode* { return new SceneryNode(a, false); },
     &Game::sceneryNodes, false},
    {"SceneryDS", [](const NodeArguments& a, GameNode*) -> GameNode* { return new SceneryNode(a, true); },
     &Game::sceneryNodes, false},
};

}  // namespace

int buildNode(const std::string& definitionName, const NodeDefinition& definition, const Vec3d& position,
              double angle, GameNode* owner) {
  for (const NodeType& type : nodeTypes) {
    if (definition.typeName != type.typeName) continue;
    NodeArguments args;
    args.name = type.takesOwner ? "Null" : definitionName;
    args.position = position;
    args.angle = angle;
    args.meshFile = definition.meshFile;
    args.textureFile = definition.textureFile;
    args.shininess = definition.shininess;
    args.shape = definition.shape;
    args.mass = definition.mass;
    args.bounce = definition.bounce;
    args.grip = definition.grip;
    args.drag = definition.drag;
    args.spinDrag = definition.spinDrag;
    GameNode* node = type.build(args, owner);
    NodeList& list = game.*type.list;
    const int result = list.add(node);
    if (result != 0) {
      // A full list cannot keep the node; nothing else refers to it yet, so it goes at once
      // instead of lingering in the scene untracked.
      node->removeSceneNode();
      delete node;
    }
    return result;
  }
  return 0;
}

int Game::createNode(const std::string& definitionName, const Vec3d& position, double angle,
                     GameNode* owner) {
  NodeDefinition definition;
  if (!loadNodeDefinition("NdeDat/" + definitionName + ".kgn", definition)) return 0;
  return buildNode(definitionName, definition, position, angle, owner);
}

void Game::clearLevel() {
  activeNodes.deleteAll();
  inactiveNodes.deleteAll();
  sceneryNodes.deleteAll();
  effectNodes.deleteAll();
  forceNodes.deleteAll();
  sweptNodes.deleteAll();
  // The player's tank went with the lists; keep no pointer to it into the next level.
  controlled = nullptr;
  heldNode = nullptr;
  holding = false;
  nextLevel.clear();
  stateTimer = 0;
  mode = 0;
}
