#pragma once

#include <irrlicht.h>

#include <string>

#include "physics/polygon.h"

using Vec3d = irr::core::vector3d<double>;

/// Root of every level object: a physics body that may show itself with one scene node.
/// Game logic ends a node by setting `dead`; the world step deletes it at the end of the
/// sub-step.
class GameNode {
 public:
  GameNode() = default;
  virtual ~GameNode() = default;
  GameNode(const GameNode&) = delete;
  GameNode& operator=(const GameNode&) = delete;

  /// Once per sub-step, after the body moved and its scene node was synchronised.
  virtual int stepUpdate(double dt);
  /// Once per sub-step, after collisions, gravity and friction.
  virtual int afterStep(double dt);
  /// Called on a force body for each body inside its field's reach.
  virtual int applyField(GameNode* body, double distance, double dt);
  /// After this body received a contact impulse, or was hit by a sweep (zero impulse).
  virtual int onHit(GameNode* other, irr::core::vector2d<double> impulse);
  /// On both bodies of a resolved contact pair.
  virtual int onTouch(GameNode* other);
  /// A node is about to be deleted: drop every plain reference this node keeps to it.
  virtual void forget(const GameNode* gone);

  /// Removes the scene node from the Irrlicht scene (which frees it) and forgets it.
  void removeSceneNode();
  /// Plays a sound file once at this node's position (it does not follow the node), full
  /// loudness up to minDistance, fading until maxDistance (world units).
  void playSound(const std::string& file, double minDistance, double maxDistance);

  // Body operations (physics/).
  void integrate(double dt);
  void postStep(double dt, double friction, double gravity);
  void applyFriction(double friction, double dt);
  void applyImpulse(double dvx, double dvy, irr::core::vector2d<double> arm, bool resetSpin);
  void syncSceneNode();
  /// Cosine and sine of `angle` for the outline; remembered while the angle stays the same.
  double turnCosine() const {
    if (angle != turnAngle) updateTurn();
    return turnCos;
  }
  double turnSine() const {
    if (angle != turnAngle) updateTurn();
    return turnSin;
  }

  std::string name;
  Vec3d position;
  Polygon shape;
  double angle = 0;  ///< degrees; 0 faces +y, 90 faces +x
  irr::scene::IAnimatedMeshSceneNode* sceneNode = nullptr;
  Vec3d velocity;   ///< world units per time unit (2 ms)
  double spin = 0;  ///< angle advances by spin * dt / 3 degrees a step
  double maxSpeed = 0;
  double maxSpin = 0;
  double mass = 0;
  double drag = 0;
  double spinDrag = 0;
  bool solid = false;
  bool fixed = false;
  double bounce = 0;
  double grip = 0;
  bool noSpin = false;
  unsigned passive = 0;
  bool falls = false;
  bool fieldRadial = false;
  double fieldStrength = 0;
  double fieldRadius = 0;
  double fieldLift = 0;
  bool moving = false;
  Vec3d stepTime;
  bool touched = false;
  GameNode* owner = nullptr;  ///< never collides with this one; not owning
  bool dead = false;
  double health = 0;
  double maxHealth = 0;
  double damage = 0;
  bool impactDamage = false;
  unsigned role = 0;  ///< 1 marks an enemy that must be destroyed to win

 private:
  void updateTurn() const;
  mutable double turnAngle = 0;
  mutable double turnCos = 1;
  mutable double turnSin = 0;
};
