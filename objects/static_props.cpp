#include "objects/static_props.h"

#include "shell/game.h"

SceneryNode::SceneryNode(const NodeArguments& args, bool doubleSided) {
  applyDefinition(bodyFrom(args, true, true, false, -1, -1));
  createSceneNode(args.meshFile, args.textureFile, args.shininess, game.shadows);
  if (doubleSided) makeDoubleSided();
}

ObstacleNode::ObstacleNode(const NodeArguments& args, bool doubleSided) {
  applyDefinition(bodyFrom(args, true, true, true, -1, -1));
  // The blade posts stand in the open and look flat without their shadow.
  createSceneNode(args.meshFile, args.textureFile, args.shininess, name == "bladePost" || game.shadows);
  if (doubleSided) makeDoubleSided();
}

CrateNode::CrateNode(const NodeArguments& args) {
  applyDefinition(bodyFrom(args, false, false, true, 0.02, 2.0));
  createSceneNode(args.meshFile, args.textureFile, args.shininess, true);
  if (name == "container") maxSpin = 0.2;
}

DoorNode::DoorNode(const NodeArguments& args) {
  applyDefinition(bodyFrom(args, true, false, true, -1, 1.0));
  createSceneNode(args.meshFile, args.textureFile, args.shininess, game.shadows);
}
