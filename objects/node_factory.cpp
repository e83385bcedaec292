#include "objects/node_factory.h"

#include "effects/contact_shadow.h"
#include "objects/animated_nodes.h"
#include "objects/boss_tank_node.h"
#include "objects/controllable_node.h"
#include "objects/destructable_wall_node.h"
#include "objects/enemy_nodes.h"
#include "objects/flagpole_node.h"
#include "objects/hazard_nodes.h"
#include "objects/mine_node.h"
#include "objects/moving_props.h"
#include "objects/physical_node.h"
#include "objects/player_hover_tank_node.h"
#include "objects/shots.h"
#include "objects/static_props.h"
#include "persistence/node_definition.h"
#include "shell/game.h"
#include "shell/play_state.h"

namespace {

/// How a row builds its class from the factory's arguments; the owner reaches only the
/// classes that take it.
using BuildNode = GameNode* (*)(const NodeArguments& args, GameNode* owner);

template <class Node>
GameNode* plain(const NodeArguments& args, GameNode*) {
  return new Node(args);
}

/// Classes with a second flavour chosen by the type name ("DS" double-sided, the B tank, ...).
template <class Node, bool variant>
GameNode* flavoured(const NodeArguments& args, GameNode*) {
  return new Node(args, variant);
}

/// Classes that ride on another node; they are all named "Null", whatever their file is called.
template <class Node>
GameNode* owned(const NodeArguments& args, GameNode* owner) {
  NodeArguments named = args;
  named.name = "Null";
  return new Node(named, owner);
}

/// One row of the type table: the type name of a definition file, how to build its class and
/// which list keeps it.
struct NodeType {
  const char* typeName;
  BuildNode build;
  NodeList Game::*list;
};

// Looked up in this order, by exact, case-sensitive name.
const NodeType nodeTypes[] = {
    {"Obstacle", flavoured<ObstacleNode, false>, &Game::inactiveNodes},
    {"ObstacleDS", flavoured<ObstacleNode, true>, &Game::inactiveNodes},
    {"Door", plain<DoorNode>, &Game::activeNodes},
    {"Crate", plain<CrateNode>, &Game::activeNodes},
    {"EnemyTurret", flavoured<EnemyTurretNode, false>, &Game::activeNodes},
    {"Blower", plain<BlowerNode>, &Game::activeNodes},
    {"EnemyMGTurret", flavoured<EnemyTurretNode, true>, &Game::activeNodes},
    {"EnemyHoverTank", plain<EnemyHoverTankNode>, &Game::activeNodes},
    {"EnemyDozer", plain<EnemyDozerTankNode>, &Game::activeNodes},
    {"Projectile", plain<ProjectileNode>, &Game::activeNodes},
    {"Character", plain<CharacterNode>, &Game::activeNodes},
    {"Floater", plain<FloaterNode>, &Game::activeNodes},
    {"Plane", plain<PlaneNode>, &Game::activeNodes},
    {"PlayerHoverTank", flavoured<PlayerHoverTankNode, false>, &Game::activeNodes},
    {"PlayerHoverTankB", flavoured<PlayerHoverTankNode, true>, &Game::activeNodes},
    {"DestructableWall", plain<DestructableWallNode>, &Game::activeNodes},
    {"Flagpole", plain<FlagpoleNode>, &Game::activeNodes},
    {"Scenery", flavoured<SceneryNode, false>, &Game::sceneryNodes},
    {"SceneryDS", flavoured<SceneryNode, true>, &Game::sceneryNodes},
    {"Pilot", owned<PilotNode>, &Game::activeNodes},
    {"Coil", plain<CoilNode>, &Game::activeNodes},
    {"WreckingBall", plain<WreckingBallNode>, &Game::activeNodes},
    {"SpinningBlade", plain<SpinningBladeNode>, &Game::activeNodes},
    {"Mine", plain<MineNode>, &Game::activeNodes},
    {"SpikeTrap", plain<SpikeTrapNode>, &Game::activeNodes},
    {"Flag", owned<FlagNode>, &Game::activeNodes},
    {"EnemyBossTank", plain<EnemyBossTankNode>, &Game::activeNodes},
    {"BigBad", owned<BigBadNode>, &Game::activeNodes},
};

}  // namespace

int buildNode(const std::string& definitionName, const NodeDefinition& definition, const Vec3d& position,
              double angle, GameNode* owner, GameNode** made) {
  if (made) *made = nullptr;
  for (const NodeType& type : nodeTypes) {
    if (definition.typeName != type.typeName) continue;
    const NodeArguments args{definitionName,
                             position,
                             angle,
                             definition.meshFile,
                             definition.textureFile,
                             definition.shininess,
                             definition.shape,
                             definition.material};
    GameNode* node = type.build(args, owner);
    if (castsContactShadow(type.typeName)) addContactShadow(*node);
    NodeList& list = game.*type.list;
    const int result = list.add(node);
    if (result != 0) {
      // A full list cannot keep the node; nothing else refers to it yet, so it goes at once
      // instead of lingering in the scene untracked.
      node->removeSceneNode();
      delete node;
    } else if (made) {
      *made = node;
    }
    return result;
  }
  return 0;
}

int Game::createNode(const std::string& definitionName, const Vec3d& position, double angle, GameNode* owner,
                     GameNode** made) {
  if (made) *made = nullptr;
  NodeDefinition definition;
  if (!loadNodeDefinition("NdeDat/" + definitionName + ".kgn", definition)) return 0;
  return buildNode(definitionName, definition, position, angle, owner, made);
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
  mode = PlayState::playing;
}
