#pragma once

#include <string>

#include "objects/body_definition.h"
#include "objects/game_node.h"

/// What the node factory hands every constructor: the definition's name and placement, its
/// looks, its outline and its material. Each class adds its own flags and caps with `body`.
struct NodeArguments {
  std::string name;
  Vec3d position;
  double angle = 0;  ///< degrees
  std::string meshFile;
  std::string textureFile;
  double shininess = 20.0;
  Polygon shape;
  BodyMaterial material;

  /// The body record of these arguments with the class's own flags and caps, at rest:
  /// `args.body(Solid, 0.02, 2.0)`. maxSpeed in world units per time unit, maxSpin in spin
  /// units; `noCap` leaves either free.
  BodyDefinition body(BodyFlags flags, double maxSpeed = noCap, double maxSpin = noCap) const;
};

/// Base of every node built from a definition file. Its destructor takes its scene node
/// out of the scene.
class PhysicalNode : public GameNode {
 public:
  /// The engine pushes a shadow volume's far end away from the light by the light's offset from
  /// the body times this. The light hangs 200 units up, so a tenth takes the volume 20 units
  /// down, past the ground under anything that stands or hovers on it; nothing below the ground
  /// can catch a shadow. A longer volume only covers more of the screen for the software
  /// renderer to fill (at 10000 every volume ran to the horizon and cost several times the rest
  /// of the frame) and lets its far end fall behind the camera's far plane, where the depth-fail
  /// count goes wrong.
  static constexpr irr::f32 shadowReach = 0.1f;

  PhysicalNode() = default;
  ~PhysicalNode() override;

  /// Sets the body from the record and resets the game values (health, damage, role...).
  void applyDefinition(BodyDefinition definition);
  /// Loads the mesh and texture and adds the scene node at the body's pose. A mesh that
  /// cannot be loaded leaves the node without a scene node; it still takes part in the game.
  int createSceneNode(const std::string& meshFile, const std::string& textureFile, double shininess,
                      bool withShadow);
  /// The same with the looks the factory passed.
  int createSceneNode(const NodeArguments& args, bool withShadow);
  /// Shows both faces of every material (the "DS" variants of scenery and obstacles).
  void makeDoubleSided();
};
