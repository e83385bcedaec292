#pragma once

#include <string>

#include "objects/body_definition.h"
#include "objects/game_node.h"

/// What the node factory hands every constructor: the definition's name and placement, its
/// looks and its material numbers. Each class adds its own flags and caps.
struct NodeArguments {
  std::string name;
  Vec3d position;
  double angle = 0;  ///< degrees
  std::string meshFile;
  std::string textureFile;
  double shininess = 20.0;
  Polygon shape;
  double mass = 1.0;
  double bounce = 0.5;
  double grip = 0.5;
  double drag = 1.0;
  double spinDrag = 0.5;
};

/// Base of every node built from a definition file. Its destructor takes its scene node
/// out of the scene.
class PhysicalNode : public GameNode {
 public:
  PhysicalNode() = default;
  ~PhysicalNode() override;

  /// Sets the body from the record and resets the game values (health, damage, role...).
  void applyDefinition(BodyDefinition definition);
  /// Loads the mesh and texture and adds the scene node at the body's pose. A mesh that
  /// cannot be loaded leaves the node without a scene node; it still takes part in the game.
  int createSceneNode(const std::string& meshFile, const std::string& textureFile, double shininess,
                      bool withShadow);
  /// Shows both faces of every material (the "DS" variants of scenery and obstacles).
  void makeDoubleSided();

  /// A body record with the definition's values and the class's own flags and caps.
  static BodyDefinition bodyFrom(const NodeArguments& args, bool fixed, bool noSpin, bool solid,
                                 double maxSpeed, double maxSpin);
};
