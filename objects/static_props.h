#pragma once

#include "objects/physical_node.h"

// The level's pure bodies: they carry no logic of their own, their feel is the definition's
// numbers and the physics.

/// Shown only: never moves, never collides. Kept in `sceneryNodes`.
class SceneryNode : public PhysicalNode {
 public:
  SceneryNode(const NodeArguments& args, bool doubleSided);
};

/// Blocks but never moves. Kept in `inactiveNodes`.
class ObstacleNode : public PhysicalNode {
 public:
  ObstacleNode(const NodeArguments& args, bool doubleSided);
};

/// Pushed around by everything; a "container" turns slower than an ordinary crate.
class CrateNode : public PhysicalNode {
 public:
  explicit CrateNode(const NodeArguments& args);
};

/// A hinged door: held in place but free to turn.
class DoorNode : public PhysicalNode {
 public:
  explicit DoorNode(const NodeArguments& args);
};
