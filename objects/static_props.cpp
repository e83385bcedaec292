/*
 * Builds the level's plain bodies. Each constructor fills the body from the definition with its
 * class's flags and caps, then adds the scene node. Shadows follow the game's setting, except that
 * crates and blade posts always cast one.
 */
#include "objects/static_props.h"

#include "shell/game.h"

SceneryNode::SceneryNode(const NodeArguments& args, bool doubleSided) {
  applyDefinition(args.body(Fixed | NoSpin));
  createSceneNode(args, game.shadows);
  if (doubleSided) makeDoubleSided();
}

ObstacleNode::ObstacleNode(const NodeArguments& args, bool doubleSided) {
  applyDefinition(args.body(Fixed | NoSpin | Solid));
  // The blade posts stand in the open and look flat without their shadow.
  createSceneNode(args, name == "bladePost" || game.shadows);
  if (doubleSided) makeDoubleSided();
}

CrateNode::CrateNode(const NodeArguments& args) {
  applyDefinition(args.body(Solid, 0.02, 2.0));
  createSceneNode(args, true);
  // This comes after applyDefinition, so it overrides the 2.0 spin cap the record set.
  if (name == "container") maxSpin = 0.2;
}

DoorNode::DoorNode(const NodeArguments& args) {
  applyDefinition(args.body(Fixed | Solid, noCap, 1.0));
  createSceneNode(args, game.shadows);
}
